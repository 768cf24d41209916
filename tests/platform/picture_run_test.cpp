#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>
#include <string_view>

#include "support/program_on_pty.h"
#include "support/terminal_answers.h"

// The real program on a pseudo-terminal that answers its start-up questions
// as a given terminal does: pictures go only to a terminal that said it can
// show them. tmux and GNU screen answer for themselves without sixel (screen
// would print sixel bytes as text) and are not even asked the kitty question,
// which they would take for a title.
namespace {

std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(PicturesOnAPty, OnlyATerminalThatSaysItCanIsSentPictures) {
  // The bytes a picture of each protocol begins with; none: the figure is drawn in cells.
  const auto pictureStart = [](std::string_view protocol) -> std::string_view {
    if (protocol == "sixel") return "\x1bP";
    if (protocol == "kitty") return "\x1b_Ga=T";
    return "";
  };
  for (const terminal_answers::TerminalAtStart& terminal : terminal_answers::kTerminals) {
    SCOPED_TRACE(terminal.name);
    ProgramOnPty program({.rows = 26, .answers = terminal.answers});
    reachMenu(program);
    program.type("4");
    ASSERT_TRUE(program.waitForText("Press C or E to continue"));
    program.type("E");
    if (pictureStart(terminal.pictures).empty()) {
      ASSERT_TRUE(program.waitForText("Press any key to continue"));
      EXPECT_EQ(occurrences(program.output(), "\x1bP"), 0u);
      EXPECT_EQ(occurrences(program.output(), "\x1b_Ga=T"), 0u);
    } else {
      EXPECT_TRUE(program.waitForOutput(pictureStart(terminal.pictures)));
    }
  }
}

// The program in kitty at a figure page, its picture shown; started with
// kittysAnswers.
void reachKittyPicture(ProgramOnPty& program) {
  reachMenu(program);
  program.type("4");
  ASSERT_TRUE(program.waitForText("Press C or E to continue"));
  program.type("E");
  ASSERT_TRUE(program.waitForOutput("\x1b_Ga=T"));
}

const ProgramOnPty::Options kittysAnswers{.answers = terminal_answers::kKitty};
constexpr std::string_view kDeleteImage = "\x1b_Ga=d,d=I,q=2,i=31\x1b\\";
constexpr std::string_view kLeaveScreen = "\x1b[?1049l";

TEST(PicturesOnAPty, AStopDeletesKittysImageBeforeLeavingTheScreenAndContinuingSendsItAgain) {
  ProgramOnPty program(kittysAnswers);
  reachKittyPicture(program);
  const std::size_t shown = program.output().size();
  program.send(SIGTSTP);
  ASSERT_TRUE(program.waitUntilStopped());
  const std::string_view stopped = std::string_view(program.output()).substr(shown);
  ASSERT_NE(stopped.find(kLeaveScreen), std::string_view::npos);
  EXPECT_LT(stopped.find(kDeleteImage), stopped.find(kLeaveScreen));
  const std::size_t afterStop = program.output().size();
  program.send(SIGCONT);
  EXPECT_TRUE(program.waitForOutput("\x1b_Ga=T", afterStop));
}

TEST(PicturesOnAPty, AnEndingSignalDeletesKittysImageBeforeLeavingTheScreen) {
  ProgramOnPty program(kittysAnswers);
  reachKittyPicture(program);
  const std::size_t shown = program.output().size();
  program.send(SIGTERM);
  program.wait();
  const std::string_view ending = std::string_view(program.output()).substr(shown);
  ASSERT_NE(ending.find(kLeaveScreen), std::string_view::npos);
  EXPECT_LT(ending.find(kDeleteImage), ending.find(kLeaveScreen));
}

}  // namespace
