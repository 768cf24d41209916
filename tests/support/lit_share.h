#pragma once

#include <functional>
#include <string>

#include "platform/headless/snapshot.h"
#include "platform/terminal/terminal_picture.h"

// How a terminal shows a graphics page over its 80x25 cells: where the cells
// start in the terminal's pixels and how large each is, the picture laid over
// them (empty where the page is drawn in cells, as braille and characters),
// and which of the terminal's pixels are lit.
struct ShownPage {
  int left_px = 0;
  int top_px = 0;
  TerminalPixelSize cell;
  PictureLayout picture;
  std::function<bool(int x, int y)> lit;
};

// How many of a page's lit pixels have their place in the terminal's pixels
// lit. The place of a pixel is, in a picture, the terminal's pixel under its
// centre; in cells, its braille dot (the cell split two across and four down,
// as braille's dots are), or the whole cell where the page printed a
// character there.
struct LitShare {
  int lit = 0;
  int shown = 0;
  std::string firstMissing;  // where the first pixel not shown is, if any is

  bool whole() const { return shown == lit; }
  std::string text() const;  // "N of M lit pixels shown (P%)", and the first missing
};
LitShare litShareOf(const Snapshot& page, const ShownPage& shown);
