#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <string>

#include "support/program_on_pty.h"

// What a person can do to the program's terminal while a lesson page or a
// line prompt is showing: end it with a signal, shrink it, close its input,
// paste far more than a line holds. Each ends or recovers, and the terminal
// is left as it was.
namespace {

constexpr std::string_view kTooSmall = "Axiomatica needs a";  // the first words of the message, on any width
constexpr std::string_view kAnglePrompt = "Enter angle in degrees for sine";

struct Place {
  const char* what;
  const char* keys;
  std::string_view shows;
};
const Place kLessonPage{"a lesson's text page", "3", "Geometry in Space"};
const Place kLinePrompt{"the calculator's angle prompt", "7s\r", kAnglePrompt};

// The place shown whole, the program waiting for a key there.
void reach(ProgramOnPty& program, const Place& place) {
  reachMenu(program);
  const std::size_t typed = program.traceMark();
  program.type(place.keys);
  ASSERT_TRUE(program.waitForText(place.shows));
  ASSERT_TRUE(program.waitForWait(typed, static_cast<int>(std::string_view(place.keys).size())));
}

std::array<std::string, 25> rowsOf(const ProgramOnPty& program) {
  std::array<std::string, 25> rows;
  for (int row = 1; row <= 25; ++row) rows[static_cast<std::size_t>(row - 1)] = program.screen().rowText(row);
  return rows;
}

TEST(TerminalFaults, ASignalInALessonOrAtAPromptRestoresTheTerminalAndEndsWith128PlusTheSignal) {
  for (const Place& place : {kLessonPage, kLinePrompt}) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
      SCOPED_TRACE(std::string(place.what) + ", " + strsignal(signal));
      ProgramOnPty program;
      reach(program, place);
      program.send(signal);
      program.expectEndsCleanly(128 + signal);
    }
  }
}

TEST(TerminalFaults, ATerminalShrunkAndGrownBackShowsTheMessageThenTheSamePageAgain) {
  const struct {
    Place place;
    int columns, rows;
  } cases[] = {{kLessonPage, 79, 25}, {kLessonPage, 20, 5}, {kLinePrompt, 80, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.place.what) + ", " + std::to_string(c.columns) + "x" + std::to_string(c.rows));
    ProgramOnPty program;
    reach(program, c.place);
    const std::array<std::string, 25> page = rowsOf(program);
    program.resize(c.columns, c.rows);
    ASSERT_TRUE(program.waitForText(kTooSmall));
    const std::size_t grown = program.traceMark();
    program.resize(80, 25);
    ASSERT_TRUE(program.waitForWait(grown)) << "the program did not draw the page again";
    EXPECT_EQ(rowsOf(program), page);
    EXPECT_TRUE(program.running());
  }
}

TEST(TerminalFaults, KeysTypedAtAPromptWhileTheTerminalIsTooSmallAreTakenOnceItIsLargeEnough) {
  ProgramOnPty program;
  reach(program, kLinePrompt);
  program.resize(60, 20);
  ASSERT_TRUE(program.waitForText(kTooSmall));
  const std::size_t typed = program.traceMark();
  program.type("30\r");
  ASSERT_TRUE(program.trace().waitFor("key", typed, 3)) << "the program did not read the keys";
  ASSERT_TRUE(program.catchUp());
  EXPECT_TRUE(program.waitForText(kTooSmall));
  program.resize(80, 25);
  ASSERT_TRUE(program.waitForText("The sine of  30 degrees ="));
  program.type("\rq\r9");
  program.expectEndsCleanly(0);
}

