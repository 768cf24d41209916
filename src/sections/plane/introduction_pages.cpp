// Pages 1-3: the plane, the point, and two points waiting to be connected.
// They run in the text mode, yellow on blue.

#include "screen/color.h"
#include "screen/row_prompts.h"
#include "screen/screen.h"
#include "sections/plane/page_text.h"
#include "sections/plane/plane_pages.h"

namespace plane {

void showWhatAPlaneIs(Screen& screen) {
  screen.setColors(color::kYellow, color::kBlue);
  screen.clearActive();
  printTitleBlock(screen, kTextPageTitle);
  printRows(screen, {
      {4, 3, "A plane is a perfectly flat surface, like the top of a table. In geometry"},
      {5, 3, "the table top is thought of as infinitely large: it extends outward in all"},
      {6, 3, "directions without any limit."},
      {8, 3, "The plane of geometry has only 2 dimensions, length and width. It has no"},
      {9, 3, "thickness at all: it is infinitely thin. This plane is the playing field of"},
      {10, 3, "plane geometry. Solid, or 3 dimensional, geometry comes later; for now we"},
      {11, 3, "are in flatland."},
      {13, 3, "With the plane in place we need things to play with on it, and we need to"},
      {14, 3, "know what they mean and how they are used: points, lines, curves and"},
      {15, 3, "figures."},
      {16, 3, "Let's start with a point."},
  });
  pausePrompt(screen);
}

void showAPoint(Screen& screen) {
  screen.clearActive();
  printTitleBlock(screen, kTextPageTitle);
  printRows(screen, {
      {4, 3, "The dot below represents a point. In geometry a point has no dimension at"},
      {5, 3, "all: it is infinitesimally small. A point locates a position in space; it"},
      {6, 3, "is not a real, tangible thing. Here the dot marks a place on the plane of"},
      {7, 3, "your monitor. A real point, having no size, could not be seen, so the dot"},
      {8, 3, "stands in for it."},
      {10, 33, "."},
      {13, 20, "a point to indicate location, call it A"},
      {16, 3, "One point is an interesting idea, but two points or many are more useful."},
      {17, 3, "Below are two points that locate two different positions on the plane."},
      {20, 20, "."}, {20, 36, "."},
      {22, 17, "one point, A"}, {22, 35, "another point, B"},
  });
  pausePrompt(screen);
}

// Ends with the notice that leads to the adapter prompt.
void showConnectingTwoPoints(Screen& screen) {
  screen.clearActive();
  printTitleBlock(screen, kTextPageTitle);
  printRows(screen, {
      {5, 20, "."}, {5, 36, "."},
      {7, 17, "one point, A"}, {7, 35, "another point, B"},
      {9, 3, "Given a huge supply of points, we can connect the two points. The supply"},
      {10, 3, "must be huge because each point is infinitely small, so an infinite number"},
      {11, 3, "of them is needed to lay a path of points from one location to another."},
      {12, 3, "From here on we assume that all the points we need are always at hand."},
      {13, 3, "The smallness of points is stressed here because it is an important idea"},
      {14, 3, "in other branches of mathematics, such as calculus."},
      {16, 3, "There is no limit to the number of ways to connect the two points. A curvy"},
      {17, 3, "line could start from A, go down and then come up to B; or it could curve"},
      {18, 3, "up first and then down; or it could head away from B and then loop back to"},
      {19, 3, "it, and so on. Some of these ways are more interesting and useful than"},
      {20, 3, "others, and mathematics is concerned with finding the ones that are useful"},
      {21, 3, "and interesting."},
      {22, 3, "( from this point on graphics are needed Press C for CGA or E for EGA)"},
  });
}

}  // namespace plane
