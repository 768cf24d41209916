#include "sections/trig/lesson_page.h"

#include <string>

#include "screen/screen.h"

namespace trig {

namespace {

std::string fromColumn(int column, std::string_view text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + std::string(text);
}

void printRow(Screen& screen, std::string_view row, bool lineEnd) {
  if (lineEnd) {
    screen.printLine(row);
  } else {
    screen.printText(row);
  }
}

}  // namespace

void lessonHeader(Screen& screen) {
  screen.printLine();
  screen.printLine(fromColumn(19, "***   Introduction to Trigonometry   ***"));
  screen.printLine();
}

void printLabels(Screen& screen, std::initializer_list<Label> labels) {
  for (const Label& label : labels) {
    screen.moveCursor(label.row, label.column);
    screen.printLine(label.text);
  }
}

void printRows(Screen& screen, int row, int column, std::initializer_list<std::string_view> rows, LastRow last) {
  screen.moveCursor(row, 1);
  for (auto text = rows.begin(); text != rows.end(); ++text)
    printRow(screen, fromColumn(column, *text), text + 1 != rows.end() || last == LastRow::LineEnd);
}

void printRowsOver(Screen& screen, int row, int column, std::initializer_list<std::string_view> rows, LastRow last) {
  screen.moveCursor(row, 1);
  for (auto text = rows.begin(); text != rows.end(); ++text) {
    std::string filled = fromColumn(column, *text);
    filled.resize(kColumns, ' ');
    printRow(screen, filled, text + 1 != rows.end() || last == LastRow::LineEnd);
  }
}

void printBlankRun(Screen& screen, int length) { screen.printLine(std::string(static_cast<std::size_t>(length), ' ')); }

}  // namespace trig
