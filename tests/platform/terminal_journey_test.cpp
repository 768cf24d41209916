#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <array>
#include <string>

#include "support/program_on_pty.h"

// The real program on a pseudo-terminal: Alt+Left back a page and Alt+Home
// to the menu, and the terminal's title naming the place, its own title
// saved first and put back on every way out. The title sequences the program
// writes tell the test where it is.
namespace {

const std::string kSaveTitle = "\x1b[22;0t";
const std::string kRestoreTitle = "\x1b[23;0t";

std::string titled(const std::string& title) { return "\x1b]2;" + title + "\x1b\\"; }

const std::string kMenuTitle = titled("Axiomatica - Main Menu");
const std::string kHistoryPage1 = titled("Axiomatica - History of Geometry - page 1");
const std::string kHistoryPage2 = titled("Axiomatica - History of Geometry - page 2");
const std::string kHistoryPage4 = titled("Axiomatica - History of Geometry - page 4");
const std::string kBack = "\x1b[1;3D";
const std::string kToMenu = "\x1b[1;3H";

std::array<std::string, 25> rowsOf(const ProgramOnPty& program) {
  std::array<std::string, 25> rows;
  for (int row = 1; row <= 25; ++row) rows[static_cast<std::size_t>(row - 1)] = program.screen().rowText(row);
  return rows;
}

// Whether, in what the program wrote, its own title was saved before it
// named a place, and put back after the last name.
void expectTitleSavedAndRestored(const std::string& output) {
  const std::size_t firstSave = output.find(kSaveTitle);
  const std::size_t firstName = output.find("\x1b]2;");
  ASSERT_NE(firstName, std::string::npos) << "no title was set";
  EXPECT_LT(firstSave, firstName);
  const std::size_t lastName = output.rfind("\x1b]2;");
  EXPECT_NE(output.find(kRestoreTitle, lastName), std::string::npos) << "the terminal's title was not put back";
}

TEST(TerminalJourney, NamesThePlaceInTheTitleAndPutsTheTerminalsOwnBackOnEveryWayOut) {
  struct Case {
    const char* name;
    int signal;  // 0: menu choice 9
    int status;
  };
  const Case cases[] = {{"choice 9", 0, 0}, {"SIGTERM", SIGTERM, 128 + SIGTERM}, {"SIGHUP", SIGHUP, 128 + SIGHUP}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramOnPty program;
    reachMenu(program);
    ASSERT_TRUE(program.waitForOutput(kMenuTitle));
    if (c.signal == 0) {
      program.type("9");
    } else {
      program.send(c.signal);
    }
    const int status = program.wait();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    expectTitleSavedAndRestored(program.output());
  }
}

TEST(TerminalJourney, PutsTheTerminalsTitleBackWhileStoppedAndNamesThePlaceAgainWhenContinued) {
  ProgramOnPty program;
  reachMenu(program);
  ASSERT_TRUE(program.waitForOutput(kMenuTitle));
  program.type("\x1a");
  ASSERT_TRUE(program.waitUntilStopped());
  expectTitleSavedAndRestored(program.output());
  const std::size_t stoppedAt = program.output().size();
  program.shellTakesTerminal();
  program.send(SIGCONT);
  EXPECT_TRUE(program.waitForOutput(kSaveTitle + "\x1b]2;Axiomatica - Main Menu", stoppedAt));
  program.type("9");
  program.wait();
  expectTitleSavedAndRestored(program.output());
}

TEST(TerminalJourney, AltLeftGoesBackAPageAndAltHomeToTheMenu) {
  struct Case {
    const char* name;
    const char* back;
  };
  const Case cases[] = {{"CSI 1;3D", "\x1b[1;3D"}, {"Esc before the arrow", "\x1b\x1b[D"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramOnPty program;
    reachMenu(program);
    ASSERT_TRUE(program.waitForOutput(kMenuTitle));
    const std::array<std::string, 25> menu = rowsOf(program);
    program.type("6");
    ASSERT_TRUE(program.waitForOutput(kHistoryPage1));
    const std::array<std::string, 25> page1 = rowsOf(program);
    std::size_t from = program.output().size();
    program.type(" ");
    ASSERT_TRUE(program.waitForOutput(kHistoryPage2, from));
    from = program.output().size();
    program.type(c.back);
    ASSERT_TRUE(program.waitForOutput(kHistoryPage1, from));
    EXPECT_EQ(rowsOf(program), page1);
    from = program.output().size();
    program.type("\x1b[1;3H");
    ASSERT_TRUE(program.waitForOutput(kMenuTitle, from));
    EXPECT_EQ(rowsOf(program), menu);
    program.type("9");
    EXPECT_EQ(program.wait(), 0);
  }
}

std::string historyPage(int page) { return titled("Axiomatica - History of Geometry - page " + std::to_string(page)); }

// However many presses come in one read, each counts where it was pressed:
// the keys before a navigation at their own waits, each Back a place, the
// keys after it at the place it rebuilt. And the menu, then Back, returns to
// the page one left.
TEST(TerminalJourney, EveryPressOfABurstCountsInItsOrder) {
  struct Case {
    const char* name;
    std::string burst;  // written at once at the history's last page, the 4th
    int page;           // the last title the burst shows, none of the others
  };
  const Case cases[] = {
      {"three Backs", kBack + kBack + kBack, 1},
      {"a key and then Back", " " + kBack, 4},
      {"Back and then a key", kBack + " ", 4},
      {"the menu and then Back", kToMenu + kBack, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramOnPty program;
    reachMenu(program);
    ASSERT_TRUE(program.waitForOutput(kMenuTitle));
    program.type("6");
    ASSERT_TRUE(program.waitForOutput(kHistoryPage1));
    std::array<std::array<std::string, 25>, 4> pages;
    pages[0] = rowsOf(program);
    for (int page = 2; page <= 4; ++page) {
      const std::size_t from = program.output().size();
      program.type(" ");
      ASSERT_TRUE(program.waitForOutput(historyPage(page), from));
      pages[static_cast<std::size_t>(page - 1)] = rowsOf(program);
    }
    std::size_t from = program.output().size();
    program.type(c.burst);
    ASSERT_TRUE(program.waitForOutput(historyPage(c.page), from));
    const std::array<std::string, 25>& left = pages[static_cast<std::size_t>(c.page - 1)];
    EXPECT_EQ(rowsOf(program), left);
    from = program.output().size();
    program.type(kToMenu);
    ASSERT_TRUE(program.waitForOutput(kMenuTitle, from));
    from = program.output().size();
    program.type(kBack);
    ASSERT_TRUE(program.waitForOutput(historyPage(c.page), from));
    EXPECT_EQ(rowsOf(program), left) << "menu, then Back";
    from = program.output().size();
    program.type(kToMenu);
    ASSERT_TRUE(program.waitForOutput(kMenuTitle, from));
    program.type("9");
    EXPECT_EQ(program.wait(), 0);
  }
}

}  // namespace