TEST(TerminalFaults, AStoppedProgramLeavesTheTerminalAsItWasAndShowsThePageAgainWhenContinued) {
  for (const Place& place : {kLessonPage, kLinePrompt}) {
    for (const bool byCtrlZ : {false, true}) {
      SCOPED_TRACE(std::string(place.what) + (byCtrlZ ? ", Ctrl+Z" : ", SIGTSTP"));
      ProgramOnPty program;
      reach(program, place);
      const std::array<std::string, 25> page = rowsOf(program);
      if (byCtrlZ) {
        program.type("\x1a");
      } else {
        program.send(SIGTSTP);
      }
      ASSERT_TRUE(program.waitUntilStopped());
      program.expectModesAsBefore();
      program.expectScreenLeft();
      program.shellTakesTerminal();
      const std::size_t continued = program.traceMark();
      program.send(SIGCONT);
      ASSERT_TRUE(program.waitForWait(continued)) << "the program did not draw the page again";
      EXPECT_EQ(rowsOf(program), page);
      program.expectRawMode();
      EXPECT_TRUE(program.screen().onAlternateScreen());
    }
  }
}

TEST(TerminalFaults, AProgramStoppedByAnUncatchableSignalTakesTheTerminalAgainWhenContinued) {
  for (const Place& place : {kLessonPage, kLinePrompt}) {
    SCOPED_TRACE(place.what);
    ProgramOnPty program;
    reach(program, place);
    const std::array<std::string, 25> page = rowsOf(program);
    program.send(SIGSTOP);
    ASSERT_TRUE(program.waitUntilStopped());
    program.shellTakesTerminal();
    const std::size_t continued = program.traceMark();
    program.send(SIGCONT);
    ASSERT_TRUE(program.waitForWait(continued)) << "the program did not draw the page again";
    program.expectRawMode();
    EXPECT_TRUE(program.screen().onAlternateScreen());
    EXPECT_EQ(rowsOf(program), page);
  }
}

TEST(TerminalFaults, RefusesToStartWithStandardInputClosedAndLeavesTheTerminalAlone) {
  ProgramOnPty program({.closedInput = true});
  ASSERT_TRUE(program.started());
  const int status = program.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_EQ(program.output().find('\x1b'), std::string::npos);
  program.expectModesAsBefore();
}

TEST(TerminalFaults, StandardInputClosedAtAPromptEndsTheProgramAndRestoresTheScreen) {
  for (const Place& place : {kLessonPage, kLinePrompt}) {
    SCOPED_TRACE(place.what);
    ProgramOnPty program({.separateInput = true});
    reach(program, place);
    program.closeInput();
    program.expectEndsCleanly(0);
  }
}

TEST(TerminalFaults, A100KilobytePasteAtAPromptIsAnsweredWithOneBellForTheExcessAndTheProgramStaysResponsive) {
  ProgramOnPty program;
  reach(program, kLinePrompt);
  const std::size_t before = program.output().size();
  std::string paste = "30" + std::string(100 * 1024 - 3, ' ') + "\r";
  ASSERT_TRUE(program.paste(paste));
  ASSERT_TRUE(program.waitForText("The sine of  30 degrees ="));
  const std::string after = program.output().substr(before);
  // The refusals sound once for the whole paste, not once for each of the
  // hundred thousand keys refused nor for each read of them.
  EXPECT_EQ(std::count(after.begin(), after.end(), '\a'), 1);
  program.type("\r");
  ASSERT_TRUE(program.waitForText("Q to Quit"));
  program.type("q\r");
  ASSERT_TRUE(program.waitForText("9  Exit Program"));
  program.type("9");
  program.expectEndsCleanly(0);
}

// The program reads no more once it has the closing key; what is typed after
// it is the shell's. The terminal's output is held meanwhile, so that the
// program is still on its way out when the keys come.
TEST(TerminalFaults, KeysTypedAfterTheClosingKeyAreLeftForTheShell) {
  ProgramOnPty program;
  reach(program, kLinePrompt);
  std::size_t mark = program.traceMark();
  program.type("\x03");
  ASSERT_TRUE(program.waitForText("Hit any key to return to system"));
  ASSERT_TRUE(program.waitForWait(mark, 1));
  program.stopOutput();
  mark = program.traceMark();
  program.type(" ");
  ASSERT_TRUE(program.trace().waitFor("key", mark));
  const std::string typedAfter = "echo hi";
  program.type(typedAfter);
  program.restartOutput();
  program.expectEndsCleanly(130);
  EXPECT_EQ(program.inputLeft(typedAfter.size()), typedAfter);
}

}  // namespace
