#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/headless_run.h"

class Screen;

namespace page_checks {

// What a text page fixes: its exact texts, the rows its paragraphs fill and
// the column they start in, and where its continue prompt stands. Every row
// not named here must be blank.
struct PageLayout {
  struct Text {
    int row;
    int column;
    std::string text;
  };
  struct Paragraph {
    int firstRow;
    int lastRow;
    int column;
  };
  std::vector<Text> texts{};
  std::vector<Paragraph> paragraphs{};
  int promptRow = 25;
  bool promptLineEnd = false;
  int longestLine = 80;
  // When set, exactly these paragraph rows are 80 characters long.
  std::optional<std::set<int>> fullRows{};
};

// Runs a section as the main menu calls it: yellow on blue, with the menu's
// cursor, and `script` to answer its waits one key at a time, or typed ahead
// at its first wait (`waits` then holds only the waits that found the buffer
// empty).
HeadlessRun runSection(void (*section)(Screen&), const std::string& script,
                       KeyDelivery delivery = KeyDelivery::OnePerWait);

// Checks a page, in yellow on blue, against its layout; paragraphs must read
// as text wrapped at their width (no row could have taken the next word).
void expectPage(const Snapshot& page, const PageLayout& layout);

// Checks that the run ended with keys to spare after exactly `pages` waits,
// then calls `check` with each page's index (from 0) and what it showed, in
// the page's trace.
void forEachPage(const HeadlessRun& run, std::size_t pages,
                 const std::function<void(std::size_t page, const Snapshot& shown)>& check);

// Runs the section with `script`, one key a wait, and checks that the screen
// it leaves is its last page as that page waited for its key.
void expectLeavesItsLastPage(void (*section)(Screen&), const std::string& script);

}  // namespace page_checks
