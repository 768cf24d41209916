/*
 * Keeps an owned copy of the last frame shown and works out what the next one changes. The tracker
 * compares first and copies afterwards, since copying overwrites the frame compared against.
 * Differences come back as one bounding rectangle for cells and one for pixels, with separate
 * flags for the layout and the cursor.
 */
#include "screen/frame.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "screen/cp437.h"

namespace {

// Rows are compared as bytes: a backend asks at every poll of the keyboard.
static_assert(std::has_unique_object_representations_v<Cell>);

bool sameCells(const Cell* a, const Cell* b, std::size_t count) { return std::memcmp(a, b, count * sizeof(Cell)) == 0; }

CellRect changedCells(const std::array<Cell, kCellCount>& kept, const Cell* next) {
  CellRect changed;
  for (int row = 1; row <= kRows; ++row) {
    const Cell* a = &kept[cellIndex(row, 1)];
    const Cell* b = next + cellIndex(row, 1);
    if (sameCells(a, b, kColumns)) continue;
    // Neither scan needs a bound: the rows are known to differ, so each stops at a differing cell.
    int left = 0;
    while (a[left] == b[left]) ++left;
    int right = kColumns - 1;
    while (a[right] == b[right]) --right;
    // Offsets count from 0 and columns from 1: differences from offset 9 to 19 give column 10, 11
    // columns wide.
    changed = unite(changed, CellRect{row, left + 1, 1, right - left + 1});
  }
  return changed;
}

// The same row by row search as for cells, but with coordinates from 0. Both buffers must hold
// width * height bytes.
PixelRect changedPixels(const std::vector<std::uint8_t>& kept, const std::uint8_t* next, int width, int height) {
  PixelRect changed;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* a = kept.data() + static_cast<std::size_t>(y) * width;
    const std::uint8_t* b = next + static_cast<std::size_t>(y) * width;
    if (std::memcmp(a, b, static_cast<std::size_t>(width)) == 0) continue;
    int left = 0;
    while (a[left] == b[left]) ++left;
    int right = width - 1;
    while (a[right] == b[right]) --right;
    changed = unite(changed, PixelRect{left, y, right - left + 1, 1});
  }
  return changed;
}

// A hidden cursor that moves is no change; one that appears, disappears, or moves or changes shape
// while visible is.
bool sameCursorShown(const TextCursor& a, const TextCursor& b) {
  if (!a.visible && !b.visible) return true;
  return a == b;
}

}  // namespace

KeptFrame::KeptFrame(DisplayMode mode) : mode(mode) {
  if (mode != DisplayMode::Text) pixels.assign(static_cast<std::size_t>(width()) * height(), 0);
}

void KeptFrame::keep(const Frame& frame) {
  mode = frame.mode;
  std::copy(frame.cells, frame.cells + kCellCount, cells.begin());
  cursor = frame.cursor;
  // An empty vector stands for a frame without pixels, and view() turns it back into a null
  // pointer.
  if (frame.mode == DisplayMode::Text || frame.pixels == nullptr) {
    pixels.clear();
  } else {
    pixels.assign(frame.pixels, frame.pixels + static_cast<std::size_t>(frame.width()) * frame.height());
  }
}

Frame KeptFrame::view() const {
  Frame frame;
  frame.mode = mode;
  frame.cells = cells.data();
  frame.cursor = cursor;
  frame.pixels = pixels.empty() ? nullptr : pixels.data();
  return frame;
}

FrameChange KeptFrame::changeTo(const Frame& next) const {
  FrameChange change;
  change.cursor = !sameCursorShown(cursor, next.cursor);
  const bool nextHasPixels = next.mode != DisplayMode::Text && next.pixels != nullptr;
  // Returning here also protects the comparison below: past this point both frames have the same
  // mode, hence the same size, and both or neither have pixels.
  if (next.mode != mode || nextHasPixels != !pixels.empty()) {
    change.layout = true;
    change.cells = {1, 1, kRows, kColumns};
    if (nextHasPixels) change.pixels = {0, 0, next.width(), next.height()};
    return change;
  }
  change.cells = changedCells(cells, next.cells);
  if (nextHasPixels) change.pixels = changedPixels(pixels, next.pixels, width(), height());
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

FrameChange FrameTracker::show(const Frame& next) {
  if (!holdsFrame_) {
    kept_.keep(next);
    holdsFrame_ = true;
    FrameChange everything;
    everything.layout = true;
    everything.cells = {1, 1, kRows, kColumns};
    if (next.mode != DisplayMode::Text && next.pixels != nullptr)
      everything.pixels = {0, 0, next.width(), next.height()};
    // Nothing was shown before, so a hidden cursor leaves nothing to draw or erase.
    everything.cursor = next.cursor.visible;
    return everything;
  }
  const FrameChange change = kept_.changeTo(next);
  // Most frames change nothing, or only the cursor: nothing else is copied then.
  if (change.picture()) {
    kept_.keep(next);
  } else {
    // Stored even when the change is not visible, so that the kept position stays current.
    kept_.cursor = next.cursor;
  }
  return change;
}
