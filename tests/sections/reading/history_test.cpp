/*
 * Checks the four history pages against a table of layouts: where the heading, paragraphs and
 * prompt stand, and which rows are full. One key ends one page, and the last page must stay on the
 * screen when the section returns.
 */
#include <gtest/gtest.h>

#include "sections/page_layout.h"
#include "sections/sections.h"

namespace {

using namespace page_checks;

const std::string kHeading = "***   History of Geometry   ***";

// Seven rows of the section are exactly 80 characters long.
const PageLayout kPages[] = {
    {.texts = {{2, 19, kHeading}},
     .paragraphs = {{5, 8, 2}, {10, 12, 2}, {14, 17, 2}},
     .promptRow = 20,
     .promptLineEnd = true,
     .fullRows = std::set{15, 16}},
    {.texts = {{2, 19, kHeading}},
     .paragraphs = {{5, 10, 2}, {12, 14, 2}, {16, 21, 2}},
     .promptRow = 24,
     .promptLineEnd = false,
     .fullRows = std::set{14, 19}},
    {.texts = {{2, 19, kHeading}},
     .paragraphs = {{5, 8, 2}, {10, 10, 2}, {12, 15, 2}, {17, 18, 2}},
     .promptRow = 21,
     .promptLineEnd = true,
     .fullRows = std::set{7, 10, 12}},
    {.texts = {{2, 19, kHeading}},
     .paragraphs = {{5, 10, 2}},
     .promptRow = 13,
     .promptLineEnd = true,
     .fullRows = std::set<int>{}},
};

TEST(History, ShowsFourPagesWithoutScrollingEachEndedByAnyKey) {
  const HeadlessRun run = runSection(showHistory, "Enter Esc F10 Down");
  forEachPage(run, std::size(kPages), [](std::size_t page, const Snapshot& shown) { expectPage(shown, kPages[page]); });
}

TEST(History, LeavesItsLastPageOnTheScreen) { expectLeavesItsLastPage(showHistory, "x x x x"); }

TEST(History, ThreeKeysTypedAheadGoFromTheFirstPageToTheLast) {
  const HeadlessRun run = runSection(showHistory, "x x x", KeyDelivery::TypedAhead);
  ASSERT_TRUE(run.keysExhausted);
  // The first key ends page 1 and the other two pass pages 2 and 3 before either waits. Page 4
  // then finds no key left, so the run ends with its keys exhausted and this second wait recorded.
  ASSERT_EQ(run.waits.size(), 2u);
  expectPage(run.waits[0], kPages[0]);
  expectPage(run.waits[1], kPages[3]);
}

}  // namespace
