#pragma once

#include <cstdint>

// A monochrome bitmap font of all 256 CP437 glyphs. Row y of glyph c is
// rows[c * height + y]; bit (width - 1 - x) is set where pixel x is lit.
struct Font {
  int width;
  int height;
  const std::uint16_t* rows;

  bool lit(std::uint8_t code, int x, int y) const { return (rows[code * height + y] >> (width - 1 - x)) & 1u; }
};

// Rendered at build time from the PC ROM fonts.
const Font& textModeFont();  // 9x16, the 80x25 text mode
const Font& cgaFont();       // 8x8, the 640x200 mode
const Font& egaFont();       // 8x14, the 640x350 mode
