/*
 * Checks the two start-up screens and the pause prompt cell by cell, on snapshots from headless
 * runs. With an empty script the drawing function stops at its wait, so the page is seen as it
 * stands before the user. With a key it goes on, so what it leaves behind can be checked. Rows and
 * columns count from 1 but the row strings are indexed from 0, so column c is at offset c - 1.
 */
#include <gtest/gtest.h>

#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "shell/program.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace {

constexpr std::uint8_t kBlock = 0xDB;
constexpr std::uint8_t kSquare = 0xFE;

TEST(Opening, FramesTheFigureAndWaitsForAKey) {
  const HeadlessRun run = runHeadless(showOpening, "");
  ASSERT_EQ(run.waits.size(), 1u);
  const Snapshot& s = run.waits[0];
  EXPECT_EQ(s.row(1), std::string(80, '\xDB'));
  EXPECT_EQ(s.row(23), std::string(80, '\xDB'));
  for (int row = 2; row <= 22; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(s.cell(row, 1).code, kBlock);
    EXPECT_EQ(s.cell(row, 80).code, kBlock);
  }
  EXPECT_EQ(trimmed(s.row(24)), "");
  EXPECT_EQ(trimmed(s.row(25)), "");
  // Offset 33 is column 34, so the name fills columns 34 to 42; the prompt on row 20 likewise
  // fills columns 33 to 49.
  EXPECT_EQ(s.row(11).substr(33, 9), "Orbitelle");
  EXPECT_EQ(s.row(20).substr(32, 17), "* Press any key *");
  EXPECT_EQ(s.cell(5, 5).foreground, 7);
  EXPECT_EQ(s.cell(5, 5).background, 0);
}

// Strokes in columns 20 and 61 (rows 4-6) and 39 and 42 (rows 14-16), dotted
// rows 5 and 15, and two diagonals running down and outwards from (6, 37)
// and (6, 44), one square a row.
TEST(Opening, DrawsTheSymmetricFigureOfSmallSquares) {
  // The snapshot must be the one taken at the wait, because the opening clears the screen once a
  // key comes.
  const Snapshot s = runHeadless(showOpening, "").waits.at(0);
  const std::string rows3To17[] = {
      "................................................................",
      "...................#........................................#...",
      "...................#.#.#.#.#.#.#.#.#.#....#.#.#.#.#.#.#.#.#.#...",
      "...................#................#......#................#...",
      "..................................#..........#..................",
      "................................#..............#................",
      "..............................#..................#..............",
      "............................#......................#............",
      "..........................#..........................#..........",
      "........................#..............................#........",
      "......................#..................................#......",
      "....................#.................#..#.................#....",
      "..................#.#.#.#.#.#.#.#.#.#.#..#.#.#.#.#.#.#.#.#.#.#..",
      "......................................#..#......................",
      "................................................................",
  };
  const int width = static_cast<int>(rows3To17[0].size());
  for (int row = 1; row <= 25; ++row) {
    std::string squares;
    // Only the small squares count here: the frame's blocks and the lettering turn into dots, so
    // rows outside the figure compare as empty.
    for (int column = 1; column <= 80; ++column) squares += s.cell(row, column).code == kSquare ? '#' : '.';
    // Row 3 is entry 0 of the table and row 17 is entry 14; other rows must not index it.
    const bool inFigure = row >= 3 && row <= 17;
    EXPECT_EQ(squares.substr(0, static_cast<std::size_t>(width)),
              inFigure ? rows3To17[row - 3] : std::string(static_cast<std::size_t>(width), '.'))
        << "row " << row;
    // The table is 64 columns wide, so this covers columns 65 to 80, where no square may stand.
    EXPECT_EQ(squares.substr(static_cast<std::size_t>(width)), std::string(static_cast<std::size_t>(80 - width), '.'))
        << "row " << row;
  }
}

TEST(Opening, LeavesTheScreenClearedWithTheCursorHome) {
  const HeadlessRun run = runHeadless(showOpening, "x");
  // The single key was enough: the opening asked for no second one.
  EXPECT_FALSE(run.keysExhausted);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(trimmed(run.last.row(row)), "") << row;
  EXPECT_EQ(run.last.cursor.row, 1);
  EXPECT_EQ(run.last.cursor.column, 1);
}

