#include <gtest/gtest.h>

#include <string>

#include "sections/trig/trig_lesson_run.h"
#include "support/screen_text.h"

namespace {

using namespace trig_checks;

constexpr WorldWindow kUnitWindow{-100, -100, 100, 100};
constexpr WorldWindow kWideWindow{-210, -100, 170, 100};

class TrigFigures : public ::testing::TestWithParam<Adapter> {
 protected:
  void SetUp() override {
    run_ = runTrigLessonWith(GetParam().key);
    s_ = screensOf(run_.waits);
  }
  const Snapshot& at(std::size_t wait) const { return run_.waits[wait]; }
  Viewport figureViewport() const { return GetParam().ega ? Viewport{140, 85, 500, 265} : Viewport{140, 49, 500, 151}; }
  int cellHeight() const { return GetParam().ega ? 14 : 8; }
  PixelPoint pixel(const WorldWindow& window, double x, double y) const {
    PixelPoint p;
    EXPECT_TRUE(pixelOf(window, figureViewport(), x, y, p)) << x << ", " << y;
    return p;
  }
  HeadlessRun run_;
  TrigScreens s_{};
};

INSTANTIATE_TEST_SUITE_P(BothAdapters, TrigFigures, ::testing::Values(Adapter{"c", false}, Adapter{"E", true}),
                         [](const auto& info) { return std::string(info.param.ega ? "Ega" : "Cga"); });

TEST_P(TrigFigures, TheAxesSpanTheUnitFigureViewportExactly) {
  const Snapshot& axes = at(s_.coordinateSystem);
  const Viewport v = figureViewport();
  const PixelPoint origin = pixel(kUnitWindow, 0, 0);
  EXPECT_EQ(origin, (PixelPoint{320, GetParam().ega ? 175 : 100}));
  for (int x = v.x1; x <= v.x2; ++x) EXPECT_TRUE(isFigurePixel(axes, x, origin.y)) << x;
  for (int y = v.y1; y <= v.y2; ++y) EXPECT_TRUE(isFigurePixel(axes, origin.x, y)) << y;
  EXPECT_EQ(axes.pixel(v.x1 - 1, origin.y), 0);
  EXPECT_EQ(axes.pixel(v.x2 + 1, origin.y), 0);
  EXPECT_EQ(axes.pixel(origin.x, v.y1 - 1), 0);
  EXPECT_EQ(axes.pixel(origin.x, v.y2 + 1), 0);
  int figure = 0;
  for (int y = 0; y < axes.height; ++y)
    for (int x = 0; x < axes.width; ++x) figure += isFigurePixel(axes, x, y);
  EXPECT_EQ(figure, (v.x2 - v.x1 + 1) + (v.y2 - v.y1 + 1) - 1);
}

TEST_P(TrigFigures, TheAngleLinesEndAtTheirWorldPoints) {
  struct Point {
    std::size_t wait;
    double x, y;
  };
  const Point ends[] = {
      {s_.coordinateSystem + 1, 90, 50}, {s_.coordinateSystem + 1, 95, 35}, {s_.coordinateSystem + 2, 90, -50},
      {s_.coordinateSystem + 2, 52, -44}, {s_.ratios, 50, 50}, {s_.ratios, 50, 0}, {s_.quadrants, -50, 50},
      {s_.quadrants, -50, 0}, {s_.quadrants, -40, 59},
  };
  for (const Point& end : ends) {
    SCOPED_TRACE("wait " + std::to_string(end.wait) + " at " + std::to_string(end.x) + ", " + std::to_string(end.y));
    const PixelPoint p = pixel(kUnitWindow, end.x, end.y);
    EXPECT_TRUE(isFigurePixel(at(end.wait), p.x, p.y));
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
  const double corners[][2] = {{-210, -50}, {-20, -50}, {-20, 50}, {0, -50}, {110, -50}, {110, 50}};
  for (const auto& corner : corners) {
    SCOPED_TRACE(std::to_string(corner[0]) + ", " + std::to_string(corner[1]));
    const PixelPoint p = pixel(kWideWindow, corner[0], corner[1]);
    EXPECT_TRUE(isFigurePixel(triangles, p.x, p.y));
  }
  EXPECT_EQ(pixel(kWideWindow, -20, -50).x, 320);
  // The right angle of the first triangle: its base runs left and its leg up.
  const PixelPoint right = pixel(kWideWindow, -20, -50);
  EXPECT_TRUE(isFigurePixel(triangles, right.x - 3, right.y));
  EXPECT_TRUE(isFigurePixel(triangles, right.x, right.y - 3));
  EXPECT_EQ(triangles.pixel(right.x + 1, right.y), 0);
  EXPECT_EQ(triangles.pixel(right.x, right.y + 1), 0);
}

TEST_P(TrigFigures, TheRiverBanksRunUpFromTheBottomOfTheViewport) {
  const Snapshot& river = at(s_.river);
  const Viewport v = figureViewport();
  for (double bank : {-150.0, 100.0}) {
    SCOPED_TRACE(bank);
    const PixelPoint bottom = pixel(kWideWindow, bank, -100);
    EXPECT_EQ(bottom.y, v.y2);
    // Text rows 12-13 and 16-19 hold no text over the banks.
    for (int row : {12, 13, 16, 17, 18, 19})
      for (int y = (row - 1) * cellHeight(); y < row * cellHeight() && y <= v.y2; ++y)
        EXPECT_TRUE(isFigurePixel(river, bottom.x, y)) << "row " << row << " y " << y;
  }
}

}  // namespace
