#pragma once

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

}  // namespace page_checks
