#include <gtest/gtest.h>

#include <algorithm>

#include "screen/screen.h"
#include "sections/sections.h"
#include "support/headless_run.h"
#include "support/key_name.h"
#include "support/page_finder.h"
#include "support/screen_text.h"

namespace {

struct Placed {
  int page;  // 1-8, the page's wait for a key
  int row;
  int column;
  std::string text;
};

const std::string kNarrow = "***   Geometry in Space   ***";
const std::string kWide = "***   Geometry in Space     ***";

// A fixed text of each page, by which its wait is found.
const std::string kPageTexts[] = {
    kNarrow,
    "First we will consider solids with flat surfaces. These will",
    "Surface Area = 2*(A*B + B*C + A*C)",
    "Volume = 1/3*(A*B)*H",
    "Dodecahedron",
    "Surface Area = 2*\xE3*R*H",
    "Volume = 1/3*\xE3*H*R*R",
    "This ends the review of solid geometry.",
};

// Keys: one for page 1, the adapter key, then one for each figure page.
HeadlessRun runLesson(const std::string& adapterKey) {
  return runHeadless(runSolidGeometryLesson, "a " + adapterKey + " a a a a a a");
}

// Page `number` (1-8) of a run of the lesson.
const Snapshot& pageOf(const HeadlessRun& run, int number) { return pageShowing(run.waits, kPageTexts[number - 1]); }

class SolidLesson : public ::testing::TestWithParam<const char*> {};

TEST_P(SolidLesson, PlacesHeadingsLabelsFormulasAndTheTable) {
  const HeadlessRun run = runLesson(GetParam());
  EXPECT_FALSE(run.keysExhausted);
  const Placed cases[] = {
      {1, 1, 21, kNarrow},
      {2, 1, 21, kNarrow},
      {3, 2, 19, kWide},
      {4, 2, 19, kNarrow},
      {5, 2, 19, kNarrow},
      {6, 2, 19, kWide},
      {7, 2, 19, kWide},
      {8, 2, 19, kWide},
      {2, 3, 4, "First we will consider solids with flat surfaces. These will"},
      {2, 4, 4, "include:"},
      {2, 5, 17, "Rectangular solids"},
      {2, 6, 17, "Pyramids"},
      {2, 7, 17, "Regular Polyhedrons"},
      {2, 13, 2, "( from this point on graphics are needed Press C for CGA or E for EGA)"},
      {2, 25, 26, "Press C or E to continue"},
      {3, 18, 30, "A"},
      {3, 14, 45, "B"},
      {3, 17, 49, "C"},
      {3, 21, 7, "Surface Area = 2*(A*B + B*C + A*C)"},
      {3, 22, 7, "Volume = A*B*C"},
      {3, 23, 7, "All angles are 90 degrees."},
      {4, 18, 30, "A"},
      {4, 14, 30, "H"},
      {4, 17, 49, "B"},
      {4, 21, 7, "Volume = 1/3*(A*B)*H"},
      {5, 11, 8, "Name"},
      {5, 11, 25, "Faces"},
      {5, 11, 48, "Surface Area"},
      {5, 11, 64, "Volume"},
      {5, 13, 8, "Tetrahedron"},
      {5, 13, 25, "4 equil. triangles"},
      {5, 13, 48, "1.732*l*l"},
      {5, 13, 63, "0.118*l*l*l"},
      {5, 14, 8, "Cube"},
      {5, 14, 25, "6 squares"},
      {5, 14, 48, "6.000  ''"},
      {5, 14, 63, "1.000  ''"},
      {5, 15, 8, "Octahedron"},
      {5, 15, 25, "8 equil. triangles"},
      {5, 15, 48, "3.464  ''"},
      {5, 15, 63, "0.471  ''"},
      {5, 16, 8, "Dodecahedron"},
      {5, 16, 24, "12 pentagons"},
      {5, 16, 47, "20.646  ''"},
      {5, 16, 63, "7.663  ''"},
      {5, 17, 8, "Icosahedron"},
      {5, 17, 24, "20 equil. triangles"},
      {5, 17, 48, "8.660  ''"},
      {5, 17, 63, "2.182  ''"},
      {5, 19, 11, "l = the length of a side of one of the composing figures"},
      {6, 18, 30, "R"},
      {6, 14, 43, "H"},
      {6, 21, 7, "Surface Area = 2*\xE3*R*H"},
      {6, 22, 7, "Volume = \xE3*H*R*R"},
      {7, 18, 30, "R"},
      {7, 14, 43, "H"},
      {7, 21, 7, "Surface Area = \xE3*R*\xFB(H*H + R*R)"},
      {7, 22, 7, "Volume = 1/3*\xE3*H*R*R"},
      {8, 18, 30, "R"},
      {8, 21, 51, "Surface Area = 4 * \xE3 * R * R"},
      {8, 22, 51, "Volume = 4/3 * \xE3 * R * R * R"},
      {8, 24, 41, "This ends the review of solid geometry."},
  };
  for (const Placed& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page) + " row " + std::to_string(c.row) + ": " + c.text);
    const Snapshot& page = pageOf(run, c.page);
    EXPECT_EQ(textAt(page, c.row, c.column, c.text.size()), c.text);
    if (c.column > 1) {
      EXPECT_EQ(page.cell(c.row, c.column - 1).code, ' ');
    }
  }
}

