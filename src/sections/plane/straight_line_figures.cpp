// Pages 8-12: figures made of straight lines only. Each page shows its text,
// the drawing, letter labels on the text grid beside the lines they name, and
// formula rows under the drawing.

#include <initializer_list>
#include <string_view>

#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/page_text.h"
#include "sections/plane/lesson_canvas.h"
#include "sections/plane/plane_pages.h"
#include "sections/plane/titles.h"

namespace plane {

namespace {

// End points in world units of the current window, not pixels or text cells. y grows upward: the
// triangle bases lie at -60, their top corners above them.
struct Segment {
  float x1, y1, x2, y2;
};

// Each entry is a line of its own, so a shape closes only when the entries repeat its corners
// exactly. The lines add to what already stands on the page.
void drawSegments(Screen& screen, std::initializer_list<Segment> segments) {
  for (const Segment& s : segments) screen.drawLine(s.x1, s.y1, s.x2, s.y2);
}

// The whole screen is cleared before the mode is set again, then the figure
// canvas, the title and the prose from row 4, column 3.
void startFigurePage(Screen& screen, AdapterKind adapter, std::initializer_list<std::string_view> prose) {
  screen.clearWhole();
  screen.setGraphicsMode(adapter);
  // A canvas stays in force until another replaces it, so each page picks kFigurePages itself
  // instead of relying on the page before it.
  useCanvas(screen, adapter, kFigurePages);
  // The prose is not checked against the drawing: five lines fill rows 4 to 8, two lines only rows
  // 4 and 5, so added prose comes closer to the figure.
  printPageTop(screen, kGraphicsPageTitle, prose);
}

// Rows 21-24 under the figure, from column 7; row 24 takes no line end, which
// would scroll the page.
void printFormulaRows(Screen& screen, std::initializer_list<std::string_view> rows) {
  // The callers pass exactly four strings, so the last one falls on row 21 + 3 = 24. An empty
  // string stands for a row without text and keeps that count.
  printRows(screen, 21, 7, rows, LastRow::NoLineEnd);
}

}  // namespace

void showKindsOfTriangle(Screen& screen, AdapterKind adapter) {
  startFigurePage(screen, adapter,
                  {"Next come the figures that are made of straight lines only. The first and",
                   "simplest of them is the triangle, a figure with three sides. The three",
                   "sample triangles below show its three basic types. In every triangle the",
                   "sum of the three angles is always 180 degrees.", "One complete rotation is 360 degrees."});
  // With 14 units across as long as 20 up (see the square in showRectangles), the equilateral base
  // measures 40 / 14 = 2.86 and each slanting side the root of (20 / 14)^2 + (50 / 20)^2, or 2.88,
  // so the sides look equal although the numbers differ. The isosceles top stands over the middle
  // of its base, -10 between -30 and 10; the scalene top is at 50, off its middle of 40.
  drawSegments(screen, {
                           {-80, -60, -40, -60},
                           {-40, -60, -60, -10},
                           {-60, -10, -80, -60},  // equilateral
                           {-30, -60, 10, -60},
                           {10, -60, -10, 20},
                           {-10, 20, -30, -60},  // isosceles
                           {20, -60, 60, -60},
                           {60, -60, 50, -40},
                           {50, -40, 20, -60},  // scalene
                       });
  screen.describeFigure(
      "Three triangles side by side, each standing on a level base, the three bases on one line, with the name of "
      "each written under it. On the left, an equilateral triangle: its three sides are equal. In the middle, a tall "
      "isosceles triangle: its two slanting sides are equal. On the right, a low scalene triangle, all its sides "
      "different, its top corner near its right end.");
  printRows(screen, 19, 13, {"Equilateral          Isosceles           Scalene"});
  // Each string is one row of three captions, and the blanks inside it keep the columns: 11 + 20 +
  // 3 = 34 and 34 + 13 + 7 = 54, where the names Isosceles and Scalene start too. Rewording a
  // caption means adjusting the blanks after it. The last row is 23, so a line end there does not
  // scroll.
  printRows(screen, 21, 11,
            {"All angles and sides   Two sides are       All sides and",
             "are equal. Angles =    equal, and two      angles are",
             "60 degrees.            angles are equal.   different."});
  pausePrompt(screen);
}

void showTermsOfATriangle(Screen& screen, AdapterKind adapter) {
  startFigurePage(screen, adapter,
                  {"The diagram below gives the terms used for a triangle and the formula for",
                   "its area. H is the height of the triangle and B is called its base. A",
                   "triangle that has a 90 degree angle is called a right triangle."});
  // The top corner (-10, 20) is written in A, C and H, and the foot of H shares its x, so moving
  // the corner means changing all three lines.
  drawSegments(screen, {
                           {-90, -60, 10, -60},  // B, the base
                           {10, -60, -10, 20},   // A
                           {-10, 20, -90, -60},  // C
                           {-10, 20, -10, -60},  // H, the height
                       });
  // These are text cells, row first and counted downward, with no link to the world units above: a
  // line that is moved leaves its letter behind.
  printLabels(screen, {
                          {19, 30, "B"},
                          {12, 41, "A"},
                          {12, 26, "C"},
                          {14, 37, "H"},
                          {17, 16, "X"},
                          {17, 41, "Z"},
                          {11, 36, "Y"},
                      });
  // Fixed words, unlike those the polygon plotter builds from its numbers, so a change to the
  // lines or letters has to be repeated here.
  screen.describeFigure(
      "A triangle standing on its base B, its top corner well right of the middle of the base. The long side C "
      "slants up from the left end of the base to the top corner, and the short side A comes down steeply from the "
      "top corner to the right end of the base. The height H drops straight down from the top corner to the base. "
      "The angles are marked inside the corners: X at the left end of the base, Z at the right end and Y at the "
      "top.");
  printFormulaRows(
      screen, {"Area = 1/2 B H = one-half base times height", "The three sides are A, B, and C   A + B + C = perimeter",
               "The three angles are X, Y, Z", "X + Y + Z = 180 degrees for all triangles."});
  pausePrompt(screen);
}

void showRectangles(Screen& screen, AdapterKind adapter) {
  startFigurePage(screen, adapter,
                  {"The figures below are all rectangles. A rectangle has four sides and four",
                   "angles, and every one of its angles is 90 degrees. The square is a special",
                   "case of the rectangle in which all four sides are equal as well.",
                   "Rectangles and squares are in turn special cases of the parallelogram, a",
                   "four-sided figure whose opposite sides are parallel; it comes next."});
  // Two opposite corners. Measured against the square, this box is 100 / 14 = 7.1 long and 10 / 20
  // = 0.5 high, hence the thin look. Its top at -50 stays clear of the larger box, which starts at
  // -40.
  screen.drawBox(-90, -60, 10, -50);
  // The window is not scaled alike across and up: 14 by 20 units shows as a
  // square on the 4:3 picture, and 60 by 50 as a plain rectangle.
  screen.drawBox(13, 0, 27, 20);  // the square
  screen.drawBox(-60, -40, 0, 10);
  screen.describeFigure(
      "Three rectangles, drawn as outlines: a long, thin one lying across the bottom, "
      "a larger one above it, wider than it is tall, and higher up to the right, on its own, a small square.");
  printFormulaRows(screen, {"Area = W H = width times height  For a square W = H",
                            "2W + 2H = perimeter = distance around the rectangle", "All angles are 90 degrees", ""});
  pausePrompt(screen);
}

void showParallelograms(Screen& screen, AdapterKind adapter) {
  startFigurePage(screen, adapter,
                  {"The figures below are parallelograms. They have four sides and the",
                   "opposite sides are parallel. Rectangles and squares are also parallelograms."});
  // The upper side is the base moved 30 across and 40 up, (-90, -60) to (-60, -20) and (10, -60)
  // to (40, -20); the same shift at both ends is what keeps opposite sides parallel.
  drawSegments(screen, {
                           {-90, -60, 10, -60},  // B, the base
                           {-60, -20, 40, -20},
                           {-90, -60, -60, -20},
                           {10, -60, 40, -20},
                           {-60, -20, -60, -60},  // H, the height
                       });
  // 40 by 40 units is no square here: it shows as 40 / 14 = 2.86 wide and 40 / 20 = 2 high.
  screen.drawBox(-60, -10, -20, 30);  // a rectangle is a parallelogram too
  printLabels(screen, {{18, 25, "B"}, {16, 20, "H"}});
  screen.describeFigure(
      "A parallelogram leaning to the right: its base B along the bottom and its upper side of the same length "
      "above it, shifted to the right, joined by two slanting sides. An upright line H, the height, drops "
      "from its upper left corner to the base. Above its left part stands a rectangle on its own, which is a "
      "parallelogram too.");
  printFormulaRows(screen, {"Area = B H = base times height", "", "All angles total to 360 degrees", ""});
  pausePrompt(screen);
}

void showTrapezoid(Screen& screen, AdapterKind adapter) {
  startFigurePage(screen, adapter,
                  {"The figure below is a trapezoid. They have four sides and two", "sides parallel."});
  // A is 140 units long and B 70. The left side leans out by 40 and the right one by 30, so only A
  // and B are parallel.
  drawSegments(screen, {
                           {-60, -60, 10, -60},   // B
                           {-100, -20, 40, -20},  // A, from the left edge of the window
                           {-60, -60, -100, -20},
                           {10, -60, 40, -20},
                           {-60, -20, -60, -60},  // H, the height
                       });
  printLabels(screen, {{13, 31, "A"}, {18, 31, "B"}, {16, 20, "H"}});
  screen.describeFigure(
      "A trapezoid, wider at the top than at the bottom: its long upper side A and its shorter lower side B are level "
      "and parallel, and its two other sides slant outward as they rise. An upright line H, the height, rises from "
      "the left end of B to the upper side.");
  printFormulaRows(screen, {"Area = 1/2 H (A + B) = one half height times sum of parallel sides", "",
                            "All angles total to 360 degrees", ""});
  pausePrompt(screen);
}

}  // namespace plane
