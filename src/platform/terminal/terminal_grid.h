#pragma once

#include <array>
#include <cstdint>

#include "screen/frame.h"

// What one terminal cell shows: a Unicode character and its colours as PC
// palette numbers.
struct TerminalCell {
  char32_t glyph = U' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};

using TerminalGrid = std::array<TerminalCell, kRows * kColumns>;

// The frame as 80x25 terminal cells. Text mode gives the characters in their
// colours. A graphics mode gives, per cell, the character printed there while
// the cell's pixels still show exactly its glyph, and otherwise a braille
// pattern of the cell's pixels in their most common colour on black.
TerminalGrid terminalGridOf(const Frame& frame);
