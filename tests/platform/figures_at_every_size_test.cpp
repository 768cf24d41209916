#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/picture_painter.h"
#include "platform/terminal/terminal_grid.h"
#include "shell/program.h"
#include "support/figure_pixels.h"
#include "support/headless_run.h"
#include "support/lit_share.h"

// Every figure page of each lesson, in both adapters, as a terminal of each
// size shows it: where its cells give the mode's pixels, as a picture; where
// they give fewer, in braille with the labels as characters. Either way every
// lit pixel of the page must have its place lit.
namespace {

struct TerminalKind {
  const char* name;
  TerminalSize size;
  TerminalPixelSize cell;
  bool picture;
};
const TerminalKind kTerminals[] = {
    {"xterm's 6x13 font at 80x26", {80, 26}, {6, 13}, false},
    {"xterm's 6x13 font at 80x25", {80, 25}, {6, 13}, false},
    {"Konsole's 8x18 cells", {80, 26}, {8, 18}, true},
    {"foot's 7x16 cells", {80, 26}, {7, 16}, false},
    {"9x20 cells", {80, 26}, {9, 20}, true},
    {"13x27 cells", {80, 26}, {13, 27}, true},
    {"22x46 cells", {80, 26}, {22, 46}, true},
};

struct Lesson {
  const char* name;  // as the test is named
  const char* keys;  // from the start to its first page, the adapter's key last
};
const Lesson kLessons[] = {
    {"PlaneInSixteenColours", "a a 2 a a E"}, {"PlaneInTwoColours", "a a 2 a a C"},
    {"SolidInSixteenColours", "a a 3 a E"},   {"SolidInTwoColours", "a a 3 a C"},
    {"TrigInSixteenColours", "a a 4 E"},      {"TrigInTwoColours", "a a 4 C"},
};

// The lesson's graphics pages that show a figure, each once.
std::vector<Snapshot> figurePagesOf(const Lesson& lesson) {
  std::string keys = lesson.keys;
  for (int page = 0; page < 40; ++page) keys += " a";
  std::vector<Snapshot> pages;
  for (const Snapshot& wait : runHeadless([](Screen& screen) { runProgram(screen); }, keys).waits)
    if (wait.mode != DisplayMode::Text && !figurePixels(wait).empty() && (pages.empty() || !(pages.back() == wait)))
      pages.push_back(wait);
  return pages;
}

// Braille's dots 1-3 run down the left column, 4-6 down the right, 7 and 8
// are the bottom row.
bool brailleDotLit(char32_t glyph, int dotColumn, int dotRow) {
  const int bit = dotRow < 3 ? dotColumn * 3 + dotRow : 6 + dotColumn;
  return ((glyph - 0x2800) >> bit & 1) != 0;
}

bool isBraille(char32_t glyph) { return glyph >= 0x2800 && glyph <= 0x28FF; }

LitShare shareShownBy(const Snapshot& page, const TerminalKind& terminal, const PictureLayout& picture) {
  const Frame frame = page.view();
  const Placement placement = placementIn(terminal.size);
  ShownPage shown{
      placement.left * terminal.cell.width, placement.top * terminal.cell.height, terminal.cell, picture, {}};
  const IndexedImage image = picture.empty() ? IndexedImage{} : terminalPictureOf(frame, picture);
  const TerminalGrid grid = terminalGridOf(frame);
  shown.lit = [&](int x, int y) {
    if (!picture.empty()) {
      const int left = shown.left_px + (picture.cells.column - 1) * terminal.cell.width;
      const int top = shown.top_px + (picture.cells.row - 1) * terminal.cell.height;
      return x >= left && y >= top && x < left + image.width && y < top + image.height && image.at(x - left, y - top);
    }
    const int column = (x - shown.left_px) / terminal.cell.width;
    const int row = (y - shown.top_px) / terminal.cell.height;
    const char32_t glyph = grid[cellIndex(row + 1, column + 1)].glyph;
    if (!isBraille(glyph)) return glyph != U' ';
    return brailleDotLit(glyph, (x - shown.left_px) % terminal.cell.width * 2 / terminal.cell.width,
                         (y - shown.top_px) % terminal.cell.height * 4 / terminal.cell.height);
  };
  return litShareOf(page, shown);
}

class FiguresAtEverySize : public ::testing::TestWithParam<Lesson> {};

TEST_P(FiguresAtEverySize, EveryLitPixelOfEveryFigureHasItsPlaceLit) {
  const std::vector<Snapshot> pages = figurePagesOf(GetParam());
  ASSERT_GE(pages.size(), 3u);
  for (const TerminalKind& terminal : kTerminals) {
    SCOPED_TRACE(terminal.name);
    PicturePainter painter(PictureProtocol::Sixel, ColorDepth::TrueColor);
    painter.setSixelDisplayMode(true);
    for (std::size_t page = 0; page < pages.size(); ++page) {
      const PictureLayout picture = painter.pictureFor(pages[page].view(), terminal.size, terminal.cell);
      ASSERT_EQ(!picture.empty(), terminal.picture) << "figure page " << page + 1;
      const LitShare share = shareShownBy(pages[page], terminal, picture);
      EXPECT_TRUE(share.whole()) << "figure page " << page + 1 << ": " << share.text();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lessons, FiguresAtEverySize, ::testing::ValuesIn(kLessons),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
