// Pages 1-3: the plane, the point, and two points waiting to be connected.
// They run in the text mode, yellow on blue.

#include "screen/color.h"
#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/lesson_canvas.h"
#include "sections/page_text.h"
#include "sections/plane/plane_pages.h"
#include "sections/plane/titles.h"

namespace plane {

void showWhatAPlaneIs(Screen& screen) {
  // The colours are set only here; the next two pages do not set them again, so this page has to
  // run first.
  screen.setColors(color::kYellow, color::kBlue);
  screen.clearActive();
  printPageTop(
      screen, kTextPageTitle,
      {"A plane is a perfectly flat surface, like the top of a table. In geometry",
       "the table top is thought of as infinitely large: it extends outward in all", "directions without any limit."});
  // The prose above takes rows 4 to 6, so starting at row 8 leaves one blank row between the
  // paragraphs. These four rows end at 11 and the next block starts at 13; a row added to one
  // block means moving those after it.
  printRows(screen, 8, 3,
            {"The plane of geometry has only 2 dimensions, length and width. It has no",
             "thickness at all: it is infinitely thin. This plane is the playing field of",
             "plane geometry. Solid, or 3 dimensional, geometry comes later; for now we", "are in flatland."});
  printRows(screen, 13, 3,
            {"With the plane in place we need things to play with on it, and we need to",
             "know what they mean and how they are used: points, lines, curves and", "figures.",
             "Let's start with a point."});
  pausePrompt(screen);
}

void showAPoint(Screen& screen) {
  screen.clearActive();
  printPageTop(screen, kTextPageTitle,
               {"The dot below represents a point. In geometry a point has no dimension at",
                "all: it is infinitesimally small. A point locates a position in space; it",
                "is not a real, tangible thing. Here the dot marks a place on the plane of",
                "your monitor. A real point, having no size, could not be seen, so the dot", "stands in for it."});
  // A full stop serves as the point, since the page is made of text alone.
  printRows(screen, 10, 33, {"."});
  printRows(screen, 13, 20, {"a point to indicate location, call it A"});
  printRows(screen, 16, 3,
            {"One point is an interesting idea, but two points or many are more useful.",
             "Below are two points that locate two different positions on the plane."});
  // Dots and labels are separate rows lined up by their blanks: the first dot, at column 20,
  // stands above "one point, A", which runs from column 17 to 28. The next page repeats both rows
  // with the same columns and spacing, so a change here belongs there too.
  printRows(screen, 20, 20, {".               ."});
  printRows(screen, 22, 17, {"one point, A      another point, B"});
  pausePrompt(screen);
}

// Ends with the notice that leads to the adapter prompt.
void showConnectingTwoPoints(Screen& screen) {
  screen.clearActive();
  // Only the title block is printed here, because the two dots come before the prose on this page.
  printTitleBlock(screen, kTextPageTitle);
  printRows(screen, 5, 20, {".               ."});
  printRows(screen, 7, 17, {"one point, A      another point, B"});
  printRows(screen, 9, 3,
            {"Given a huge supply of points, we can connect the two points. The supply",
             "must be huge because each point is infinitely small, so an infinite number",
             "of them is needed to lay a path of points from one location to another.",
             "From here on we assume that all the points we need are always at hand.",
             "The smallness of points is stressed here because it is an important idea",
             "in other branches of mathematics, such as calculus."});
  // Seven rows, 16 to 22, with the notice last. Unlike the two pages before, this one does not
  // pause: it returns after the notice's line end, and the wait for a key is left to the adapter
  // prompt.
  printRows(screen, 16, 3,
            {"There is no limit to the number of ways to connect the two points. A curvy",
             "line could start from A, go down and then come up to B; or it could curve",
             "up first and then down; or it could head away from B and then loop back to",
             "it, and so on. Some of these ways are more interesting and useful than",
             "others, and mathematics is concerned with finding the ones that are useful", "and interesting.",
             kAdapterNotice});
}

}  // namespace plane
