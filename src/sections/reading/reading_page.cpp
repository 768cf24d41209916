/*
 * Writes pages from the top down, so each row follows from the line ends printed before it. The
 * key awaited at the end of one page holds back the clearing for the next.
 */
#include "sections/reading/reading_page.h"

#include "screen/row_prompts.h"
#include "screen/screen.h"

namespace {

void showReadingPage(Screen& screen, std::string_view heading, const ReadingPage& page) {
  screen.clearActive();
  screen.printLine();
  screen.printLine(heading);
  for (int row = 0; row < page.blankRows; ++row) screen.printLine();
  // This ending needs a body of at least one line: the last is kept out of the loop for back(),
  // and on an empty span size() - 1 would wrap around.
  const bool lastLineOpen = page.end == PageEnd::LastLineOnRow24;
  for (std::string_view line : lastLineOpen ? page.body.first(page.body.size() - 1) : page.body) {
    screen.printLine(line);
  }
  switch (page.end) {
    case PageEnd::PromptWithLineEnd:
      screen.printLine(kContinuePrompt);
      screen.waitForKey();
      break;
    case PageEnd::PromptWithoutLineEnd:
      screen.printText(kContinuePrompt);
      screen.waitForKey();
      break;
    case PageEnd::LastLineOnRow24:
      screen.printText(page.body.back());
      pausePrompt(screen);
      break;
    case PageEnd::PromptOnRow25: pausePrompt(screen); break;
  }
}

}  // namespace

void showReadingPages(Screen& screen, std::string_view heading, std::span<const ReadingPage> pages) {
  for (const ReadingPage& page : pages) showReadingPage(screen, heading, page);
}
