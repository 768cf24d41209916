/*
 * Turns a frame into RGB pixels through the palette: graphics modes map pixel for pixel, while the
 * text mode draws each cell's character from the font.
 */
#include "platform/picture.h"

#include "screen/font.h"

Picture renderPicture(const Frame& frame) {
  Picture picture;
  renderPicture(frame, picture);
  return picture;
}

void renderPicture(const Frame& frame, Picture& into) {
  into.width = frame.width();
  into.height = frame.height();
  // A Picture passed in again at the same size keeps its storage, so drawing frame after frame
  // need not allocate.
  into.pixels.resize(static_cast<std::size_t>(frame.width()) * frame.height());
  if (frame.mode != DisplayMode::Text) {
    for (std::size_t i = 0; i < into.pixels.size(); ++i) into.pixels[i] = kPalette[frame.pixels[i] & 15];
    return;
  }
  const Font& font = frame.font();
  // Rows and columns count from 1 up to and including kRows and kColumns.
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = frame.cell(row, column);
      const Rgb ink = kPalette[cell.foreground & 15];
      const Rgb paper = kPalette[cell.background & 15];
      const PixelRect at = pixelsOfCells({row, column, 1, 1}, {font.width, font.height});
      for (int y = 0; y < at.height; ++y) {
        Rgb* line = &into.pixels[static_cast<std::size_t>(at.y + y) * into.width + at.x];
        for (int x = 0; x < at.width; ++x) line[x] = font.lit(cell.code, x, y) ? ink : paper;
      }
    }
  }
}
