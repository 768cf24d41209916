/*
 * Prints lesson texts at given rows and columns, joining neighbouring entries that share a row
 * into one line before printing it.
 */
#include "sections/plane/page_text.h"

#include <string>

#include "screen/screen.h"

namespace plane {

void printTitleBlock(Screen& screen, const PageText& title) {
  screen.printLine();
  screen.printLine(std::string(static_cast<std::size_t>(title.column - 1), ' ') + std::string(title.text));
  screen.printLine();
}

void printRows(Screen& screen, std::initializer_list<PageText> texts) {
  for (auto text = texts.begin(); text != texts.end();) {
    const int row = text->row;
    std::string line;
    for (; text != texts.end() && text->row == row; ++text) {
      // Texts of one row must come in rising column order without overlapping, since resize would
      // cut off what is already there.
      line.resize(static_cast<std::size_t>(text->column - 1), ' ');
      line += text->text;
    }
    screen.moveCursor(row, 1);
    // The last row gets no line end, so a block may reach the bottom without scrolling.
    if (text == texts.end()) {
      screen.printText(line);
    } else {
      screen.printLine(line);
    }
  }
}

void printLabels(Screen& screen, std::initializer_list<PageText> labels) {
  for (const PageText& label : labels) {
    screen.moveCursor(label.row, label.column);
    screen.printLine(label.text);
  }
}

}  // namespace plane
