/*
 * Runs MainMenu on scripted keys and checks the snapshots that come back: the layout of the menu,
 * the page behind each choice from 1 to 8, and the exit on 9. An empty script stops the program at
 * its first wait, so the last snapshot is the menu itself. One key carries it on to a second wait,
 * which shows the chosen section's first page.
 */
#include <gtest/gtest.h>

#include "screen/screen.h"
#include "shell/program.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace {

TEST(MainMenu, DrawsEveryRowAtItsColumn) {
  const HeadlessRun run = runHeadless(MainMenu, "");
  const Snapshot& menu = run.last;
  struct Case {
    int row;
    int column;
    std::string text;
  };
  const Case cases[] = {
      {2, 24, "****    Axiomatica   ****"},
      {4, 32, "Main Menu"},
      {6, 25, "1  How to Use Axiomatica"},
      {8, 25, "2  Geometry on a Plane - 2 Dimensions"},
      {10, 25, "3  Geometry in Space - 3 Dimensions"},
      {12, 25, "4  Introduction to Trigonometry"},
      {14, 25, "5  Terms Used in Geometry"},
      {16, 25, "6  History of Geometry"},
      {18, 25, "7  Trigonometric Function Calculator"},
      {20, 25, "8  Sample Problems and Answers"},
      {22, 25, "9  Exit Program"},
      {24, 25, "Press # of Your Choice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The whole row is compared, so stray text beside the entry fails too.
    EXPECT_EQ(trimmed(menu.row(c.row)), fromColumn(c.column, c.text));
  }
  // With the twelve even rows of the table, these account for all 25 rows.
  for (int row : {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25}) EXPECT_EQ(trimmed(menu.row(row)), "") << row;
  EXPECT_EQ(menu.cursor.row, 24);
  EXPECT_EQ(menu.cell(1, 1).background, 1);
  EXPECT_EQ(menu.cell(2, 24).foreground, 14);
}

TEST(MainMenu, EachChoiceOpensItsOwnSection) {
  struct Case {
    const char* key;
    int row, column;
    std::string firstPage;
  };
  const Case cases[] = {
      {"1", 2, 21, "***  How to Use Axiomatica  ***"},        {"2", 2, 21, "***   Geometry on a Plane  ***"},
      {"3", 1, 21, "***   Geometry in Space   ***"},          {"4", 2, 19, "***   Introduction to Trigonometry   ***"},
      {"5", 2, 19, "***   Terms Used in Geometry   ***"},     {"6", 2, 19, "***   History of Geometry   ***"},
      {"7", 2, 15, "***  Trigonometric Function Calculator"}, {"8", 1, 15, "***  Sample Problems and Answers  ***"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("choice ") + c.key);
    const HeadlessRun run = runHeadless(MainMenu, c.key);
    // waits[0] is the menu and waits[1] the page after the key, so a missing second wait must end
    // the test here.
    ASSERT_EQ(run.waits.size(), 2u);
    EXPECT_EQ(textAt(run.waits[1], c.row, c.column, c.firstPage.size()), c.firstPage);
    // The blank before the heading shows that it starts in this column and not earlier.
    EXPECT_EQ(textAt(run.waits[1], c.row, c.column - 1, 1), " ");
  }
}

TEST(MainMenu, ChoiceNineClearsTheScreenAndEndsWithStatusZero) {
  // The first four keys are no choices and must be passed over; only 9 ends the run.
  const HeadlessRun run = runHeadless(MainMenu, "x 0 Up F1 9");
  ASSERT_TRUE(run.exitStatus.has_value());
  EXPECT_EQ(*run.exitStatus, 0);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(trimmed(run.last.row(row)), "") << row;
  EXPECT_EQ(run.last.cell(12, 40).background, 1);
}

}  // namespace
