/*
 * Runs a lesson section from the screen state the menu would hand over and checks the pages
 * recorded at its waits. A run gives a snapshot for each wait; forEachPage walks these once their
 * number is right, and expectPage compares one with its layout. The checks return no verdict: they
 * report into the test that is running.
 */
#include "sections/page_layout.h"

#include <gtest/gtest.h>

#include "screen/screen.h"
#include "support/screen_text.h"

namespace {

constexpr std::string_view kPromptText = "Press any key to continue";
constexpr int kPromptColumn = 26;

void asTheMenuLeavesIt(Screen& screen) {
  screen.setColors(14, 1);
  screen.clearActive();
  screen.moveCursor(24, 48);
}

}  // namespace

namespace page_checks {

HeadlessRun runSection(void (*section)(Screen&), const std::string& script, KeyDelivery delivery) {
  return runHeadless(
      [section](Screen& screen) {
        asTheMenuLeavesIt(screen);
        section(screen);
      },
      script, delivery);
}

void forEachPage(const HeadlessRun& run, std::size_t pages,
                 const std::function<void(std::size_t page, const Snapshot& shown)>& check) {
  // An ASSERT leaves only this function, so on a wrong count `check` is not called and the calling
  // test goes on.
  ASSERT_FALSE(run.keysExhausted);
  ASSERT_EQ(run.waits.size(), pages);
  for (std::size_t page = 0; page < pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    check(page, run.waits[page]);
  }
}

void expectLeavesItsLastPage(void (*section)(Screen&), const std::string& script) {
  const HeadlessRun run = runSection(section, script);
  ASSERT_FALSE(run.keysExhausted);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(run.last.row(row), run.waits.back().row(row)) << row;
}

void expectPage(const Snapshot& page, const PageLayout& layout) {
  // Gathers each row that a layout entry accounts for; the rows left over must be blank.
  std::set<int> named;
  for (const PageLayout::Text& text : layout.texts) {
    SCOPED_TRACE("row " + std::to_string(text.row));
    EXPECT_EQ(trimmedRow(page, text.row), fromColumn(text.column, text.text));
    named.insert(text.row);
  }

  for (const PageLayout::Paragraph& paragraph : layout.paragraphs) {
    for (int row = paragraph.firstRow; row <= paragraph.lastRow; ++row) {
      SCOPED_TRACE("paragraph row " + std::to_string(row));
      const std::string line = trimmedRow(page, row);
      const int length = static_cast<int>(line.size());
      // Columns count from 1 and string positions from 0; an empty row gives npos and fails here.
      EXPECT_EQ(line.find_first_not_of(' '), static_cast<std::size_t>(paragraph.column - 1));
      EXPECT_LE(length, layout.longestLine);
      if (layout.fullRows) {
        EXPECT_EQ(length == 80, layout.fullRows->contains(row));
      }
      if (row < paragraph.lastRow) {
        const std::string next = trimmedRow(page, row + 1).substr(static_cast<std::size_t>(paragraph.column - 1));
        const int nextWord = static_cast<int>(next.find(' ') == std::string::npos ? next.size() : next.find(' '));
        // With rows of at most 80, a row of 75 characters passes before a word of 5, since 75 + 1
        // + 5 = 81, but fails before a word of 4, which would have made 80.
        EXPECT_GT(length + 1 + nextWord, layout.longestLine) << "the next word would have fitted";
      }
      named.insert(row);
    }
  }

  {
    SCOPED_TRACE("prompt row " + std::to_string(layout.promptRow));
    EXPECT_EQ(trimmedRow(page, layout.promptRow), fromColumn(kPromptColumn, std::string(kPromptText)));
    named.insert(layout.promptRow);
    if (layout.promptLineEnd) {
      EXPECT_EQ(page.cursor.row, layout.promptRow + 1);
      EXPECT_EQ(page.cursor.column, 1);
    } else {
      EXPECT_EQ(page.cursor.row, layout.promptRow);
      // The prompt's 25 characters fill columns 26 to 50, and the cursor waits in column 26 + 25 +
      // 1 = 52, after one blank.
      EXPECT_EQ(page.cursor.column, kPromptColumn + static_cast<int>(kPromptText.size()) + 1);
    }
  }

  for (int row = 1; row <= kRows; ++row) {
    if (!named.contains(row)) {
      EXPECT_EQ(trimmedRow(page, row), "") << "row " << row << " should be blank";
    }
  }
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = page.cell(row, column);
      if (cell.foreground != 14 || cell.background != 1) {
        // Stops at the first wrong cell, so that a page in other colours gives one failure and not
        // one for each cell.
        ADD_FAILURE() << "row " << row << ", column " << column << " is not yellow on blue";
        return;
      }
    }
  }
}

}  // namespace page_checks
