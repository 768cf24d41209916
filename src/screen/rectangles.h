#pragma once

// Rectangles of pixels and of character cells, in one convention: a rectangle
// is its top left corner, which it includes, and how many pixels or cells it
// spans across and down; it is empty when it spans none. Pixels count from 0,
// rows and columns of cells from 1. (A viewport the program's lessons give as
// two corners, both included, is converted where it is taken.)

// Pixels are counted in more than one space (the mode's own, a terminal's, a
// window's): each space has its own sizes and rectangles, named by a tag, so
// that a value of one cannot be passed where another's is meant.
template <typename Space>
struct PixelSizeIn {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSizeIn&, const PixelSizeIn&) = default;
};

template <typename Space>
struct PixelRectIn {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  int right() const { return x + width; }    // the first column after it
  int bottom() const { return y + height; }  // the first row after it
  friend bool operator==(const PixelRectIn&, const PixelRectIn&) = default;
};

// The native pixels of a display mode, as the Screen draws them.
struct NativePixels {};
using PixelSize = PixelSizeIn<NativePixels>;
using PixelRect = PixelRectIn<NativePixels>;

struct CellRect {
  int row = 1;
  int column = 1;
  int rows = 0;
  int columns = 0;
  bool empty() const { return rows <= 0 || columns <= 0; }
  int lastRow() const { return row + rows - 1; }
  int lastColumn() const { return column + columns - 1; }
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

// The smallest rectangle holding both; either may be empty.
PixelRect unite(const PixelRect& a, const PixelRect& b);
CellRect unite(const CellRect& a, const CellRect& b);

// The pixels of `cells` where every cell is `cell` pixels, the first cell's
// pixels starting at (0, 0).
template <typename Space>
constexpr PixelRectIn<Space> pixelsOfCells(const CellRect& cells, PixelSizeIn<Space> cell) {
  return {(cells.column - 1) * cell.width, (cells.row - 1) * cell.height, cells.columns * cell.width,
          cells.rows * cell.height};
}
constexpr PixelRect pixelsOfCells(const CellRect& cells, PixelSize cell) {
  return pixelsOfCells<NativePixels>(cells, cell);
}
