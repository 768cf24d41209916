#pragma once

#include <span>
#include <string_view>

class Screen;

// The page mechanism of the reading sections. A page is cleared, gets its
// heading on row 2 (row 1 blank), one or two blank rows, its body one row per
// line (an empty line is a blank row, a line of exactly 80 characters still
// takes a single row), then the continue prompt, and waits for one key.

// Where the continue prompt stands.
enum class PageEnd {
  // Right after the body, ending its row.
  PromptWithLineEnd,
  // Right after the body, its row left open: on row 24 a line end would
  // scroll the page.
  PromptWithoutLineEnd,
  // On row 25, whatever stands between.
  PromptOnRow25,
  // On row 25, the body's last line left open on row 24 for the same reason.
  LastLineOnRow24,
};

struct ReadingPage {
  int blankRows;  // between the heading and the body: 1 or 2
  std::span<const std::string_view> body;
  PageEnd end;
};

// Shows the pages one after the other, each ended by any key; the last one
// stays on the screen.
void showReadingPages(Screen& screen, std::string_view heading, std::span<const ReadingPage> pages);
