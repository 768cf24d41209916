// Pages 4-7: ways to connect two points, concentric circles, the terms of a
// circle and ellipses, all on the circle-page viewport.

#include <array>
#include <string>
#include <string_view>

#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/page_text.h"
#include "sections/plane/lesson_canvas.h"
#include "sections/plane/plane_pages.h"
#include "sections/plane/titles.h"

namespace plane {

namespace {

// The arc over A and B stops at 3.1415, a little short of pi; it still ends
// within a pixel of A.
constexpr float kArcEnd = 3.1415f;

// How flat the ellipses of page 7 are drawn on each adapter.
constexpr float kEllipseAspectEga = 0.3f;
// Smaller than the Ega value because a Cga picture has 200 rows where Ega has 350: 0.3 x 200 / 350
// is about 0.17.
constexpr float kEllipseAspectCga = 0.18f;

// Rows 20-23 under the figure of page 4, each text from column 3. Every row
// is printed across the whole width, so the caption covers the one before.
using Caption = std::array<std::string_view, 4>;

// A caption given fewer than four texts leaves the other elements empty, and these still print as
// blank rows, wiping what stood there. With 25 text rows on the screen, row 20 starts at pixel row
// 152 on Cga and 266 on Ega, one below the viewport's last row, so the blanks miss the figure.
void showCaption(Screen& screen, const Caption& rows) {
  printRowsOver(screen, 20, 3, {rows[0], rows[1], rows[2], rows[3]});
}

}  // namespace

// The figure grows in place: nothing is cleared between steps, so new lines join those already
// drawn, and the caption is replaced before the next wait for a key.
void showWaysToConnectTwoPoints(Screen& screen, AdapterKind adapter) {
  screen.setGraphicsMode(adapter);
  screen.clearActive();
  printPageTop(screen, kGraphicsPageTitle,
               {"The two points on the plane are shown below. Now we will look at",
                "some ways to connect them. Press a key when ready."});
  useCanvas(screen, adapter, kCirclePages);

  screen.plot(-50, 0);
  screen.plot(50, 0);
  constexpr std::string_view kTwoPoints =
      "Two dots side by side across the middle of the screen: point A on the left and point B on the right.";
  screen.describeFigure(kTwoPoints);
  pausePrompt(screen);

  // The arc begins at B, at angle 0 on the right, and passes over the top to A.
  screen.drawCircle(0, 0, 50, {.start = 0, .end = kArcEnd});
  // Later descriptions are built on this one, so that they tell the whole figure and not just the
  // line added last.
  const std::string arc = std::string(kTwoPoints) +
                          " A curved line, the upper half of a circle, rises from B over the top and comes down to A.";
  screen.describeFigure(arc);
  showCaption(screen, {"The above way to connect the two points is a curve. In fact, it is part", "of a circle."});
  pausePrompt(screen);

  screen.drawLine(-50, 0, 50, 0);
  const std::string line = arc + " A straight line joins A to B along the foot of the half circle.";
  screen.describeFigure(line);
  showCaption(screen, {"The added way to connect the two points is a straight line. It is the",
                       "shortest distance between two points."});
  pausePrompt(screen);

  showCaption(screen, {"In fact we could draw all kinds of curves, straight lines and combinations",
                       "to go from A to B. We will draw one more."});
  pausePrompt(screen);

  // Each piece starts where the last one ended, which keeps the path unbroken from A (-50, 0) to B
  // (50, 0); moving a corner means changing two calls.
  screen.drawLine(-50, 0, -60, -5);
  screen.drawLine(-60, -5, -40, -35);
  screen.drawLine(-40, -35, 60, -5);
  screen.drawLine(60, -5, 50, 0);
  screen.describeFigure(line +
                        " Below that line, a path of four straight pieces: from A a short way down to the left, then "
                        "down to the right, then a long way up to the right, past B, and back up to B.");
  showCaption(screen, {"Lines and curves are now familiar to you; their definitions are given in",
                       "another part of this program. With lines and curves made of points we",
                       "can build figures, which are closed lines and curves. We will review all",
                       "the basic types of figure. Press a key to start the tour of flatland."});
  pausePrompt(screen);
}

void showConcentricCircles(Screen& screen, AdapterKind adapter) {
  screen.setGraphicsMode(adapter);
  screen.clearWhole();
  printPageTop(screen, kGraphicsPageTitle,
               {"Below are several circles that share the same center; circles like these",
                "are called concentric circles. All circles have the same shape and differ",
                "only in size. The center point is not part of a circle; it is shown here", "only for reference."});
  useCanvas(screen, adapter, kCirclePages);

  screen.plot(0, 0);
  for (float radius : {10.0f, 20.0f, 30.0f, 40.0f, 50.0f}) screen.drawCircle(0, 0, radius);
  screen.describeFigure(
      "Five circles, one inside the other, in the middle of the screen, all around one centre marked by a dot. "
      "Each circle is larger than the one inside it by the same step.");
  printRows(screen, 20, 3,
            {"The above circles may not look perfectly round on your monitor. If so, this",
             "is because the ratio of horizontal to vertical dots is not the standard 0.7."});
  pausePrompt(screen);
}

// Draws into the canvas of page 5, which stays in force.
void showTermsOfACircle(Screen& screen) {
  // The text of the page before reaches outside the viewport still in force, so the whole screen
  // has to be cleared.
  screen.clearWhole();
  screen.drawCircle(0, 0, 50);
  // Units are not square on the screen: one is 1.8 columns across but about 0.5 Cga or 0.9 Ega
  // rows up. The end point (41, 41) therefore cannot be checked against the radius of 50 by
  // Pythagoras, which would give 58.
  screen.drawLine(0, 0, 41, 41);
  screen.drawLine(-50, 0, 50, 0);
  screen.describeFigure(
      "A circle in the middle of the screen. A diameter runs straight across "
      "the circle through its centre, from the left side to the right side, and a radius runs from the centre up to "
      "the right, to the circle. The curve itself is the circumference.");

  printPageTop(screen, kGraphicsPageTitle,
               {"The circle below shows the standard terms of a circle. A line from the",
                "center to the circle is a radius; a line from one side to the other through",
                "the center is a diameter. The distance around the circle is called the",
                "circumference; it equals the diameter times pi. Pi = 3.14159..."});
  // The literal is split because a hex escape takes in all the hex digits after it: unsplit, the D
  // would become part of the escape.
  printRows(screen, 15, 2,
            {"Circumference = \xE3"
             "D",
             "(D = diameter = 2R)"});
  printRows(screen, 18, 2,
            {"Area          = \xE3"
             "R*R",
             "(R*R = R times R, or squared)", "(R = radius)"});
  printRows(screen, 22, 3, {"The Greek letter \xE3 is the symbol for pi."});
  pausePrompt(screen);
}

// Draws into the canvas of page 5, which stays in force.
void showEllipses(Screen& screen, AdapterKind adapter) {
  screen.clearWhole();
  const float aspect = adapter == AdapterKind::Ega ? kEllipseAspectEga : kEllipseAspectCga;
  for (float radius : {50.0f, 70.0f, 90.0f}) screen.drawCircle(0, 0, radius, {.aspect = aspect});
  // Both lines belong to the smallest ellipse. B ends 30 units up, which is 27 Ega or about 15 Cga
  // rows, close to 0.3 and 0.18 of the 90 columns that A's 50 units take; a new aspect needs a new
  // end point here.
  screen.drawLine(0, 0, 0, 30);
  screen.drawLine(-50, 0, 0, 0);

  printPageTop(screen, kGraphicsPageTitle,
               {"The circles below are not really circles but ellipses, another figure that",
                "is much used in science and engineering; the paths of the planets around",
                "the sun, for example, are ellipses. The distances A and B are the longest",
                "and the shortest radius of the ellipse."});
  // Labels go by text cells, not world units. At 8 pixels a cell, column 36 starts at pixel 280,
  // between the left end of A near 230 and the centre at 320; column 42 starts at 328, just right
  // of the upright line.
  printLabels(screen, {{13, 36, "A"}, {12, 42, "B"}});
  screen.describeFigure(
      "Three ellipses, one inside the other, around one centre in the middle of the screen, each much wider than "
      "it is tall. In the smallest, a level line marked A runs from the centre to its left end, the longest radius, "
      "and an upright line marked B rises from the centre to its top, the shortest radius.");
  printRows(screen, 16, 2,
            {"Area          = \xE3"
             "A*B"});
  // For A = 5 and B = 3 the formula gives the root of 1 - 0.36, which is 0.8; equal radii give 0.
  printRows(screen, 20, 3,
            {"Ellipses range from the same as a circle to very long and narrow ones. How",
             "round an ellipse is can be measured by a number from 0.0 to 1.0:",
             "Eccentricity of 0.0 = a circle, nearer 1.0 = flatter. Ecc. = \xFB"
             "(1 - (B/A)\xFD)"});
  pausePrompt(screen);
}

}  // namespace plane
