#include "platform/cursor_shape.h"

#include "screen/font.h"

PixelRect cursorShape(const Frame& frame) {
  if (!frame.cursor.visible || frame.font == nullptr) return {};
  const int cellWidth = frame.font->width;
  const int cellHeight = frame.font->height;
  const int left = (frame.cursor.column - 1) * cellWidth;
  const int top = (frame.cursor.row - 1) * cellHeight;
  if (frame.cursor.insert) return {left, top + cellHeight / 2, cellWidth, cellHeight - cellHeight / 2};
  // The PC's underline sits on lines 13-14 of 16, 11-12 of 14 and 6-7 of 8.
  const int bottom = cellHeight * 7 / 8;
  return {left, top + bottom - 1, cellWidth, 2};
}

Rgb cursorInk(const Frame& frame) {
  if (frame.mode != DisplayMode::Text) return kPalette[color::kWhite];
  return kPalette[frame.cell(frame.cursor.row, frame.cursor.column).foreground & 15];
}
