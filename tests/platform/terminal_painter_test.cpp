/*
 * Paints pages held in memory and checks what a terminal would then show, without running the
 * program. A KeptFrame's view goes into TerminalPainter, the string that comes back is written to
 * a VirtualTerminal, and the glyphs, colours and cursor are read from there. The painter remembers
 * what it last sent, so where a test paints more than once, each result has to reach the same
 * terminal in order. Text pages are compared cell by cell; graphics pages are drawn pixel by
 * pixel, to see which cells become characters and which become dot patterns.
 */
#include "platform/terminal/terminal_painter.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <string>

#include "screen/cp437.h"
#include "screen/font.h"
#include "support/virtual_terminal.h"

namespace {

// At this size the picture has no margin, so page cell (1, 1) is terminal cell (1, 1).
constexpr TerminalSize kExactSize{kColumns, kRows};

// Prints a character into the picture as the canvas does: its glyph in
// `color`, the rest of the cell black.
void print(KeptFrame& page, int row, int column, std::uint8_t code, std::uint8_t color = 15) {
  // The code goes in beside the pixels because a graphics cell is shown as text only when its
  // pixels are still exactly the glyph of its code.
  page.cell(row, column).code = code;
  // A cell is 14 pixels high in the 350-line mode and 8 in the 200-line one. In the former, row 3,
  // column 10 starts at pixel (72, 28).
  const int cellHeight = page.height() / kRows;
  for (int y = 0; y < cellHeight; ++y)
    for (int x = 0; x < 8; ++x)
      page.pixel((column - 1) * 8 + x, (row - 1) * cellHeight + y) = page.font().lit(code, x, y) ? color : 0;
}

// A text page with something to get wrong in each part: a heading outside ASCII, each foreground
// colour, and a character in the last cell.
KeptFrame textPage() {
  KeptFrame page(DisplayMode::Text);
  for (Cell& cell : page.cells) cell = Cell{' ', 14, 1};
  // The bytes are code page 437. Each hex escape is followed by a space or another escape, since a
  // hex digit after it would be read as part of it.
  const std::string_view heading = "Geometry \xE3 \xFB \xDB\xFE \xC9\xCD\xBB \xC4\xC5";
  for (std::size_t i = 0; i < heading.size(); ++i)
    page.cell(2, 24 + static_cast<int>(i)) = Cell{static_cast<std::uint8_t>(heading[i]), 14, 1};
  // The backgrounds run through 0 to 7 twice. In the first eight cells the letter has its
  // background's own colour, yet its glyph must still be sent.
  for (int fg = 0; fg < 16; ++fg)
    page.cell(10, 1 + fg) = Cell{'A', static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(fg % 8)};
  // The bottom right corner, where a terminal that wrapped after the last column would scroll the
  // page up.
  page.cell(25, 80) = Cell{'Z', 15, 4};
  return page;
}

// The margins above and to the left are `top` and `left`, in cells. The first wrong cell ends the
// comparison, so a shifted page gives one failure and not two thousand; the calling test goes on.
void expectShowsText(const VirtualTerminal& terminal, const KeptFrame& page, int top, int left) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = page.cell(row, column);
      const VirtualTerminal::Shown shown = terminal.at(top + row, left + column);
      SCOPED_TRACE(::testing::Message() << "row " << row << " column " << column);
      ASSERT_EQ(shown.glyph, cp437::toUnicode(cell.code));
      ASSERT_EQ(shown.background, kPalette[cell.background]);
      // A space shows no foreground, so the painter may leave any colour set there.
      if (cell.code != ' ') {
        ASSERT_EQ(shown.foreground, kPalette[cell.foreground]);
      }
    }
  }
}

TEST(TerminalPainter, ShowsATextPageInItsCharactersAndColours) {
  const KeptFrame page = textPage();
  TerminalPainter painter(ColorDepth::TrueColor);
  VirtualTerminal terminal(kColumns, kRows);
  terminal.write(painter.paint(page.view(), kExactSize));
  expectShowsText(terminal, page, 0, 0);
  // The heading starts at column 24, hence 23 spaces before it.
  EXPECT_EQ(terminal.rowText(2), "                       Geometry π √ █■ ╔═╗ ─┼");
  EXPECT_FALSE(terminal.cursorVisible());
}

TEST(TerminalPainter, CentresThePictureInALargerTerminal) {
  const KeptFrame page = textPage();
  TerminalPainter painter(ColorDepth::TrueColor);
  VirtualTerminal terminal(100, 31);
  terminal.write(painter.paint(page.view(), {100, 31}));
  // The margins are half of what is left over: (31 - 25) / 2 = 3 rows and (100 - 80) / 2 = 10
  // columns.
  expectShowsText(terminal, page, 3, 10);
  EXPECT_EQ(terminal.rowText(1), "");
  // Column 10 is the last of the margin; the blue page begins at column 11.
  EXPECT_NE(terminal.at(4, 10).background, kPalette[1]);  // left of the picture
}

