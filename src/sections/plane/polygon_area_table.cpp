// Page 14: the areas of the regular polygons, and the end of the lesson.

#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/page_text.h"
#include "sections/plane/plane_pages.h"
#include "sections/plane/titles.h"

namespace plane {

// Only text: the canvas of the plotter stays in force. Each area is the
// number shown times S*S; the two apostrophes are a ditto mark.
void showPolygonAreas(Screen& screen) {
  screen.clearWhole();
  printPageTop(
      screen, kGraphicsPageTitle,
      {"Below we give formulas for the areas of regular polygons and their names.", "S = the length of a side."});
  printRows(screen, 8, 6, {"No. of Sides        Name                Area"});
  printRows(screen, 10, 9,
            {" 3             Equil. Triangle       0.433*S*S", " 4             Square                1.000  ''",
             " 5             Pentagon              1.720  ''", " 6             Hexagon               2.598  ''",
             " 7             Heptagon              3.634  ''", " 8             Octagon               4.828  ''",
             " 9             Nonagon               6.182  ''", "10             Decagon               7.694  ''",
             "11             Undecagon             9.366  ''", "12             Dodecagon            11.196  ''",
             "15             Pentadecagon         17.642  ''"});
  printRows(screen, 22, 3,
            {"This completes our review of plane geometry. Next we will look at", "solid geometry or 3-D figures."});
  pausePrompt(screen);
}

}  // namespace plane
