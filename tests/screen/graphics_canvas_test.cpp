/*
 * Drives GraphicsCanvas through its public calls and reads the result back as single pixels, as
 * the extent and count of the lit ones, or as small pictures in characters. A canvas needs setMode
 * before it can draw; then a viewport and a world window, set in either order, decide how
 * coordinates become pixels. Plots, lines and circles also move the last point, where lineTo
 * starts, so many tests check it next to the picture. Faults arrive as ScreenFault exceptions and
 * are compared by their message.
 */
#include "screen/graphics_canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numbers>

#include "screen/font.h"

#include "support/pixel_art.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Sets the mode before handing the canvas out, since one without a mode refuses to plot or to take
// a viewport.
GraphicsCanvas canvasIn(AdapterKind kind) {
  GraphicsCanvas canvas;
  canvas.setMode(kind);
  return canvas;
}

// The lessons' usual set-up: the window (-100, -100)-(100, 100) on a viewport.
GraphicsCanvas lessonCanvas(AdapterKind kind, Viewport viewport) {
  GraphicsCanvas canvas = canvasIn(kind);
  // World y runs upwards and screen y downwards: on the viewport (140, 49)-(500, 151) the window's
  // corner (100, 100) lands on the top right pixel (500, 49).
  canvas.setWorldWindow({-100, -100, 100, 100});
  canvas.setViewport(viewport);
  return canvas;
}

const char* nameOf(AdapterKind kind) { return kind == AdapterKind::Cga ? "Cga" : "Ega"; }

// Turns both outcomes into a string, so that a table can expect a fault's message or "no fault" in
// the same column. Only ScreenFault is caught; an exception of an unrelated type passes through
// and fails the test.
template <typename Operation>
std::string faultOf(Operation&& operation) {
  try {
    operation();
  } catch (const ScreenFault& fault) {
    return fault.message;
  }
  return "no fault";
}

// --- Modes ---------------------------------------------------------------------

TEST(GraphicsCanvas, EachModeStartsBlackWithoutViewportOrWindowAndTheLastPointInTheCentre) {
  struct Case {
    AdapterKind kind;
    int height, cellHeight, textColor;
    PixelPoint centre;
  };
  // The heights are 25 text rows of one cell each, 25 * 8 = 200 and 25 * 14 = 350. The last point
  // starts at half the width and half the height.
  const Case cases[] = {
      {AdapterKind::Cga, 200, 8, 1, {320, 100}},
      {AdapterKind::Ega, 350, 14, 15, {320, 175}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.kind));
    const GraphicsCanvas canvas = canvasIn(c.kind);
    EXPECT_EQ(canvas.height(), c.height);
    EXPECT_EQ(canvas.cellHeight(), c.cellHeight);
    EXPECT_EQ(canvas.textColor(), c.textColor);
    EXPECT_EQ(canvas.font().height, c.cellHeight);
    EXPECT_EQ(canvas.viewport(), (Viewport{0, 0, 639, c.height - 1}));
    EXPECT_EQ(canvas.lastPoint(), c.centre);
    EXPECT_EQ(canvas.map(10, 20), (PixelPoint{10, 20}));
    EXPECT_EQ(litCount(canvas), 0);
  }
}

// Setting the current mode again must not start it afresh, so the plotted point, the viewport and
// the window all survive. World (0, 0) is the pixel (140 + 100 * 1.8, 85 + 100 * 0.9) = (320,
// 175).
TEST(GraphicsCanvas, SettingTheSameModeAgainChangesNothing) {
  GraphicsCanvas canvas = lessonCanvas(AdapterKind::Ega, {140, 85, 500, 265});
  canvas.plot(0, 0);
  canvas.setMode(AdapterKind::Ega);
  EXPECT_EQ(canvas.pixel(320, 175), 15);
  EXPECT_EQ(canvas.viewport(), (Viewport{140, 85, 500, 265}));
  EXPECT_EQ(canvas.map(100, 100), (PixelPoint{500, 85}));
  EXPECT_EQ(canvas.lastPoint(), (PixelPoint{320, 175}));
}

TEST(GraphicsCanvas, ChangingTheModeResetsPictureViewportWindowAndLastPoint) {
  GraphicsCanvas canvas = lessonCanvas(AdapterKind::Ega, {140, 85, 500, 265});
  canvas.drawLine(-100, -100, 100, 100);
  canvas.setMode(AdapterKind::Cga);
  EXPECT_EQ(litCount(canvas), 0);
  EXPECT_EQ(canvas.viewport(), (Viewport{0, 0, 639, 199}));
  // A point left of the screen comes back unchanged, so neither the old window's scale nor the old
  // viewport's corner still has an effect.
  EXPECT_EQ(canvas.map(-5, 7), (PixelPoint{-5, 7}));
  EXPECT_EQ(canvas.lastPoint(), (PixelPoint{320, 100}));
}

