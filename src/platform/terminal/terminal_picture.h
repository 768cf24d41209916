#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pixel_geometry.h"
#include "screen/frame.h"

// Whether a terminal character cell's size in the terminal's pixels is known.
// No real screen has cells larger than 256x512 pixels: a size beyond that, as
// a terminal's reply may claim, counts as unknown, so that no picture is ever
// sized by it.
constexpr bool knownCell(TerminalPixelSize cell) {
  return cell.width > 0 && cell.height > 0 && cell.width <= 256 && cell.height <= 512;
}

// The largest picture made for a terminal, along either side.
inline constexpr int kLargestPictureSide_px = 8192;

// A picture of PC palette numbers (0-15), row-major.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  friend bool operator==(const IndexedImage&, const IndexedImage&) = default;
};

// How the frame's picture covers the 80x25 terminal cells it stands on: the
// cells' pixels are the image, and the 4:3 part of it that the screen fills is
// centred in it, black around it, so that circles stay round whatever shape
// the cells have. Every frame pixel shows: where the 4:3 shape would be
// narrower or lower than the frame, the screen is given the frame's width or
// height. Where the terminal takes no picture as large as the 80x25 cells,
// the image covers the block of whole cells in their middle that its limit
// allows, and the cells around it stay black.
struct PictureLayout {
  TerminalPixelSize cell;
  CellRect cells{1, 1, kRows, kColumns};  // the cells the image covers
  TerminalPixelSize size;                 // of those cells
  TerminalPixelRect screen;               // the 4:3 screen inside them
  bool empty() const { return size.width == 0; }
  friend bool operator==(const PictureLayout&, const PictureLayout&) = default;
};
// Empty (no picture) where the cells' size is unknown, where the image would be
// larger than any picture made, or where the cells, or the terminal's `largest`
// picture (zero where it did not say), give fewer pixels than the frame's. A graphic drawn from the
// terminal's corner counts into that limit the terminal's pixels left of and
// above the 80x25 cells, `fromCorner`.
PictureLayout pictureLayoutFor(TerminalPixelSize cell, PixelSize frame, TerminalPixelSize largest = {},
                               std::optional<TerminalPixelSize> fromCorner = {});

// The frame's pixels, with the line-input cursor drawn in, enlarged
// nearest-neighbour onto the layout's screen (each pixel of the image shows the
// frame pixel under its centre).
IndexedImage terminalPictureOf(const Frame& frame, const PictureLayout& layout);

// The image's pixels under `cells` (cells of the 80x25 area, within the
// layout's).
IndexedImage cropped(const IndexedImage& image, const PictureLayout& layout, CellRect cells);

// The smallest rectangle of the layout's cells that holds every pixel of the
// image showing one of the frame's `pixels`; empty when none shows.
CellRect cellsShowing(const PictureLayout& layout, PixelRect pixels, PixelSize frame);
