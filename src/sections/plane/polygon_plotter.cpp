// Page 13: the user types a number of sides, the page draws that regular
// polygon and prints its interior angle, until Q is typed.

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/figure_words.h"
#include "sections/page_text.h"
#include "sections/plane/lesson_canvas.h"
#include "sections/plane/plane_pages.h"
#include "sections/plane/titles.h"

namespace plane {

namespace {

// The accepted side counts, tested on the typed value in double precision:
// 1000.00001 is refused although it is 1000 in single precision.
constexpr double kFewestSides = 3;
constexpr double kMostSides = 1000;

// The turn the vertices step through. It is kept a little less than 2 pi
// (6.2831853) so that the last vertex of a whole count never lands past the
// first, whatever the rounding: it stops 0.000463 radians short, 0.044 world
// units below the first vertex, less than a pixel on both adapters, so the
// figure still looks closed.
constexpr float kFullTurn = 6.2827225f;

// The vertices lie 50 units across and 95 units up and down from the centre
// (0, -5): on the polygon viewports both spans are about 114 pixel columns of
// a 4:3 picture, so the vertices stand on a circle and the polygon looks
// regular.
constexpr float kHorizontalRadius = 50;
constexpr float kVerticalRadius = 95;
constexpr float kVerticalOffset = -5;

// From this many sides on, the sides are a few pixels long and the polygon
// looks almost like a circle.
constexpr int kLooksRound = 60;

constexpr int kPromptRow = 22;
constexpr int kAngleRow = 23;
constexpr std::string_view kPrompt = " Enter the number of sides, 3 to 1000 (Q to quit) ";

// Both rows are blanked across the whole width, so that nothing of a long
// refused entry, which may have wrapped onto the angle row, stays beside the
// new prompt.
void clearEntryRows(Screen& screen) {
  const std::string blankRow(kColumns, ' ');
  screen.moveCursor(kPromptRow, 1);
  screen.printText(blankRow);
  screen.moveCursor(kAngleRow, 1);
  screen.printText(blankRow);
  screen.moveCursor(kPromptRow, 1);
}

// What the plotter has drawn, in the numbers that drew it.
std::string polygonWords(float sides, int sidesDrawn, float angle) {
  std::string words = "A regular polygon of " + numberWords(sides) + " sides, left of the middle of the screen";
  if (sidesDrawn >= kLooksRound) {
    words += ": it has so many short sides that it looks almost like a circle.";
  } else {
    words += ", with one corner pointing right.";
  }
  if (sidesDrawn != sides)
    words += " Only " + std::to_string(sidesDrawn) +
             " whole sides are drawn, so the figure stays open at the right, where " +
             numberWords(sides - static_cast<float>(sidesDrawn)) + " of a side is missing.";
  return words + " Each interior angle is " + numberWords(angle) + " degrees.";
}

// Returns the interior angle, rounded to single precision.
float drawPolygon(Screen& screen, float sides) {
  screen.clearViewport();
  screen.plot(kHorizontalRadius, kVerticalOffset);
  // A fractional count draws its whole part of the sides and leaves the figure open.
  int i = 1;
  for (; i <= sides; ++i) {
    const double theta = i * static_cast<double>(kFullTurn) / sides;
    screen.lineTo(static_cast<float>(std::cos(theta) * kHorizontalRadius),
                  static_cast<float>(std::sin(theta) * kVerticalRadius + kVerticalOffset));
  }
  const auto angle = static_cast<float>((1 - 2.0 / sides) * 180);
  screen.describeFigure(polygonWords(sides, i - 1, angle));
  return angle;
}

// Rows 1-5 of the page; the canvas is set before.
void printPlotterText(Screen& screen) {
  printPageTop(screen, kGraphicsPageTitle,
               {"Below we will plot regular polygons. You can input any number from 3 to 1000.",
                "Then the figure will be plotted and the size of the interior angle given."});
}

// After an entry that scrolled the page up (one answered with "Redo from
// start", or one long enough to wrap below the angle row): the page is drawn
// afresh with the figure it showed, and the prompt row with the entry.
void redrawPlotterPage(Screen& screen, std::optional<float> shownSides, const std::string& entry) {
  screen.clearWhole();
  printPlotterText(screen);
  if (shownSides) drawPolygon(screen, *shownSides);
  screen.moveCursor(kPromptRow, 1);
  screen.printText((std::string(kPrompt) + entry).substr(0, kColumns));
}

}  // namespace

void runPolygonPlotter(Screen& screen, AdapterKind adapter) {
  screen.clearWhole();
  screen.setGraphicsMode(adapter);
  useCanvas(screen, adapter, kPolygonPage);
  printPlotterText(screen);

  std::optional<float> shownSides;
  for (;;) {
    clearEntryRows(screen);
    const std::string sides = screen.inputLine(kPrompt);
    if (upperCase(sides) == "Q") return;
    if (screen.cursorRow() != kAngleRow) redrawPlotterPage(screen, shownSides, sides);
    // Letters and an empty line have the value 0 and are refused like any
    // count out of range: the prompt simply comes back, the last figure stays.
    const double count = valueOf(sides);
    if (!(count >= kFewestSides && count <= kMostSides)) continue;

    shownSides = static_cast<float>(count);
    const float angle = drawPolygon(screen, *shownSides);
    screen.moveCursor(kAngleRow, 1);
    screen.printText(" The interior angles are each equal to ");
    screen.printSingle(angle, true);
    pausePrompt(screen);
  }
}

}  // namespace plane
