/*
 * Runs small drawing programs against a Screen without a display and checks where text, colours
 * and cursor end up. Each lambda passed to runHeadless draws and checks the live cursor; after it
 * ends, the test reads the final picture from run.last and, for fatal errors, the pictures in
 * run.waits and the exit status. Rows and columns count from 1. Rows 1 to 24 scroll as a block,
 * while row 25 keeps its text, so many tests number the rows first and then look at which label
 * moved.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/screen.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace {

// 80 distinct-looking characters, so that a shifted row shows.
std::string ruler(int length) {
  std::string text;
  // Column c shows the last digit of c - 1, so the part of ruler(85) past column 80 is "01234".
  for (int i = 0; i < length; ++i) text += static_cast<char>('0' + i % 10);
  return text;
}

// Row r shows "row r" at its start, so that a scroll shows where each row went.
void numberRows(Screen& screen) {
  for (int row = 1; row <= 25; ++row) {
    screen.moveCursor(row, 1);
    screen.printText("row " + std::to_string(row));
  }
}

// The full row and the line end together advance one row, not two: the cursor stands on row 11,
// and row 11 is still blank.
TEST(TextGrid, AnEightyCharacterLineTakesExactlyOneRow) {
  const HeadlessRun run = runHeadless(
      [](Screen& s) {
        s.moveCursor(10, 1);
        s.printLine(ruler(80));
      },
      "");
  EXPECT_EQ(run.last.row(10), ruler(80));
  EXPECT_EQ(trimmed(run.last.row(11)), "");
  EXPECT_EQ(run.last.cursor.row, 11);
  EXPECT_EQ(run.last.cursor.column, 1);
}

// The text fills row 24 without scrolling; only the line end scrolls, carrying it to row 23. A
// second scroll would put it on row 22 and "row 3" at the top.
TEST(TextGrid, AnEightyCharacterLineOnRow24ScrollsOnce) {
  const HeadlessRun run = runHeadless(
      [](Screen& s) {
        numberRows(s);
        s.moveCursor(24, 1);
        s.printLine(ruler(80));
        EXPECT_EQ(s.cursorRow(), 24);
        EXPECT_EQ(s.cursorColumn(), 1);
      },
      "");
  EXPECT_EQ(trimmed(run.last.row(1)), "row 2");
  EXPECT_EQ(trimmed(run.last.row(22)), "row 23");
  EXPECT_EQ(run.last.row(23), ruler(80));
  EXPECT_EQ(trimmed(run.last.row(24)), "");
  EXPECT_EQ(trimmed(run.last.row(25)), "row 25");
}

// The X goes to column 1 of row 24 without a scroll, because row 24 is still free to enter. The
// line end then scrolls once, so the ruler moves from row 23 to 22 and the row with the X from 24
// to 23.
TEST(TextGrid, AnEightyOneCharacterLineOnRow23WrapsThenScrollsOnce) {
  const HeadlessRun run = runHeadless(
      [](Screen& s) {
        numberRows(s);
        s.moveCursor(23, 1);
        s.printLine(ruler(80) + "X");
        EXPECT_EQ(s.cursorRow(), 24);
        EXPECT_EQ(s.cursorColumn(), 1);
      },
      "");
  EXPECT_EQ(trimmed(run.last.row(1)), "row 2");
  EXPECT_EQ(trimmed(run.last.row(21)), "row 22");
  EXPECT_EQ(run.last.row(22), ruler(80));
  EXPECT_EQ(trimmed(run.last.row(23)), "Xow 24");  // wrapping writes over the row, it does not clear it
  EXPECT_EQ(trimmed(run.last.row(24)), "");
  EXPECT_EQ(trimmed(run.last.row(25)), "row 25");
}

// Column 81 means that the row is full and the move to the next row is still owed. The frame has
// no such column, so it shows the cursor in column 80.
TEST(TextGrid, TheEightiethColumnLeavesTheLineFullStateShownInColumn80) {
  const HeadlessRun run = runHeadless(
      [](Screen& s) {
        s.moveCursor(3, 1);
        s.printText(ruler(80));
        EXPECT_EQ(s.cursorRow(), 3);
        EXPECT_EQ(s.cursorColumn(), 81);
        EXPECT_EQ(s.frame().cursor.column, 80);
        s.printText("Y");  // the next character moves on first
        EXPECT_EQ(s.cursorRow(), 4);
        EXPECT_EQ(s.cursorColumn(), 2);
      },
      "");
  EXPECT_EQ(trimmed(run.last.row(4)), "Y");
}

// From (7,30) the cursor goes to (8,1). An empty exitStatus shows that no fatal error ended the
// run.
TEST(TextGrid, PrintLineOfTheEmptyStringGoesToTheNextRow) {
  const HeadlessRun run = runHeadless(
      [](Screen& s) {
        s.moveCursor(7, 30);
        s.printLine();
        EXPECT_EQ(s.cursorRow(), 8);
        EXPECT_EQ(s.cursorColumn(), 1);
      },
      "");
  EXPECT_FALSE(run.exitStatus.has_value());
}

// A text fits when column + length - 1 is at most 80. "abc" at 78 ends in column 80 and stays; at
// 79 it would end in 81, so it moves whole to row 6.
TEST(TextGrid, AStringThatDoesNotFitTheRestOfTheRowStartsOnTheNext) {
  struct Case {
    int column;
    std::string text;
    int row;  // where the text starts
    int startColumn;
    int cursorColumn;  // after it
  };
  const Case cases[] = {
      {79, "abc", 6, 1, 4},
      {78, "abc", 5, 78, 81},   // exactly the room left: it stays
      {1, ruler(85), 5, 1, 6},  // from column 1 a long text just wraps
      {50, "", 5, 50, 50},      // the empty string never moves on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.column));
    const HeadlessRun run = runHeadless(
        [&](Screen& s) {
          s.moveCursor(5, c.column);
          s.printText(c.text);
          EXPECT_EQ(s.cursorColumn(), c.cursorColumn);
        },
        "");
    // Only the part on the starting row is compared: 81 - startColumn cells remain there, so of
    // the 85 characters from column 1 the first 80 count.
    const std::string shown = c.text.substr(0, 81 - static_cast<std::size_t>(c.startColumn));
    EXPECT_EQ(run.last.row(c.row).substr(static_cast<std::size_t>(c.startColumn - 1), shown.size()), shown);
    // A text that moved on must leave nothing behind on the row it left.
    if (c.row == 6) {
      EXPECT_EQ(trimmed(run.last.row(5)), "");
    }
  }
}

// " 3.14159 " is nine characters wide with its sign column and trailing blank. From column 73 it
// would end in 81, so the blank alone pushes it to the next row; from 72 it ends in 80 and stays.
// The last argument tells whether the line ends after the number.
TEST(TextGrid, PrintedNumbersObeyTheFitRuleWithTheirWholeText) {
  const HeadlessRun moved = runHeadless(
      [](Screen& s) {
        s.moveCursor(5, 73);
        s.printSingle(3.14159f, false);
        EXPECT_EQ(s.cursorRow(), 6);
        EXPECT_EQ(s.cursorColumn(), 10);
      },
      "");
  EXPECT_EQ(trimmed(moved.last.row(5)), "");
  EXPECT_EQ(moved.last.row(6).substr(0, 10), " 3.14159  ");

  const HeadlessRun fits = runHeadless(
      [](Screen& s) {
        s.moveCursor(5, 72);
        s.printSingle(3.14159f, true);
        EXPECT_EQ(s.cursorRow(), 6);
        EXPECT_EQ(s.cursorColumn(), 1);
      },
      "");
  EXPECT_EQ(fits.last.row(5).substr(71), " 3.14159 ");

  // The double's text is 19 characters wide, and only 11 columns are left from column 70.
  const HeadlessRun doubled = runHeadless(
      [](Screen& s) {
        s.moveCursor(5, 70);
        s.printDouble(1.0 / 3.0, false);
      },
      "");
  EXPECT_EQ(doubled.last.row(6).substr(0, 19), " .3333333333333333 ");
}

// Text that stays within row 25 moves nothing. A line end there scrolls rows 1 to 24 once and puts
// the cursor on the freed row 24, while the stars on row 25 stay.
TEST(TextGrid, Row25IsReachedOnlyByMoveCursorAndNeverScrolls) {
  const HeadlessRun run = runHeadless(
      [](Screen& s) {
        numberRows(s);
        s.moveCursor(25, 1);
        s.printText(std::string(51, '*'));
        EXPECT_EQ(s.cursorRow(), 25);
        EXPECT_EQ(s.cursorColumn(), 52);
      },
      "");
  EXPECT_EQ(trimmed(run.last.row(1)), "row 1");
  EXPECT_EQ(trimmed(run.last.row(25)), std::string(51, '*'));

  const HeadlessRun ended = runHeadless(
      [](Screen& s) {
        numberRows(s);
        s.moveCursor(25, 1);
        s.printText(std::string(51, '*'));
        s.printLine();
        EXPECT_EQ(s.cursorRow(), 24);
        EXPECT_EQ(s.cursorColumn(), 1);
      },
      "");
  EXPECT_EQ(trimmed(ended.last.row(1)), "row 2");
  EXPECT_EQ(trimmed(ended.last.row(23)), "row 24");
  EXPECT_EQ(trimmed(ended.last.row(24)), "");
  EXPECT_EQ(trimmed(ended.last.row(25)), std::string(51, '*'));
}

// Ten characters from column 71 end exactly in column 80. The scroll must wait for a further
// character or a line end, or a full bottom row could never be shown without losing row 1.
TEST(TextGrid, TextEndingInColumn80OfRow24Or25DoesNotScroll) {
  for (int row : {24, 25}) {
    SCOPED_TRACE(row);
    const HeadlessRun run = runHeadless(
        [&](Screen& s) {
          numberRows(s);
          s.moveCursor(row, 71);
          s.printText("0123456789");
          EXPECT_EQ(s.cursorRow(), row);
          EXPECT_EQ(s.cursorColumn(), 81);
        },
        "");
    EXPECT_EQ(trimmed(run.last.row(1)), "row 1");
    EXPECT_EQ(run.last.row(row).substr(70), "0123456789");
  }
}

// Eighty characters fill row 25. The 81st scrolls rows 1 to 24 and starts on the blanked row 24,
// where "01234" leaves the cursor in column 6.
TEST(TextGrid, TextRunningPastRow25ContinuesOnRow24AfterAScroll) {
  const HeadlessRun run = runHeadless(
      [](Screen& s) {
        numberRows(s);
        s.moveCursor(25, 1);
        s.printText(ruler(85));
        EXPECT_EQ(s.cursorRow(), 24);
        EXPECT_EQ(s.cursorColumn(), 6);
      },
      "");
  EXPECT_EQ(trimmed(run.last.row(1)), "row 2");
  EXPECT_EQ(trimmed(run.last.row(24)), ruler(85).substr(80));
  EXPECT_EQ(run.last.row(25), ruler(80));
}

// Cell (1,3) was never printed on, so its colours come from the clear and must survive the later
// setColors. The C in the last cell of the grid must not scroll, or A and B would leave row 1.
TEST(TextGrid, CharactersTakeTheColoursCurrentWhenWrittenAndClearsFillWithTheCurrentBackground) {
  const HeadlessRun run = runHeadless(
      [](Screen& s) {
        s.setColors(14, 1);
        s.clearActive();
        s.printText("A");
        s.setColors(15, 4);
        s.printText("B");
        s.moveCursor(25, 80);
        s.printText("C");
      },
      "");
  EXPECT_EQ(run.last.cell(1, 1), (Cell{'A', 14, 1}));
  EXPECT_EQ(run.last.cell(1, 2), (Cell{'B', 15, 4}));
  EXPECT_EQ(run.last.cell(1, 3), (Cell{' ', 14, 1}));
  EXPECT_EQ(run.last.cell(25, 80), (Cell{'C', 15, 4}));
}

// Column 40 was never printed on, so its colours can only come from the blank row that the scroll
// brings in.
TEST(TextGrid, ScrollingBlanksRow24InTheCurrentColours) {
  const HeadlessRun run = runHeadless(
      [](Screen& s) {
        s.setColors(2, 3);
        s.moveCursor(24, 1);
        s.printLine("x");
      },
      "");
  EXPECT_EQ(run.last.cell(23, 1), (Cell{'x', 2, 3}));
  EXPECT_EQ(run.last.cell(24, 40), (Cell{' ', 2, 3}));
}

// In text mode both clears must reach row 25 too, which is why a prompt is put there first. Column
// 80 is checked for the background to show that the fill covers the whole width.
TEST(TextGrid, ClearActiveAndClearWholeBlankAll25RowsAndHomeTheCursor) {
  for (bool whole : {false, true}) {
    SCOPED_TRACE(whole);
    const HeadlessRun run = runHeadless(
        [&](Screen& s) {
          numberRows(s);
          s.moveCursor(25, 70);
          s.printText("prompt");
          s.setColors(14, 1);
          if (whole) {
            s.clearWhole();
          } else {
            s.clearActive();
          }
          EXPECT_EQ(s.cursorRow(), 1);
          EXPECT_EQ(s.cursorColumn(), 1);
        },
        "");
    for (int row = 1; row <= 25; ++row) {
      EXPECT_EQ(run.last.row(row), blanks(80)) << row;
      EXPECT_EQ(run.last.cell(row, 80).background, 1) << row;
    }
  }
}

// Covers the four corners and a middle cell, row 25 included.
TEST(TextGrid, MoveCursorPlacesTheCursorAnywhereOnTheGrid) {
  const HeadlessRun run = runHeadless(
      [](Screen& s) {
        for (auto [row, column] : {std::pair{1, 1}, {25, 80}, {25, 1}, {1, 80}, {13, 40}}) {
          s.moveCursor(row, column);
          EXPECT_EQ(s.cursorRow(), row);
          EXPECT_EQ(s.cursorColumn(), column);
        }
      },
      "");
  EXPECT_FALSE(run.exitStatus.has_value());
}

// Each position is just outside one edge, or outside both ranges. The report starts on the row
// below the cursor: "before" is on row 10, the message on 11, the prompt on 13, and the cursor
// ends on 14.
TEST(TextGrid, MoveCursorOutsideTheGridIsTheFatalIllegalFunctionCall) {
  for (const auto& cell : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 81}, {-3, 200}}) {
    // Plain variables, because a lambda may not capture structured bindings before C++20.
    const int row = cell.first;
    const int column = cell.second;
    SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
    const HeadlessRun run = runHeadless(
        [&](Screen& s) {
          s.moveCursor(10, 5);
          s.printText("before");
          s.moveCursor(row, column);
          // Reached only if the call comes back; a fatal error has to leave the program from
          // inside moveCursor.
          ADD_FAILURE() << "moveCursor returned";
        },
        "x");
    ASSERT_TRUE(run.exitStatus.has_value());
    EXPECT_EQ(*run.exitStatus, 1);
    // Must stop the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(run.waits.empty());
    const Snapshot& report = run.waits.back();
    const std::string message = report.row(11);
    // The module and the address vary from build to build, so only the fixed words around them are
    // compared.
    EXPECT_EQ(message.substr(0, 32), "Illegal function call in module ");
    EXPECT_NE(message.find(" at address "), std::string::npos);
    EXPECT_EQ(trimmed(report.row(12)), "");
    EXPECT_EQ(trimmed(report.row(13)), "Hit any key to return to system");
    EXPECT_FALSE(report.cursor.visible);
    EXPECT_EQ(run.last.cursor.row, 14);
    EXPECT_EQ(run.keysExhausted, false);
  }
}

// The report stands for a moment before it takes a key: what was typed
// meanwhile does not answer it.
TEST(TextGrid, KeysTypedDuringTheFatalReportAreDiscarded) {
  const HeadlessRun run = runHeadless([](Screen& s) { s.moveCursor(26, 1); }, "x y", KeyDelivery::TypedAhead);
  EXPECT_FALSE(run.exitStatus.has_value()) << "a key typed during the report ended the program";
  EXPECT_TRUE(run.keysExhausted);
  ASSERT_EQ(run.waits.size(), 1u);
  EXPECT_EQ(trimmed(run.waits[0].row(4)), "Hit any key to return to system");
}

// Colours, cursor and text all survive. The expected row keeps its eight leading blanks, since
// trimmed takes off only the trailing ones.
TEST(TextGrid, SetTextModeChangesNothingWhenTheTextModeIsSet) {
  const HeadlessRun run = runHeadless(
      [](Screen& s) {
        s.setColors(14, 1);
        s.moveCursor(4, 9);
        s.printText("kept");
        s.setTextMode();
        EXPECT_EQ(s.foreground(), 14);
        EXPECT_EQ(s.background(), 1);
        EXPECT_EQ(s.cursorRow(), 4);
        EXPECT_EQ(s.cursorColumn(), 13);
      },
      "");
  EXPECT_EQ(run.last.mode, DisplayMode::Text);
  EXPECT_EQ(trimmed(run.last.row(4)), blanks(8) + "kept");
}

// The colours 14 on 1 set before the graphics mode do not return. The line printed on row 24 must
// scroll to row 23, for both adapter kinds.
TEST(TextGrid, SetTextModeFromAGraphicsModeGivesABlankGreyOnBlackScreen) {
  for (AdapterKind kind : {AdapterKind::Cga, AdapterKind::Ega}) {
    const HeadlessRun run = runHeadless(
        [&](Screen& s) {
          s.setColors(14, 1);
          s.setGraphicsMode(kind);
          s.moveCursor(12, 30);
          s.printText("label");
          s.setTextMode();
          EXPECT_EQ(s.foreground(), 7);
          EXPECT_EQ(s.background(), 0);
          EXPECT_EQ(s.cursorRow(), 1);
          EXPECT_EQ(s.cursorColumn(), 1);
          s.moveCursor(24, 1);
          s.printLine("scrolls");  // the print area is rows 1 to 24 again
        },
        "");
    EXPECT_EQ(run.last.mode, DisplayMode::Text);
    EXPECT_EQ(trimmed(run.last.row(23)), "scrolls");
    for (int row : {1, 12, 24, 25}) {
      EXPECT_EQ(run.last.row(row), blanks(80)) << row;
      EXPECT_EQ(run.last.cell(row, 1).background, 0) << row;
    }
  }
}

}  // namespace
