// Page 14: the areas of the regular polygons, and the end of the lesson.

#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/plane/page_text.h"
#include "sections/plane/plane_pages.h"

namespace plane {

// Only text: the canvas of the plotter stays in force. Each area is the
// number shown times S*S; the two apostrophes are a ditto mark.
void showPolygonAreas(Screen& screen) {
  screen.clearWhole();
  printTitleBlock(screen, kGraphicsPageTitle);
  printRows(screen, {
      {4, 3, "Below we give formulas for the areas of regular polygons and their names."},
      {5, 3, "S = the length of a side."},
      {8, 6, "No. of Sides        Name                Area"},
      {10, 10, "3             Equil. Triangle       0.433*S*S"},
      {11, 10, "4             Square                1.000  ''"},
      {12, 10, "5             Pentagon              1.720  ''"},
      {13, 10, "6             Hexagon               2.598  ''"},
      {14, 10, "7             Heptagon              3.634  ''"},
      {15, 10, "8             Octagon               4.828  ''"},
      {16, 10, "9             Nonagon               6.182  ''"},
      {17, 9, "10             Decagon               7.694  ''"},
      {18, 9, "11             Undecagon             9.366  ''"},
      {19, 9, "12             Dodecagon            11.196  ''"},
      {20, 9, "15             Pentadecagon         17.642  ''"},
      {22, 3, "This completes our review of plane geometry. Next we will look at"},
      {23, 3, "solid geometry or 3-D figures."},
  });
  pausePrompt(screen);
}

}  // namespace plane
