/*
 * Checks the geometry of drawing a native picture into a window: first the centred 4:3 area and
 * the way to enlarge into it, then where a native rectangle lands inside such an area. Both are
 * pure calculations on sizes, so no renderer is needed.
 */
#include "platform/sdl_window/scaling.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowScaling, FitsTheLargest43AreaAndSharpensWhereTheLinesDoNotDivide) {
  struct Case {
    const char* name;
    DrawablePixelSize drawable;
    PixelSize native;
    Scaling expected;
  };
  // The expected values are the area, the enlargement across and down, and whether to filter.
  // Factors round up: 1280/720 is 1.78, giving 2, and 960/400 is 2.4, giving 3. A whole number of
  // lines decides for a sharp copy even when the width does not divide, as with 1600/720.
  const Case cases[] = {
      {"text in 1280x960: 2.4 lines each, enlarged 3 times then filtered",
       {1280, 960},
       {720, 400},
       {{0, 0, 1280, 960}, 2, 3, true}},
      {"text in 1600x1200: 3 lines each, copied sharp", {1600, 1200}, {720, 400}, {{0, 0, 1600, 1200}, 1, 1, false}},
      {"text in a wide 1920x1080: letterboxed left and right",
       {1920, 1080},
       {720, 400},
       {{240, 0, 1440, 1080}, 2, 3, true}},
      {"two-colour mode in 1920x1080: pixels 2.25 wide and 5.4 tall",
       {1920, 1080},
       {640, 200},
       {{240, 0, 1440, 1080}, 3, 6, true}},
      {"two-colour mode in 1280x1000: 4.8 lines, the 4:3 area sits higher up",
       {1280, 1000},
       {640, 200},
       {{0, 20, 1280, 960}, 2, 5, true}},
      {"sixteen-colour mode in 1400x1050: 3 lines each, copied sharp",
       {1400, 1050},
       {640, 350},
       {{0, 0, 1400, 1050}, 1, 1, false}},
      {"two-colour mode in 800x600: 3 lines each, copied sharp",
       {800, 600},
       {640, 200},
       {{0, 0, 800, 600}, 1, 1, false}},
      {"a tall window: letterboxed above and below", {1000, 1200}, {720, 400}, {{0, 225, 1000, 750}, 2, 2, true}},
      {"a tiny window: filtered down without enlarging", {120, 90}, {720, 400}, {{0, 0, 120, 90}, 1, 1, true}},
      {"a window with no room: nothing is drawn", {0, 0}, {720, 400}, {{0, 0, 0, 0}, 1, 1, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(scalingFor(c.drawable, c.native), c.expected);
  }
}

TEST(WindowScaling, NativeRectanglesLandScaledInTheArea) {
  struct Case {
    const char* name;
    PixelRect native;
    PixelSize nativeSize;
    DrawablePixelRect area;
    DrawablePixelRect expected;
  };
  // Both edges are scaled and rounded down, and the size is their difference, so adjoining
  // rectangles meet without gaps. In the two-colour row the lines are 4.8 tall: top 6 becomes 28,
  // bottom 8 becomes 38, height 10. Scaling the height alone would give 9.6.
  const Case cases[] = {
      {"text cursor at twice the size", {0, 13, 9, 2}, {720, 400}, {0, 0, 1440, 800}, {0, 26, 18, 4}},
      {"letterboxed area", {711, 392, 9, 8}, {720, 400}, {240, 0, 1440, 1080}, {1662, 1058, 18, 22}},
      {"two-colour pixels are taller than wide", {8, 6, 8, 2}, {640, 200}, {0, 0, 1280, 960}, {16, 28, 16, 10}},
      {"a tiny area keeps one pixel", {0, 13, 9, 2}, {720, 400}, {0, 0, 120, 90}, {0, 2, 1, 1}},
      {"an empty rectangle stays empty", {0, 0, 0, 0}, {720, 400}, {0, 0, 1280, 960}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(inArea(c.native, c.nativeSize, c.area), c.expected);
  }
}

}  // namespace
