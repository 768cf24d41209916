/*
 * Checks the two pages of instructions against a table of layouts, and the opening words of the
 * second page against fixed text. It also checks that the last page stays on the screen and that a
 * key typed ahead passes a page.
 */
#include <gtest/gtest.h>

#include "sections/page_layout.h"
#include "sections/sections.h"
#include "support/screen_text.h"

namespace {

using namespace page_checks;

const std::string kHeading = "***  How to Use Axiomatica  ***";

const PageLayout kPages[] = {
    {.texts = {{2, 21, kHeading}, {4, 12, "Why should you want to study geometry?"}},
     .paragraphs = {{6, 9, 2}, {11, 13, 2}, {15, 17, 2}, {19, 20, 2}},
     .promptRow = 22,
     .promptLineEnd = true},
    {.texts = {{2, 21, kHeading}},
     .paragraphs = {{5, 9, 2}, {11, 15, 2}, {17, 20, 2}},
     .promptRow = 22,
     .promptLineEnd = true},
};

TEST(HowToUse, ShowsTwoPagesEachEndedByAnyKey) {
  const HeadlessRun run = runSection(showHowToUse, "Space F1");
  forEachPage(run, std::size(kPages), [](std::size_t page, const Snapshot& shown) { expectPage(shown, kPages[page]); });
}

TEST(HowToUse, SecondPageOpensWithTheSuggestedOrderOfStudy) {
  const HeadlessRun run = runSection(showHowToUse, "x x");
  ASSERT_EQ(run.waits.size(), 2u);
  // A find result of 0 means that the row begins with this text; a match further along would fail.
  EXPECT_EQ(trimmedRow(run.waits[1], 5)
                .find(" For Axiomatica, it is suggested that you first study the material in Main Menu"),
            0u);
}

TEST(HowToUse, LeavesItsLastPageOnTheScreen) { expectLeavesItsLastPage(showHowToUse, "x x"); }

TEST(HowToUse, AKeyTypedAheadSkipsTheFirstPage) {
  const HeadlessRun run = runSection(showHowToUse, "x x", KeyDelivery::TypedAhead);
  // Two keys are enough for two pages, so the section returns by itself. The second page never
  // waits, and its layout can be checked only on the final screen.
  ASSERT_FALSE(run.keysExhausted);
  ASSERT_EQ(run.waits.size(), 1u);
  expectPage(run.waits[0], kPages[0]);
  expectPage(run.last, kPages[1]);
}

}  // namespace
