#include "sections/reading/reading_page.h"

#include "screen/row_prompts.h"
#include "screen/screen.h"

void startPage(Screen& screen, std::string_view heading, int blankRows) {
  screen.clearActive();
  screen.printLine();
  screen.printLine(heading);
  for (int row = 0; row < blankRows; ++row) screen.printLine();
}

void printLines(Screen& screen, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) screen.printLine(line);
}

void pauseInline(Screen& screen, PromptEnd end) {
  if (end == PromptEnd::LineEnd) {
    screen.printLine(kContinuePrompt);
  } else {
    screen.printText(kContinuePrompt);
  }
  screen.waitForKey();
}
