/*
 * Runs the real program on a pseudo-terminal, drives it with keys, signals and changes of size,
 * and checks how it ends and how it leaves the terminal. Each ProgramOnPty is a process of its
 * own, which reachMenu brings to the main menu first. The tests keep in step by waiting for text
 * on the screen or for lines in the program's trace. Where older output could answer a question, a
 * mark is taken before the keys are typed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#include "support/program_on_pty.h"
#include "support/terminal_answers.h"

namespace {

TEST(TerminalRun, LeavesTheTerminalAsItWasAfterChoiceNine) {
  ProgramOnPty program;
  reachMenu(program);
  // Shows that there is something to undo before the end is checked.
  EXPECT_TRUE(program.screen().onAlternateScreen());
  program.type("9");
  program.expectEndsCleanly(0);
}

TEST(TerminalRun, RestoresTheTerminalAndEndsWith128PlusTheSignal) {
  // The program catches these and exits by itself with the status a shell would report, such as
  // 143 for SIGTERM, which is 15.
  for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    ProgramOnPty program;
    reachMenu(program);
    program.send(signal);
    program.expectEndsCleanly(128 + signal);
  }
}

TEST(TerminalRun, RestoresTheTerminalBeforeACrashSignalEndsIt) {
  ProgramOnPty program;
  reachMenu(program);
  program.send(SIGSEGV);
  const int status = program.wait();
  // Unlike the signals above, this one must still kill the process, so that its parent sees a
  // crash and not an exit status. The terminal's state is therefore checked separately below.
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);
  program.expectModesAsBefore();
  program.expectScreenLeft();
}

TEST(TerminalRun, StaysAtTheMenuAfterCtrlCOrAltWithADigit) {
  // The Esc and the digit are separate literals because a hex escape would take the 1 as one more
  // digit.
  const struct {
    const char* what;
    const char* keys;
  } cases[] = {{"Ctrl+C, a key and not a signal", "\x03"},
               {"Alt+1",
                "\x1b"
                "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramOnPty program;
    reachMenu(program);
    ASSERT_TRUE(program.typeAndWait(c.keys)) << "the program did not take the key and wait again";
    EXPECT_TRUE(program.waitForText("9  Exit Program"));
    program.type("9");
    const int status = program.wait();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

TEST(TerminalRun, TellsALoneEscFromAltWithAKeyAndFromTheStartOfAnArrowKey) {
  ProgramOnPty program;
  reachMenu(program);
  program.type("7");
  ASSERT_TRUE(program.waitForText("Q to Quit"));
  // Three keys, each followed by a wait of its own.
  ASSERT_TRUE(program.typeAndWait("abc", 3));
  const std::size_t before = program.output().size();
  ASSERT_TRUE(program.typeAndWait("\x1bx"));  // Alt+x is refused with the bell
  // Searched from the mark, so a bell rung earlier does not count.
  EXPECT_NE(program.output().find('\a', before), std::string::npos);
  EXPECT_TRUE(program.waitForText("(Q to Quit) abc"));
  // Esc deletes the whole line; the next keys come once the program has
  // taken it as a key of its own.
  ASSERT_TRUE(program.typeAndWait("\x1b"));
  // Left begins with the same Esc byte that deleted the line above. Taken as one key it moves back
  // onto the q, the s replaces it, and Enter sends the line "s", for sine.
  program.type("q\x1b[Ds\r");  // Left, then s over the q
  EXPECT_TRUE(program.waitForText("Enter angle in degrees for sine"));
}

TEST(TerminalRun, TakesAltWithADigitAtAPauseAsOneKey) {
  // Returns the whole screen after the keys. The checks are EXPECT because ASSERT returns without
  // a value, which a lambda returning a string can't do.
  const auto pageAfter = [](std::string_view keys) {
    ProgramOnPty program;
    reachMenu(program);
    EXPECT_TRUE(program.typeAndWait("3"));
    EXPECT_TRUE(program.waitForText("Geometry in Space"));
    const std::size_t typed = program.traceMark();
    program.type(keys);
    EXPECT_TRUE(program.waitForWait(typed, 1)) << "the program did not take a key and wait again";
    const auto& lines = program.trace().lines();
    // One key line since the mark: Esc and 5 must not be counted as two.
    EXPECT_EQ(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(typed), lines.end(),
                            [](const ProgramTrace::Line& line) { return line.event == "key"; }),
              1);
    std::string rows;
    for (int row = 1; row <= 25; ++row) rows += program.screen().rowText(row) + "\n";
    return rows;
  };
  // Alt+5 must lead to the same screen as any plain key; a 5 left over would act on the page after
  // it.
  EXPECT_EQ(pageAfter("\x1b"
                      "5"),
            pageAfter("x"));
}

TEST(TerminalRun, LeavesTheTerminalAsItWasAfterABreakInLineInput) {
  ProgramOnPty program;
  reachMenu(program);
  program.type("7");
  ASSERT_TRUE(program.waitForText("Q to Quit"));
  // The report stands a moment before it waits for a key.
  ASSERT_TRUE(program.typeAndWait("s\x03", 2));
  ASSERT_TRUE(program.waitForText("Hit any key to return to system"));
  program.type("x");
  // 128 + 2, the status for SIGINT, though Ctrl+C arrived here as a key.
  program.expectEndsCleanly(130);
}

TEST(TerminalRun, WaitsInATooSmallTerminalWithTheKeysTypedUntilItIsLargeEnough) {
  ProgramOnPty program;
  reachMenu(program);
  program.resize(60, 20);
  ASSERT_TRUE(program.waitForText("at least 80 x 25"));
  const std::size_t typed = program.traceMark();
  program.type("9");
  ASSERT_TRUE(program.trace().waitFor("key", typed)) << "the program did not read the key";
  // The 9 has been read but not acted on, or the program would be ending.
  EXPECT_TRUE(program.running());
  // No further key is typed: the 9 kept from before has to end the program.
  program.resize(80, 25);
  const int status = program.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(TerminalRun, TracesEachWaitForAKeyAndThePicturesTheTerminalWasFoundToShow) {
  for (const terminal_answers::TerminalAtStart& terminal : terminal_answers::kTerminals) {
    SCOPED_TRACE(terminal.name);
    ProgramOnPty program({.rows = 26, .answers = terminal.answers});
    // The opening, the title, the menu, the adapter question, the first
    // sixteen-colour figure: one wait each, after each key.
    ASSERT_TRUE(program.waitForWait(0)) << program.trace().text();
    for (const char* key : {"x", "y", "4", "E"}) {
      SCOPED_TRACE(key);
      ASSERT_TRUE(program.typeAndWait(key)) << program.trace().text();
    }
    // A trace without the line fails with a readable text in place of the protocol.
    EXPECT_EQ(program.trace().pictureProtocol().value_or("no picture line"), terminal.pictures);
  }
}

TEST(TerminalRun, EndsWhenTheTerminalGoesAway) {
  // With the hangup signal ignored, the program has to notice the loss from the terminal itself,
  // hence the status 0 and not 128 + SIGHUP.
  ProgramOnPty program({.ignoreHangup = true});
  reachMenu(program);
  program.hangUp();
  const int status = program.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