TEST(TerminalPainter, UsesTheNearestColoursOfSmallerPalettes) {
  KeptFrame page(DisplayMode::Text);
  for (Cell& cell : page.cells) cell = Cell{'x', 14, 1};
  struct Case {
    ColorDepth depth;
    int foreground;
    int background;
  };
  // ANSI order swaps the red and blue bits of the PC colours, so 14 (binary 1110) becomes 11
  // (1011) and 1 becomes 4. For 256 colours the expected index comes from the same search the
  // palette code offers.
  const Case cases[] = {
      {ColorDepth::Palette256, nearestOf256(kPalette[14]), nearestOf256(kPalette[1])},
      {ColorDepth::Sixteen, 11, 4},  // bright yellow on blue, in ANSI order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.depth));
    TerminalPainter painter(c.depth);
    VirtualTerminal terminal(kColumns, kRows);
    terminal.write(painter.paint(page.view(), kExactSize));
    EXPECT_EQ(terminal.at(7, 7).foregroundIndex, c.foreground);
    EXPECT_EQ(terminal.at(7, 7).backgroundIndex, c.background);
  }
}

TEST(TerminalPainter, ShowsGraphicsAsTextWhereTheGlyphIsIntactAndAsBrailleElsewhere) {
  KeptFrame page(DisplayMode::Ega);
  for (int column = 1; column <= 5; ++column) print(page, 1, column, static_cast<std::uint8_t>("Angle"[column - 1]));
  print(page, 3, 10, 'B');
  // This is pixel (79, 41), the bottom right one of cell (3, 10). It alone makes the cell differ
  // from its glyph.
  page.pixel(9 * 8 + 7, 2 * 14 + 13) = 15;                             // one pixel more than the glyph
  for (int x = 0; x < 8; ++x) page.pixel(19 * 8 + x, 9 * 14 + 5) = 4;  // a red line across row 10, column 20
  page.pixel(29 * 8 + 0, 11 * 14 + 0) = 2;  // green top-left dot and blue bottom-right dot, green the most
  page.pixel(29 * 8 + 1, 11 * 14 + 1) = 2;
  page.pixel(29 * 8 + 7, 11 * 14 + 13) = 1;
  page.cell(5, 40).code = 'Q';  // printed, then cleared away by a viewport clear

  TerminalPainter painter(ColorDepth::TrueColor);
  VirtualTerminal terminal(kColumns, kRows);
  terminal.write(painter.paint(page.view(), kExactSize));

  EXPECT_EQ(terminal.rowText(1), "Angle");
  EXPECT_EQ(terminal.at(1, 1).foreground, kPalette[15]);
  EXPECT_EQ(terminal.at(1, 1).background, kPalette[0]);
  // Row 3 column 10: the glyph's dots plus the extra one bottom-right.
  EXPECT_GE(terminal.at(3, 10).glyph, U'\x2800');
  EXPECT_LE(terminal.at(3, 10).glyph, U'\x28FF');
  // Bit 0x80 is dot 8, the bottom right one. Only this bit is tested, as the other dots depend on
  // how the font draws the B.
  EXPECT_TRUE((terminal.at(3, 10).glyph - 0x2800) & 0x80);
  // Pixel row 5 of 14 lies in the second of four dot rows: dots 2 and 5.
  EXPECT_EQ(terminal.at(10, 20).glyph, U'\x2812');
  EXPECT_EQ(terminal.at(10, 20).foreground, kPalette[4]);
  // Dot 1 (top left) and dot 8 (bottom right), in the commoner green.
  EXPECT_EQ(terminal.at(12, 30).glyph, U'\x2881');
  // All dots of a cell share one foreground. With two green pixels against one blue, the blue one
  // keeps its dot but not its colour.
  EXPECT_EQ(terminal.at(12, 30).foreground, kPalette[2]);
  // The Q is still in the cell's code, but its pixels are black: the pixels decide what is shown.
  EXPECT_EQ(terminal.at(5, 40).glyph, U' ');
  EXPECT_EQ(terminal.at(20, 60).glyph, U' ');
  EXPECT_EQ(terminal.at(20, 60).background, kPalette[0]);
}

// A cell here is 8 pixels high, so each of the four dot rows covers two. Column 7 falls in the
// right half and lights its four dots: 0x08 + 0x10 + 0x20 + 0x80 = 0xB8.
TEST(TerminalPainter, SplitsCgaCellsIntoFourDotRowsOfTwoPixels) {
  KeptFrame page(DisplayMode::Cga);
  for (int y = 0; y < 8; ++y) page.pixel(7, y) = 15;  // the right edge of cell (1, 1)
  TerminalPainter painter(ColorDepth::TrueColor);
  VirtualTerminal terminal(kColumns, kRows);
  terminal.write(painter.paint(page.view(), kExactSize));
  EXPECT_EQ(terminal.at(1, 1).glyph, U'\x28B8');  // dots 4, 5, 6 and 8
  EXPECT_EQ(terminal.at(1, 1).foreground, kPalette[15]);
}

