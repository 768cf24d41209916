#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/terminal_grid.h"
#include "sections/trig/trig_lesson_run.h"
#include "support/figure_pixels.h"
#include "support/screen_text.h"

namespace {

using namespace trig_checks;

class TrigFigures : public TrigLessonTest {
 protected:
  Viewport figureViewport() const { return GetParam().ega ? Viewport{140, 85, 500, 265} : Viewport{140, 49, 500, 151}; }
  int cellHeight() const { return GetParam().ega ? 14 : 8; }
  // The row of a pixel: the first value for Cga, the second for Ega.
  int row(int cga, int ega) const { return GetParam().ega ? ega : cga; }
};

INSTANTIATE_TEST_SUITE_P(BothAdapters, TrigFigures, ::testing::ValuesIn(kBothAdapters), adapterName);

TEST_P(TrigFigures, TheAxesSpanTheUnitFigureViewportExactly) {
  const Snapshot& axes = at(s_.coordinateSystem);
  const Viewport v = figureViewport();
  const PixelPoint origin{320, row(100, 175)};
  for (int x = v.x1; x <= v.x2; ++x) EXPECT_TRUE(isFigurePixel(axes, x, origin.y)) << x;
  for (int y = v.y1; y <= v.y2; ++y) EXPECT_TRUE(isFigurePixel(axes, origin.x, y)) << y;
  EXPECT_EQ(axes.pixel(v.x1 - 1, origin.y), 0);
  EXPECT_EQ(axes.pixel(v.x2 + 1, origin.y), 0);
  EXPECT_EQ(axes.pixel(origin.x, v.y1 - 1), 0);
  EXPECT_EQ(axes.pixel(origin.x, v.y2 + 1), 0);
  int figure = 0;
  for (int y = 0; y < axes.height(); ++y)
    for (int x = 0; x < axes.width(); ++x) figure += isFigurePixel(axes, x, y);
  EXPECT_EQ(figure, (v.x2 - v.x1 + 1) + (v.y2 - v.y1 + 1) - 1);
}

TEST_P(TrigFigures, TheAngleLinesEndAtTheirWorldPoints) {
  // The world points of the window (-100, -100)-(100, 100) and their pixels.
  struct Point {
    std::size_t wait;
    const char* world;
    PixelPoint pixel;
  };
  const Point ends[] = {
      {s_.coordinateSystem + 1, "90, 50", {482, row(75, 130)}},
      {s_.coordinateSystem + 1, "95, 35", {491, row(82, 143)}},
      {s_.coordinateSystem + 2, "90, -50", {482, row(125, 220)}},
      {s_.coordinateSystem + 2, "52, -44", {414, row(122, 215)}},
      {s_.ratios, "50, 50", {410, row(75, 130)}},
      {s_.ratios, "50, 0", {410, row(100, 175)}},
      {s_.quadrants, "-50, 50", {230, row(75, 130)}},
      {s_.quadrants, "-50, 0", {230, row(100, 175)}},
      {s_.quadrants, "-40, 59", {248, row(70, 122)}},
  };
  for (const Point& end : ends) {
    SCOPED_TRACE("wait " + std::to_string(end.wait) + " at " + end.world);
    EXPECT_TRUE(isFigurePixel(at(end.wait), end.pixel.x, end.pixel.y));
  }
}

TEST_P(TrigFigures, TheErasedRowsOfTheRatioScreenCutTheYAxis) {
  const Viewport v = figureViewport();
  const int gapTop = 15 * cellHeight();  // text rows 16-18
  const int gapBottom = 18 * cellHeight() - 1;
  // Before any text reaches rows 16-19 the axis runs through them.
  for (int y = v.y1; y <= v.y2; ++y) EXPECT_TRUE(isFigurePixel(at(s_.ratios + 1), 320, y)) << y;
  for (std::size_t wait = s_.ratios + 3; wait <= s_.ratios + 5; ++wait) {
    SCOPED_TRACE("wait " + std::to_string(wait));
    const Snapshot& page = at(wait);
    for (int y = v.y1; y <= v.y2; ++y) {
      const bool inGap = y >= gapTop && y <= gapBottom;
      EXPECT_EQ(page.pixel(320, y) != 0, !inGap) << y;
    }
  }
}

TEST_P(TrigFigures, TheSpecialTrianglesHaveTheirCornersOnTheWideWindow) {
  const Snapshot& triangles = at(s_.triangles);
  // The corners (-210, -50), (-20, -50), (-20, 50), (0, -50), (110, -50) and
  // (110, 50) of the window (-210, -100)-(170, 100).
  const PixelPoint corners[] = {{140, row(125, 220)}, {320, row(125, 220)}, {320, row(75, 130)},
                                {339, row(125, 220)}, {443, row(125, 220)}, {443, row(75, 130)}};
  for (const PixelPoint& corner : corners) {
    SCOPED_TRACE(std::to_string(corner.x) + ", " + std::to_string(corner.y));
    EXPECT_TRUE(isFigurePixel(triangles, corner.x, corner.y));
  }
  // The right angle of the first triangle: its base runs left and its leg up.
  const PixelPoint right = corners[1];
  EXPECT_TRUE(isFigurePixel(triangles, right.x - 3, right.y));
  EXPECT_TRUE(isFigurePixel(triangles, right.x, right.y - 3));
  EXPECT_EQ(triangles.pixel(right.x + 1, right.y), 0);
  EXPECT_EQ(triangles.pixel(right.x, right.y + 1), 0);
}

TEST_P(TrigFigures, TheRiverBanksRunUpFromTheBottomOfTheViewport) {
  const Snapshot& river = at(s_.river);
  const Viewport v = figureViewport();
  // The banks stand at x = -150 and 100 of the window (-210, -100)-(170, 100).
  for (int column : {197, 434}) {
    SCOPED_TRACE(column);
    const PixelPoint bottom{column, v.y2};
    // Text rows 12-13 and 16-19 hold no text over the banks.
    for (int row : {12, 13, 16, 17, 18, 19})
      for (int y = (row - 1) * cellHeight(); y < row * cellHeight() && y <= v.y2; ++y)
        EXPECT_TRUE(isFigurePixel(river, bottom.x, y)) << "row " << row << " y " << y;
  }
}

// The truck, (108, -35)-(108, -20), seen on its own: lit from end to end, in
// cells that hold no text, so that a terminal shows it in braille dots, and
// with a column of dots between it and the bank.
TEST_P(TrigFigures, TheTruckIsItsOwnMarkBetweenTheBankAndItsLabel) {
  const Snapshot& river = at(s_.river);
  // (108, -20), (108, -35) and the bank at (100, -27) of the window
  // (-210, -100)-(170, 100).
  const PixelPoint top{441, row(110, 193)};
  const PixelPoint bottom{441, row(118, 207)};
  const PixelPoint bank{434, row(114, 199)};
  const TerminalGrid grid = terminalGridOf(river.view());
  for (int y = top.y; y <= bottom.y; ++y) {
    SCOPED_TRACE("y " + std::to_string(y));
    EXPECT_TRUE(isFigurePixel(river, top.x, y));
    const TerminalCell& cell = grid[static_cast<std::size_t>(y / cellHeight() * kColumns + top.x / 8)];
    EXPECT_GE(cell.glyph, U'\u2800');
    EXPECT_LE(cell.glyph, U'\u28FF');
  }
  const int dotWidth = 4;
  EXPECT_GE(top.x / dotWidth - bank.x / dotWidth, 2);
  for (int x = bank.x + 1; x < top.x; ++x) EXPECT_EQ(river.pixel(x, bank.y), 0) << x;
  std::string label;
  for (int column = 58; column <= 77; ++column)
    label += static_cast<char>(grid[static_cast<std::size_t>(14 * kColumns + column - 1)].glyph);
  EXPECT_EQ(label, "Truck = 25 feet long");
}

}  // namespace
