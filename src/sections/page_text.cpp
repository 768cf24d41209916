/*
 * Places lesson text by absolute row, building each row as blanks followed by its text and
 * printing it from column 1. printRows and printRowsOver share printBlock and differ only in
 * filling rows to the full width. printLabels instead moves the cursor to each cell.
 */
#include "sections/page_text.h"

#include "screen/screen.h"

namespace {

void printRow(Screen& screen, std::string_view row, bool lineEnd) {
  if (lineEnd) {
    screen.printLine(row);
  } else {
    screen.printText(row);
  }
}

void printBlock(Screen& screen, int row, int column, std::initializer_list<std::string_view> rows, LastRow last,
                bool fullWidth) {
  // The cursor is placed once; the line end of each row leads to the next.
  screen.moveCursor(row, 1);
  for (auto text = rows.begin(); text != rows.end(); ++text) {
    std::string line = indented(column, *text);
    if (fullWidth) line.resize(kColumns, ' ');
    printRow(screen, line, text + 1 != rows.end() || last == LastRow::LineEnd);
  }
}

}  // namespace

std::string indented(int column, std::string_view text) {
  // Columns count from 1, so column 3 gives two blanks; a column below 1 would wrap to a huge
  // count.
  return std::string(static_cast<std::size_t>(column - 1), ' ') + std::string(text);
}

void printTitleBlock(Screen& screen, const PageText& title) {
  screen.moveCursor(1, 1);
  screen.printLine();
  screen.printLine(indented(title.column, title.text));
  screen.printLine();
}

void printPageTop(Screen& screen, const PageText& title, std::initializer_list<std::string_view> prose) {
  printTitleBlock(screen, title);
  printRows(screen, 4, 3, prose);
}

void printRows(Screen& screen, int row, int column, std::initializer_list<std::string_view> rows, LastRow last) {
  printBlock(screen, row, column, rows, last, false);
}

void printRowsOver(Screen& screen, int row, int column, std::initializer_list<std::string_view> rows, LastRow last) {
  printBlock(screen, row, column, rows, last, true);
}

void printLabels(Screen& screen, std::initializer_list<PageText> labels) {
  for (const PageText& label : labels) {
    screen.moveCursor(label.row, label.column);
    screen.printLine(label.text);
  }
}
