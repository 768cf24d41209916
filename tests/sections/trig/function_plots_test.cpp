#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screen/screen.h"
#include "sections/trig/plot_curve.h"
#include "sections/trig/trig_lesson_run.h"
#include "support/screen_text.h"

namespace {

using namespace trig_checks;

constexpr WorldWindow kPlotWindow{-10, -1, 10, 1};

// The plots' degree-to-radian divisors, as single-precision values.
const long double kDivisor = 57.3f;
const long double kHalfDivisor = 114.6f;

using Curve = long double (*)(long double);
long double sine(long double a) { return std::sin(a / kDivisor); }
long double cosine(long double a) { return std::cos(a / kDivisor); }
long double tangent(long double a) { return std::tan(a / kDivisor); }
long double sineOfHalf(long double a) { return std::sin(a / kHalfDivisor); }
long double sineOfDouble(long double a) { return std::sin(a * 2 / kDivisor); }
long double sineOfDoubleLessSineOfHalf(long double a) { return sineOfDouble(a) - sineOfHalf(a); }
long double sineOfDoubleLessA(long double a) { return sineOfDouble(a) - a / 2000; }
long double sineOfDoubleTimesCosineOfHalf(long double a) { return sineOfDouble(a) * std::cos(a / kHalfDivisor); }
long double sineOfAPlus35(long double a) { return std::sin((a + 35) / kDivisor); }

const std::vector<Curve> kPlots[10] = {
    {sine}, {cosine}, {cosine, sine}, {tangent}, {sineOfHalf}, {sineOfDouble}, {sineOfDoubleLessSineOfHalf},
    {sineOfDoubleLessA}, {sineOfDoubleTimesCosineOfHalf}, {sine, sineOfAPlus35},
};

using PixelSet = std::set<std::pair<int, int>>;

class FunctionPlots : public ::testing::TestWithParam<Adapter> {
 protected:
  void SetUp() override {
    run_ = runTrigLessonWith(GetParam().key);
    s_ = screensOf(run_.waits);
  }
  const Snapshot& plot(std::size_t number) const { return run_.waits[s_.firstPlot + number - 1]; }
  Viewport viewport() const { return GetParam().ega ? Viewport{40, 90, 600, 300} : Viewport{40, 51, 600, 171}; }

  PixelSet axes() const {
    const Viewport v = viewport();
    PixelPoint origin;
    EXPECT_TRUE(pixelOf(kPlotWindow, v, 0, 0, origin));
    PixelSet pixels;
    for (int x = v.x1; x <= v.x2; ++x) pixels.insert({x, origin.y});
    for (int y = v.y1; y <= v.y2; ++y) pixels.insert({origin.x, y});
    return pixels;
  }
  // Each curve's 721 samples mapped through the window and the viewport.
  PixelSet curves(const std::vector<Curve>& functions) const {
    PixelSet pixels;
    for (Curve f : functions) {
      for (int degrees = -360; degrees <= 360; ++degrees) {
        const float x = static_cast<float>(degrees) / 36;
        const float y = static_cast<float>(f(degrees));
        PixelPoint p;
        if (pixelOf(kPlotWindow, viewport(), x, y, p)) pixels.insert({p.x, p.y});
      }
    }
    return pixels;
  }
  PixelSet litInViewport(const Snapshot& screen) const {
    const Viewport v = viewport();
    PixelSet pixels;
    for (int y = v.y1; y <= v.y2; ++y)
      for (int x = v.x1; x <= v.x2; ++x)
        if (screen.pixel(x, y) != 0) pixels.insert({x, y});
    return pixels;
  }
  double degreesAt(int x) const { return (x - viewport().x1) / 28.0 * 36 - 360; }

  HeadlessRun run_;
  TrigScreens s_{};
};

INSTANTIATE_TEST_SUITE_P(BothAdapters, FunctionPlots, ::testing::Values(Adapter{"c", false}, Adapter{"E", true}),
                         [](const auto& info) { return std::string(info.param.ega ? "Ega" : "Cga"); });

TEST_P(FunctionPlots, EachPlotShowsExactlyTheAxesAndItsCurvesInWhite) {
  for (std::size_t number = 1; number <= 10; ++number) {
    SCOPED_TRACE("plot " + std::to_string(number));
    PixelSet expected = axes();
    const PixelSet curvePixels = curves(kPlots[number - 1]);
    expected.insert(curvePixels.begin(), curvePixels.end());
    const PixelSet actual = litInViewport(plot(number));
    std::vector<std::pair<int, int>> missing, extra;
    for (const auto& p : expected)
      if (!actual.contains(p)) missing.push_back(p);
    for (const auto& p : actual)
      if (!expected.contains(p)) extra.push_back(p);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first at " << missing.front().first << ", "
                                 << missing.front().second;
    EXPECT_TRUE(extra.empty()) << extra.size() << " extra, the first at " << extra.front().first << ", "
                               << extra.front().second;
    for (const auto& [x, y] : actual) {
      if (plot(number).pixel(x, y) != 15) {
        ADD_FAILURE() << "pixel " << x << ", " << y << " is not white";
        break;
      }
    }
  }
}

TEST_P(FunctionPlots, TheSecondCurveOfPlotsThreeAndTenAddsItsOwnPixels) {
  for (std::size_t number : {3u, 10u}) {
    SCOPED_TRACE("plot " + std::to_string(number));
    const PixelSet first = curves({kPlots[number - 1][0]});
    const PixelSet both = curves(kPlots[number - 1]);
    ASSERT_GT(both.size(), first.size() + 500);
    const PixelSet actual = litInViewport(plot(number));
    for (const auto& p : both) EXPECT_TRUE(actual.contains(p)) << p.first << ", " << p.second;
  }
}

TEST_P(FunctionPlots, TheTangentShowsOnlyNearMultiplesOf180Degrees) {
  const PixelSet axisPixels = axes();
  int near[5] = {};
  for (const auto& p : litInViewport(plot(4))) {
    if (axisPixels.contains(p)) continue;
    const double degrees = degreesAt(p.first);
    const double nearest = std::round(degrees / 180) * 180;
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
  for (int y = 0; y < closing.height; ++y)
    for (int x = 0; x < closing.width; ++x) figure += isFigurePixel(closing, x, y);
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
  ASSERT_EQ(sampledAngles().size(), 721u);
  for (std::size_t i = 0; i < sampledAngles().size(); ++i)
    EXPECT_EQ(sampledAngles()[i], -360.0L + static_cast<long double>(i)) << i;
  EXPECT_EQ(last, (PixelPoint{600, 195}));
}

// Just above the half-way point between 1 and the next single-precision
// value: rounded once it is that next value; rounded to double precision
// first, it would fall on the half-way point and go down to 1.
long double justAboveHalfWay(long double) { return 1 + std::ldexp(1.0L, -24) + std::ldexp(1.0L, -60); }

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
  EXPECT_EQ(last, (PixelPoint{600, 195}));
}

}  // namespace