TEST(GraphicsCanvas, ColourNumbersAreMappedPerModeAndNeverFail) {
  struct Case {
    AdapterKind kind;
    std::optional<int> color;
    int stored;
  };
  // The Cga mode stores 0 for colour 0 and 15 for the other numbers, negative ones included. The
  // Ega mode limits the number to the range 0 to 15, so 16 becomes 15 and -3 becomes 0. A colour
  // left out gives 15 in both.
  const Case cases[] = {
      {AdapterKind::Cga, 0, 0},
      {AdapterKind::Cga, 1, 15},
      {AdapterKind::Cga, 2, 15},
      {AdapterKind::Cga, 15, 15},
      {AdapterKind::Cga, 99, 15},
      {AdapterKind::Cga, -1, 15},
      {AdapterKind::Cga, std::nullopt, 15},
      {AdapterKind::Ega, 0, 0},
      {AdapterKind::Ega, 2, 2},
      {AdapterKind::Ega, 14, 14},
      {AdapterKind::Ega, 15, 15},
      {AdapterKind::Ega, 16, 15},
      {AdapterKind::Ega, 255, 15},
      {AdapterKind::Ega, -3, 0},
      {AdapterKind::Ega, std::nullopt, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(nameOf(c.kind)) + " colour " + (c.color ? std::to_string(*c.color) : "default"));
    GraphicsCanvas canvas = canvasIn(c.kind);
    canvas.plot(7, 9, c.color);
    EXPECT_EQ(canvas.pixel(7, 9), c.stored);
  }
}

// --- Viewport, window and the mapping --------------------------------------------

