/*
 * Runs the program against a scripted terminal and checks its trace and its output together. Each
 * test sets up the terminal's answers and their timing, types its way from the opening to a page,
 * and waits for a text, a trace line or a numbered key's wait before the next step. The trace
 * tells which kind of picture was chosen and whether a key was read; the raw output tells whether
 * sixel graphics were sent, how large they are and whether they were finished.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/answering_terminal.h"

// The real program on terminals that answer its questions late, never, in
// pieces, in 8-bit controls or with sizes no screen has, and that stall,
// stop or suspend its output: what it chose (its trace says) and what it
// showed.
namespace {

using When = AnsweringTerminal::When;
using std::chrono::milliseconds;

// xterm as a VT340, cells of 10x20 pixels: 800x500 for the 80x25 cells.
constexpr std::string_view kSixelTerminal = "\x1b[6;20;10t\x1b[?2;0;1000;1000S\x1b[?63;1;2;4;6;9;15;16;22;28c";
// The raster attributes follow straight after this, which is where sixelSizes() reads on.
constexpr std::string_view kSixelStart = "\x1bP0;1;0q";

// Counts whole lines equal to the given one, not lines that contain it.
std::size_t count(const std::vector<std::string>& lines, std::string_view line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// From the opening to the main menu.
void reachTheMenu(AnsweringTerminal& terminal) {
  ASSERT_TRUE(terminal.waitForText("* Press any key *"));
  terminal.type("x");
  ASSERT_TRUE(terminal.waitForText("A tutor of geometry and trigonometry"));
  terminal.type("y");
  ASSERT_TRUE(terminal.waitForText("9  Exit Program"));
}

// From the opening to the last text page before the first graphics one, in
// this many keys.
constexpr std::size_t kKeysToTheLastTextPage = 3;
// The keys are x, y and 4. Tests that wait by key number add to this count, so a key more or less
// here must change kKeysToTheLastTextPage too.
void reachTheLastTextPage(AnsweringTerminal& terminal) {
  reachTheMenu(terminal);
  terminal.type("4");
  ASSERT_TRUE(terminal.waitForText("Press C or E to continue"));
}

// The width and height of every sixel graphic in the output (its raster
// attributes, '"1;1;width;height').
std::vector<std::pair<int, int>> sixelSizes(std::string_view output) {
  std::vector<std::pair<int, int>> sizes;
  for (std::size_t at = output.find(kSixelStart); at != std::string_view::npos; at = output.find(kSixelStart, at + 1)) {
    int width = 0, height = 0;
    const std::string raster(output.substr(at + kSixelStart.size(), 32));
    // A graphic whose attributes are missing or cut short gives fewer than two numbers and is left
    // out.
    if (std::sscanf(raster.c_str(), "\"1;1;%d;%d", &width, &height) == 2) sizes.emplace_back(width, height);
  }
  return sizes;
}

// Whether every sixel graphic begun in the output was ended.
bool everySixelEnded(std::string_view output) {
  // True as well for output with no graphic in it, so the tests first wait for kSixelStart.
  for (std::size_t at = output.find("\x1bP"); at != std::string_view::npos; at = output.find("\x1bP", at + 1))
    if (output.find("\x1b\\", at) == std::string_view::npos) return false;
  return true;
}

TEST(TerminalAnswers, TheOpeningIsPaintedAtOnceAndTheFirstGraphicsPageWaitsForLateAnswers) {
  for (const int delay : {0, 150, 400}) {
    SCOPED_TRACE(::testing::Message() << "answered " << delay << " ms after the graphics page is asked for");
    AnsweringTerminal terminal({.answers = {std::string(kSixelTerminal)}, .when = When::Told});
    ASSERT_TRUE(terminal.waitForText("* Press any key *"));
    // The opening is text, so it must appear while the answers are still held back.
    EXPECT_EQ(count(terminal.traceLines(), "picture none"), 0u) << "nothing was chosen yet, nor waited for";
    reachTheLastTextPage(terminal);
    // The delay is set before the key that asks for the graphics page, so the program is already
    // waiting when the answers come.
    terminal.answerAfter(milliseconds(delay));
    terminal.type("E");
    ASSERT_TRUE(terminal.waitForTrace("picture sixel"));
    EXPECT_TRUE(terminal.waitForOutput(kSixelStart));
    EXPECT_EQ(count(terminal.traceLines(), "picture none"), 0u);
  }
}

TEST(TerminalAnswers, ASilentTerminalCostsOneWaitAndALateAnswerGivesTheNextFramePictures) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    bool pictures;
  };
  const Case cases[] = {
      {"a terminal that answers nothing", {}, false},
      {"a terminal that answers after the wait", {std::string(kSixelTerminal)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnsweringTerminal terminal({.answers = c.answers, .when = When::ItGaveUp});
    reachTheLastTextPage(terminal);
    terminal.type("E");
    ASSERT_TRUE(terminal.waitForText("Press any key to continue"));
    EXPECT_EQ(terminal.output().find(kSixelStart), std::string::npos) << "the first graphics page is in cells";
    EXPECT_EQ(count(terminal.traceLines(), "picture none"), 1u);
    if (c.pictures) {
      // The late answer must have been taken in before the next key, or the next page could still
      // be drawn in cells.
      ASSERT_TRUE(terminal.waitForTrace("picture sixel"));
    }
    // Keys are counted from the start: E is the fourth, after the three that lead to the last text
    // page.
    ASSERT_TRUE(terminal.waitForWaitAfterKey(kKeysToTheLastTextPage + 1));
    // Only output from here on belongs to the next page, so the search below starts at this mark.
    const std::size_t shown = terminal.output().size();
    terminal.type("x");
    ASSERT_TRUE(terminal.waitForWaitAfterKey(kKeysToTheLastTextPage + 2));
    EXPECT_EQ(terminal.output().find(kSixelStart, shown) != std::string::npos, c.pictures);
    EXPECT_EQ(count(terminal.traceLines(), "picture none"), 1u) << "the program waited once";
  }
}

TEST(TerminalAnswers, SizesNoScreenHasGetCellsAndNoPictureExceedsTheSixelLimit) {
  enum class Shown { Picture, Cells, AnythingWithinTheLimit };
  struct Case {
    const char* name;
    std::string answers;
    Shown shown;
  };
  // 80x25 cells of 20x50 would make 1600x1250, beyond the limit of 1000x1000. A smaller picture
  // and a page in cells are both accepted there, so only the sizes are checked.
  const Case cases[] = {
      {"cells of 10x20 within a limit of 1000x1000", std::string(kSixelTerminal), Shown::Picture},
      {"cells of 20x50 beyond it", "\x1b[6;50;20t\x1b[?2;0;1000;1000S\x1b[?63;1;2;4;6c", Shown::AnythingWithinTheLimit},
      {"cells of 65535x65535", "\x1b[6;65535;65535t\x1b[?63;1;2;4;6c", Shown::Cells},
      {"cells of 0x0", "\x1b[6;0;0t\x1b[?63;1;2;4;6c", Shown::Cells},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnsweringTerminal terminal({.answers = {c.answers}});
    // Sixel is chosen even where the cell size is absurd, as the attributes offer it; the size
    // only decides later what the page is shown in.
    ASSERT_TRUE(terminal.waitForTrace("picture sixel"));
    reachTheLastTextPage(terminal);
    terminal.type("E");
    ASSERT_TRUE(terminal.waitForWaitAfterKey(kKeysToTheLastTextPage + 1));
    if (c.shown == Shown::Cells) {
      EXPECT_TRUE(terminal.waitForText("Press any key to continue"));
    }
    const std::vector<std::pair<int, int>> sizes = sixelSizes(terminal.output());
    if (c.shown != Shown::AnythingWithinTheLimit) {
      // At least one graphic for Picture, none at all for Cells.
      EXPECT_EQ(!sizes.empty(), c.shown == Shown::Picture);
    }
    for (const auto& [width, height] : sizes) {
      EXPECT_LE(width, 1000);
      EXPECT_LE(height, 1000);
    }
  }
}

TEST(TerminalAnswers, RepliesInPiecesOrInEightBitControlsAreHeardNotTyped) {
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
    milliseconds gap;
  };
  // The pieces join up to ordinary replies: the third case gives a cell size of 10x20 and then
  // attributes with 4, sixel. The byte 0x9b stands for Esc and '[' in one; its string is split in
  // two because the hex escape would otherwise take in the digit 6 after it.
  const Case cases[] = {
      {"cut after the Esc", {"\x1b", "[6;20;10t\x1b[?63;1;2;4;6c"}, milliseconds(40)},
      {"cut inside the attributes", {"\x1b[6;20;10t\x1b[?63;1;2", ";4;6c"}, milliseconds(40)},
      {"cut everywhere", {"\x1b", "[6;", "20;10t", "\x1b", "[?", "63;4c"}, milliseconds(60)},
      {"in 8-bit controls",
       {"\x9b"
        "6;20;10t\x9b?63;1;2;4;6c"},
       milliseconds(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnsweringTerminal terminal({.answers = c.pieces, .gapBetweenPieces = c.gap});
    ASSERT_TRUE(terminal.waitForTrace("picture sixel"));
    // An Esc arriving alone, 40 or 60 ms ahead of the rest, must not be read as the Esc key.
    EXPECT_EQ(count(terminal.traceLines(), "key"), 0u);
    EXPECT_TRUE(terminal.waitForText("* Press any key *")) << "the opening is still there";
    terminal.type("x");
    EXPECT_TRUE(terminal.waitForText("A tutor of geometry and trigonometry"));
  }
}

TEST(TerminalAnswers, MouseReportsArrivingAtTheStartAreDroppedWhole) {
  struct Case {
    const char* name;
    std::string before, after;
  };
  // An X10 report is Esc [ M and three more bytes, here a space and two exclamation marks; an SGR
  // report runs to its M or m. The head is sent before the start and the tail after it, followed
  // by a whole report.
  const Case cases[] = {
      {"an X10 report cut by the start", "\x1b[M", " !!\x1b[M !!"},
      {"an SGR report cut by the start", "\x1b[<0;1", "0;5M\x1b[<0;10;5m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnsweringTerminal terminal(
        {.answers = {std::string(kSixelTerminal)}, .sentBeforeStart = c.before, .sentAfterStart = c.after});
    ASSERT_TRUE(terminal.waitForTrace("picture sixel"));
    ASSERT_TRUE(terminal.waitForText("* Press any key *"));
    // A tail read as typing would show up here, and its first byte would already answer the
    // opening's prompt.
    EXPECT_EQ(count(terminal.traceLines(), "key"), 0u);
    terminal.type("x");
    EXPECT_TRUE(terminal.waitForText("A tutor of geometry and trigonometry")) << "the title is not skipped";
  }
}

TEST(TerminalAnswers, AWriterLeftNonBlockingAndStalledSendsWholePictures) {
  // Large cells make a picture larger than what the system holds for a
  // reader that stopped reading.
  AnsweringTerminal terminal({.answers = {"\x1b[6;60;30t\x1b[?63;1;2;4;6c"}, .nonBlockingOutput = true});
  // Cells of 30x60 make 2400x1500 pixels for the 80x25 page, and this terminal states no limit.
  ASSERT_TRUE(terminal.waitForTrace("picture sixel"));
  reachTheLastTextPage(terminal);
  terminal.type("E");
  ASSERT_TRUE(terminal.waitForOutput(kSixelStart));
  // Reading stops only once a graphic has begun, so that the stall falls within the picture.
  terminal.stallReading(milliseconds(1000));
  ASSERT_TRUE(terminal.waitForWaitAfterKey(kKeysToTheLastTextPage + 1));
  // Reaching the wait is not enough: the output must also come to hold the end of the graphic.
  EXPECT_TRUE(terminal.waitForOutputTo(everySixelEnded));
  terminal.type("x");
  ASSERT_TRUE(terminal.waitForWaitAfterKey(kKeysToTheLastTextPage + 2)) << "the program goes on";
  EXPECT_TRUE(terminal.waitForOutputTo(everySixelEnded));
}

TEST(TerminalAnswers, AStopInMidPictureWritesNothingOfItOnTheShellsScreen) {
  AnsweringTerminal terminal({.answers = {"\x1b[6;60;30t\x1b[?63;1;2;4;6c"}});
  ASSERT_TRUE(terminal.waitForTrace("picture sixel"));
  reachTheLastTextPage(terminal);
  terminal.type("E");
  ASSERT_TRUE(terminal.waitForOutput(kSixelStart));
  terminal.signalChild(SIGTSTP);
  ASSERT_TRUE(terminal.waitUntilStopped());
  // The last switch away from the alternate screen is the one made for this stop; the searches
  // below start from it.
  const std::size_t left = terminal.output().rfind("\x1b[?1049l");
  ASSERT_NE(left, std::string::npos);
  terminal.signalChild(SIGCONT);
  ASSERT_TRUE(terminal.waitForOutput("\x1b[?1049h", left));
  const std::size_t back = terminal.output().find("\x1b[?1049h", left);
  // An exact comparison: leaving the alternate screen and showing the cursor are all that may be
  // sent, so even one left-over byte of the picture fails.
  EXPECT_EQ(terminal.output().substr(left, back - left), "\x1b[?1049l\x1b[?25h")
      << "nothing between leaving and coming back";
  // Searched from the return on, so the graphic cut off by the stop does not count.
  EXPECT_TRUE(terminal.waitForOutput(kSixelStart, back)) << "the picture is sent again whole";
}

TEST(TerminalAnswers, CtrlZStopsTheShellScriptRunningTheProgramAndItGoesOnAfter) {
  AnsweringTerminal terminal({.answers = {std::string(kSixelTerminal)}, .underShellScript = true});
  ASSERT_TRUE(terminal.waitForText("* Press any key *"));
  terminal.type("\x1a");
  ASSERT_TRUE(terminal.waitUntilStopped()) << "the shell script stopped too";
  // The shell is stopped along with the program, so the whole group has to be continued.
  terminal.signalGroup(SIGCONT);
  // A fatal failure inside a helper only returns from the helper; this wrapper ends the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(reachTheMenu(terminal));
  terminal.type("9");
  ASSERT_TRUE(terminal.waitForOutput("after"));
  EXPECT_EQ(terminal.waitForEnd(), 0);
}

TEST(TerminalAnswers, SigtermEndsTheProgramWhileItsOutputIsSuspended) {
  AnsweringTerminal terminal({.answers = {std::string(kSixelTerminal)}});
  ASSERT_TRUE(terminal.waitForText("* Press any key *"));
  // Output is held before the signal is sent, so the program has to end while nothing it writes
  // can get through.
  terminal.suspendOutput(true);
  terminal.signalChild(SIGTERM);
  const std::optional<int> status = terminal.waitForEnd();
  // Released before the checks, since a failed ASSERT leaves the test at once.
  terminal.suspendOutput(false);
  ASSERT_TRUE(status.has_value()) << "the program did not end";
  // The program must exit by itself with the code, 128 + 15 = 143, and not be killed by the
  // signal.
  EXPECT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 128 + SIGTERM);
}

TEST(TerminalAnswers, TheScreenIsClearedBeforeItIsGivenBackForTerminalsWithNoAlternateScreen) {
  struct Case {
    const char* name;
    std::string_view keys;
  };
  // The keys x, y and 9 go through the menu to its exit; x and Ctrl+Z stop the program on the page
  // after the opening.
  const Case cases[] = {{"at the end", "xy9"}, {"at a stop", "x\x1a"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnsweringTerminal terminal({.answers = {std::string(kSixelTerminal)}});
    ASSERT_TRUE(terminal.waitForText("* Press any key *"));
    terminal.type(c.keys);
    ASSERT_TRUE(terminal.waitForOutput("\x1b[?1049l"));
    // GNU screen by default: the alternate screen is the only one.
    std::string withoutAlternateScreen = terminal.output();
    // Each search starts from the front again after an erase, until no switch of either kind is
    // left.
    for (std::string_view mode : {"\x1b[?1049h", "\x1b[?1049l"})
      for (std::size_t at; (at = withoutAlternateScreen.find(mode)) != std::string::npos;)
        withoutAlternateScreen.erase(at, mode.size());
    // One row more than the page's 25, so that text left below it is seen too.
    VirtualTerminal screen(80, 26);
    screen.write(withoutAlternateScreen);
    for (int row = 1; row <= 26; ++row) EXPECT_EQ(screen.rowText(row), "") << "row " << row;
  }
}

}  // namespace
