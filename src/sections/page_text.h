#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class Screen;

// How the lessons place their texts on a page.

// A text of a page: its row, the column of its first character, the text.
struct PageText {
  int row;
  int column;
  std::string_view text;
};

// The text preceded by blanks, so that it starts at `column` of its row.
std::string indented(int column, std::string_view text);

// Rows 1-3: an empty row, the title, an empty row.
void printTitleBlock(Screen& screen, const PageText& title);

enum class LastRow { LineEnd, NoLineEnd };

// The top of a lesson page: the title block, then the prose from row 4,
// column 3, its last row with a line end.
void printPageTop(Screen& screen, const PageText& title, std::initializer_list<std::string_view> prose);

// Rows one under the other from `row`, each printed from column 1 with blanks
// up to `column`, following one another by their line ends. A block that ends
// on row 24 ends with LastRow::NoLineEnd, so that nothing scrolls.
void printRows(Screen& screen, int row, int column, std::initializer_list<std::string_view> rows,
               LastRow last = LastRow::LineEnd);

// The same, with every row filled out with blanks to the full width, so that
// nothing of the text it replaces stays. Only for rows below the figures: the
// blanks black out what they cover.
void printRowsOver(Screen& screen, int row, int column, std::initializer_list<std::string_view> rows,
                   LastRow last = LastRow::LineEnd);

// Each text at its cell and nothing around it, so that the figure under the
// neighbouring cells stays.
void printLabels(Screen& screen, std::initializer_list<PageText> labels);
