#include "screen/frame.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "screen/cp437.h"

Frame frameOfMode(DisplayMode mode) {
  const ModeFacts& facts = factsOf(mode);
  Frame frame;
  frame.mode = mode;
  frame.width = facts.width();
  frame.height = facts.height();
  frame.font = &facts.font();
  return frame;
}

namespace {

// Rows are compared as bytes: a backend asks at every poll of the keyboard.
static_assert(std::has_unique_object_representations_v<Cell>);

bool sameCells(const Cell* a, const Cell* b, std::size_t count) {
  return std::memcmp(a, b, count * sizeof(Cell)) == 0;
}

CellRect changedCells(const std::array<Cell, kCellCount>& kept, const Cell* next) {
  CellRect changed;
  for (int row = 1; row <= kRows; ++row) {
    const Cell* a = &kept[cellIndex(row, 1)];
    const Cell* b = next + cellIndex(row, 1);
    if (sameCells(a, b, kColumns)) continue;
    int left = 0;
    while (a[left] == b[left]) ++left;
    int right = kColumns - 1;
    while (a[right] == b[right]) --right;
    if (changed.empty()) {
      changed = {row, left + 1, row, right + 1};
    } else {
      changed.bottom = row;
      changed.left = std::min(changed.left, left + 1);
      changed.right = std::max(changed.right, right + 1);
    }
  }
  return changed;
}

PixelRows changedPixelRows(const std::vector<std::uint8_t>& kept, const std::uint8_t* next, int width, int height) {
  const auto rowDiffers = [&](int y) {
    const std::size_t at = static_cast<std::size_t>(y) * width;
    return std::memcmp(kept.data() + at, next + at, static_cast<std::size_t>(width)) != 0;
  };
  PixelRows changed;
  int top = 0;
  while (top < height && !rowDiffers(top)) ++top;
  if (top == height) return changed;
  int bottom = height - 1;
  while (!rowDiffers(bottom)) --bottom;
  return {top, bottom};
}

bool sameCursorShown(const TextCursor& a, const TextCursor& b) {
  if (!a.visible && !b.visible) return true;
  return a == b;
}

}  // namespace

KeptFrame::KeptFrame(DisplayMode mode) {
  const Frame blank = frameOfMode(mode);
  this->mode = mode;
  width = blank.width;
  height = blank.height;
  font = blank.font;
  if (mode != DisplayMode::Text) pixels.assign(static_cast<std::size_t>(width) * height, 0);
}

void KeptFrame::keep(const Frame& frame) {
  mode = frame.mode;
  std::copy(frame.cells, frame.cells + kCellCount, cells.begin());
  cursor = frame.cursor;
  width = frame.width;
  height = frame.height;
  font = frame.font;
  if (frame.mode == DisplayMode::Text || frame.pixels == nullptr) {
    pixels.clear();
  } else {
    pixels.assign(frame.pixels, frame.pixels + static_cast<std::size_t>(frame.width) * frame.height);
  }
}

Frame KeptFrame::view() const {
  Frame frame;
  frame.mode = mode;
  frame.cells = cells.data();
  frame.cursor = cursor;
  frame.pixels = pixels.empty() ? nullptr : pixels.data();
  frame.width = width;
  frame.height = height;
  frame.font = font;
  return frame;
}

FrameChange KeptFrame::changeTo(const Frame& next) const {
  FrameChange change;
  change.cursor = !sameCursorShown(cursor, next.cursor);
  const bool nextHasPixels = next.mode != DisplayMode::Text && next.pixels != nullptr;
  if (next.mode != mode || next.width != width || next.height != height || next.font != font ||
      nextHasPixels != !pixels.empty()) {
    change.layout = true;
    change.cells = {1, 1, kRows, kColumns};
    if (nextHasPixels) change.pixels = {0, next.height - 1};
    return change;
  }
  change.cells = changedCells(cells, next.cells);
  if (nextHasPixels) change.pixels = changedPixelRows(pixels, next.pixels, width, height);
  return change;
}

std::string KeptFrame::row(int r) const {
  std::string text(kColumns, ' ');
  for (int column = 1; column <= kColumns; ++column) text[column - 1] = static_cast<char>(cell(r, column).code);
  return text;
}

std::string KeptFrame::text() const {
  std::string text;
  for (int r = 1; r <= kRows; ++r) {
    text += cp437::toUtf8(row(r));
    text += '\n';
  }
  return text;
}
