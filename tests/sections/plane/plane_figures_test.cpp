#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "sections/plane/plane_lesson_run.h"
#include "support/key_name.h"

namespace {

struct Box {
  int left, top, right, bottom;
  friend bool operator==(Box, Box) = default;
};

Box boundsOf(const std::vector<Pixel>& figure) {
  Box box{640, 350, -1, -1};
  for (Pixel p : figure) box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                                std::max(box.bottom, p.y)};
  return box;
}

std::vector<Pixel> withoutPixelsOf(const std::vector<Pixel>& figure, const std::vector<Pixel>& earlier) {
  std::vector<Pixel> added;
  for (Pixel p : figure)
    if (std::find(earlier.begin(), earlier.end(), p) == earlier.end()) added.push_back(p);
  return added;
}

bool inside(Pixel p, const Viewport& v) { return p.x >= v.x1 && p.x <= v.x2 && p.y >= v.y1 && p.y <= v.y2; }

class PlaneFigures : public ::testing::TestWithParam<const char*> {
 protected:
  bool ega() const { return std::string(GetParam()) == "E"; }
};

INSTANTIATE_TEST_SUITE_P(BothAdapters, PlaneFigures, ::testing::Values("c", "E"), KeyName());

TEST_P(PlaneFigures, DrawNothingOutsideTheViewportOfTheirPage) {
  const auto waits = runPlaneLesson(GetParam(), "\"3\" Enter a \"1000\" Enter a " + kLeavePlotter);
  ASSERT_GT(waits.size(), std::size_t{kFirstPrompt});
  for (std::size_t wait = kStepA; wait < waits.size(); ++wait) {
    SCOPED_TRACE("wait " + std::to_string(wait));
    const std::vector<Pixel> figure = figurePixels(waits[wait].screen);
    if (wait <= kPage12) {
      EXPECT_FALSE(figure.empty());
    }
    const auto outside = std::find_if(figure.begin(), figure.end(), [&](Pixel p) { return !inside(p, waits[wait].viewport); });
    EXPECT_TRUE(outside == figure.end()) << "lit at " << outside->x << "," << outside->y;
  }
  EXPECT_TRUE(figurePixels(waits.back().screen).empty());
}

TEST_P(PlaneFigures, ArcOverTheTwoPointsEndsWithinAPixelOfA) {
  const auto waits = runPlaneLesson(GetParam());
  ASSERT_GT(waits.size(), std::size_t{kStepB});
  const Viewport& viewport = waits[kStepB].viewport;
  const Pixel a = pixelOf(viewport, -50, 0);
  const Pixel b = pixelOf(viewport, 50, 0);
  const std::vector<Pixel> points = figurePixels(waits[kStepA].screen);
  EXPECT_TRUE(litNear(points, a));
  EXPECT_TRUE(litNear(points, b));
  const std::vector<Pixel> arc = withoutPixelsOf(figurePixels(waits[kStepB].screen), points);
  ASSERT_FALSE(arc.empty());
  EXPECT_TRUE(litNear(arc, a));
  EXPECT_TRUE(litNear(arc, b));
  for (Pixel p : arc) EXPECT_LE(p.y, a.y) << "the arc is the upper half: " << p.x << "," << p.y;
}

TEST_P(PlaneFigures, CircleOfTheTermsPageIsAsLargeAsTheLargestConcentricCircle) {
  const auto waits = runPlaneLesson(GetParam());
  ASSERT_GT(waits.size(), std::size_t{kPage6});
  const Box concentric = boundsOf(figurePixels(waits[kPage5].screen));
  EXPECT_EQ(boundsOf(figurePixels(waits[kPage6].screen)), concentric);
  const Pixel centre = pixelOf(waits[kPage5].viewport, 0, 0);
  EXPECT_EQ(concentric.left, centre.x - 90);
  EXPECT_EQ(concentric.right, centre.x + 90);
}

// The outer ellipse (radius 90, 162 pixels across) is flatter than a circle
// by the adapter's aspect: 0.18 on Cga, 0.3 on Ega.
TEST_P(PlaneFigures, EllipsesAreFlattenedByTheAspectOfTheAdapter) {
  const auto waits = runPlaneLesson(GetParam());
  ASSERT_GT(waits.size(), std::size_t{kPage7});
  const Box ellipses = boundsOf(figurePixels(waits[kPage7].screen));
  const Pixel centre = pixelOf(waits[kPage7].viewport, 0, 0);
  EXPECT_EQ(ellipses.left, centre.x - 162);
  EXPECT_EQ(ellipses.right, centre.x + 162);
  const int reach = ega() ? 49 : 29;  // 162 x 0.3 and 162 x 0.18
  EXPECT_NEAR(centre.y - ellipses.top, reach, 1);
  EXPECT_NEAR(ellipses.bottom - centre.y, reach, 1);
}

