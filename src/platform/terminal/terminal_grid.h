#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "screen/frame.h"

// What one terminal cell shows: a Unicode character and its colours as PC
// palette numbers.
struct TerminalCell {
  char32_t glyph = U' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};

using TerminalGrid = std::array<TerminalCell, kCellCount>;

// How a cell of a drawing is summarised: a braille pattern of 2x4 dots, or,
// where the terminal's font has no braille (the Linux console), half blocks.
enum class CellPatterns { Braille, HalfBlocks };
CellPatterns cellPatternsFor(std::string_view term);

// The frame as 80x25 terminal cells. Text mode gives the characters in their
// colours. A graphics mode gives, per cell, the character printed there while
// the cell's pixels still show exactly its glyph, and otherwise a pattern of
// the cell's pixels in their most common colour on black (a dot or a half is
// lit when any of its pixels is).
TerminalGrid terminalGridOf(const Frame& frame, CellPatterns patterns = CellPatterns::Braille);
