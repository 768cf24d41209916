/*
 * Checks the six glossary pages against a table of terms and the number of rows each takes. The
 * table gives no row for an entry: the first test walks down the page, derives the rows from the
 * entry lengths, and builds from them the layout it hands to the shared page check. The other
 * tests cover the screen left behind and keys typed ahead.
 */
#include <gtest/gtest.h>

#include "sections/page_layout.h"
#include "sections/sections.h"
#include "support/screen_text.h"

namespace {

using namespace page_checks;

const std::string kHeading = "***   Terms Used in Geometry   ***";

struct Entry {
  std::string term;
  int lines;
};

struct GlossaryPage {
  int firstRow;  // of the first entry; one blank row stands between entries
  std::vector<Entry> entries;
  int promptRow;
  bool promptLineEnd;
};

// Entry lengths must add up to the page. On the first page the last entry, Coordinates, takes rows
// 20 and 21, and the prompt follows on row 23. The fourth page starts on row 4, not 5, which
// leaves row 24 blank above its prompt on row 25.
const GlossaryPage kPages[] = {
    {5,
     {{"Acute Angle", 1},
      {"Angle", 1},
      {"Axiom", 1},
      {"Bisect", 1},
      {"Circle", 2},
      {"Circumference", 1},
      {"Compass", 1},
      {"Coordinates", 2}},
     23,
     true},
    {5,
     {{"Cosine", 2},
      {"Curved Line", 1},
      {"Degree", 2},
      {"Diameter", 2},
      {"Equilateral Triangle", 1},
      {"Figure", 1},
      {"Geometry", 2},
      {"Graph", 2}},
     25,
     false},
    {5,
     {{"Hypotenuse", 1},
      {"Isosceles Triangle", 1},
      {"Parallel", 2},
      {"Legs of a Right Triangle", 1},
      {"Length", 1},
      {"Line", 2},
      {"Obtuse Angle", 1},
      {"Perimeter", 1},
      {"Perpendicular", 1}},
     25,
     false},
    {4,
     {{"Plane", 2},
      {"Plane Geometry", 1},
      {"Point", 1},
      {"Protractor", 1},
      {"Pythagorean Theorem", 2},
      {"Q.E.D.", 1},
      {"Radius", 2},
      {"Right Angle", 1},
      {"Right Triangle", 1}},
     25,
     false},
    {5,
     {{"Ruler", 1},
      {"Segment", 1},
      {"Similar Triangles", 2},
      {"Sine", 2},
      {"Solid Geometry", 1},
      {"Solve a Right Triangle", 1},
      {"Square", 1}},
     22,
     false},
    {5,
     {{"Tangent", 2}, {"Theorem", 1}, {"Triangle", 1}, {"Trigonometric Ratios", 1}, {"Variable", 2}, {"Vertex", 1}},
     19,
     true},
};

TEST(Glossary, ShowsItsTermsOnSixPagesWithoutScrolling) {
  const HeadlessRun run = runSection(showGlossary, "a Enter Esc Left F5 Space");
  forEachPage(run, std::size(kPages), [](std::size_t index, const Snapshot& shown) {
    const GlossaryPage& page = kPages[index];
    PageLayout layout{.texts = {{2, 19, kHeading}},
                      .promptRow = page.promptRow,
                      .promptLineEnd = page.promptLineEnd,
                      .longestLine = 79};
    int row = page.firstRow;
    for (const Entry& entry : page.entries) {
      SCOPED_TRACE(entry.term);
      // Searching backwards from position 0 can match at the start of the row alone, so this is a
      // test for a prefix.
      EXPECT_EQ(trimmedRow(shown, row).rfind(" " + entry.term + " - ", 0), 0u);
      layout.paragraphs.push_back({row, row + entry.lines - 1, 2});
      // Steps over the entry and the blank row after it: Circle starts on row 13 with two lines,
      // so Circumference is expected on row 16.
      row += entry.lines + 1;
    }
    expectPage(shown, layout);
  });
}

TEST(Glossary, LeavesItsLastPageOnTheScreen) { expectLeavesItsLastPage(showGlossary, "x x x x x x"); }

TEST(Glossary, KeysTypedAheadSkipOnePageEach) {
  const HeadlessRun run = runSection(showGlossary, "x x", KeyDelivery::TypedAhead);
  ASSERT_TRUE(run.keysExhausted);
  ASSERT_EQ(run.waits.size(), 2u);
  EXPECT_EQ(trimmedRow(run.waits[0], 5).rfind(" Acute Angle - ", 0), 0u);
  // Hypotenuse opens the third page; the second was skipped without a wait.
  EXPECT_EQ(trimmedRow(run.waits[1], 5).rfind(" Hypotenuse - ", 0), 0u);
}

}  // namespace
