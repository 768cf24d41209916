#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/display_mode.h"
#include "screen/rectangles.h"

inline constexpr std::size_t kCellCount = kRows * kColumns;

// Where cell (row 1-25, column 1-80) stands in a row-major array of cells.
constexpr std::size_t cellIndex(int row, int column) {
  return static_cast<std::size_t>((row - 1) * kColumns + (column - 1));
}

// One character cell. In a graphics mode only `code` counts: the character last
// printed there (the picture itself is in the pixels).
struct Cell {
  std::uint8_t code = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct TextCursor {
  int row = 1;           // 1-25
  int column = 1;        // 1-80: the line-full state is shown in column 80
  bool visible = false;  // only while a line is being typed
  bool insert = false;   // insert mode has its own cursor shape
  friend bool operator==(const TextCursor&, const TextCursor&) = default;
};

// The picture a backend shows: a view into the Screen's cells and pixels,
// valid until the Screen changes again.
struct Frame {
  DisplayMode mode = DisplayMode::Text;
  const Cell* cells = nullptr;  // kCellCount, row-major
  TextCursor cursor;
  // The graphics modes: palette indices, width * height, row-major. The
  // two-colour mode holds only 0 and 15.
  const std::uint8_t* pixels = nullptr;

  // The mode's native size in pixels and the glyphs of its character cells.
  int width() const { return factsOf(mode).width(); }
  int height() const { return factsOf(mode).height(); }
  const Font& font() const { return factsOf(mode).font(); }
  const Cell& cell(int row, int column) const { return cells[cellIndex(row, column)]; }
};

// How a frame differs from a kept one, as far as anyone can see. A new mode
// (and with it a new size and font) changes everything; otherwise `cells` and
// `pixels` bound what differs. A hidden cursor shows nothing, wherever it
// stands.
struct FrameChange {
  bool layout = false;
  CellRect cells;    // whose characters or colours differ
  PixelRect pixels;  // native pixels of the graphics modes
  bool cursor = false;

  // Whether the picture apart from the cursor differs.
  bool picture() const { return layout || !cells.empty() || !pixels.empty(); }
  bool any() const { return picture() || cursor; }
};

// An owning copy of a frame, for a backend that compares each new frame with
// the one it shows and draws it again later, and for tests and snapshots that
// keep what the screen showed. Made from a frame (or blank in a mode), seen
// as a frame through view(), which stays valid while the copy is unchanged;
// `changeTo` says what another frame changes, and two kept frames are equal
// when they show the same picture with the same cursor. The members may be
// edited in place (tests build pictures so); the sizes are the mode's.
struct KeptFrame {
  DisplayMode mode = DisplayMode::Text;
  std::array<Cell, kCellCount> cells{};
  TextCursor cursor;
  std::vector<std::uint8_t> pixels;  // palette indices; empty in the text mode

  // A blank frame of `mode`: grey blanks on black, black pixels.
  explicit KeptFrame(DisplayMode mode = DisplayMode::Text);
  explicit KeptFrame(const Frame& frame) { keep(frame); }

  // Copies `frame` over this one, reusing the storage.
  void keep(const Frame& frame);
  Frame view() const;
  FrameChange changeTo(const Frame& next) const;

  int width() const { return factsOf(mode).width(); }
  int height() const { return factsOf(mode).height(); }
  const Font& font() const { return factsOf(mode).font(); }
  const Cell& cell(int row, int column) const { return cells[cellIndex(row, column)]; }
  Cell& cell(int row, int column) { return cells[cellIndex(row, column)]; }
  std::uint8_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width() + x]; }
  std::uint8_t& pixel(int x, int y) { return pixels[static_cast<std::size_t>(y) * width() + x]; }
  // Row `row` (1-25) as its 80 CP437 codes; in a graphics mode the characters
  // last printed into the cells.
  std::string row(int row) const;
  // The 25 rows as UTF-8 (code page 437 shown as Unicode), each ended by a line
  // end.
  std::string text() const;

  friend bool operator==(const KeptFrame& a, const KeptFrame& b) { return !a.changeTo(b.view()).any(); }
};

// What a backend shows, and what each frame it is given changes of it: the one
// place where frames are compared. Before the first frame, and after
// `forget()`, a frame changes everything.
class FrameTracker {
 public:
  // Keeps `next` as the frame shown and says how it differs from the last.
  FrameChange show(const Frame& next);
  // The frame shown: a blank one of the text mode before the first.
  const KeptFrame& shown() const { return kept_; }
  bool holdsFrame() const { return holdsFrame_; }
  // The next frame is drawn whole, as where the output lost what it showed.
  void forget() { holdsFrame_ = false; }

 private:
  KeptFrame kept_;
  bool holdsFrame_ = false;
};
