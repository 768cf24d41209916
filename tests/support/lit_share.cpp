/*
 * Measures how much of a graphics page can be seen on a terminal. litShareOf walks the page's lit
 * pixels and placeLit maps each to terminal pixels, through the picture where there is one and
 * through the text cells otherwise. The counts end up in a LitShare, whose text() words them for a
 * failure message.
 */
#include "support/lit_share.h"

#include <cstdio>

namespace {

// Whether any of the terminal's pixels from (x, y), `width` by `height`, is lit.
bool anyLit(const ShownPage& shown, int x, int y, int width, int height) {
  for (int dy = 0; dy < height; ++dy)
    for (int dx = 0; dx < width; ++dx)
      if (shown.lit(x + dx, y + dy)) return true;
  return false;
}

bool placeLit(const Snapshot& page, const ShownPage& shown, int x, int y) {
  const ModeFacts& facts = factsOf(page.mode);
  const TerminalPixelSize cell = shown.cell;
  if (!shown.picture.empty()) {
    const PictureLayout& picture = shown.picture;
    const int imageLeft = shown.left_px + (picture.cells.column - 1) * cell.width + picture.screen.x;
    const int imageTop = shown.top_px + (picture.cells.row - 1) * cell.height + picture.screen.y;
    // Scales the pixel's centre in whole numbers: x = 1 on a page 320 wide, in a picture 640 wide,
    // gives 3 * 640 / 640 = 3.
    const long across = (2L * x + 1) * picture.screen.width / (2L * page.width());
    const long down = (2L * y + 1) * picture.screen.height / (2L * page.height());
    return shown.lit(imageLeft + static_cast<int>(across), imageTop + static_cast<int>(down));
  }
  const int row = y / facts.cellHeight + 1;
  const int column = x / facts.cellWidth + 1;
  const int cellLeft = shown.left_px + (column - 1) * cell.width;
  const int cellTop = shown.top_px + (row - 1) * cell.height;
  if (page.cell(row, column).code != ' ') return anyLit(shown, cellLeft, cellTop, cell.width, cell.height);
  // Picks one of two dots across: in a cell 8 wide, x % 8 = 5 gives 5 * 2 / 8 = 1, the right one.
  const int dotColumn = x % facts.cellWidth * 2 / facts.cellWidth;
  const int dotRow = y % facts.cellHeight * 4 / facts.cellHeight;
  const int left = dotColumn * cell.width / 2;
  const int top = dotRow * cell.height / 4;
  // The size is the distance between two rounded edges, so the dots leave no gap: a cell 9 wide
  // splits into 4 and 5.
  return anyLit(shown, cellLeft + left, cellTop + top, (dotColumn + 1) * cell.width / 2 - left,
                (dotRow + 1) * cell.height / 4 - top);
}

}  // namespace

std::string LitShare::text() const {
  char share[32];
  // A page with nothing lit counts as fully shown, which also avoids dividing by zero.
  std::snprintf(share, sizeof share, "%.2f", lit > 0 ? 100.0 * shown / lit : 100.0);
  std::string out = std::to_string(shown) + " of " + std::to_string(lit) + " lit pixels shown (" + share + "%)";
  return firstMissing.empty() ? out : out + ", the first missing at " + firstMissing;
}

LitShare litShareOf(const Snapshot& page, const ShownPage& shown) {
  LitShare share;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      if (page.pixel(x, y) == 0) continue;
      ++share.lit;
      if (placeLit(page, shown, x, y))
        ++share.shown;
      else if (share.firstMissing.empty())
        share.firstMissing = std::to_string(x) + "," + std::to_string(y);
    }
  return share;
}
