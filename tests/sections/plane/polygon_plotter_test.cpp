/*
 * Drives the plane lesson to its polygon plotter with scripted keys and checks the screens
 * recorded at the waits for a key. A test builds a key string, runs the lesson on one adapter,
 * finds a wait by the text it shows and counts on from there, one wait per key typed. The tests
 * cover which side counts are taken, how the plotter is left, and how the page looks after refused
 * entries and after entries that scrolled it.
 */
#include <gtest/gtest.h>

#include <string>

#include "sections/plane/plane_lesson_run.h"
#include "support/key_name.h"
#include "support/screen_text.h"

namespace {

const std::string kPromptRow = " Enter the number of sides, 3 to 1000 (Q to quit)";
const std::string kAngleText = " The interior angles are each equal to ";

// The keys that type `entry` and press Enter.
std::string typed(const std::string& entry) { return entry.empty() ? "Enter" : "\"" + entry + "\" Enter"; }

struct Entry {
  std::string text;
  bool accepted;
  std::string angle;  // as printSingle writes it, without the trailing blank
};

// The angle is 180 - 360 / n, so 12 gives 150, and 3.5 gives 77.14286 because fractions are not
// rounded. Text after a leading number is dropped: 7abc counts as 7. 1000.00001 must be refused
// although single precision would round it to 1000, so the limit has to be tested on a more
// precise value.
const Entry kEntries[] = {
    {"2", false, ""},
    {"3", true, " 60"},
    {"1000", true, " 179.64"},
    {"1001", false, ""},
    {"1000.00001", false, ""},
    {"3.5", true, " 77.14286"},
    {"7abc", true, " 128.5714"},
    {"12", true, " 150"},
    {"quit", false, ""},
    {"", false, ""},
};

class PolygonPlotter : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(BothAdapters, PolygonPlotter, ::testing::Values("c", "E"), KeyName());

TEST_P(PolygonPlotter, AcceptsCountsFromThreeToAThousandAndPrintsTheInteriorAngle) {
  for (const Entry& entry : kEntries) {
    SCOPED_TRACE("entry \"" + entry.text + "\"");
    // An accepted entry pauses under its angle and needs one more key, a, before the plotter can
    // be left.
    const auto waits = runPlaneLesson(GetParam(), typed(entry.text) + (entry.accepted ? " a " : " ") + kLeavePlotter);
    // A wait for each key of the entry, then the one after Enter.
    const std::size_t afterEnter = waits.waitShowing(plane_pages::kPlotter) + entry.text.size() + 1;
    // Keeps both waits[afterEnter] and waits[afterEnter + 1] in range.
    ASSERT_GT(waits.size(), afterEnter + 1);
    const Snapshot& shown = waits[afterEnter].screen;
    if (entry.accepted) {
      EXPECT_EQ(trimmedRow(shown, 23), kAngleText + entry.angle);
      EXPECT_EQ(textAt(shown, 25, 26, 25), "Press any key to continue");
      const Snapshot& again = waits[afterEnter + 1].screen;
      EXPECT_EQ(trimmedRow(again, 22), kPromptRow);
      EXPECT_EQ(trimmedRow(again, 23), "");
      EXPECT_EQ(again.cursor.row, 22);
      // The prompt is 49 characters long and a blank follows it, so typing starts in column 51.
      EXPECT_EQ(again.cursor.column, 51);
    } else {
      // Refused silently: the prompt is shown again on a cleared row, with no
      // message and no pause.
      EXPECT_EQ(trimmedRow(shown, 22), kPromptRow);
      EXPECT_EQ(trimmedRow(shown, 23), "");
      EXPECT_EQ(trimmedRow(shown, 25), "");
      EXPECT_EQ(shown.cursor.row, 22);
      EXPECT_EQ(shown.cursor.column, 51);
    }
  }
}

TEST_P(PolygonPlotter, LeavesWithQOrLowerCaseQForTheAreaTable) {
  for (const char* quit : {"q", "Q", " q "}) {
    SCOPED_TRACE(quit);
    const auto waits = runPlaneLesson(GetParam(), typed(quit) + " a");
    ASSERT_GT(waits.size(), 0u);
    EXPECT_EQ(textAt(waits.back().screen, 8, 6, 12), "No. of Sides");
    EXPECT_EQ(trimmedRow(waits.back().screen, 22).substr(0, 20), "  This completes our");
  }
}

// x, an empty entry, 0 and -5 are refused in turn; 5 is then taken and gives 180 - 360 / 5 = 108.
TEST_P(PolygonPlotter, KeepsAskingAfterAnyNumberOfRefusals) {
  const auto waits =
      runPlaneLesson(GetParam(), "x Enter Enter \"0\" Enter \"-5\" Enter \"5\" Enter a " + kLeavePlotter);
  ASSERT_GT(waits.size(), 0u);
  EXPECT_EQ(textAt(waits.back().screen, 8, 6, 12), "No. of Sides");
  EXPECT_EQ(trimmedRow(waits.showing(kAngleText + " 108").screen, 23), kAngleText + " 108");
}

// A second item answered with "Redo from start", or an entry long enough to
// wrap below the angle row, scrolls the page; it is then drawn afresh.
TEST_P(PolygonPlotter, DrawsThePageAfreshAfterAnEntryThatScrolledIt) {
  // Typing starts in column 51, so 30 characters fit on row 22, 80 on row 23, and the last 10 run
  // on to row 24.
  const std::string longEntry(120, 'x');
  const auto waits = runPlaneLesson(
      GetParam(), "\"5\" Enter a \"7,8\" Enter \"6\" Enter a \"" + longEntry + "\" Enter " + kLeavePlotter);
  const std::size_t pentagon = waits.waitShowing(kAngleText + " 108");
  const std::size_t hexagon = waits.waitShowing(kAngleText + " 120");
  // One key ends the hexagon's pause, then come 120 characters and Enter, so this is hexagon +
  // 122.
  const std::size_t afterLongEntry = hexagon + 1 + longEntry.size() + 1;
  ASSERT_GT(waits.size(), afterLongEntry);
  EXPECT_EQ(trimmedRow(waits[pentagon].screen, 23), kAngleText + " 108");
  for (std::size_t wait : {hexagon, afterLongEntry}) {
    SCOPED_TRACE("wait " + std::to_string(wait));
    const Snapshot& page = waits[wait].screen;
    EXPECT_EQ(textAt(page, 2, 19, 31), "***   Geometry on a Plane   ***");
    EXPECT_EQ(textAt(page, 4, 3, 12), "Below we wil");
    EXPECT_EQ(trimmedRow(page, 24), "");
  }
  EXPECT_EQ(trimmedRow(waits[hexagon].screen, 22), kPromptRow + " 6");
  EXPECT_EQ(trimmedRow(waits[hexagon].screen, 23), kAngleText + " 120");
  EXPECT_EQ(trimmedRow(waits[afterLongEntry].screen, 22), kPromptRow);
  EXPECT_EQ(trimmedRow(waits[afterLongEntry].screen, 23), "");
  // The long entry is refused, so the redrawn page must still carry the hexagon of the last
  // accepted entry.
  EXPECT_EQ(figurePixels(waits[afterLongEntry].screen), figurePixels(waits[hexagon].screen));
}

}  // namespace
