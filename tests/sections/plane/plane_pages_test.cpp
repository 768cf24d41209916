/*
 * Checks the texts, modes and viewports of the plane lesson, page by page, with either adapter.
 * The parameterised tests replay the whole lesson, look a page up by a text it shows and examine
 * its snapshot or viewport; the last test goes through the main menu twice to see that no adapter
 * choice is carried over. Exact texts are held in one table and merely filled or empty rows in
 * another, so a change to a page can touch both. Step A is the first page in graphics, and several
 * tests split the waits there.
 */
#include <gtest/gtest.h>

#include <string>

#include "sections/plane/plane_lesson_run.h"
#include "shell/program.h"
#include "support/headless_run.h"
#include "support/key_name.h"
#include "support/page_finder.h"
#include "support/screen_text.h"

namespace {

// The text title has two blanks before its last stars and the graphics title three, so one can't
// stand in for the other.
const std::string kTextTitle = "***   Geometry on a Plane  ***";
const std::string kGraphicsTitle = "***   Geometry on a Plane   ***";

using namespace plane_pages;

// `page` refers to a constant of plane_pages, which lives as long as the program, and picks the
// page by a text it shows. Rows and columns count from 1.
struct Placed {
  const std::string& page;
  int row;
  int column;
  std::string text;
};

// The adapter keys: the first gives Cga, the second Ega.
class PlanePages : public ::testing::TestWithParam<const char*> {
 protected:
  // Made a string first, since == on two `const char*` would compare addresses.
  bool ega() const { return std::string(GetParam()) == "E"; }
};

INSTANTIATE_TEST_SUITE_P(BothAdapters, PlanePages, ::testing::Values("c", "E"), KeyName());

TEST_P(PlanePages, PrintTheirTitleOnRowTwoBetweenEmptyRows) {
  const auto waits = runPlaneLesson(GetParam());
  const std::size_t firstFigure = waits.waitShowing(kStepA);
  for (std::size_t wait = 0; wait < waits.size(); ++wait) {
    SCOPED_TRACE("wait " + std::to_string(wait));
    const Snapshot& page = waits[wait].screen;
    // The adapter question is still a text page; the first wait in graphics is step A's.
    const bool textPage = wait < firstFigure;
    // The title starts in column 21 on text pages and in column 19 in graphics. Leading blanks
    // stay in the trimmed row, so its place is checked along with its words.
    EXPECT_EQ(trimmedRow(page, 2), std::string(textPage ? 20 : 18, ' ') + (textPage ? kTextTitle : kGraphicsTitle));
    EXPECT_EQ(trimmedRow(page, 1), "");
    EXPECT_EQ(trimmedRow(page, 3), "");
  }
}

TEST_P(PlanePages, PlaceTheirFixedTextsAtTheirCells) {
  const auto waits = runPlaneLesson(GetParam());
  // Where D or A follows \xE3, the string is split in two, since both letters are hex digits and
  // would be read as part of the escape.
  const Placed cases[] = {
      {kPoint, 16, 3, "Let's start with a point."},
      {kPoint, 25, 26, "Press any key to continue"},
      {kTwoPoints, 10, 33, "."},
      {kTwoPoints, 13, 20, "a point to indicate location, call it A"},
      {kTwoPoints, 20, 20, "."},
      {kTwoPoints, 20, 36, "."},
      {kTwoPoints, 22, 17, "one point, A"},
      {kTwoPoints, 22, 35, "another point, B"},
      {kAdapterQuestion, 5, 20, "."},
      {kAdapterQuestion, 5, 36, "."},
      {kAdapterQuestion, 7, 17, "one point, A"},
      {kAdapterQuestion, 7, 35, "another point, B"},
      {kAdapterQuestion, 22, 3, "( from this point on graphics are needed Press C for CGA or E for EGA)"},
      {kAdapterQuestion, 25, 26, "Press C or E to continue"},
      {kStepA, 4, 3, "The two points on the plane are shown below. Now we will look at"},
      {kStepA, 5, 3, "some ways to connect them. Press a key when ready."},
      {kStepB, 20, 3, "The above way to connect the two points is a curve. In fact, it is part"},
      {kStepB, 21, 3, "of a circle."},
      {kStepC, 20, 3, "The added way to connect the two points is a straight line. It is the"},
      {kStepC, 21, 3, "shortest distance between two points."},
      {kStepD, 20, 3, "In fact we could draw all kinds of curves, straight lines and combinations"},
      {kStepD, 21, 3, "to go from A to B. We will draw one more."},
      {kConcentricCircles, 20, 3, "The above circles may not look perfectly round on your monitor. If so, this"},
      {kConcentricCircles, 21, 3, "is because the ratio of horizontal to vertical dots is not the standard 0.7."},
      {kCircleTerms, 15, 2,
       "Circumference = \xE3"
       "D"},
      {kCircleTerms, 16, 2, "(D = diameter = 2R)"},
      {kCircleTerms, 18, 2,
       "Area          = \xE3"
       "R*R"},
      {kCircleTerms, 19, 2, "(R*R = R times R, or squared)"},
      {kCircleTerms, 20, 2, "(R = radius)"},
      {kCircleTerms, 22, 3, "The Greek letter \xE3 is the symbol for pi."},
      {kEllipses, 13, 36, "A"},
      {kEllipses, 12, 42, "B"},
      {kEllipses, 16, 2,
       "Area          = \xE3"
       "A*B"},
      {kEllipses, 22, 3,
       "Eccentricity of 0.0 = a circle, nearer 1.0 = flatter. Ecc. = \xFB"
       "(1 - (B/A)\xFD)"},
      {kTriangleKinds, 8, 3, "One complete rotation is 360 degrees."},
      {kTriangleKinds, 19, 13, "Equilateral          Isosceles           Scalene"},
      {kTriangleKinds, 21, 11, "All angles and sides   Two sides are       All sides and"},
      {kTriangleKinds, 22, 11, "are equal. Angles =    equal, and two      angles are"},
      {kTriangleKinds, 23, 11, "60 degrees.            angles are equal.   different."},
      {kTriangle, 19, 30, "B"},
      {kTriangle, 12, 41, "A"},
      {kTriangle, 12, 26, "C"},
      {kTriangle, 14, 37, "H"},
      {kTriangle, 17, 16, "X"},
      {kTriangle, 17, 41, "Z"},
      {kTriangle, 11, 36, "Y"},
      {kTriangle, 21, 7, "Area = 1/2 B H = one-half base times height"},
      {kTriangle, 22, 7, "The three sides are A, B, and C   A + B + C = perimeter"},
      {kTriangle, 23, 7, "The three angles are X, Y, Z"},
      {kTriangle, 24, 7, "X + Y + Z = 180 degrees for all triangles."},
      {kRectangle, 21, 7, "Area = W H = width times height  For a square W = H"},
      {kRectangle, 22, 7, "2W + 2H = perimeter = distance around the rectangle"},
      {kRectangle, 23, 7, "All angles are 90 degrees"},
      {kParallelograms, 4, 3, "The figures below are parallelograms. They have four sides and the"},
      {kParallelograms, 5, 3, "opposite sides are parallel. Rectangles and squares are also parallelograms."},
      {kParallelograms, 18, 25, "B"},
      {kParallelograms, 16, 20, "H"},
      {kParallelograms, 21, 7, "Area = B H = base times height"},
      {kParallelograms, 23, 7, "All angles total to 360 degrees"},
      {kTrapezoid, 4, 3, "The figure below is a trapezoid. They have four sides and two"},
      {kTrapezoid, 5, 3, "sides parallel."},
      {kTrapezoid, 13, 31, "A"},
      {kTrapezoid, 18, 31, "B"},
      {kTrapezoid, 16, 20, "H"},
      {kTrapezoid, 21, 7, "Area = 1/2 H (A + B) = one half height times sum of parallel sides"},
      {kTrapezoid, 23, 7, "All angles total to 360 degrees"},
      {kTrapezoid, 25, 26, "Press any key to continue"},
      {kPlotter, 4, 3, "Below we will plot regular polygons. You can input any number from 3 to 1000."},
      {kPlotter, 5, 3, "Then the figure will be plotted and the size of the interior angle given."},
      {kPlotter, 22, 2, "Enter the number of sides, 3 to 1000 (Q to quit)"},
      {kAreaTable, 4, 3, "Below we give formulas for the areas of regular polygons and their names."},
      {kAreaTable, 5, 3, "S = the length of a side."},
      {kAreaTable, 8, 6, "No. of Sides        Name                Area"},
      {kAreaTable, 10, 10, "3             Equil. Triangle       0.433*S*S"},
      {kAreaTable, 11, 10, "4             Square                1.000  ''"},
      {kAreaTable, 12, 10, "5             Pentagon              1.720  ''"},
      {kAreaTable, 13, 10, "6             Hexagon               2.598  ''"},
      {kAreaTable, 14, 10, "7             Heptagon              3.634  ''"},
      {kAreaTable, 15, 10, "8             Octagon               4.828  ''"},
      {kAreaTable, 16, 10, "9             Nonagon               6.182  ''"},
      {kAreaTable, 17, 9, "10             Decagon               7.694  ''"},
      {kAreaTable, 18, 9, "11             Undecagon             9.366  ''"},
      {kAreaTable, 19, 9, "12             Dodecagon            11.196  ''"},
      {kAreaTable, 20, 9, "15             Pentadecagon         17.642  ''"},
      {kAreaTable, 22, 3, "This completes our review of plane geometry. Next we will look at"},
      {kAreaTable, 23, 3, "solid geometry or 3-D figures."},
      {kAreaTable, 25, 26, "Press any key to continue"},
  };
  for (const Placed& c : cases) {
    SCOPED_TRACE("the page of \"" + c.page + "\", row " + std::to_string(c.row) + ": " + c.text);
    // The first wait that shows the text is taken, so a text that picks a page must not appear on
    // a page before it.
    const Snapshot& page = waits.showing(c.page).screen;
    EXPECT_EQ(textAt(page, c.row, c.column, c.text.size()), c.text);
    // A blank to the left shows that the text starts here and is not the end of something longer.
    // Column 1 has no cell to its left.
    if (c.column > 1) {
      EXPECT_EQ(page.cell(c.row, c.column - 1).code, ' ');
    }
  }
}

// Rows of prose start in column 3; the rows between them stay empty.
TEST_P(PlanePages, FillTheirProseRowsAndLeaveTheOthersEmpty) {
  const auto waits = runPlaneLesson(GetParam());
  // The table holds wait numbers, not texts, because step E has no fixed text to be found by and
  // is counted from step D instead.
  const auto at = [&](const std::string& page) { return waits.waitShowing(page); };
  struct Rows {
    std::size_t wait;
    std::vector<int> prose;
    std::vector<int> empty;
  };
  // Rows in neither list are not looked at in the loop below. The first page, for example, leaves
  // out row 16, whose exact text the test of fixed texts compares, and no page lists rows 1 to 3,
  // which the title test covers.
  const Rows cases[] = {
      {at(kPoint), {4, 5, 6, 8, 9, 10, 11, 13, 14, 15}, {7, 12, 17, 18, 19, 20, 21, 22, 23, 24}},
      {at(kTwoPoints), {4, 5, 6, 7, 8, 16, 17}, {9, 11, 12, 14, 15, 18, 19, 21, 23, 24}},
      {at(kAdapterQuestion), {9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21}, {4, 6, 8, 15, 23, 24}},
      {at(kStepA), {}, {6, 20, 21, 22, 23, 24}},
      {at(kStepB), {}, {22, 23, 24}},
      {waits.stepE(), {20, 21, 22, 23}, {24}},
      {at(kConcentricCircles), {4, 5, 6, 7}, {22, 23, 24}},
      {at(kCircleTerms), {4, 5, 6, 7}, {17, 21, 23, 24}},
      {at(kEllipses), {4, 5, 6, 7, 20, 21}, {15, 17, 18, 19, 23, 24}},
      {at(kTriangleKinds), {4, 5, 6, 7}, {20, 24}},
      {at(kTriangle), {4, 5, 6}, {}},
      {at(kRectangle), {4, 5, 6, 7, 8}, {24}},
      {at(kParallelograms), {}, {22, 24}},
      {at(kTrapezoid), {}, {22, 24}},
      {at(kAreaTable), {}, {6, 7, 9, 21, 24}},
  };
  for (const Rows& c : cases) {
    const Snapshot& page = waits[c.wait].screen;
    for (int row : c.prose) {
      SCOPED_TRACE("wait " + std::to_string(c.wait) + " prose row " + std::to_string(row));
      // The wording of the prose is left open: only two blanks and then a character in column 3
      // are required, so a missing row or one indented further fails.
      EXPECT_EQ(textAt(page, row, 1, 2), "  ");
      EXPECT_NE(page.cell(row, 3).code, ' ');
    }
    for (int row : c.empty) EXPECT_EQ(trimmedRow(page, row), "") << "wait " << c.wait << " row " << row;
  }
  // The prompt of this page starts in column 26, and the 25 cells before it must be blank.
  EXPECT_EQ(textAt(waits.showing(kAdapterQuestion).screen, 25, 1, 25), std::string(25, ' '));
}

TEST_P(PlanePages, CaptionOfEachStepCoversTheOneBefore) {
  const auto waits = runPlaneLesson(GetParam());
  // Whole rows are compared, so remains of the earlier caption would show. Step C's text in row 20
  // has 69 characters and step B's had 71: written over it without clearing, it would end in a
  // stray "rt".
  EXPECT_EQ(trimmedRow(waits.showing(kStepC).screen, 20),
            "  The added way to connect the two points is a straight line. It is the");
  EXPECT_EQ(trimmedRow(waits.showing(kStepC).screen, 21), "  shortest distance between two points.");
  EXPECT_EQ(trimmedRow(waits.showing(kStepD).screen, 21), "  to go from A to B. We will draw one more.");
  // These captions take two rows; step E, which follows them, also fills rows 22 and 23.
  for (const std::string& step : {kStepB, kStepC, kStepD})
    for (int row : {22, 23}) EXPECT_EQ(trimmedRow(waits.showing(step).screen, row), "") << step << " row " << row;
}

TEST_P(PlanePages, DrawInTheModeOfTheChosenAdapter) {
  const auto waits = runPlaneLesson(GetParam());
  const std::size_t firstFigure = waits.waitShowing(kStepA);
  for (std::size_t wait = 0; wait < firstFigure; ++wait) EXPECT_EQ(waits[wait].screen.mode, DisplayMode::Text);
  const DisplayMode mode = ega() ? DisplayMode::Ega : DisplayMode::Cga;
  for (std::size_t wait = firstFigure; wait < waits.size(); ++wait) EXPECT_EQ(waits[wait].screen.mode, mode) << wait;
  // Row 4, column 3 is where the first page's prose begins; this one cell stands for the yellow on
  // blue of the text pages.
  EXPECT_EQ(waits.showing(kPoint).screen.cell(4, 3).foreground, 14);
  EXPECT_EQ(waits.showing(kPoint).screen.cell(4, 3).background, 1);
}

TEST_P(PlanePages, SetTheViewportOfEachPage) {
  const auto waits = runPlaneLesson(GetParam());
  // The viewport changes at two pages after step A: where the kinds of triangle are shown and at
  // the plotter. The area table shows no figure but keeps the plotter's viewport to the end.
  const std::size_t figures = waits.waitShowing(kTriangleKinds);
  const std::size_t plotter = waits.waitShowing(kPlotter);
  // The Cga rows are the Ega rows times 200 / 350, rounded, with the columns unchanged: 85 becomes
  // 48.57, so 49, and 265 becomes 151.43, so 151. Moving a viewport on one adapter calls for the
  // same sum on the other.
  const Viewport circleViewport = ega() ? Viewport{140, 85, 500, 265} : Viewport{140, 49, 500, 151};
  const Viewport figureViewport = ega() ? Viewport{40, 5, 600, 300} : Viewport{40, 3, 600, 171};
  const Viewport polygonViewport = ega() ? Viewport{45, 90, 500, 265} : Viewport{45, 51, 500, 151};
  for (std::size_t wait = waits.waitShowing(kStepA); wait < figures; ++wait)
    EXPECT_EQ(waits[wait].viewport, circleViewport) << wait;
  for (std::size_t wait = figures; wait < plotter; ++wait) EXPECT_EQ(waits[wait].viewport, figureViewport) << wait;
  for (std::size_t wait = plotter; wait < waits.size(); ++wait)
    EXPECT_EQ(waits[wait].viewport, polygonViewport) << wait;
}

TEST(PlaneLessonAdapter, IsAskedAnewOnTheNextRunFromTheMenu) {
  // These are the keys runPlaneLesson sends for E with its default way out of the plotter. If the
  // lesson gains a page, both scripts need another key.
  const std::string lesson = "a a E a a a a a  a a a  a a a a a q Enter a";
  // The key 2 opens this lesson from the menu. The second run gets its adapter key and no more, so
  // the script is meant to run out, with step A on the screen.
  const HeadlessRun run = runHeadless(MainMenu, "2 " + lesson + " 2 a a c");
  ASSERT_TRUE(run.keysExhausted);
  // The search starts from the first run's step A; from the beginning it would find the first
  // run's own opening page.
  const std::size_t secondRun = waitShowing(run.waits, kPoint, waitShowing(run.waits, kStepA));
  // The first run ended in Ega, so this shows that the screen went back to text mode in between.
  EXPECT_EQ(run.waits[secondRun].mode, DisplayMode::Text);
  EXPECT_EQ(trimmedRow(run.waits[secondRun], 2), std::string(20, ' ') + kTextTitle);
  EXPECT_EQ(textAt(pageShowing(run.waits, kAdapterQuestion, secondRun), 25, 26, 24), "Press C or E to continue");
  // A choice kept from the first run would show Ega here.
  EXPECT_EQ(pageShowing(run.waits, kStepA, secondRun).mode, DisplayMode::Cga);
}

}  // namespace
