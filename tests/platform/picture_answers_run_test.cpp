#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/program_on_pty.h"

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

TEST(PictureAnswers, OnlyATerminalThatSaysItCanIsSentPictures) {
  struct Case {
    const char* name;
    std::string_view firstAnswers;
    std::string_view secondAnswers;  // to the kitty question, where it is asked
    std::string_view pictureStart;   // empty: the figure is drawn in cells
  };
  const Case cases[] = {
      {"tmux", "\x1b[>84;0;0c\x1b[?1;2c", "", ""},
      {"a terminal that answers nothing", "", "", ""},
      {"xterm as a VT340", "\x1b[>19;379;0c\x1b[6;20;10t\x1b[?63;1;2;4;6;9;15;16;22;28c",
       "\x1b[?63;1;2;4;6;9;15;16;22;28c", "\x1bP"},
      {"kitty", "\x1b[>1;4000;26c\x1b[6;20;10t\x1b[?62;c", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", "\x1b_Ga=T"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramOnPty program(ProgramOnPty::Options{.rows = 26});
    ASSERT_TRUE(program.waitForOutput("\x1b[c"));
    program.type(c.firstAnswers);
    if (!c.secondAnswers.empty()) {
      ASSERT_TRUE(program.waitForOutput("\x1b_G"));
      program.type(c.secondAnswers);
    }
    reachMenu(program);
    program.type("4");
    ASSERT_TRUE(program.waitForText("Press C or E to continue"));
    program.type("E");
    if (c.pictureStart.empty()) {
      ASSERT_TRUE(program.waitForText("Press any key to continue"));
      EXPECT_EQ(occurrences(program.output(), "\x1bP"), 0u);
      EXPECT_EQ(occurrences(program.output(), "\x1b_"), 0u) << "not even the kitty question";
    } else {
      EXPECT_TRUE(program.waitForOutput(c.pictureStart));
    }
  }
}

}  // namespace
