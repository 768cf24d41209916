#pragma once

#include <initializer_list>
#include <string_view>

class Screen;

namespace plane {

// A text of a page: its row, the column of its first character, the text.
struct PageText {
  int row;
  int column;
  std::string_view text;
};

// The two titles differ by one blank: the text pages have two blanks before
// the closing stars, the graphics pages three.
inline constexpr PageText kTextPageTitle{2, 21, "***   Geometry on a Plane  ***"};
inline constexpr PageText kGraphicsPageTitle{2, 19, "***   Geometry on a Plane   ***"};

// Rows 1-3: an empty row, the title, an empty row. Expects the cursor home.
void printTitleBlock(Screen& screen, const PageText& title);

// Prints whole rows, top to bottom: each row from column 1, blanks up to each
// of its texts (texts of one row in column order; an empty text leaves just
// the blanks). The last row ends without a line end, so a block that ends on
// row 24 does not scroll.
void printRows(Screen& screen, std::initializer_list<PageText> texts);

// Prints each text at its cell and nothing around it, so the figure under the
// neighbouring cells stays.
void printLabels(Screen& screen, std::initializer_list<PageText> labels);

}  // namespace plane
