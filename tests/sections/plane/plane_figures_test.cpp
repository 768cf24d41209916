/*
 * Runs the whole plane lesson on each adapter and checks the lit pixels of its figures, not its
 * texts. A test finds a page's wait by a text it shows, takes the figure pixels from that snapshot
 * and compares them with bounds, landmark points or an earlier step's figure. The expected pixels
 * sit in `kCga` and `kEga`, one of which each test gets as its parameter. Pixel y grows downward
 * while the lesson's own y grows upward, so a higher point has the smaller pixel row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "sections/plane/plane_lesson_run.h"
#include "support/key_name.h"

namespace {

struct Box {
  int left, top, right, bottom;
  friend bool operator==(Box, Box) = default;
};

Box boundsOf(const std::vector<PixelPoint>& figure) {
  // Starts inside out, beyond the far and near corners of a 640x350 screen, so that the first
  // pixel replaces all four sides; an empty figure keeps this box.
  Box box{640, 350, -1, -1};
  for (PixelPoint p : figure)
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
  return box;
}

// Leaves what a step added to a figure. New pixels that fall on earlier ones are lost too, so the
// result can have gaps where the two meet.
std::vector<PixelPoint> withoutPixelsOf(const std::vector<PixelPoint>& figure, const std::vector<PixelPoint>& earlier) {
  std::vector<PixelPoint> added;
  for (PixelPoint p : figure)
    if (std::find(earlier.begin(), earlier.end(), p) == earlier.end()) added.push_back(p);
  return added;
}

bool inside(PixelPoint p, const Viewport& v) { return p.x >= v.x1 && p.x <= v.x2 && p.y >= v.y1 && p.y <= v.y2; }

using namespace plane_pages;

// Where the lesson's figures stand on each adapter's screen.
struct Adapter {
  const char* key;
  PixelPoint circlesCentre;     // (0, 0) on the circle pages
  int pointsRow;                // of A (-50, 0) and B (50, 0)
  int trapezoidTop;             // the upper side, y = -20
  PixelPoint triangle[4];       // three vertices and the middle of a side, of the triangle plotted
  PixelPoint threeAndAHalf[4];  // vertices of the three and a half sides plotted
  PixelPoint unclosed;          // where a fourth side would close them
  PixelPoint square[3];         // three vertices of the square plotted
};

// On the plotter page 200 units span x 45 to 500, 2.275 pixels each about a middle of 272.5. A
// first vertex 50 units to the right is at 272.5 + 113.75 = 386.25, so 386. With three and a half
// sides the next one is turned by 360 / 3.5 = 102.86 degrees, to 272.5 - 25.3, so 247.
const Adapter kCga{"c",
                   {320, 100},
                   100,
                   104,
                   {{386, 103}, {216, 62}, {216, 145}, {301, 124}},
                   {{386, 103}, {247, 57}, {170, 124}, {343, 141}},
                   {365, 122},
                   {{273, 56}, {159, 103}, {273, 151}}};
const Adapter kEga{"E",
                   {320, 175},
                   175,
                   182,
                   {{386, 182}, {216, 110}, {216, 254}, {301, 218}},
                   {{386, 182}, {247, 101}, {170, 218}, {343, 247}},
                   {365, 214},
                   {{273, 99}, {159, 182}, {273, 265}}};

class PlaneFigures : public ::testing::TestWithParam<Adapter> {
 protected:
  bool ega() const { return std::string(GetParam().key) == "E"; }
};

// Without this, a failing test would show its parameter as raw bytes.
void PrintTo(const Adapter& adapter, std::ostream* out) { *out << adapter.key; }

INSTANTIATE_TEST_SUITE_P(BothAdapters, PlaneFigures, ::testing::Values(kCga, kEga),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_P(PlaneFigures, DrawNothingOutsideTheViewportOfTheirPage) {
  const auto waits = runPlaneLesson(GetParam().key, "\"3\" Enter a \"1000\" Enter a " + kLeavePlotter);
  const std::size_t areaTable = waits.waitShowing(kAreaTable);
  for (std::size_t wait = waits.waitShowing(kStepA); wait < waits.size(); ++wait) {
    SCOPED_TRACE("wait " + std::to_string(wait));
    const std::vector<PixelPoint> figure = figurePixels(waits[wait].screen);
    if (wait < waits.waitShowing(kPlotter)) {
      EXPECT_FALSE(figure.empty());
    }
    const auto outside =
        std::find_if(figure.begin(), figure.end(), [&](PixelPoint p) { return !inside(p, waits[wait].viewport); });
    // The message is built only when the check fails, so `outside` is not dereferenced when it is
    // the end.
    EXPECT_TRUE(outside == figure.end()) << "lit at " << outside->x << "," << outside->y;
  }
  EXPECT_TRUE(figurePixels(waits[areaTable].screen).empty());
}

TEST_P(PlaneFigures, ArcOverTheTwoPointsEndsWithinAPixelOfA) {
  const auto waits = runPlaneLesson(GetParam().key);
  // The circle pages show 200 units in 360 pixels, 1.8 each: 320 - 50 x 1.8 = 230 and 320 + 50 x
  // 1.8 = 410.
  const PixelPoint a{230, GetParam().pointsRow};
  const PixelPoint b{410, GetParam().pointsRow};
  const std::vector<PixelPoint> points = figurePixels(waits.showing(kStepA).screen);
  EXPECT_TRUE(litNear(points, a));
  EXPECT_TRUE(litNear(points, b));
  // Step A's two points would pass for the arc's ends if they stayed in the figure, so they are
  // taken out first.
  const std::vector<PixelPoint> arc = withoutPixelsOf(figurePixels(waits.showing(kStepB).screen), points);
  ASSERT_FALSE(arc.empty());
  EXPECT_TRUE(litNear(arc, a));
  EXPECT_TRUE(litNear(arc, b));
  for (PixelPoint p : arc) EXPECT_LE(p.y, a.y) << "the arc is the upper half: " << p.x << "," << p.y;
}

TEST_P(PlaneFigures, CircleOfTheTermsPageIsAsLargeAsTheLargestConcentricCircle) {
  const auto waits = runPlaneLesson(GetParam().key);
  const Box concentric = boundsOf(figurePixels(waits.showing(kConcentricCircles).screen));
  EXPECT_EQ(boundsOf(figurePixels(waits.showing(kCircleTerms).screen)), concentric);
  EXPECT_EQ(concentric.left, GetParam().circlesCentre.x - 90);
  EXPECT_EQ(concentric.right, GetParam().circlesCentre.x + 90);
}

// The outer ellipse (radius 90, 162 pixels across) is flatter than a circle
// by the adapter's aspect: 0.18 on Cga, 0.3 on Ega.
TEST_P(PlaneFigures, EllipsesAreFlattenedByTheAspectOfTheAdapter) {
  const auto waits = runPlaneLesson(GetParam().key);
  const Box ellipses = boundsOf(figurePixels(waits.showing(kEllipses).screen));
  const PixelPoint centre = GetParam().circlesCentre;
  EXPECT_EQ(ellipses.left, centre.x - 162);
  EXPECT_EQ(ellipses.right, centre.x + 162);
  // The products are 48.6 and 29.16, rounded to whole rows.
  const int reach = ega() ? 49 : 29;  // 162 x 0.3 and 162 x 0.18
  EXPECT_NEAR(centre.y - ellipses.top, reach, 1);
  EXPECT_NEAR(ellipses.bottom - centre.y, reach, 1);
}

// The side runs from (-100, -20), on the viewport's left edge, to (40, -20).
TEST_P(PlaneFigures, UpperSideOfTheTrapezoidStartsOnTheLeftEdgeOfTheViewport) {
  const auto waits = runPlaneLesson(GetParam().key);
  const LessonWait trapezoid = waits.showing(kTrapezoid);
  const std::vector<PixelPoint> figure = figurePixels(trapezoid.screen);
  EXPECT_EQ(trapezoid.viewport.x1, 40);
  // This page shows 200 units in 560 pixels, 2.8 each, so the side's 140 units cover 392 pixels,
  // from 40 to 432, and no gap is allowed.
  for (int x = 40; x <= 432; ++x)
    EXPECT_NE(std::find(figure.begin(), figure.end(), PixelPoint{x, GetParam().trapezoidTop}), figure.end()) << x;
  EXPECT_EQ(boundsOf(figure).left, 40);
}

// The figure split into its shapes: lit pixels joined across, up, down or
// diagonally belong to one shape.
std::vector<std::vector<PixelPoint>> shapesOf(const std::vector<PixelPoint>& figure) {
  std::set<std::pair<int, int>> unvisited;
  for (PixelPoint p : figure) unvisited.insert({p.x, p.y});
  std::vector<std::vector<PixelPoint>> shapes;
  while (!unvisited.empty()) {
    const auto [x, y] = *unvisited.begin();
    unvisited.erase(unvisited.begin());
    std::vector<PixelPoint> shape{{x, y}};
    // `shape` is also the queue: pixels found are added at its end, and the loop runs until none
    // is left to look around. It goes by index because push_back can move the elements.
    for (std::size_t next = 0; next < shape.size(); ++next) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const auto found = unvisited.find({shape[next].x + dx, shape[next].y + dy});
          if (found == unvisited.end()) continue;
          // Read `found` first, as the erase makes it invalid. Erasing at once keeps a pixel from
          // being added twice.
          shape.push_back({found->first, found->second});
          unvisited.erase(found);
        }
      }
    }
    shapes.push_back(std::move(shape));
  }
  return shapes;
}

// Both 640x200 and 640x350 fill a 4:3 picture, here 640x480.
double heightOn4By3(const Box& box, bool ega) { return (box.bottom - box.top) * 480.0 / (ega ? 350 : 200); }

TEST_P(PlaneFigures, TheSquareOfTheRectanglesPageLooksSquareAndTheOtherBoxDoesNot) {
  const auto waits = runPlaneLesson(GetParam().key);
  // The square is the narrowest box of the page, the other box the next.
  std::vector<Box> boxes;
  for (const auto& shape : shapesOf(figurePixels(waits.showing(kRectangle).screen))) boxes.push_back(boundsOf(shape));
  ASSERT_GE(boxes.size(), 2u);
  std::sort(boxes.begin(), boxes.end(), [](Box a, Box b) { return a.right - a.left < b.right - b.left; });
  const Box square = boxes[0];
  const Box rectangle = boxes[1];
  // Cga rows are stretched by 480 / 200 = 2.4 and Ega rows by about 1.37, so a square 50 rows high
  // has to be about 120 pixels wide on Cga and 69 on Ega.
  EXPECT_NEAR(square.right - square.left, heightOn4By3(square, ega()), 2.0);
  EXPECT_GT((rectangle.right - rectangle.left) / heightOn4By3(rectangle, ega()), 1.4);
}

// Vertices 50 units across and 95 up and down from (0, -5).
TEST_P(PlaneFigures, PlotterDrawsTheTriangleClosedAndThreeAndAHalfSidesOpen) {
  const auto waits = runPlaneLesson(GetParam().key, "\"3\" Enter a \"3.5\" Enter a " + kLeavePlotter);
  // The interior angle is 180 - 360 / n, which tells the two plots apart: 60 for 3 and 180 -
  // 102.85714 = 77.14286 for 3.5.
  const std::size_t triangle = waits.waitShowing("equal to  60 ");
  const std::size_t open = waits.waitShowing("equal to  77.14286 ");
  const std::vector<PixelPoint> closed = figurePixels(waits[triangle].screen);
  for (PixelPoint p : GetParam().triangle) EXPECT_TRUE(litNear(closed, p)) << p.x << "," << p.y;

  const std::vector<PixelPoint> threeSides = figurePixels(waits[open].screen);
  for (PixelPoint p : GetParam().threeAndAHalf) EXPECT_TRUE(litNear(threeSides, p)) << p.x << "," << p.y;
  // On Cga the missing side would run from (343, 141) back to (386, 103), through (365, 122).
  EXPECT_FALSE(litNear(threeSides, GetParam().unclosed)) << "no side closes the figure";
  EXPECT_FALSE(litNear(threeSides, GetParam().triangle[3])) << "the triangle was cleared";
}

TEST_P(PlaneFigures, PlotterKeepsTheFigureUntilTheNextAcceptedNumber) {
  const auto waits = runPlaneLesson(GetParam().key, "\"3\" Enter a \"2\" Enter \"4\" Enter a " + kLeavePlotter);
  const std::size_t triangle = waits.waitShowing("equal to  60 ");
  const std::size_t square = waits.waitShowing("equal to  90 ");
  const std::vector<PixelPoint> figure = figurePixels(waits[triangle].screen);
  // These waits include the one after the 2, which is out of range and must leave the triangle as
  // it was.
  for (std::size_t wait = triangle + 1; wait < square; ++wait)
    EXPECT_EQ(figurePixels(waits[wait].screen), figure) << wait;
  const std::vector<PixelPoint> squareFigure = figurePixels(waits[square].screen);
  for (PixelPoint p : GetParam().square) EXPECT_TRUE(litNear(squareFigure, p)) << p.x << "," << p.y;
  // On Cga this vertex is (216, 62), while the square's side passes x 216 near row 80, so a lit
  // pixel here would be left from the triangle.
  EXPECT_FALSE(litNear(squareFigure, GetParam().triangle[1]));
}

}  // namespace