TEST_P(PlaneFigures, UpperSideOfTheTrapezoidStartsOnTheLeftEdgeOfTheViewport) {
  const auto waits = runPlaneLesson(GetParam());
  ASSERT_GT(waits.size(), std::size_t{kPage12});
  const Viewport& viewport = waits[kPage12].viewport;
  const std::vector<Pixel> figure = figurePixels(waits[kPage12].screen);
  const Pixel start = pixelOf(viewport, -100, -20);
  const Pixel end = pixelOf(viewport, 40, -20);
  EXPECT_EQ(start.x, viewport.x1);
  for (int x = start.x; x <= end.x; ++x)
    EXPECT_NE(std::find(figure.begin(), figure.end(), Pixel{x, start.y}), figure.end()) << x;
  EXPECT_EQ(boundsOf(figure).left, viewport.x1);
}

// The lit pixels joined to `seed` across, up, down or diagonally.
std::vector<Pixel> shapeThrough(const std::vector<Pixel>& figure, Pixel seed) {
  std::vector<Pixel> shape{seed};
  for (std::size_t next = 0; next < shape.size(); ++next) {
    for (Pixel p : figure) {
      if (std::abs(p.x - shape[next].x) <= 1 && std::abs(p.y - shape[next].y) <= 1 &&
          std::find(shape.begin(), shape.end(), p) == shape.end())
        shape.push_back(p);
    }
  }
  return shape;
}

// Both 640x200 and 640x350 fill a 4:3 picture, here 640x480.
double heightOn4By3(const Box& box, bool ega) { return (box.bottom - box.top) * 480.0 / (ega ? 350 : 200); }

TEST_P(PlaneFigures, TheSquareOfTheRectanglesPageLooksSquareAndTheOtherBoxDoesNot) {
  const auto waits = runPlaneLesson(GetParam());
  ASSERT_GT(waits.size(), std::size_t{kPage10});
  const Viewport& viewport = waits[kPage10].viewport;
  const std::vector<Pixel> figure = figurePixels(waits[kPage10].screen);
  ASSERT_TRUE(litNear(figure, pixelOf(viewport, 20, 0)));
  const Box square = boundsOf(shapeThrough(figure, pixelOf(viewport, 20, 0)));
  EXPECT_NEAR(square.right - square.left, heightOn4By3(square, ega()), 2.0);

  ASSERT_TRUE(litNear(figure, pixelOf(viewport, -60, -15)));
  const Box rectangle = boundsOf(shapeThrough(figure, pixelOf(viewport, -60, -15)));
  EXPECT_GT((rectangle.right - rectangle.left) / heightOn4By3(rectangle, ega()), 1.4);
}

// Vertices 50 units across and 95 up and down from (0, -5).
TEST_P(PlaneFigures, PlotterDrawsTheTriangleClosedAndThreeAndAHalfSidesOpen) {
  const auto waits = runPlaneLesson(GetParam(), "\"3\" Enter a \"3.5\" Enter a " + kLeavePlotter);
  const std::size_t triangle = kFirstPrompt + 2;
  const std::size_t open = triangle + 1 + 4;
  ASSERT_GT(waits.size(), open);
  const Viewport& viewport = waits[triangle].viewport;
  const std::vector<Pixel> closed = figurePixels(waits[triangle].screen);
  for (const auto& [x, y] : {std::pair{50.0, -5.0}, {-25.0, 77.3}, {-25.0, -87.3}, {12.5, -46.2}})
    EXPECT_TRUE(litNear(closed, pixelOf(viewport, x, y))) << x << "," << y;

  const std::vector<Pixel> threeSides = figurePixels(waits[open].screen);
  for (const auto& [x, y] : {std::pair{50.0, -5.0}, {-11.1, 87.6}, {-45.0, -46.3}, {31.2, -79.3}})
    EXPECT_TRUE(litNear(threeSides, pixelOf(viewport, x, y))) << x << "," << y;
  EXPECT_FALSE(litNear(threeSides, pixelOf(viewport, 40.6, -42.1))) << "no side closes the figure";
  EXPECT_FALSE(litNear(threeSides, pixelOf(viewport, 12.5, -46.2))) << "the triangle was cleared";
}

TEST_P(PlaneFigures, PlotterKeepsTheFigureUntilTheNextAcceptedNumber) {
  const auto waits = runPlaneLesson(GetParam(), "\"3\" Enter a \"2\" Enter \"4\" Enter a " + kLeavePlotter);
  const std::size_t triangle = kFirstPrompt + 2;
  const std::size_t square = triangle + 1 + 2 + 2;
  ASSERT_GT(waits.size(), square);
  const std::vector<Pixel> figure = figurePixels(waits[triangle].screen);
  for (std::size_t wait = triangle + 1; wait < square; ++wait)
    EXPECT_EQ(figurePixels(waits[wait].screen), figure) << wait;
  const Viewport& viewport = waits[square].viewport;
  const std::vector<Pixel> squareFigure = figurePixels(waits[square].screen);
  for (const auto& [x, y] : {std::pair{0.0, 90.0}, {-50.0, -5.0}, {0.0, -100.0}})
    EXPECT_TRUE(litNear(squareFigure, pixelOf(viewport, x, y))) << x << "," << y;
  EXPECT_FALSE(litNear(squareFigure, pixelOf(viewport, -25, 77.3)));
}

}  // namespace