TEST(TerminalPainter, UsesHalfBlocksOnTheLinuxConsoleWhoseFontLacksBraille) {
  EXPECT_EQ(cellPatternsFor("linux"), CellPatterns::HalfBlocks);
  EXPECT_EQ(cellPatternsFor("xterm-256color"), CellPatterns::Braille);
  KeptFrame page(DisplayMode::Ega);
  page.pixel(3, 2) = 14;       // upper half of cell (1, 1)
  page.pixel(8 + 3, 13) = 14;  // lower half of cell (1, 2)
  page.pixel(16, 0) = 14;      // both halves of cell (1, 3)
  // In a cell 14 pixels high the halves are rows 0 to 6 and 7 to 13, so row 7 is the first of the
  // lower half.
  page.pixel(16, 7) = 14;
  print(page, 1, 4, 'x');
  TerminalPainter painter(ColorDepth::Sixteen, CellPatterns::HalfBlocks);
  VirtualTerminal terminal(kColumns, kRows);
  terminal.write(painter.paint(page.view(), kExactSize));
  // A half is filled when a single pixel in it is lit. The x is an intact glyph and stays a
  // letter.
  EXPECT_EQ(terminal.rowText(1), "▀▄█x");
  EXPECT_EQ(terminal.at(1, 1).foregroundIndex, 11);  // yellow, in ANSI order
}

TEST(TerminalPainter, RewritesOnlyTheCellThatChanged) {
  KeptFrame page = textPage();
  TerminalPainter painter(ColorDepth::TrueColor);
  VirtualTerminal terminal(kColumns, kRows);
  // The first painting sends the whole page and gives the painter what it compares the next one
  // with.
  terminal.write(painter.paint(page.view(), kExactSize));
  page.cell(12, 40) = Cell{'#', 15, 4};
  const std::string change = painter.paint(page.view(), kExactSize);
  terminal.write(change);
  expectShowsText(terminal, page, 0, 0);
  // Enough for a cursor move, two colours and one character, but not for a row of 80.
  EXPECT_LE(change.size(), 40u);
  // An unchanged page gives an empty string, so nothing at all is written.
  EXPECT_EQ(painter.paint(page.view(), kExactSize), "");
}

TEST(TerminalPainter, ShowsTheLineEditorsCursorInItsShape) {
  KeptFrame page = textPage();
  TerminalPainter painter(ColorDepth::TrueColor);
  VirtualTerminal terminal(100, 30);
  // Row, column, whether it is visible, and whether it is a block and not an underline.
  page.cursor = TextCursor{10, 5, true, false};
  terminal.write(painter.paint(page.view(), {100, 30}));
  EXPECT_TRUE(terminal.cursorVisible());
  // Five spare rows do not halve evenly: the margin above is 2 and the one below 3.
  EXPECT_EQ(terminal.cursorRow(), 2 + 10);
  EXPECT_EQ(terminal.cursorColumn(), 10 + 5);
  EXPECT_EQ(terminal.cursorShape(), VTERM_PROP_CURSORSHAPE_UNDERLINE);

  // No cell changes here or in the next step; the cursor alone must be enough to produce output.
  page.cursor = TextCursor{10, 6, true, true};
  terminal.write(painter.paint(page.view(), {100, 30}));
  EXPECT_EQ(terminal.cursorColumn(), 10 + 6);
  EXPECT_EQ(terminal.cursorShape(), VTERM_PROP_CURSORSHAPE_BLOCK);

  page.cursor.visible = false;
  terminal.write(painter.paint(page.view(), {100, 30}));
  EXPECT_FALSE(terminal.cursorVisible());
}

TEST(TerminalPainter, AsksForALargerTerminalAndRedrawsWhenItIsOne) {
  const KeptFrame page = textPage();
  TerminalPainter painter(ColorDepth::TrueColor);
  VirtualTerminal small(60, 20);
  small.write(painter.paint(page.view(), {60, 20}));
  bool asked = false;
  for (int row = 1; row <= 20; ++row) asked = asked || small.rowText(row).find("80 x 25") != std::string::npos;
  EXPECT_TRUE(asked);
  EXPECT_FALSE(small.cursorVisible());

  VirtualTerminal large(kColumns, kRows);
  // No page is passed: the painter draws the one it was last given, though that one was never
  // shown. The new terminal starts blank, so each cell has to be sent again.
  large.write(painter.repaint(kExactSize));
  expectShowsText(large, page, 0, 0);
}

TEST(TerminalPainter, BreaksTheRequestBetweenWordsOnANarrowTerminal) {
  TerminalPainter painter(ColorDepth::TrueColor);
  VirtualTerminal narrow(20, 8);
  narrow.write(painter.paintTooSmall({20, 8}));
  // The rows are joined with one space each, their indent dropped. A word broken across two rows
  // would gain a space in its middle, and the searches below would miss it.
  std::string shown;
  for (int row = 1; row <= 8; ++row) {
    const std::string text = narrow.rowText(row);
    EXPECT_LE(text.size(), 20u);
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos) shown += (shown.empty() ? "" : " ") + text.substr(first);
  }
  EXPECT_NE(shown.find("Axiomatica needs a terminal of at least 80 x 25."), std::string::npos) << shown;
  EXPECT_NE(shown.find("This one is 20 x 8"), std::string::npos) << shown;
}

}  // namespace
