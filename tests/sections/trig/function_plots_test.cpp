/*
 * Checks the ten function plots of the trigonometry lesson pixel by pixel on both adapters, and
 * then the curve routine by itself. The lesson tests share a fixture that holds the finished run;
 * they pick a plot's screen by its caption and turn angles and values into columns and rows with
 * the geometry kept here. The last two tests call the curve routine directly with functions of
 * their own, to see which angles it samples and how it rounds values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screen/screen.h"
#include "sections/trig/plot_curve.h"
#include "sections/trig/trig_lesson_run.h"
#include "support/figure_pixels.h"
#include "support/page_finder.h"
#include "support/screen_text.h"

namespace {

using namespace trig_checks;

using PixelSet = std::set<std::pair<int, int>>;

// The plots' window is (-10, -1)-(10, 1) on a viewport 560 pixels wide: A
// degrees lie in column 320 + 7A/9, the values +1, 0 and -1 on its top,
// middle and bottom rows.
struct PlotArea {
  Viewport viewport;
  int zeroRow;
  int rowsPerUnit;
  // Rows count downwards, so larger values give smaller rows. On EGA 0.7071 * 105 rounds to 74,
  // which puts the value on row 195 - 74 = 121.
  int rowOf(double value) const { return zeroRow - static_cast<int>(std::lround(value * rowsPerUnit)); }
};

class FunctionPlots : public TrigLessonTest {
 protected:
  // Plots are numbered from 1, the captions from 0.
  const Snapshot& plot(std::size_t number) const { return pageShowing(run_.waits, kPlotCaptions[number - 1]); }
  PlotArea area() const {
    return GetParam().ega ? PlotArea{{40, 90, 600, 300}, 195, 105} : PlotArea{{40, 51, 600, 171}, 111, 60};
  }
  Viewport viewport() const { return area().viewport; }

  PixelSet litInViewport(const Snapshot& screen) const {
    const Viewport v = viewport();
    PixelSet pixels;
    for (int y = v.y1; y <= v.y2; ++y)
      for (int x = v.x1; x <= v.x2; ++x)
        if (screen.pixel(x, y) != 0) pixels.insert({x, y});
    return pixels;
  }
  // The rows lit in one column of the plot, the x axis left out.
  std::vector<int> curveRowsIn(const Snapshot& screen, int column) const {
    // Rows come out in ascending order. A sample of value 0 lies on the axis and is not counted,
    // which is why plot 3 at -90 degrees expects -1 alone and not the cosine's 0.
    std::vector<int> rows;
    for (int y = viewport().y1; y <= viewport().y2; ++y)
      if (y != area().zeroRow && screen.pixel(column, y) != 0) rows.push_back(y);
    return rows;
  }
  // The inverse of the column rule: 28 pixels make one unit of 36 degrees, so column 390 gives 350
  // / 28 * 36 - 360 = 90.
  double degreesAt(int x) const { return (x - viewport().x1) / 28.0 * 36 - 360; }
};

INSTANTIATE_TEST_SUITE_P(BothAdapters, FunctionPlots, ::testing::ValuesIn(kBothAdapters), adapterName);

TEST_P(FunctionPlots, EachPlotDrawsBothAxesAcrossTheViewportInWhite) {
  const Viewport v = viewport();
  for (std::size_t number = 1; number <= 10; ++number) {
    SCOPED_TRACE("plot " + std::to_string(number));
    const Snapshot& shown = plot(number);
    const PixelSet lit = litInViewport(shown);
    for (int x = v.x1; x <= v.x2; ++x) EXPECT_TRUE(lit.contains({x, area().zeroRow})) << x;
    for (int y = v.y1; y <= v.y2; ++y) EXPECT_TRUE(lit.contains({320, y})) << y;
    for (const auto& [x, y] : lit) {
      if (shown.pixel(x, y) != 15) {
        ADD_FAILURE() << "pixel " << x << ", " << y << " is not white";
        // One report per plot is enough; a wrong colour would otherwise fail for every pixel.
        break;
      }
    }
  }
}

// Where each curve stands at a few angles, worked out by hand; a column
// holds the one sample of its angle (two for the plots of two curves), and
// values beyond -1 and 1 are clipped.
TEST_P(FunctionPlots, EachCurvePassesThroughItsValuesAtKnownAngles) {
  const double half = std::sqrt(0.5);
  struct Case {
    std::size_t plot;
    int degrees;
    int column;
    std::vector<double> values;
  };
  // The angles are multiples of 45 degrees, which fall on whole columns 35 pixels apart. One
  // degree is 7/9 of a pixel, so elsewhere two samples can share a column. Column 320 is left out
  // because the y axis fills it. An empty list means that the value is beyond -1 or 1 and nothing
  // may be drawn.
  const Case cases[] = {
      {1, 90, 390, {1}},
      {1, -90, 250, {-1}},
      {1, 225, 495, {-half}},
      {2, 180, 460, {-1}},
      {2, 45, 355, {half}},
      {2, -135, 215, {-half}},
      {3, 135, 425, {-half, half}},
      {3, -90, 250, {-1}},
      {4, 45, 355, {1}},
      {4, -45, 285, {-1}},
      {4, 225, 495, {1}},
      {4, 90, 390, {}},
      {4, -270, 110, {}},
      {5, 180, 460, {1}},
      {5, -180, 180, {-1}},
      {5, 90, 390, {half}},
      {6, 45, 355, {1}},
      {6, 135, 425, {-1}},
      {7, 90, 390, {-half}},
      {7, -90, 250, {half}},
      {7, 45, 355, {1 - 0.382683}},
      {8, 45, 355, {0.9775}},
      {8, -45, 285, {-0.9775}},
      {8, 315, 565, {}},
      {8, 270, 530, {-0.135}},
      {8, -270, 110, {0.135}},
      {9, 45, 355, {0.923880}},
      {9, -135, 215, {0.382683}},
      {10, 90, 390, {1, 0.819152}},
      {10, -90, 250, {-1, -0.819152}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("plot " + std::to_string(c.plot) + " at " + std::to_string(c.degrees) + " degrees");
    const std::vector<int> rows = curveRowsIn(plot(c.plot), c.column);
    // Must hold before the loop below indexes both lists together.
    ASSERT_EQ(rows.size(), c.values.size());
    std::vector<int> expected;
    for (double value : c.values) expected.push_back(area().rowOf(value));
    // The values are listed in any order, the rows from top to bottom: on EGA -0.7071 and 0.7071
    // give 269 and 121, which must become 121 and 269.
    std::sort(expected.begin(), expected.end());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(rows[i], expected[i], 1);
  }
}

TEST_P(FunctionPlots, TheTangentShowsOnlyNearMultiplesOf180Degrees) {
  // Counts for -360, -180, 0, 180 and 360 degrees; adding 2 to the multiple of 180 gives the
  // index.
  int near[5] = {};
  for (const auto& p : litInViewport(plot(4))) {
    if (p.first == 320 || p.second == area().zeroRow) continue;
    const double degrees = degreesAt(p.first);
    const double nearest = std::round(degrees / 180) * 180;
    // The tangent stays within -1 and 1 up to 45 degrees from a multiple of 180. The extra degree
    // allows for the column's rounding, since a pixel is about 1.3 degrees wide.
    EXPECT_LE(std::abs(degrees - nearest), 46) << "at " << degrees << " degrees";
    ++near[static_cast<int>(nearest / 180) + 2];
  }
  for (int k = 0; k < 5; ++k) EXPECT_GT(near[k], 0) << (k - 2) * 180 << " degrees";
}

TEST_P(FunctionPlots, TheBorderIsGreenOnEgaOnlyAndStaysThroughEveryPlot) {
  const Viewport v = viewport();
  const int expected = GetParam().ega ? 2 : 0;
  for (std::size_t wait = s_.plotIntroduction; wait < s_.closingPage; ++wait) {
    SCOPED_TRACE("wait " + std::to_string(wait));
    const Snapshot& screen = run_.waits[wait];
    for (int x = v.x1 - 1; x <= v.x2 + 1; ++x) {
      // The border lies one pixel outside the viewport, so drawing or clearing the plots inside it
      // must leave it alone.
      EXPECT_EQ(screen.pixel(x, v.y1 - 1), expected) << x;
      EXPECT_EQ(screen.pixel(x, v.y2 + 1), expected) << x;
    }
    for (int y = v.y1 - 1; y <= v.y2 + 1; ++y) {
      EXPECT_EQ(screen.pixel(v.x1 - 1, y), expected) << y;
      EXPECT_EQ(screen.pixel(v.x2 + 1, y), expected) << y;
    }
  }
}

TEST_P(FunctionPlots, TheClosingPageReplacesEverythingTheBorderIncluded) {
  const Snapshot& closing = run_.waits[s_.closingPage];
  const Viewport v = viewport();
  EXPECT_EQ(closing.pixel(v.x1 - 1, v.y1 - 1), 0);
  EXPECT_EQ(closing.pixel(v.x2 + 1, v.y2 + 1), 0);
  int figure = 0;
  for (int y = 0; y < closing.height(); ++y)
    for (int x = 0; x < closing.width(); ++x) figure += isFigurePixel(closing, x, y);
  EXPECT_EQ(figure, 0);
  EXPECT_EQ(run_.last.pixels, closing.pixels);
}

// Records the angles it is asked for; the value is always 0.
std::vector<long double>& sampledAngles() {
  static std::vector<long double> angles;
  return angles;
}
long double recordAngle(long double degrees) {
  sampledAngles().push_back(degrees);
  return 0;
}

TEST(PlotCurve, SamplesEveryWholeDegreeFromMinus360To360AndEndsAtTheRightEdge) {
  // The list is static and outlives a test run, so angles from an earlier one must go first.
  sampledAngles().clear();
  PixelPoint last;
  runHeadless(
      [&](Screen& screen) {
        screen.setGraphicsMode(AdapterKind::Ega);
        screen.setWorldWindow(-10, -1, 10, 1);
        screen.setViewport(40, 90, 600, 300);
        trig::plotCurve(screen, recordAngle);
        last = screen.canvas().lastPoint();
      },
      "");
  // 360 below zero, zero itself and 360 above.
  ASSERT_EQ(sampledAngles().size(), 721u);
  for (std::size_t i = 0; i < sampledAngles().size(); ++i)
    EXPECT_EQ(sampledAngles()[i], -360.0L + static_cast<long double>(i)) << i;
  // 360 degrees is the right edge, column 600, and the value 0 is midway between rows 90 and 300.
  EXPECT_EQ(last, (PixelPoint{600, 195}));
}

// Just above the half-way point between 1 and the next single-precision
// value: rounded once it is that next value; rounded to double precision
// first, it would fall on the half-way point and go down to 1.
long double justAboveHalfWay(long double) { return 1 + std::ldexp(1.0L, -24) + std::ldexp(1.0L, -60); }

// The step of 2^-60 needs a long double with at least 60 fraction bits; in a narrower type the
// test value would be the half-way point itself.
TEST(PlotCurve, RoundsTheFullPrecisionValueToSinglePrecisionOnce) {
  const float next = std::nextafter(1.0f, 2.0f);
  PixelPoint last;
  runHeadless(
      [&](Screen& screen) {
        screen.setGraphicsMode(AdapterKind::Ega);
        // Two single-precision steps above 1 fill the 210 pixel rows.
        screen.setWorldWindow(-10, 1, 10, std::nextafter(next, 2.0f));
        screen.setViewport(40, 90, 600, 300);
        trig::plotCurve(screen, justAboveHalfWay);
        last = screen.canvas().lastPoint();
      },
      "");
  // One step above 1 is the middle row, 195. Rounding twice would give 1, the bottom row, 300.
  EXPECT_EQ(last, (PixelPoint{600, 195}));
}

}  // namespace
