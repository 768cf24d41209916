/*
 * Scans a snapshot row by row and keeps the lit pixels whose text cell holds a blank.
 */
#include "support/figure_pixels.h"

bool isFigurePixel(const Snapshot& screen, int x, int y) {
  // cell() counts from 1: with cells 8 pixels high, y = 8 falls in row 2.
  const ModeFacts& facts = factsOf(screen.mode);
  return screen.pixel(x, y) != 0 && screen.cell(y / facts.cellHeight + 1, x / facts.cellWidth + 1).code == ' ';
}

std::vector<PixelPoint> figurePixels(const Snapshot& screen) {
  std::vector<PixelPoint> lit;
  if (screen.pixels.empty()) return lit;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (isFigurePixel(screen, x, y)) lit.push_back({x, y});
  return lit;
}
