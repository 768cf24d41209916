#include "platform/terminal/terminal_picture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/cursor_shape.h"
#include "platform/pixel_geometry.h"

namespace {

// For each target pixel along one axis, the source pixel under its centre; a
// centre on the edge between two goes to the first, as image tools sample.
std::vector<int> nearestSources(int sourceSize, int targetSize) {
  std::vector<int> sources(static_cast<std::size_t>(targetSize));
  for (int t = 0; t < targetSize; ++t)
    sources[static_cast<std::size_t>(t)] =
        static_cast<int>(((2 * static_cast<long>(t) + 1) * sourceSize - 1) / (2 * static_cast<long>(targetSize)));
  return sources;
}

// The frame's palette numbers with the line-input cursor drawn in white, as
// the graphics modes draw their text.
std::vector<std::uint8_t> pixelsWithCursor(const Frame& frame) {
  std::vector<std::uint8_t> pixels(frame.pixels,
                                   frame.pixels + static_cast<std::size_t>(frame.width()) * frame.height());
  const PixelRect cursor = cursorShape(frame);
  for (int y = cursor.y; y < cursor.y + cursor.height; ++y)
    for (int x = cursor.x; x < cursor.x + cursor.width; ++x)
      if (x >= 0 && y >= 0 && x < frame.width() && y < frame.height())
        pixels[static_cast<std::size_t>(y) * frame.width() + x] = 15;
  return pixels;
}

// How many of `count` cells of `size` pixels fit in `largest` pixels, taken
// from the middle of them. Counted from `before` pixels ahead of the first
// cell, the cells before the middle ones count too.
int cellsWithin(int count, int size, int largest, std::optional<int> before) {
  int within = std::clamp((largest - before.value_or(0)) / size, 0, count);
  const auto end = [&] { return *before + ((count - within) / 2 + within) * size; };
  while (before && within > 0 && end() > largest) --within;
  return within;
}

// The first and the last of the image's pixels along one axis that show a
// source pixel from `first` to `last` (the image is never smaller than the
// source, so some do).
std::pair<int, int> shownBetween(int sourceSize, int targetSize, int first, int last) {
  const std::vector<int> sources = nearestSources(sourceSize, targetSize);
  int from = 0;
  while (from < targetSize && sources[static_cast<std::size_t>(from)] < first) ++from;
  int to = targetSize - 1;
  while (to >= 0 && sources[static_cast<std::size_t>(to)] > last) --to;
  return {from, to};
}

}  // namespace

PictureLayout pictureLayoutFor(TerminalPixelSize cell, PixelSize frame, TerminalPixelSize largest,
                               std::optional<TerminalPixelSize> fromCorner) {
  if (!knownCell(cell)) return {};
  int columns = kColumns;
  int rows = kRows;
  if (largest.width > 0 && largest.height > 0) {
    const std::optional<int> left = fromCorner ? std::optional(fromCorner->width) : std::nullopt;
    const std::optional<int> above = fromCorner ? std::optional(fromCorner->height) : std::nullopt;
    columns = cellsWithin(kColumns, cell.width, largest.width, left);
    rows = cellsWithin(kRows, cell.height, largest.height, above);
  }
  // Fewer pixels than the frame's would merge its lines and blur its glyphs
  // past reading (an m of eight pixels squeezed into seven reads as an n):
  // such a page is better told in braille with real characters.
  if (columns * cell.width < frame.width || rows * cell.height < frame.height) return {};
  PictureLayout layout;
  layout.cell = cell;
  layout.size = {columns * cell.width, rows * cell.height};
  if (layout.size.width > kLargestPictureSide_px || layout.size.height > kLargestPictureSide_px) return {};
  const int firstRow = 1 + (kRows - rows) / 2;
  const int firstColumn = 1 + (kColumns - columns) / 2;
  layout.cells = {firstRow, firstColumn, rows, columns};
  // Where the 4:3 shape would be narrower or lower than the frame, the screen
  // takes the frame's own width or height, a little off 4:3, so that no line
  // of pixels is lost.
  const TerminalPixelRect fourByThree = fourByThreeIn(layout.size);
  const int width = std::max(fourByThree.width, frame.width);
  const int height = std::max(fourByThree.height, frame.height);
  layout.screen = {(layout.size.width - width) / 2, (layout.size.height - height) / 2, width, height};
  return layout;
}

IndexedImage terminalPictureOf(const Frame& frame, const PictureLayout& layout) {
  IndexedImage image{layout.size.width, layout.size.height, {}};
  image.pixels.assign(static_cast<std::size_t>(layout.size.width) * layout.size.height, 0);
  const std::vector<std::uint8_t> source = pixelsWithCursor(frame);
  const std::vector<int> columns = nearestSources(frame.width(), layout.screen.width);
  const std::vector<int> rows = nearestSources(frame.height(), layout.screen.height);
  for (int y = 0; y < layout.screen.height; ++y) {
    std::uint8_t* line =
        &image.pixels[static_cast<std::size_t>(layout.screen.y + y) * layout.size.width + layout.screen.x];
    // Enlarged pictures repeat whole rows: copy the one above when it shows the same source row.
    if (y > 0 && rows[static_cast<std::size_t>(y)] == rows[static_cast<std::size_t>(y) - 1]) {
      std::memcpy(line, line - layout.size.width, static_cast<std::size_t>(layout.screen.width));
      continue;
    }
    const std::uint8_t* from = &source[static_cast<std::size_t>(rows[static_cast<std::size_t>(y)]) * frame.width()];
    for (int x = 0; x < layout.screen.width; ++x) line[x] = from[columns[static_cast<std::size_t>(x)]];
  }
  return image;
}

IndexedImage cropped(const IndexedImage& image, const PictureLayout& layout, CellRect cells) {
  const TerminalPixelRect area = pixelsOfCells(
      {cells.row - layout.cells.row + 1, cells.column - layout.cells.column + 1, cells.rows, cells.columns},
      layout.cell);
  IndexedImage part{area.width, area.height, {}};
  part.pixels.resize(static_cast<std::size_t>(part.width) * part.height);
  for (int y = 0; y < part.height; ++y)
    std::memcpy(&part.pixels[static_cast<std::size_t>(y) * part.width],
                &image.pixels[static_cast<std::size_t>(area.y + y) * image.width + area.x],
                static_cast<std::size_t>(part.width));
  return part;
}

CellRect cellsShowing(const PictureLayout& layout, PixelRect pixels, PixelSize frame) {
  if (pixels.empty()) return {};
  const auto [left, right] = shownBetween(frame.width, layout.screen.width, pixels.x, pixels.right() - 1);
  const auto [top, bottom] = shownBetween(frame.height, layout.screen.height, pixels.y, pixels.bottom() - 1);
  const int firstColumn = (layout.screen.x + left) / layout.cell.width;
  const int firstRow = (layout.screen.y + top) / layout.cell.height;
  return {layout.cells.row + firstRow, layout.cells.column + firstColumn,
          (layout.screen.y + bottom) / layout.cell.height - firstRow + 1,
          (layout.screen.x + right) / layout.cell.width - firstColumn + 1};
}
