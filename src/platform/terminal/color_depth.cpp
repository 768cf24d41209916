/*
 * Chooses a terminal's colour depth from two environment strings and writes PC colours as SGR
 * parameters for it. True colour sends the palette's exact RGB, the 256-colour form the nearest
 * fixed entry, and the 16-colour form the matching ANSI number, whose shade is left to the
 * terminal.
 */
#include "platform/terminal/color_depth.h"

#include <array>

namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Terminals known to take 24-bit colour even where COLORTERM does not say so.
constexpr std::array<std::string_view, 5> kTrueColorTerms = {"-direct", "kitty", "alacritty", "foot", "wezterm"};

// Left squared, as distances are only compared with each other.
int squaredDistance(Rgb a, Rgb b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

Rgb paletteColor256(int index) {
  if (index >= 232) {
    // The ramp runs from 8 at index 232 to 238 at index 255.
    const auto level = static_cast<std::uint8_t>(8 + 10 * (index - 232));
    return {level, level, level};
  }
  constexpr std::array<std::uint8_t, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};
  const int cube = index - 16;
  // Index 196 is 180 in the cube: 180 / 36 = 5, then 0 and 0, which is pure red (255, 0, 0).
  return {kCubeLevels[static_cast<std::size_t>(cube / 36)], kCubeLevels[static_cast<std::size_t>(cube / 6 % 6)],
          kCubeLevels[static_cast<std::size_t>(cube % 6)]};
}

// The PC numbers its colours blue = 1, green = 2, red = 4; ANSI the other way
// round, red = 1, green = 2, blue = 4. Bit 8 is the bright half in both.
int ansiOf(int index) { return ((index & 1) << 2) | (index & 2) | ((index & 4) >> 2); }

}  // namespace

ColorDepth colorDepthFor(std::string_view term, std::string_view colorTerm) {
  // COLORTERM is asked first, so it can raise a TERM that only claims 256 colours.
  if (colorTerm == "truecolor" || colorTerm == "24bit") return ColorDepth::TrueColor;
  for (std::string_view name : kTrueColorTerms)
    if (contains(term, name)) return ColorDepth::TrueColor;
  if (contains(term, "256color")) return ColorDepth::Palette256;
  return ColorDepth::Sixteen;
}

int nearestOf256(Rgb rgb) {
  int best = 16;
  // The strict comparison keeps the lower index on a tie. For (170, 0, 0) the search ends at 124,
  // which is (175, 0, 0).
  for (int index = 17; index < 256; ++index)
    if (squaredDistance(paletteColor256(index), rgb) < squaredDistance(paletteColor256(best), rgb)) best = index;
  return best;
}

std::string colorParameters(ColorDepth depth, int index, bool background) {
  const Rgb rgb = kPalette[static_cast<std::size_t>(index & 15)];
  const std::string layer = background ? "48" : "38";
  switch (depth) {
    case ColorDepth::TrueColor:
      return layer + ";2;" + std::to_string(rgb.r) + ";" + std::to_string(rgb.g) + ";" + std::to_string(rgb.b);
    case ColorDepth::Palette256: return layer + ";5;" + std::to_string(nearestOf256(rgb));
    case ColorDepth::Sixteen: break;
  }
  // Bright colours have bases of their own. Index 12, bright red, gives 90 + 1 = 91, or 101 as
  // background; index 1, blue, gives 34.
  const int base = (index & 8) ? (background ? 100 : 90) : (background ? 40 : 30);
  return std::to_string(base + ansiOf(index & 7));
}
