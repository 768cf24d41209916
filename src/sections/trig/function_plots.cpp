// Screens 7 and 8: ten plots of trigonometric functions of A from -360 to 360
// degrees in one plotting area, and the closing page.

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/trig/curve_words.h"
#include "sections/trig/lesson_canvas.h"
#include "sections/trig/lesson_page.h"
#include "sections/trig/plot_curve.h"
#include "sections/trig/trig_screens.h"

namespace trig {

namespace {

long double sineOf(long double degrees) { return std::sin(degrees / kDegreesPerRadian); }
long double cosineOf(long double degrees) { return std::cos(degrees / kDegreesPerRadian); }
// At 90 degrees the rounded constant gives an angle just below the pole, so the result is large
// but finite, over 8000, and the sign changes only at 91.
long double tangentOf(long double degrees) { return std::tan(degrees / kDegreesPerRadian); }
// The divisor is twice the one for A, so this halves the angle: 180 / 114.6 is 1.5708, where the
// sine is about 1.
long double sineOfHalf(long double degrees) { return std::sin(degrees / kDegreesPerHalfRadian); }
long double sineOfDouble(long double degrees) { return std::sin(degrees * 2 / kDegreesPerRadian); }

// A curve of a plot, and its name as a teacher says it.
struct Curve {
  // Null means there is no curve. Only the second curve of a plot is tested for it; the first must
  // be set.
  AngleFunction f = nullptr;
  std::string_view name;
};

struct FunctionPlot {
  std::string_view caption;  // row 24 from column 1; the ones after the first two cover the caption before
  Curve first;
  // Left out for a plot of one curve, which keeps its function null.
  Curve second = {};
};

// Shown in this order, which the captions depend on: the first two are equally long and the third
// is longer, so each covers the last without padding. The lambdas must capture nothing, or they
// would not convert to AngleFunction. A curve may leave the area: at A = -135 the sine of 2A is 1
// and that of A over 2 is -0.92, so their difference is 1.92.
const std::array<FunctionPlot, 10> kPlots{{
    {" The above plot is of sin (A) for A = -360 degrees to + 360 degrees.", {sineOf, "the sine of A"}},
    {" The above plot is of cos (A) for A = -360 degrees to + 360 degrees.", {cosineOf, "the cosine of A"}},
    {" The above plot is of cos (A) and sin (A) for A = -360 degrees to + 360 degrees.",
     {cosineOf, "the cosine of A"},
     {sineOf, "the sine of A"}},
    {" The above plot is of tan (A) for A = -360 degrees to + 360 degrees.            ",
     {tangentOf, "the tangent of A"}},
    {" The above plot is of sin (A/2) for A = -360 degrees to + 360 degrees.          ",
     {sineOfHalf, "the sine of A over 2"}},
    {" The above plot is of sin (A*2) for A = -360 degrees to + 360 degrees.          ",
     {sineOfDouble, "the sine of 2A"}},
    {" The above plot is of sin (A*2) - sin (A/2) for A = -360 degrees to + 360 deg.  ",
     {[](long double a) { return sineOfDouble(a) - sineOfHalf(a); }, "the sine of 2A minus the sine of A over 2"}},
    {" The above plot is of sin (A*2) -  A/2000 for A = -360 degrees to + 360 deg.    ",
     {[](long double a) { return sineOfDouble(a) - a / 2000; }, "the sine of 2A minus A over 2000"}},
    {" The above plot is of sin (A*2) * cos (A/2) for A = -360 degrees to + 360 deg.  ",
     {[](long double a) { return sineOfDouble(a) * std::cos(a / kDegreesPerHalfRadian); },
      "the sine of 2A times the cosine of A over 2"}},
    {" The above is sin (A) and  sin (A+35) for A = -360 degrees to + 360 deg.        ",
     {sineOf, "the sine of A"},
     {[](long double a) { return std::sin((a + 35) / kDegreesPerRadian); }, "the sine of A plus 35 degrees"}},
}};

// The plotting area with its axes and labels, as every plot shows it.
std::string plotAreaWords(AdapterKind adapter) {
  // The first literal is made a std::string because two character pointers cannot be added. Only
  // the mention of the border depends on the adapter.
  return std::string("The plotting area") + (adapter == AdapterKind::Ega ? ", outlined in green," : "") +
         " fills the width of the screen below the text. Across it a level axis at 0 runs from -360 degrees at the "
         "left to 360 degrees at the right, and an upright axis stands at 0 degrees in the middle. Left of the area, "
         "+1 marks its top, 0.0 its middle and -1 its bottom; under it, -360, 0 and 360 deg. mark the angles.";
}

// The curves first, which change from plot to plot, then the area they are
// drawn in.
std::string plotWords(AdapterKind adapter, const FunctionPlot& plot, const CurveValues& first,
                      const std::optional<CurveValues>& second) {
  const std::string firstName(plot.first.name);
  // Returning here guarantees that `second` holds values below, and that the empty name of an
  // absent curve is never read.
  if (!second)
    return "A dotted curve of " + firstName + " across the plotting area. " + curveWords(firstName, first) + " " +
           plotAreaWords(adapter);
  const std::string secondName(plot.second.name);
  return "Two dotted curves across the plotting area, drawn one after the other: " + firstName + ", and " + secondName +
         ". " + curveWords(firstName, first) + " " + curveWords(secondName, *second) + " " + plotAreaWords(adapter);
}

}  // namespace

// The text, canvas and labels are set up once; each plot then renews only the viewport and the
// caption. The reader is asked to go on eleven times: at the empty area and after each of the ten
// plots.
void showFunctionPlots(Screen& screen, AdapterKind adapter) {
  screen.clearWhole();
  printPageTop(screen, kLessonTitle,
               {"Now we will look at the trigonometric functions as graphs. This gives a",
                "better feeling for what they mean, and it is also an introduction to the",
                "waves met in the study of physics or electronics."});
  printBlankRun(screen, 38);
  // From here on drawing uses the window -10 to 10 by -1 to 1, which both the axes and plotCurve
  // count on.
  useCanvas(screen, adapter, kPlotArea);
  // Only the Ega area has a border to show before the first plot.
  if (adapter == AdapterKind::Ega)
    screen.describeFigure(
        "An empty frame, outlined in green, fills the width of the screen below the text: the "
        "area where the plots will be drawn.");
  pausePrompt(screen);

  // Outside the viewport, so every plot keeps them.
  printRows(screen, 23, 1, {"    -360                                0                              360 deg."});
  printLabels(screen, {{22, 2, "-1"}, {7, 2, "+1"}, {15, 1, "0.0"}});

  for (const FunctionPlot& plot : kPlots) {
    // The address test needs the loop variable to be a reference: a copy would never have the
    // address of the first element. The first plot finds the area still empty.
    if (&plot != &kPlots.front()) screen.clearViewport();
    // Row 24 lies outside the viewport, so the clearing above leaves the old caption there to be
    // printed over.
    screen.moveCursor(24, 1);
    screen.printText(plot.caption);
    // Clearing the viewport takes the axes with it, so each plot draws them again. The ends -10
    // and 10 stand for A = -360 and 360, as x is A / 36.
    screen.drawLine(-10, 0, 10, 0);
    screen.drawLine(0, -1, 0, 1);
    // Drawing and collecting happen in one pass, so the description is made from the very values
    // plotted.
    const CurveValues first = plotCurve(screen, plot.first.f);
    std::optional<CurveValues> second;
    // Tested first because plotCurve calls the function without a check; otherwise `second` stays
    // empty and the words tell of one curve.
    if (plot.second.f) second = plotCurve(screen, plot.second.f);
    // Set before the pause, so that the words are there while the reader looks at the plot.
    screen.describeFigure(plotWords(adapter, plot, first, second));
    pausePrompt(screen);
  }
}

void showClosingPage(Screen& screen) {
  screen.clearWhole();
  printPageTop(screen, kLessonTitle,
               {"This brief review has given us an idea of what the trigonometric functions are",
                "like. They are used extensively in science and engineering to work on problems",
                "about waves, vibrations, sound, light, space orbits and much more."});
  // 81 blanks: row 7 and the first column of row 8.
  printBlankRun(screen, 81);
  // Starts at row 9 because the blanks above end their line on row 8.
  printRows(screen, 9, 3,
            {"They can be used to analyse the shape of a wave and find its components. In",
             "the reverse process, sines and cosines can be added together to build the wave",
             "shapes we want, such as a square wave, a sawtooth or almost any other form."});
  screen.printLine();
  screen.printLine();
  screen.printLine();
  pausePrompt(screen);
}

}  // namespace trig
