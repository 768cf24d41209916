#pragma once

#include <cstdint>

struct Font;

// The picture a backend shows: a view into the Screen's cells and pixels,
// valid until the Screen changes again.
enum class DisplayMode { Text, Cga, Ega };

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

// One character cell. In a graphics mode only `code` counts: the character last
// printed there (the picture itself is in the pixels).
struct Cell {
  std::uint8_t code = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct TextCursor {
  int row = 1;     // 1-25
  int column = 1;  // 1-80: the line-full state is shown in column 80
  bool visible = false;  // only while a line is being typed
  bool insert = false;   // insert mode has its own cursor shape
};

struct Frame {
  DisplayMode mode = DisplayMode::Text;
  const Cell* cells = nullptr;  // kRows * kColumns, row-major
  TextCursor cursor;
  // The graphics modes: palette indices, width * height, row-major. The
  // two-colour mode holds only 0 and 15.
  const std::uint8_t* pixels = nullptr;
  int width = 720;   // native pixels of the mode: 720x400 text, 640x200, 640x350
  int height = 400;
  const Font* font = nullptr;  // the glyphs of the mode's character cells

  const Cell& cell(int row, int column) const { return cells[(row - 1) * kColumns + (column - 1)]; }
};

// A frame of `mode` with that mode's native size and font; the cells and
// pixels are the caller's to point at.
Frame frameOfMode(DisplayMode mode);