TEST(TitleScreen, PlacesTheNameTheSkyAndThePrompt) {
  const HeadlessRun run = runHeadless(showTitleScreen, "");
  const Snapshot& s = run.last;
  struct Case {
    int row, column;
    std::string text;
  };
  const Case cases[] = {
      {2, 41, "."},
      {2, 50, ".."},
      {3, 30, "."},
      {3, 44, "*"},
      {3, 59, "."},
      {3, 62, "."},
      {8, 29, "*"},
      {8, 64, "+"},
      {9, 12, "."},
      {9, 18, "."},
      {10, 11, "."},
      {12, 41, "+"},
      {13, 6, "*"},
      {13, 51, "+"},
      {14, 16, "\xC4\xC5\xC4"},
      {14, 33, "+"},
      {15, 32, "Orbitelle"},
      {15, 55, "."},
      {16, 67, "*"},
      {17, 16, "*"},
      {17, 23, "."},
      {17, 51, "*"},
      {21, 30, "< Press any key >"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " at row " + std::to_string(c.row));
    // Only the cells under the text are compared, since several entries can share a row, as the
    // five on row 3 do.
    EXPECT_EQ(s.row(c.row).substr(static_cast<std::size_t>(c.column - 1), c.text.size()), c.text);
  }
  // The publisher notice rows start at their columns.
  for (auto [row, column] : {std::pair{10, 26}, {11, 34}, {16, 32}, {17, 31}}) {
    SCOPED_TRACE(row);
    EXPECT_NE(s.cell(row, column).code, ' ');
    EXPECT_EQ(s.cell(row, column - 1).code, ' ');
  }
  for (int row : {1, 18, 19, 20, 22, 23, 24, 25}) EXPECT_EQ(trimmed(s.row(row)), "") << row;
  EXPECT_EQ(s.cursor.row, 23);
  EXPECT_EQ(s.cursor.column, 1);
  EXPECT_EQ(s.cell(12, 1).background, 1);
  EXPECT_EQ(s.cell(15, 32).foreground, 14);
}

TEST(TitleScreen, SpellsTheNameInBoxDrawingLettersWithinItsColumns) {
  const Snapshot s = runHeadless(showTitleScreen, "").last;
  const std::string boxDrawing = "\xC9\xCD\xBB\xBA\xC8\xBC\xCB\xCA\xCC\xB9\xD4";
  // Both start outside the screen's 80 columns. If no letter is found, first stays 81 and its
  // check fails, while the check on last alone would pass with 0.
  int first = 81, last = 0;
  for (int row = 3; row <= 7; ++row) {
    for (int column = 1; column <= 80; ++column) {
      // The cast gives the cell's code the same char type as the string, so that codes above 0x7F
      // compare equal even where char is signed.
      const char code = static_cast<char>(s.cell(row, column).code);
      if (boxDrawing.find(code) == std::string::npos) continue;
      first = std::min(first, column);
      last = std::max(last, column);
    }
  }
  EXPECT_EQ(first, 9);
  EXPECT_LE(last, 75);
  // The capital stands on rows 3-7, the lower-case letters only from row 4 down.
  EXPECT_EQ(s.cell(3, 9).code, 0xC9);
  EXPECT_EQ(s.cell(7, 9).code, 0xBA);
  // Together with the leftmost column found above, this keeps the box drawing of row 3 within
  // columns 9 to 16, the capital's own.
  for (int column = 17; column <= 80; ++column)
    EXPECT_EQ(boxDrawing.find(static_cast<char>(s.cell(3, column).code)), std::string::npos) << column;
}

TEST(Startup, KeysTypedAheadEndTheOpeningAndTheTitleAtOnce) {
  const HeadlessRun run = runHeadless(
      [](Screen& screen) {
        showOpening(screen);
        showTitleScreen(screen);
      },
      "a b", KeyDelivery::TypedAhead);
  // Both keys were typed during the opening's first pause: neither wait had
  // to ask for one.
  EXPECT_FALSE(run.keysExhausted);
  EXPECT_TRUE(run.waits.empty());
  // The title page stays up after its key, unlike the opening, which clears the screen.
  EXPECT_EQ(textAt(run.last, 21, 30, 17), "< Press any key >");
}

TEST(PausePrompt, StandsOnRowTwentyFiveWithoutScrolling) {
  const HeadlessRun run = runHeadless(
      [](Screen& screen) {
        screen.moveCursor(1, 1);
        // This text is the witness for scrolling: if the prompt moved the screen up by a line, it
        // would no longer be on row 1.
        screen.printText("top");
        // The cursor starts near the end of row 24, where printing on from it would run over the
        // row's end.
        screen.moveCursor(24, 70);
        pausePrompt(screen);
      },
      "x");
  const Snapshot& s = run.last;
  // The prompt is 25 characters long, so it fills columns 26 to 50 and 25 + 25 + 30 makes the full
  // 80. The cursor then rests in column 52, with column 51 left blank.
  EXPECT_EQ(s.row(25), std::string(25, ' ') + "Press any key to continue" + std::string(30, ' '));
  EXPECT_EQ(s.row(1).substr(0, 3), "top");
  EXPECT_EQ(s.cursor.row, 25);
  EXPECT_EQ(s.cursor.column, 52);
}

}  // namespace
