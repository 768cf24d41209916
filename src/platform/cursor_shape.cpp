/*
 * Derives the text cursor's rectangle and colour from the frame alone, keeping nothing between
 * calls.
 */
#include "platform/cursor_shape.h"

#include "screen/font.h"

PixelRect cursorShape(const Frame& frame) {
  if (!frame.cursor.visible) return {};
  const PixelRect cell =
      pixelsOfCells({frame.cursor.row, frame.cursor.column, 1, 1}, {frame.font().width, frame.font().height});
  // The height left after halving goes to the cursor, so the block still reaches the cell's last
  // line when the height is odd.
  if (frame.cursor.insert) return {cell.x, cell.y + cell.height / 2, cell.width, cell.height - cell.height / 2};
  // The PC's underline sits on lines 13-14 of 16, 11-12 of 14 and 6-7 of 8.
  const int bottom = cell.height * 7 / 8;
  return {cell.x, cell.y + bottom - 1, cell.width, 2};
}

Rgb cursorInk(const Frame& frame) {
  if (frame.mode != DisplayMode::Text) return kPalette[color::kWhite];
  return kPalette[frame.cell(frame.cursor.row, frame.cursor.column).foreground & 15];
}