TEST(GraphicsCanvasMapping, WorldPointsGoToTheNearestPixelWithHalvesToEven) {
  // sx = 360 / 200 = 1.8 and sy = 102 / 200 = 0.51.
  const GraphicsCanvas canvas = lessonCanvas(AdapterKind::Cga, {140, 49, 500, 151});
  struct Case {
    double x, y;
    PixelPoint pixel;
  };
  // The distance from the viewport's corner is rounded before the corner is added. For (-50, 50)
  // it is 50 * 0.51 = 25.5 rows, which goes to the even 26, and 49 + 26 = 75; rounding the sum
  // 74.5 would give 74. For (50, -50) it is 76.5, which goes to 76 and gives 125. Points outside
  // the window are mapped on, not clamped to the viewport.
  const Case cases[] = {
      {-50, 0, {230, 100}},     {0, 0, {320, 100}},    {100, 100, {500, 49}},  {-50, 50, {230, 75}},
      {-100, -100, {140, 151}}, {50, -50, {410, 125}}, {-100, 100, {140, 49}}, {300, -300, {860, 253}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(canvas.map(c.x, c.y), c.pixel);
  }
}

TEST(GraphicsCanvasMapping, WithoutAWindowCoordinatesArePixelsFromTheViewportCorner) {
  GraphicsCanvas canvas = canvasIn(AdapterKind::Ega);
  canvas.setViewport({100, 50, 300, 150});
  struct Case {
    double x, y;
    PixelPoint pixel;
  };
  // Halves go to the even neighbour here too: 10.5 becomes 10 and 11.5 becomes 12, so they land on
  // 110 and 112. A negative coordinate lies left of the viewport's corner.
  const Case cases[] = {{0, 0, {100, 50}}, {10.5, 2.5, {110, 52}}, {11.5, 3.5, {112, 54}}, {-20, -0.4, {80, 50}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(canvas.map(c.x, c.y), c.pixel);
  }
}

// The scale depends on both rectangles and must be worked out again when either changes. Here it
// is 560 / 200 = 2.8 across and 210 / 200 = 1.05 down, so the world's origin lies at (40 + 280, 90
// + 105) = (320, 195) in both orders.
TEST(GraphicsCanvasMapping, TheWindowIsKeptAndRescaledWhenTheViewportChanges) {
  GraphicsCanvas windowFirst = canvasIn(AdapterKind::Ega);
  windowFirst.setWorldWindow({-100, -100, 100, 100});
  windowFirst.setViewport({40, 90, 600, 300});
  GraphicsCanvas viewportFirst = canvasIn(AdapterKind::Ega);
  viewportFirst.setViewport({40, 90, 600, 300});
  viewportFirst.setWorldWindow({-100, -100, 100, 100});
  for (const GraphicsCanvas* canvas : {&windowFirst, &viewportFirst}) {
    EXPECT_EQ(canvas->map(100, 100), (PixelPoint{600, 90}));
    EXPECT_EQ(canvas->map(-100, -100), (PixelPoint{40, 300}));
    EXPECT_EQ(canvas->map(0, 0), (PixelPoint{320, 195}));
  }
  windowFirst.setViewport({140, 85, 500, 265});
  EXPECT_EQ(windowFirst.map(100, 100), (PixelPoint{500, 85}));
}

TEST(GraphicsCanvasMapping, AWindowGivenInAnyCornerOrderIsSorted) {
  GraphicsCanvas canvas = canvasIn(AdapterKind::Cga);
  canvas.setViewport({140, 49, 500, 151});
  // Without sorting, this window would turn the picture round on both axes and put (-50, 50) right
  // of the centre. The second window below has only its y values swapped.
  canvas.setWorldWindow({100, 100, -100, -100});
  EXPECT_EQ(canvas.map(-50, 50), (PixelPoint{230, 75}));
  canvas.setWorldWindow({-100, 100, 100, -100});
  EXPECT_EQ(canvas.map(100, 100), (PixelPoint{500, 49}));
}

// The last point is kept as a pixel, not as a world position. If it were mapped again, (17, 33)
// would move as soon as the window changes.
TEST(GraphicsCanvasMapping, SettingTheWindowKeepsTheLastPointsPixel) {
  GraphicsCanvas canvas = canvasIn(AdapterKind::Ega);
  canvas.plot(17, 33);
  canvas.setWorldWindow({-100, -100, 100, 100});
  EXPECT_EQ(canvas.lastPoint(), (PixelPoint{17, 33}));
}

TEST(GraphicsCanvasMapping, HugeWorldValuesStayFarOffTheScreenInTheirDirection) {
  GraphicsCanvas canvas = lessonCanvas(AdapterKind::Ega, {140, 85, 500, 265});
  // Converting a floating value beyond the range of int is undefined in C++, so the mapping has to
  // limit it first and keep its direction. The world's -1e30 is far down, which makes the pixel's
  // y large and positive.
  const PixelPoint far = canvas.map(1e30, -1e30);
  EXPECT_GT(far.x, 1'000'000);
  EXPECT_GT(far.y, 1'000'000);
  const PixelPoint infinite = canvas.map(-std::numeric_limits<double>::infinity(), 0);
  EXPECT_LT(infinite.x, -1'000'000);
}

// Setting a viewport moves the last point to its centre, worked out from the sorted corners: (40 +
// 600) / 2 = 320 and (90 + 300) / 2 = 195.
TEST(GraphicsCanvasViewport, CornersAreSortedAndTheLastPointGoesToTheCentre) {
  GraphicsCanvas canvas = canvasIn(AdapterKind::Ega);
  canvas.setViewport({600, 300, 40, 90});
  EXPECT_EQ(canvas.viewport(), (Viewport{40, 90, 600, 300}));
  EXPECT_EQ(canvas.lastPoint(), (PixelPoint{320, 195}));
  canvas.setViewport({140, 85, 500, 265});
  EXPECT_EQ(canvas.lastPoint(), (PixelPoint{320, 175}));
}

TEST(GraphicsCanvasViewport, BadRectanglesAndWindowsAreIllegalFunctionCalls) {
  struct Case {
    const char* what;
    AdapterKind kind;
    // A callable in the table lets viewports and windows share one loop. It runs inside faultOf,
    // on a new canvas for each case.
    std::function<void(GraphicsCanvas&)> call;
  };
  const Case cases[] = {
      {"equal x", AdapterKind::Ega,
       [](GraphicsCanvas& c) {
         c.setViewport({10, 10, 10, 20});
       }},
      {"equal y", AdapterKind::Ega,
       [](GraphicsCanvas& c) {
         c.setViewport({10, 20, 30, 20});
       }},
      {"x beyond 639", AdapterKind::Ega,
       [](GraphicsCanvas& c) {
         c.setViewport({10, 10, 640, 20});
       }},
      {"y beyond 349", AdapterKind::Ega,
       [](GraphicsCanvas& c) {
         c.setViewport({10, 10, 20, 350});
       }},
      {"y beyond 199", AdapterKind::Cga,
       [](GraphicsCanvas& c) {
         c.setViewport({10, 10, 20, 200});
       }},
      {"negative x", AdapterKind::Cga,
       [](GraphicsCanvas& c) {
         c.setViewport({-1, 10, 20, 30});
       }},
      {"window of equal x", AdapterKind::Ega,
       [](GraphicsCanvas& c) {
         c.setWorldWindow({5, -1, 5, 1});
       }},
      {"window of equal y", AdapterKind::Cga,
       [](GraphicsCanvas& c) {
         c.setWorldWindow({-1, 2, 1, 2});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicsCanvas canvas = canvasIn(c.kind);
    EXPECT_EQ(faultOf([&] { c.call(canvas); }), "Illegal function call");
  }
  // The counterpart to the faults above: 639 and 199 themselves are still allowed, so the limits
  // are inclusive.
  GraphicsCanvas largest = canvasIn(AdapterKind::Cga);
  EXPECT_EQ(faultOf([&] { largest.setViewport({0, 0, 639, 199}); }), "no fault");
}

// A newly made canvas has no mode. Plotting and setting a viewport both have to notice this before
// they use a screen height that is not there yet.
TEST(GraphicsCanvasViewport, DrawingWithoutAGraphicsModeIsAnIllegalFunctionCall) {
  GraphicsCanvas canvas;
  EXPECT_EQ(faultOf([&] { canvas.plot(1, 1); }), "Illegal function call");
  EXPECT_EQ(faultOf([&] { canvas.setViewport({1, 1, 5, 5}); }), "Illegal function call");
}

TEST(GraphicsCanvasViewport, TheBorderLiesOnePixelOutsideInTheMappedColour) {
  struct Case {
    AdapterKind kind;
    int stored;
  };
  for (const Case& c : {Case{AdapterKind::Ega, 2}, Case{AdapterKind::Cga, 15}}) {
    SCOPED_TRACE(nameOf(c.kind));
    GraphicsCanvas canvas = canvasIn(c.kind);
    // The lower edge depends on the mode because the Cga screen ends at row 199, where 300 would
    // be a fault.
    const int bottom = c.kind == AdapterKind::Ega ? 300 : 180;
    canvas.setViewport({40, 90, 600, bottom}, 2);
    EXPECT_EQ(litExtent(canvas), (LitExtent{39, 89, 601, bottom + 1}));
    for (int x = 39; x <= 601; ++x) {
      EXPECT_EQ(canvas.pixel(x, 89), c.stored) << x;
      EXPECT_EQ(canvas.pixel(x, bottom + 1), c.stored) << x;
    }
    for (int y = 89; y <= bottom + 1; ++y) {
      EXPECT_EQ(canvas.pixel(39, y), c.stored) << y;
      EXPECT_EQ(canvas.pixel(601, y), c.stored) << y;
    }
    // The corners belong to the two rows, so the columns are counted without them. For Ega that
    // makes 2 * 563 + 2 * 211 = 1548 pixels, and a larger count would mean that something inside
    // or outside the border was lit.
    EXPECT_EQ(litCount(canvas), 2 * (601 - 39 + 1) + 2 * (bottom + 1 - 89 - 1));
  }
}

TEST(GraphicsCanvasViewport, TheBorderIsClippedToTheScreenAndNothingInsideIsCleared) {
  GraphicsCanvas canvas = canvasIn(AdapterKind::Cga);
  canvas.plot(20, 20);
  // The border's left side at x = -1 and its bottom at y = 200 are off the screen. What remains is
  // the top row from 0 to 101, 102 pixels, and the right column from 10 to 199, 190 pixels,
  // besides the point plotted before.
  canvas.setViewport({0, 10, 100, 199}, 1);
  EXPECT_EQ(canvas.pixel(20, 20), 15);
  EXPECT_EQ(canvas.pixel(101, 9), 15);
  EXPECT_EQ(canvas.pixel(0, 9), 15);
  EXPECT_EQ(canvas.pixel(101, 199), 15);
  EXPECT_EQ(litCount(canvas), 1 + 102 + 190);
}

// --- Points and lines -----------------------------------------------------------------

TEST(GraphicsCanvasLines, ALineIsTheBresenhamLineWithBothEndsInEitherDirection) {
  struct Case {
    PixelPoint from, to;
    const char* art;
  };
  // The art shows columns 0 to 5 and rows 0 to 2, both ends included, and starts each row with a
  // line break. From (0, 0) to (4, 1) the exact height at x = 2 is one half, and the line stays in
  // the upper row there.
  const Case cases[] = {
      {{0, 0}, {5, 2}, "\n##....\n..##..\n....##"}, {{5, 2}, {0, 0}, "\n##....\n..##..\n....##"},
      {{0, 0}, {4, 1}, "\n###...\n...##.\n......"}, {{1, 0}, {3, 2}, "\n.#....\n..#...\n...#.."},
      {{2, 2}, {2, 2}, "\n......\n......\n..#..."}, {{5, 0}, {0, 0}, "\n######\n......\n......"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.art);
    GraphicsCanvas canvas = canvasIn(AdapterKind::Ega);
    canvas.drawLine(c.from.x, c.from.y, c.to.x, c.to.y);
    EXPECT_EQ(pixelArt(canvas, 0, 0, 5, 2), c.art);
    EXPECT_EQ(canvas.lastPoint(), c.to);
  }
  // A line that is taller than wide steps along y, with one pixel in each row. At y = 2 the exact
  // x is one half, and the line keeps to the left column until the next row.
  GraphicsCanvas steep = canvasIn(AdapterKind::Cga);
  steep.drawLine(0, 0, 1, 4);
  EXPECT_EQ(pixelArt(steep, 0, 0, 1, 4), "\n#.\n#.\n#.\n.#\n.#");
}

// Clipping must not change which pixels a slanted line takes. Starting the line afresh at a
// rounded point on the viewport's edge would shift its steps, so each line is compared with the
// same line drawn on a canvas whose viewport is the whole screen.
TEST(GraphicsCanvasLines, AClippedLineHitsExactlyThePixelsOfTheWholeLineInsideTheViewport) {
  const Viewport area{100, 50, 300, 150};
  struct Case {
    PixelPoint from, to;
  };
  const Case cases[] = {
      {{0, 0}, {639, 199}},        {{639, 3}, {2, 190}},    {{150, 0}, {250, 199}}, {{-4000, 97}, {4000, 103}},
      {{200, -9000}, {203, 9000}}, {{120, 60}, {280, 140}}, {{0, 100}, {639, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y) + " to " + std::to_string(c.to.x) + "," +
                 std::to_string(c.to.y));
    GraphicsCanvas whole = canvasIn(AdapterKind::Cga);
    whole.drawLine(c.from.x, c.from.y, c.to.x, c.to.y);
    GraphicsCanvas clipped = canvasIn(AdapterKind::Cga);
    clipped.setViewport(area);
    // Without a window, coordinates count from the viewport's corner, so the corner is subtracted
    // to put both lines on the same screen pixels.
    clipped.drawLine(c.from.x - area.x1, c.from.y - area.y1, c.to.x - area.x1, c.to.y - area.y1);
    // ASSERT ends the test at the first wrong pixel; with EXPECT one bad line could report
    // thousands of the 128000 compared here.
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 640; ++x)
        ASSERT_EQ(clipped.pixel(x, y), area.contains(x, y) ? whole.pixel(x, y) : 0) << x << "," << y;
  }
}

TEST(GraphicsCanvasLines, AFarOffEndPointIsClippedWithoutEndlessWork) {
  // The far ends map to pixels more than a million columns away. The line has to be cut to the
  // viewport before it is walked, and the cut must still leave every column of the row lit.
  GraphicsCanvas canvas = canvasIn(AdapterKind::Ega);
  canvas.drawLine(0, 100, 1e30f, 100);
  canvas.drawLine(-1e30f, 200, 1e30f, 200);
  for (int x = 0; x < 640; ++x) {
    EXPECT_EQ(canvas.pixel(x, 100), 15) << x;
    EXPECT_EQ(canvas.pixel(x, 200), 15) << x;
  }
  EXPECT_EQ(litCount(canvas), 2 * 640);
}

TEST(GraphicsCanvasLines, APointOutsideTheViewportLeavesNoPixelButBecomesTheLastPoint) {
  GraphicsCanvas canvas = lessonCanvas(AdapterKind::Ega, {140, 85, 500, 265});
  // With the scales 1.8 and 0.9 the point is (140 + 250 * 1.8, 85 + 100 * 0.9) = (590, 175), which
  // is 90 columns right of the viewport.
  canvas.plot(150, 0);
  EXPECT_EQ(litCount(canvas), 0);
  EXPECT_EQ(canvas.lastPoint(), (PixelPoint{590, 175}));
  // The line really starts at the unseen pixel 590 and enters the viewport at 500. A last point
  // clamped to the viewport would give the same row here, which is why its exact value is checked
  // before this call.
  canvas.lineTo(0, 0);
  EXPECT_EQ(litExtent(canvas), (LitExtent{320, 175, 500, 175}));
  EXPECT_EQ(litCount(canvas), 500 - 320 + 1);
  EXPECT_EQ(canvas.lastPoint(), (PixelPoint{320, 175}));
}

TEST(GraphicsCanvasLines, LineToStartsAtTheLastPointAndDrawLineByEqualsDrawLine) {
  GraphicsCanvas by = lessonCanvas(AdapterKind::Ega, {40, 90, 600, 300});
  by.drawLineBy(85, 45, 10, -10);
  GraphicsCanvas line = lessonCanvas(AdapterKind::Ega, {40, 90, 600, 300});
  line.drawLine(85, 45, 95, 35);
  EXPECT_EQ(by.pixels(), line.pixels());
  EXPECT_EQ(by.lastPoint(), line.lastPoint());
  // Two empty pictures would also be equal, so this makes sure that the comparison was about a
  // line.
  EXPECT_GT(litCount(by), 0);

  // The same line a third way: plot leaves its pixel as the last point, and lineTo starts from
  // there.
  GraphicsCanvas to = lessonCanvas(AdapterKind::Ega, {40, 90, 600, 300});
  to.plot(85, 45);
  to.lineTo(95, 35);
  EXPECT_EQ(to.pixels(), line.pixels());
}

TEST(GraphicsCanvasLines, ABoxIsTheOutlineOfItsCornersClippedToTheViewport) {
  GraphicsCanvas canvas = canvasIn(AdapterKind::Cga);
  // The corners are given lower right first. The outline is the same in either order, but the last
  // point is the corner named second, here (1, 1).
  canvas.drawBox(6, 4, 1, 1, 3);
  EXPECT_EQ(pixelArt(canvas, 0, 0, 7, 5), "\n........\n.######.\n.#....#.\n.#....#.\n.######.\n........");
  EXPECT_EQ(canvas.lastPoint(), (PixelPoint{1, 1}));

  GraphicsCanvas clipped = canvasIn(AdapterKind::Cga);
  clipped.setViewport({3, 0, 639, 199});
  clipped.drawBox(-2, 1, 3, 4);  // counted from the viewport's corner: x 1 to 6 on the screen
  // The left side, at x = 1, disappears instead of moving to the viewport's edge at x = 3. That is
  // why the middle rows have only the right side at x = 6.
  EXPECT_EQ(pixelArt(clipped, 0, 0, 7, 5), "\n........\n...####.\n......#.\n......#.\n...####.\n........");
}

// --- Circles --------------------------------------------------------------------------

TEST(GraphicsCanvasCircles, ARadiusOfFiftyReachesNinetyAcrossAndTheModesHeightUpAndDown) {
  struct Case {
    AdapterKind kind;
    Viewport viewport;
    PixelPoint centre;
    int up;
  };
  const Case cases[] = {
      {AdapterKind::Cga, {140, 49, 500, 151}, {320, 100}, 38},
      {AdapterKind::Ega, {140, 85, 500, 265}, {320, 175}, 66},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.kind));
    GraphicsCanvas canvas = lessonCanvas(c.kind, c.viewport);
    canvas.drawCircle(0, 0, 50);
    // The radius is measured with the window's horizontal scale, 50 * 1.8 = 90 pixels, and the
    // mode's aspect then gives the height: for Cga 90 * 107 / 256 = 37.6, rounded to 38. The
    // window's vertical scale plays no part; it would give only 50 * 0.51, about 25.
    EXPECT_EQ(litExtent(canvas), (LitExtent{c.centre.x - 90, c.centre.y - c.up, c.centre.x + 90, c.centre.y + c.up}));
    EXPECT_EQ(canvas.pixel(c.centre.x + 90, c.centre.y), 15);
    EXPECT_EQ(canvas.pixel(c.centre.x, c.centre.y - c.up), 15);
    EXPECT_EQ(canvas.lastPoint(), c.centre);
  }
}

// An aspect of 1 keeps both half axes equal, so the picture tests the choice of pixels alone. A
// radius of 3 spans 7 pixels, the centre one included, and a radius of 0 is legal and leaves one
// dot.
TEST(GraphicsCanvasCircles, ASmallRoundCircleIsTheMidpointCircle) {
  GraphicsCanvas canvas = canvasIn(AdapterKind::Ega);
  canvas.drawCircle(3, 3, 3, {.aspect = 1.0f});
  EXPECT_EQ(pixelArt(canvas, 0, 0, 6, 6), "\n..###..\n.#...#.\n#.....#\n#.....#\n#.....#\n.#...#.\n..###..");
  GraphicsCanvas dot = canvasIn(AdapterKind::Ega);
  dot.drawCircle(3, 3, 0);
  EXPECT_EQ(pixelArt(dot, 2, 2, 4, 4), "\n...\n.#.\n...");
}

// The radius is always the longer half axis. An aspect up to 1 multiplies the vertical one, as 40
// * 0.25 = 10, and a larger aspect divides the horizontal one, as 40 / 4 = 10. An aspect of 0
// flattens the circle to a level line and must not lead to a division.
TEST(GraphicsCanvasCircles, TheAspectSqueezesTheVerticalOrTheHorizontalHalfAxis) {
  struct Case {
    float aspect;
    int across, up;
  };
  // Radius 40 pixels, no window.
  const Case cases[] = {
      {1.0f, 40, 40}, {0.5f, 40, 20}, {2.0f, 20, 40}, {0.25f, 40, 10}, {4.0f, 10, 40}, {0.0f, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aspect);
    GraphicsCanvas canvas = canvasIn(AdapterKind::Ega);
    canvas.drawCircle(100, 100, 40, {.aspect = c.aspect});
    EXPECT_EQ(litExtent(canvas), (LitExtent{100 - c.across, 100 - c.up, 100 + c.across, 100 + c.up}));
  }
}

TEST(GraphicsCanvasCircles, AnyCircleOptionsApplyToOneCircleOnly) {
  GraphicsCanvas canvas = canvasIn(AdapterKind::Cga);
  canvas.drawCircle(100, 100, 40, {.start = 0, .end = 1, .aspect = 1.0f, .color = 0});
  EXPECT_EQ(litCount(canvas), 0);
  // If anything were kept from the call before, this circle would be invisible, a short arc, or 40
  // pixels high. Instead it has the mode's own aspect: 40 * 107 / 256 = 16.7, so it reaches 17
  // rows up and down.
  canvas.drawCircle(100, 100, 40);
  EXPECT_EQ(litExtent(canvas), (LitExtent{60, 83, 140, 117}));
}

TEST(GraphicsCanvasCircles, ACircleIsClippedToTheViewportAndItsCentreBecomesTheLastPoint) {
  GraphicsCanvas canvas = canvasIn(AdapterKind::Ega);
  canvas.setViewport({100, 100, 200, 200});
  // The centre (100 - 10, 100 + 50) = (90, 150) lies outside the viewport, yet the part that
  // reaches in is drawn. At the edge x = 100, 10 columns from the centre, the circle is about 28
  // rows high, which gives the rows 122 to 178.
  canvas.drawCircle(-10, 50, 30, {.aspect = 1.0f});
  EXPECT_EQ(canvas.lastPoint(), (PixelPoint{90, 150}));
  EXPECT_EQ(litExtent(canvas), (LitExtent{100, 122, 120, 178}));
}

TEST(GraphicsCanvasCircles, ArcsRunCounterClockwiseFromStartToEnd) {
  struct Case {
    const char* what;
    float start, end;
    LitExtent extent;  // of a round circle of radius 20 around (100, 100)
  };
  // The extents are left, top, right, bottom. Angle 0 points right and a quarter turn points up,
  // so the first quarter covers the smaller y values. When the start is larger than the end, the
  // arc runs on through angle 0.
  const Case cases[] = {
      {"first quarter", 0, kPi / 2, {100, 80, 120, 100}},
      {"upper half", 0, kPi, {80, 80, 120, 100}},
      {"second quarter", kPi / 2, kPi, {80, 80, 100, 100}},
      {"lower half", kPi, 2 * kPi, {80, 100, 120, 120}},
      {"right half through zero", 3 * kPi / 2, kPi / 2, {100, 80, 120, 120}},
      {"full turn", 0, 2 * kPi, {80, 80, 120, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicsCanvas canvas = canvasIn(AdapterKind::Ega);
    canvas.drawCircle(100, 100, 20, {.start = c.start, .end = c.end, .aspect = 1.0f});
    EXPECT_EQ(litExtent(canvas), c.extent);
  }
}

TEST(GraphicsCanvasCircles, AnArcEndsAtItsAngleOnTheRoundCircleBeforeTheAspectSqueezesIt) {
  // Radius 100 pixels in the two-colour mode with its default aspect 107/256:
  // the eighth of a turn ends at (71, 70) on the round circle, which the aspect
  // puts at 71 across and 29 up (an angle taken on the squeezed pixels would
  // have run on to about 39 across).
  GraphicsCanvas canvas = canvasIn(AdapterKind::Cga);
  canvas.drawCircle(200, 100, 100, {.start = 0, .end = kPi / 4});
  // The left edge is 200 + 71 and the top 100 - 29, both at the arc's end; the right edge is its
  // start at angle 0, 200 + 100.
  EXPECT_EQ(litExtent(canvas), (LitExtent{271, 71, 300, 100}));
}

// The minus sign only asks for the radius; the arc itself uses the angle without it. So -kPi / 2
// to -kPi is the second quarter again, with one radius going up and the other going left.
TEST(GraphicsCanvasCircles, NegativeAnglesAlsoDrawTheRadiusToThatEnd) {
  GraphicsCanvas pie = canvasIn(AdapterKind::Ega);
  pie.drawCircle(100, 100, 20, {.start = -kPi / 2, .end = -kPi, .aspect = 1.0f});
  EXPECT_EQ(litExtent(pie), (LitExtent{80, 80, 100, 100}));
  for (int step = 0; step <= 20; ++step) {
    EXPECT_EQ(pie.pixel(100, 100 - step), 15) << step;
    EXPECT_EQ(pie.pixel(100 - step, 100), 15) << step;
  }
  // About 14 pixels from the centre and between the two radii: the slice is outlined, not filled.
  EXPECT_EQ(pie.pixel(90, 90), 0);

  GraphicsCanvas oneRadius = canvasIn(AdapterKind::Ega);
  oneRadius.drawCircle(100, 100, 20, {.start = 0, .end = -kPi / 2, .aspect = 1.0f});
  for (int step = 0; step <= 20; ++step) EXPECT_EQ(oneRadius.pixel(100, 100 - step), 15) << step;
  // A start of 0 is not negative and gets no radius. This point would lie on it, while (120, 100)
  // is lit as the first pixel of the arc.
  EXPECT_EQ(oneRadius.pixel(110, 100), 0);
  EXPECT_EQ(oneRadius.pixel(120, 100), 15);
}

TEST(GraphicsCanvasCircles, BadRadiiAndAnglesAreFatal) {
  struct Case {
    const char* what;
    float radius;
    CircleOptions options;
    const char* fault;
  };
  // The angle limit holds for the size of the angle whatever its sign, and the full turn itself is
  // allowed. In single precision 2 * kPi is about 6.2831855, slightly above the exact 6.2831853,
  // so a limit taken in double precision with no margin would refuse it.
  const Case cases[] = {
      {"negative radius", -1, {}, "Illegal function call"},
      {"start beyond the full turn", 10, {.start = 6.3f}, "Illegal function call"},
      {"negative end beyond the full turn", 10, {.end = -7.0f}, "Illegal function call"},
      {"radius beyond the pixel range", 40000, {}, "Overflow"},
      {"full turn", 10, {.start = -2 * kPi, .end = 2 * kPi}, "no fault"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicsCanvas canvas = canvasIn(AdapterKind::Ega);
    EXPECT_EQ(faultOf([&] { canvas.drawCircle(100, 100, c.radius, c.options); }), c.fault);
  }
  GraphicsCanvas tinyWindow = canvasIn(AdapterKind::Cga);
  // The overflow is judged on the radius in pixels, not in world units. This window is 0.001 wide
  // on 639 pixels, so a radius of 1 becomes about 639000 pixels.
  tinyWindow.setWorldWindow({0, 0, 0.001f, 0.001f});
  EXPECT_EQ(faultOf([&] { tinyWindow.drawCircle(0, 0, 1); }), "Overflow");
}

// --- Clears and the text layer ------------------------------------------------------------

TEST(GraphicsCanvasClears, WithAViewportOnlyTheViewportIsCleared) {
  GraphicsCanvas canvas = canvasIn(AdapterKind::Ega);
  canvas.drawLine(0, 10, 639, 10);
  canvas.setViewport({40, 90, 600, 300}, 2);
  canvas.drawLine(0, 0, 560, 210);
  EXPECT_FALSE(canvas.clearActive());
  // Only the line at row 10 and the border are left, because both lie outside the viewport; the
  // border is not part of the area that is cleared. The diagonal, drawn from the viewport's corner
  // to (600, 300), is gone.
  EXPECT_EQ(litExtent(canvas), (LitExtent{0, 10, 639, 301}));
  EXPECT_EQ(canvas.pixel(39, 89), 2);
  EXPECT_EQ(canvas.pixel(40, 90), 0);
  EXPECT_EQ(canvas.lastPoint(), (PixelPoint{320, 195}));

  canvas.plot(3, 3);
  // The result tells whether the whole screen was cleared, so it is false while a viewport is set.
  // The point at (3, 3) counts from the viewport's corner and was therefore at (43, 93).
  EXPECT_FALSE(canvas.clearViewport());
  EXPECT_EQ(canvas.pixel(43, 93), 0);
  canvas.clearWhole();
  EXPECT_EQ(litCount(canvas), 0);
  // Even after the whole screen is cleared, the last point goes to the centre of the viewport, row
  // 195, and not to the centre of the screen, row 175. The viewport itself stays in force.
  EXPECT_EQ(canvas.lastPoint(), (PixelPoint{320, 195}));
  EXPECT_EQ(canvas.viewport(), (Viewport{40, 90, 600, 300}));
}

TEST(GraphicsCanvasClears, WithoutAViewportTheWholeScreenIsCleared) {
  GraphicsCanvas canvas = canvasIn(AdapterKind::Cga);
  canvas.drawLine(0, 0, 639, 199);
  // With no viewport set, the same call takes the whole screen and reports true.
  EXPECT_TRUE(canvas.clearActive());
  EXPECT_EQ(litCount(canvas), 0);
  EXPECT_EQ(canvas.lastPoint(), (PixelPoint{320, 100}));
}

TEST(GraphicsCanvasText, AGlyphReplacesItsWholeCellInTheTextColour) {
  for (AdapterKind kind : {AdapterKind::Cga, AdapterKind::Ega}) {
    SCOPED_TRACE(nameOf(kind));
    GraphicsCanvas canvas = canvasIn(kind);
    const int h = canvas.cellHeight();
    // Three lit text rows surround the cell, so unlit glyph pixels can be seen to turn black.
    // Colour 9 is stored as 15 in one mode and as 9 in the other, hence the comparison with pixel
    // (0, 0) further down.
    for (int y = 0; y < 3 * h; ++y) canvas.drawLine(0, y, 639, y, 9);
    // Row and column count from 1: row 2 begins at y = h, and column 3 at x = (3 - 1) * 8 = 16.
    canvas.drawGlyph(2, 3, 'A');
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < 8; ++x)
        EXPECT_EQ(canvas.pixel(16 + x, h + y), canvas.font().lit('A', x, y) ? 15 : 0) << x << "," << y;
    // The three neighbours checked from here on lie directly left of, right of and below the cell,
    // so a glyph drawn one pixel too wide or too tall there is found.
    EXPECT_EQ(canvas.pixel(15, h), canvas.pixel(0, 0));
    EXPECT_EQ(canvas.pixel(24, 2 * h - 1), canvas.pixel(0, 0));
    EXPECT_EQ(canvas.pixel(16, 2 * h), canvas.pixel(0, 0));
  }
}

TEST(GraphicsCanvasText, ScrollingMovesTheTextRowsUpOneCellAndLeavesRowTwentyFive) {
  for (AdapterKind kind : {AdapterKind::Cga, AdapterKind::Ega}) {
    SCOPED_TRACE(nameOf(kind));
    GraphicsCanvas canvas = canvasIn(kind);
    const int h = canvas.cellHeight();
    // A line over the full height looks the same after a shift except where the scroll leaves
    // blank rows, so it shows a gap anywhere. The single point shows that the rows really moved by
    // one cell.
    canvas.drawLine(300, 0, 300, canvas.height() - 1);
    canvas.plot(10, h + 2);
    canvas.scrollTextRows();
    EXPECT_EQ(canvas.pixel(10, 2), 15);
    EXPECT_EQ(canvas.pixel(10, h + 2), 0);
    for (int y = 0; y < canvas.height(); ++y) {
      // Only text row 24 is emptied, pixel rows 184 to 191 for Cga and 322 to 335 for Ega. Row 25
      // begins at 24 * h, and its part of the line must stay: it is neither moved up nor cleared.
      const bool freed = y >= 23 * h && y < 24 * h;
      EXPECT_EQ(canvas.pixel(300, y), freed ? 0 : 15) << y;
    }
  }
}

}  // namespace
