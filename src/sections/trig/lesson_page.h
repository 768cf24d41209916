#pragma once

#include <initializer_list>
#include <string_view>

class Screen;

namespace trig {

// Rows 1-3 of every screen of the lesson: an empty row, the heading, an empty
// row. Expects the cursor at row 1, column 1.
void lessonHeader(Screen& screen);

// A text at its cell: the row, the column of its first character, the text.
struct Label {
  int row;
  int column;
  std::string_view text;
};

// Each label by moving the cursor to its cell, so that the figure around it
// stays.
void printLabels(Screen& screen, std::initializer_list<Label> labels);

enum class LastRow { LineEnd, NoLineEnd };

// Rows one under the other from `row`, each from `column`, following one
// another by their line ends. A block that ends on row 24 ends with
// LastRow::NoLineEnd, so that nothing scrolls.
void printRows(Screen& screen, int row, int column, std::initializer_list<std::string_view> rows,
               LastRow last = LastRow::LineEnd);

// The same, with every row filled out with blanks to the full width, so that
// nothing of the text it replaces stays. Only for rows below the figures: the
// blanks black out what they cover.
void printRowsOver(Screen& screen, int row, int column, std::initializer_list<std::string_view> rows,
                   LastRow last = LastRow::LineEnd);

// A run of blanks printed with a line end.
void printBlankRun(Screen& screen, int length);

}  // namespace trig
