// Screens 7 and 8: ten plots of trigonometric functions of A from -360 to 360
// degrees in one plotting area, and the closing page.

#include <array>
#include <cmath>
#include <string_view>

#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/trig/lesson_canvas.h"
#include "sections/trig/lesson_page.h"
#include "sections/trig/plot_curve.h"
#include "sections/trig/trig_screens.h"

namespace trig {

namespace {

long double sineOf(long double degrees) { return std::sin(degrees / kDegreesPerRadian); }
long double cosineOf(long double degrees) { return std::cos(degrees / kDegreesPerRadian); }
long double tangentOf(long double degrees) { return std::tan(degrees / kDegreesPerRadian); }
long double sineOfHalf(long double degrees) { return std::sin(degrees / kDegreesPerHalfRadian); }
long double sineOfDouble(long double degrees) { return std::sin(degrees * 2 / kDegreesPerRadian); }

struct FunctionPlot {
  std::string_view caption;  // row 24 from column 1; the ones after the first two cover the caption before
  AngleFunction first;
  AngleFunction second = nullptr;
};

const std::array<FunctionPlot, 10> kPlots{{
    {" The above plot is of sin (A) for A = -360 degrees to + 360 degrees.", sineOf},
    {" The above plot is of cos (A) for A = -360 degrees to + 360 degrees.", cosineOf},
    {" The above plot is of cos (A) and sin (A) for A = -360 degrees to + 360 degrees.", cosineOf, sineOf},
    {" The above plot is of tan (A) for A = -360 degrees to + 360 degrees.            ", tangentOf},
    {" The above plot is of sin (A/2) for A = -360 degrees to + 360 degrees.          ", sineOfHalf},
    {" The above plot is of sin (A*2) for A = -360 degrees to + 360 degrees.          ", sineOfDouble},
    {" The above plot is of sin (A*2) - sin (A/2) for A = -360 degrees to + 360 deg.  ",
     [](long double a) { return sineOfDouble(a) - sineOfHalf(a); }},
    {" The above plot is of sin (A*2) -  A/2000 for A = -360 degrees to + 360 deg.    ",
     [](long double a) { return sineOfDouble(a) - a / 2000; }},
    {" The above plot is of sin (A*2) * cos (A/2) for A = -360 degrees to + 360 deg.  ",
     [](long double a) { return sineOfDouble(a) * std::cos(a / kDegreesPerHalfRadian); }},
    {" The above is sin (A) and  sin (A+35) for A = -360 degrees to + 360 deg.        ", sineOf,
     [](long double a) { return std::sin((a + 35) / kDegreesPerRadian); }},
}};

}  // namespace

void showFunctionPlots(Screen& screen, AdapterKind adapter) {
  screen.clearWhole();
  printPageTop(screen, kLessonTitle,
               {"Now we will look at the trigonometric functions as graphs. This gives a",
                "better feeling for what they mean, and it is also an introduction to the",
                "waves met in the study of physics or electronics."});
  printBlankRun(screen, 38);
  useCanvas(screen, adapter, kPlotArea);
  pausePrompt(screen);

  // Outside the viewport, so every plot keeps them.
  printRows(screen, 23, 1, {"    -360                                0                              360 deg."});
  printLabels(screen, {{22, 2, "-1"}, {7, 2, "+1"}, {15, 1, "0.0"}});

  for (const FunctionPlot& plot : kPlots) {
    if (&plot != &kPlots.front()) screen.clearViewport();
    screen.moveCursor(24, 1);
    screen.printText(plot.caption);
    screen.drawLine(-10, 0, 10, 0);
    screen.drawLine(0, -1, 0, 1);
    plotCurve(screen, plot.first);
    if (plot.second) plotCurve(screen, plot.second);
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
