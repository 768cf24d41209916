/*
 * Checks where the text cursor is drawn and in which colour. Both answers come from a Frame alone:
 * its mode gives the cell size and its cursor the one-based row and column, while the cells supply
 * the ink in text mode.
 */
#include "platform/cursor_shape.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CursorShape, UnderlineOrHalfBlockInTheCellOfEachMode) {
  struct Case {
    const char* name;
    DisplayMode mode;  // whose cell, and with it the shape
    TextCursor cursor;
    PixelRect expected;
  };
  // Text cells are 9 by 16, so row 25, column 80 starts at 711, 384, and the insert block begins 8
  // lines lower at 392. A hidden cursor gives an empty rectangle.
  const Case cases[] = {
      {"text mode underline on lines 13-14", DisplayMode::Text, {1, 1, true, false}, {0, 13, 9, 2}},
      {"text mode insert block, lower half", DisplayMode::Text, {25, 80, true, true}, {711, 392, 9, 8}},
      {"two-colour mode underline on lines 6-7", DisplayMode::Cga, {3, 2, true, false}, {8, 22, 8, 2}},
      {"sixteen-colour mode underline on lines 11-12", DisplayMode::Ega, {2, 1, true, false}, {0, 25, 8, 2}},
      {"sixteen-colour mode insert block", DisplayMode::Ega, {25, 80, true, true}, {632, 343, 8, 7}},
      {"hidden outside line input", DisplayMode::Text, {5, 5, false, false}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame;
    frame.mode = c.mode;
    frame.cursor = c.cursor;
    EXPECT_EQ(cursorShape(frame), c.expected);
  }
}

TEST(CursorShape, TakesTheForegroundOfItsCellInTextAndWhiteInGraphics) {
  std::vector<Cell> cells(kRows * kColumns, Cell{' ', 7, 0});
  cells[(2 - 1) * kColumns + (3 - 1)] = Cell{' ', 14, 1};
  Frame frame;
  frame.cells = cells.data();
  frame.cursor = {2, 3, true, false};
  EXPECT_EQ(cursorInk(frame), kPalette[14]);
  frame.mode = DisplayMode::Ega;
  EXPECT_EQ(cursorInk(frame), kPalette[15]);
}

}  // namespace