TEST_P(SolidLesson, FillsTheProseRowsAndNeverScrolls) {
  const HeadlessRun run = runLesson(GetParam());
  struct Rows {
    int page;
    int column;
    std::vector<int> text;
    std::vector<int> blank;
  };
  const Rows pages[] = {
      {1, 4, {3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18}, {2, 7, 11, 19, 20, 21, 22, 23, 24}},
      {3, 3, {4, 5, 6, 7, 8}, {1, 3}},
      {4, 3, {4, 5, 6, 7, 8}, {1, 3}},
      {5, 3, {4, 5, 6, 7, 8}, {1, 3, 9, 10, 12, 18}},
      {6, 3, {4, 5, 6, 7, 8}, {1, 3}},
      {7, 3, {4, 5, 6, 7, 8}, {1, 3}},
      {8, 3, {4, 5, 6, 7, 8}, {1, 3}},
  };
  for (const Rows& p : pages) {
    const Snapshot& page = pageOf(run, p.page);
    for (int row : p.text) {
      SCOPED_TRACE("page " + std::to_string(p.page) + " row " + std::to_string(row));
      EXPECT_EQ(page.row(row).find_first_not_of(' '), static_cast<std::size_t>(p.column - 1));
    }
    for (int row : p.blank) EXPECT_EQ(trimmed(page.row(row)), "") << "page " << p.page << " row " << row;
    EXPECT_EQ(trimmed(page.row(25)), std::string(25, ' ') + "Press any key to continue");
  }
}

TEST_P(SolidLesson, LeavesTheSphereOnTheScreenInTheGraphicsMode) {
  const HeadlessRun run = runLesson(GetParam());
  const DisplayMode expected = std::string(GetParam()) == "E" ? DisplayMode::Ega : DisplayMode::Cga;
  EXPECT_EQ(run.last.mode, expected);
  EXPECT_EQ(textAt(run.last, 24, 41, 39), "This ends the review of solid geometry.");
}

INSTANTIATE_TEST_SUITE_P(BothAdapters, SolidLesson, ::testing::Values("C", "E"), KeyName());

// The lit pixels of a snapshot within a rectangle, inclusive.
struct Extent {
  int top = 1 << 30, bottom = -1, left = 1 << 30, right = -1;
};
Extent litExtent(const Snapshot& s, int x1, int y1, int x2, int y2) {
  Extent e;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (s.pixel(x, y) != 0) {
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
      }
  return e;
}

struct SphereCase {
  const char* key;
  Viewport viewport;  // page 8
  int cellHeight;
  PixelPoint centre;  // of the sphere
  int radiusRows;     // the radius of 70 across the window's 230 units of height
  int slackRows;      // 2.5 units
};

TEST(SolidLessonFigures, TheSphereOutlineIsRoundAndInsideItsViewport) {
  const SphereCase cases[] = {{"C", {40, 3, 600, 194}, 8, {180, 128}, 58, 2},
                              {"E", {40, 5, 600, 340}, 14, {180, 223}, 102, 4}};
  for (const SphereCase& c : cases) {
    SCOPED_TRACE(c.key);
    const HeadlessRun run = runLesson(c.key);
    const Snapshot& sphere = pageOf(run, 8);
    // The column of the centre holds only the outline's top and bottom and
    // the equator below the prose (rows 1-8) and above the prompt (row 25):
    // the highest and lowest lit pixels there.
    const Viewport& v = c.viewport;
    const int figureTop = 8 * c.cellHeight;
    const int figureBottom = 24 * c.cellHeight - 1;
    const Extent column = litExtent(sphere, c.centre.x, figureTop, c.centre.x, figureBottom);
    EXPECT_NEAR(c.centre.y - column.top, c.radiusRows, c.slackRows);
    EXPECT_NEAR(column.bottom - c.centre.y, c.radiusRows, c.slackRows);
    EXPECT_GT(column.bottom, v.y1);
    EXPECT_LT(column.bottom, v.y2);
    // Nothing is drawn left of the viewport, where the figure would be cut.
    EXPECT_EQ(litExtent(sphere, 0, figureTop, v.x1 - 1, figureBottom).right, -1);
  }
}

TEST(SolidLessonFigures, TheFlatFacesAreFlatterOnTheTwoColourAdapter) {
  struct Case {
    const char* key;
    int faceCentreRow;  // of the bottom face, world y -50
    int depth;          // the radius (140 px) times the aspect, 0.1 or 0.2
    int cellHeight;
  };
  // On the cylinder page, in the pixel column 166 (world x -55, just left of
  // the axis), the lowest lit pixel of the figure is the bottom of the bottom
  // face.
  const Case cases[] = {{"C", 129, 14, 8}, {"E", 226, 28, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const HeadlessRun run = runLesson(c.key);
    const Snapshot& cylinder = pageOf(run, 6);
    // Above the formulas of row 21.
    const int lowest = litExtent(cylinder, 166, c.faceCentreRow, 166, 20 * c.cellHeight - 1).bottom;
    EXPECT_NEAR(lowest - c.faceCentreRow, c.depth, 1.0);
  }
}

}  // namespace
