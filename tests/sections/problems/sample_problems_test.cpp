/*
 * Runs the sample problems section without a display and compares its three pages with a table of
 * layouts and answers. One key ends one page, so the key strings hold one key per page, except
 * where typed-ahead keys are tested. The layout checks come from shared page helpers; the answers
 * are checked here, against the end of a problem's last row.
 */
#include <gtest/gtest.h>

#include "sections/page_layout.h"
#include "sections/sections.h"
#include "support/screen_text.h"

namespace {

using namespace page_checks;

const std::string kHeading = "***  Sample Problems and Answers  ***";

struct Answer {
  int row;  // the last row of its problem
  std::string text;
};

struct ProblemPage {
  PageLayout layout;
  std::vector<Answer> answers;
};

// A paragraph is first row, last row and column. The opening paragraph of the first page, rows 3
// to 5, is no problem and has no answer, which leaves 4 + 5 + 3 = 12 problems.
const ProblemPage kPages[] = {
    {{.texts = {{1, 15, kHeading}, {7, 7, "** Plane Geometry"}},
      .paragraphs = {{3, 5, 3}, {9, 10, 3}, {12, 13, 3}, {15, 16, 3}, {18, 19, 3}}},
     {{10, "1215 tiles"}, {13, "30 sq. inches"}, {16, "30 sq in., 13 inches"}, {19, "42.43 yards."}}},
    {{.texts = {{1, 15, kHeading}, {13, 9, "***  Solid Geometry"}},
      .paragraphs = {{3, 4, 3}, {6, 7, 3}, {9, 11, 3}, {15, 16, 3}, {18, 19, 3}}},
     {{4, "597.4 sq in"},
      {7, "720"},
      {11, "1047 and 907 mi/hr"},
      {16, "37.7 in, 452.4 sq. in., 904.8 cu. in."},
      {19, "7 ft, 154 sq. ft."}}},
    {{.texts = {{1, 15, kHeading}, {4, 5, "*** Trigonometry"}}, .paragraphs = {{6, 7, 3}, {9, 10, 3}, {12, 13, 3}}},
     {{7, "53.13 deg."}, {10, "19.32 ft."}, {13, "15 ft."}}},
};

TEST(SampleProblems, ShowsTwelveProblemsWithTheirAnswersOnThreePages) {
  const HeadlessRun run = runSection(showSampleProblems, "Enter Ins F2");
  forEachPage(run, std::size(kPages), [](std::size_t page, const Snapshot& shown) {
    expectPage(shown, kPages[page].layout);
    for (const Answer& answer : kPages[page].answers) {
      SCOPED_TRACE(answer.text);
      const std::string line = trimmedRow(shown, answer.row);
      const std::string ending = " - " + answer.text;
      // Without this a short row would make the unsigned subtraction below wrap, and substr would
      // throw.
      ASSERT_GE(line.size(), ending.size());
      EXPECT_EQ(line.substr(line.size() - ending.size()), ending);
    }
  });
}

TEST(SampleProblems, LeavesItsLastPageOnTheScreen) { expectLeavesItsLastPage(showSampleProblems, "x x x"); }

TEST(SampleProblems, KeysTypedAheadSkipOnePageEach) {
  const HeadlessRun run = runSection(showSampleProblems, "x x", KeyDelivery::TypedAhead);
  ASSERT_TRUE(run.keysExhausted);
  // Both keys are there at the first wait: one ends page 1, the other page 2 before it waits, so
  // the second recorded wait is page 3.
  ASSERT_EQ(run.waits.size(), 2u);
  expectPage(run.waits[0], kPages[0].layout);
  expectPage(run.waits[1], kPages[2].layout);
}

}  // namespace
