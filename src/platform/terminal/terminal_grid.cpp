/*
 * Reduces a frame to one character with its colours per terminal cell. Text cells are translated
 * directly from their character codes. In a graphics mode one pass over a cell's pixels gathers
 * its dots, lit halves, colour counts and whether its glyph is intact, and the character is chosen
 * from these. No state is kept between calls.
 */
#include "platform/terminal/terminal_grid.h"

#include "screen/cp437.h"
#include "screen/font.h"

namespace {

constexpr char32_t kBrailleBlank = 0x2800;
constexpr char32_t kUpperHalf = 0x2580;
constexpr char32_t kLowerHalf = 0x2584;
constexpr char32_t kFullBlock = 0x2588;

// Braille dots 1-3 run down the left column, 4-6 down the right, 7 and 8 are
// the bottom row: the bit of the dot in column dx (0-1), row dy (0-3).
int brailleBit(int dx, int dy) { return dy < 3 ? dx * 3 + dy : 6 + dx; }

// Expects at least one half to be lit, since two unlit ones would give the lower block;
// graphicsCell returns a space before that can happen.
char32_t halfBlockOf(bool upper, bool lower) {
  if (upper && lower) return kFullBlock;
  return upper ? kUpperHalf : kLowerHalf;
}

TerminalCell graphicsCell(const Frame& frame, int row, int column, CellPatterns patterns) {
  const ModeFacts& facts = factsOf(frame.mode);
  const int cellWidth = facts.cellWidth;
  const int cellHeight = facts.cellHeight;
  const PixelRect at = pixelsOfCells({row, column, 1, 1}, {cellWidth, cellHeight});
  const std::uint8_t code = frame.cell(row, column).code;
  std::array<int, 16> colorCounts{};
  int dots = 0;
  bool upperLit = false;
  bool lowerLit = false;
  // A font of another height cannot be compared pixel by pixel, so such a cell gets a pattern.
  bool showsGlyph = frame.font().height == cellHeight;
  for (int y = 0; y < cellHeight; ++y) {
    for (int x = 0; x < cellWidth; ++x) {
      const std::uint8_t pixel = frame.pixels[(at.y + y) * frame.width() + at.x + x];
      const bool lit = pixel != 0;
      if (lit) {
        ++colorCounts[pixel & 15];
        // Pixel (5, 6) of an 8x8 cell falls in dot column 1, row 3, which is bit 7.
        dots |= 1 << brailleBit(x * 2 / cellWidth, y * 4 / cellHeight);
        (y * 2 < cellHeight ? upperLit : lowerLit) = true;
      }
      if (showsGlyph && lit != frame.font().lit(code, x, y)) showsGlyph = false;
    }
  }
  if (dots == 0) return TerminalCell{U' ', 7, 0};
  // Colour 0 is the background and does not compete; a tie goes to the lower number.
  int mostCommon = 1;
  for (int color = 2; color < 16; ++color)
    if (colorCounts[static_cast<std::size_t>(color)] > colorCounts[static_cast<std::size_t>(mostCommon)])
      mostCommon = color;
  const char32_t pattern =
      patterns == CellPatterns::Braille ? kBrailleBlank + static_cast<char32_t>(dots) : halfBlockOf(upperLit, lowerLit);
  const char32_t glyph = showsGlyph ? cp437::toUnicode(code) : pattern;
  return TerminalCell{glyph, static_cast<std::uint8_t>(mostCommon), 0};
}

}  // namespace

CellPatterns cellPatternsFor(std::string_view term) {
  return term == "linux" ? CellPatterns::HalfBlocks : CellPatterns::Braille;
}

TerminalGrid terminalGridOf(const Frame& frame, CellPatterns patterns) {
  TerminalGrid grid;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      TerminalCell& out = grid[cellIndex(row, column)];
      // A graphics frame without pixels falls back to its characters.
      if (frame.mode == DisplayMode::Text || frame.pixels == nullptr) {
        const Cell& cell = frame.cell(row, column);
        out = TerminalCell{cp437::toUnicode(cell.code), cell.foreground, cell.background};
      } else {
        out = graphicsCell(frame, row, column, patterns);
      }
    }
  }
  return grid;
}
