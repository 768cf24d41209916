/*
 * Spans two rectangles from the lesser corner to the greater far edge; an empty one is passed
 * over, so its corner cannot stretch the result.
 */
#include "screen/rectangles.h"

#include <algorithm>

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

CellRect unite(const CellRect& a, const CellRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int row = std::min(a.row, b.row);
  const int column = std::min(a.column, b.column);
  // Last rows are included, hence the + 1: rows 2-3 and 5-6 give 6 - 2 + 1 = 5 rows.
  return {row, column, std::max(a.lastRow(), b.lastRow()) - row + 1,
          std::max(a.lastColumn(), b.lastColumn()) - column + 1};
}
