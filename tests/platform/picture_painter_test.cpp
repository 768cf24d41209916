/*
 * Paints pages with a PicturePainter, writes its bytes to a simulated terminal and compares the
 * pixels shown there, or searches the bytes themselves. The expected pixels are worked out apart
 * from those bytes, from the layout, the placement and the palette. A painter remembers what it
 * painted last, so the order of calls within a test matters: the first paint sends the whole page,
 * a later one only what differs.
 */
#include "platform/terminal/picture_painter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "screen/color.h"
#include "screen/font.h"
#include "support/pixel_terminal.h"
#include "support/virtual_terminal.h"

namespace {

// A terminal that shows pictures, with the cells it has.
struct PictureTerminal {
  const char* name;
  PictureProtocol protocol;
  TerminalSize size;
  TerminalPixelSize cell;
};
// The page takes 25 rows, so 26 leave one free below a sixel picture; without it the painter needs
// the sixel display mode, which the tests using this terminal never set.
const PictureTerminal kXterm{"xterm, sixel", PictureProtocol::Sixel, {80, 26}, {10, 20}};
const PictureTerminal kKitty{"kitty", PictureProtocol::Kitty, {80, 25}, {8, 19}};

// A sixteen-colour figure page: a frame of diagonals in every colour, a
// heading printed into the picture, and the prompt on row 25.
KeptFrame figurePage(DisplayMode mode = DisplayMode::Ega) {
  KeptFrame page(mode);
  // One pixel per diagonal in each column. Multiplying before dividing keeps the slope: x = 639
  // gives y = 639 * 350 / 640 = 349, the bottom row. The colours 1 + x % 15 run from 1 to 15 and
  // leave out 0, which print uses for unlit pixels.
  for (int x = 0; x < page.width(); ++x) {
    page.pixel(x, x * page.height() / page.width()) =
        static_cast<std::uint8_t>(mode == DisplayMode::Ega ? 1 + x % 15 : 15);
    page.pixel(x, page.height() - 1 - x * page.height() / page.width()) = mode == DisplayMode::Ega ? 14 : 15;
  }
  return page;
}

// Writes the text twice, as character codes in the cells and as glyph pixels in the picture, since
// the painter may show the page either way. Rows and columns count from 1: in a font 8 pixels
// wide, column 30 starts at x = 29 * 8 = 232. Unlit glyph pixels are set to 0, so the text wipes
// the diagonals under it. The text must fit in its row, as nothing wraps.
void print(KeptFrame& page, int row, int column, std::string_view text) {
  const Font& font = page.font();
  for (char c : text) {
    const auto code = static_cast<std::uint8_t>(c);
    page.cell(row, column).code = code;
    for (int y = 0; y < font.height; ++y)
      for (int x = 0; x < font.width; ++x)
        page.pixel((column - 1) * font.width + x, (row - 1) * font.height + y) = font.lit(code, x, y) ? 15 : 0;
    ++column;
  }
}

// Every pixel of the 80x25 cells where they stand shows the frame's picture,
// within the rounding of sixel's percentages.
void expectShowsPicture(const PixelTerminal& terminal, const KeptFrame& page, const PictureTerminal& terminalKind,
                        TerminalPixelSize largest = {}, std::optional<TerminalPixelSize> fromCorner = {}) {
  const Frame frame = page.view();
  const PictureLayout layout =
      pictureLayoutFor(terminalKind.cell, {frame.width(), frame.height()}, largest, fromCorner);
  const IndexedImage image = terminalPictureOf(frame, layout);
  const Placement placement = placementIn(terminalKind.size);
  // Cells count from 1 and pixels from 0: column 1 with a placement.left of 10 and cells 10 pixels
  // wide starts at pixel (10 + 1 - 1) * 10 = 100.
  const int left = (placement.left + layout.cells.column - 1) * terminalKind.cell.width;
  const int top = (placement.top + layout.cells.row - 1) * terminalKind.cell.height;
  for (int y = 0; y < layout.size.height; ++y)
    for (int x = 0; x < layout.size.width; ++x) {
      const Rgb shown = terminal.at(left + x, top + y);
      const Rgb wanted = kPalette[image.at(x, y)];
      // Allows about one step per channel. Sixel gives colours in whole percentages, so 170 of
      // 255, or 66.7%, is sent as 67% and comes back as about 171. ASSERT leaves at the first
      // wrong pixel, which spares a message for each of the others.
      ASSERT_LE(std::abs(shown.r - wanted.r) + std::abs(shown.g - wanted.g) + std::abs(shown.b - wanted.b), 3)
          << "pixel " << x << "," << y;
    }
}

// \x1bP opens a sixel graphic and \x1b_ any kitty command, so even a kitty query or deletion
// counts as sending pictures.
bool sendsPictures(std::string_view bytes) {
  return bytes.find("\x1bP") != std::string_view::npos || bytes.find("\x1b_") != std::string_view::npos;
}

TEST(PicturePainter, ShowsAGraphicsPageAsOnePictureWithTheCursorHidden) {
  for (const PictureTerminal& terminalKind : {kXterm, kKitty}) {
    for (const DisplayMode mode : {DisplayMode::Ega, DisplayMode::Cga}) {
      SCOPED_TRACE(::testing::Message() << terminalKind.name << (mode == DisplayMode::Ega ? ", 640x350" : ", 640x200"));
      KeptFrame page = figurePage(mode);
      print(page, 2, 30, "Terms of a Circle");
      PicturePainter painter(terminalKind.protocol, ColorDepth::TrueColor);
      PixelTerminal terminal(terminalKind.size.columns, terminalKind.size.rows, terminalKind.cell.width,
                             terminalKind.cell.height);
      const std::string bytes = painter.paint(page.view(), terminalKind.size, terminalKind.cell);
      terminal.write(bytes);
      expectShowsPicture(terminal, page, terminalKind);
      // Kitty may split one picture over several commands, so any number of them counts as one; a
      // sixel picture has to be a single graphic.
      EXPECT_EQ(terminal.sixelsDrawn() + (terminal.kittyCommands() > 0), 1);
      EXPECT_NE(bytes.find("\x1b[?25l"), std::string::npos);
      EXPECT_EQ(bytes.find("\x1b[?25h"), std::string::npos);
    }
  }
}

TEST(PicturePainter, AChangeSendsOnlyTheCellsItTouchesAndNoChangeNothing) {
  for (const PictureTerminal& terminalKind : {kXterm, kKitty}) {
    SCOPED_TRACE(terminalKind.name);
    KeptFrame page = figurePage();
    print(page, 24, 1, "Number of sides? ");
    page.cursor = {24, 18, true, false};
    PicturePainter painter(terminalKind.protocol, ColorDepth::TrueColor);
    PixelTerminal terminal(terminalKind.size.columns, terminalKind.size.rows, terminalKind.cell.width,
                           terminalKind.cell.height);
    const std::string full = painter.paint(page.view(), terminalKind.size, terminalKind.cell);
    terminal.write(full);

    // The page is changed in place, so the painter can find the difference only against what it
    // kept itself from the first paint.
    print(page, 24, 18, "7");  // a typed character, and the cursor after it
    page.cursor.column = 19;
    const std::string typed = painter.paint(page.view(), terminalKind.size, terminalKind.cell);
    terminal.write(typed);
    expectShowsPicture(terminal, page, terminalKind);
    EXPECT_LT(typed.size() * 10, full.size());

    EXPECT_EQ(painter.paint(page.view(), terminalKind.size, terminalKind.cell), "");
  }
}

TEST(PicturePainter, TheTextModeIsCellsAndThePictureGoesFirst) {
  for (const PictureTerminal& terminalKind : {kXterm, kKitty}) {
    SCOPED_TRACE(terminalKind.name);
    PicturePainter painter(terminalKind.protocol, ColorDepth::TrueColor);
    PixelTerminal terminal(terminalKind.size.columns, terminalKind.size.rows, terminalKind.cell.width,
                           terminalKind.cell.height);
    terminal.write(painter.paint(figurePage().view(), terminalKind.size, terminalKind.cell));
    KeptFrame menu(DisplayMode::Text);
    menu.cell(3, 10).code = 'M';
    const std::string bytes = painter.paint(menu.view(), terminalKind.size, terminalKind.cell);
    terminal.write(bytes);
    EXPECT_EQ(terminal.at(0, 0), PixelTerminal::kUncovered);
    EXPECT_EQ(terminal.at(400, 300), PixelTerminal::kUncovered);
    VirtualTerminal text(terminalKind.size.columns, terminalKind.size.rows);
    text.write(bytes);
    EXPECT_EQ(text.rowText(3), "         M");
    EXPECT_FALSE(sendsPictures(painter.paint(menu.view(), terminalKind.size, terminalKind.cell)));
  }
}

TEST(PicturePainter, DrawsCellsWhereNoPictureCanStand) {
  struct Case {
    const char* name;
    PictureProtocol protocol;
    TerminalSize size;
    TerminalPixelSize cell;
  };
  // Each case spoils one thing that a picture needs. The last one's cells of 150 pixels would make
  // 80 columns 12000 pixels wide.
  const Case cases[] = {
      {"a terminal without pictures (tmux, screen)", PictureProtocol::None, {80, 26}, {10, 20}},
      {"sixel with no row below the picture, no sixel display mode", PictureProtocol::Sixel, {120, 25}, {10, 20}},
      {"cells of an unknown size", PictureProtocol::Sixel, {80, 26}, {}},
      {"cells of a size no screen has", PictureProtocol::Sixel, {80, 26}, {65535, 65535}},
      {"a picture larger than any made", PictureProtocol::Sixel, {80, 26}, {150, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PicturePainter painter(c.protocol, ColorDepth::TrueColor);
    KeptFrame page = figurePage();
    print(page, 2, 30, "Points");
    const std::string bytes = painter.paint(page.view(), c.size, c.cell);
    EXPECT_FALSE(sendsPictures(bytes));
    // Found in one piece only if the heading is sent as characters with no escape sequence between
    // them, not as braille dots.
    EXPECT_NE(bytes.find("Points"), std::string::npos);
    EXPECT_FALSE(sendsPictures(painter.repaint(c.size, c.cell) + painter.paintTooSmall({40, 10}) + painter.removal()));
  }
}

// The width and height a sixel graphic declares, in its raster attributes.
std::pair<int, int> sixelSize(std::string_view bytes) {
  // The six characters searched for end just before the width, so at + 6 is its first digit:
  // q"1;1;800;500 gives {800, 500}. Bytes without a sixel graphic give {0, 0}.
  const std::size_t at = bytes.find("q\"1;1;");
  if (at == std::string_view::npos) return {0, 0};
  int width = 0, height = 0;
  std::sscanf(std::string(bytes.substr(at + 6, 20)).c_str(), "%d;%d", &width, &height);
  return {width, height};
}

TEST(PicturePainter, FitsThePictureInsideTheLargestTheTerminalTakes) {
  // xterm with a 14-point font takes sixel graphics of at most 1000x1000; at
  // 25 rows its graphic starts at the terminal's corner, and keeps above the
  // last row but for its first six pixel rows.
  struct Case {
    PictureTerminal terminal;
    TerminalPixelSize limit;  // as the graphic must keep within it
    std::optional<TerminalPixelSize> fromCorner;
  };
  // Eighty cells of 13 pixels make 1040, more than the 1000 allowed, so the picture cannot span
  // the full width. At 25 rows the height limit is 24 * 29 + 6 = 702.
  const Case cases[] = {
      {{"xterm, larger text", PictureProtocol::Sixel, {80, 26}, {13, 29}}, {1000, 1000}, std::nullopt},
      {{"xterm, larger text, 25 rows", PictureProtocol::Sixel, {80, 25}, {13, 29}},
       {1000, 24 * 29 + 6},
       TerminalPixelSize{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terminal.name);
    KeptFrame page = figurePage();
    print(page, 2, 30, "Terms of a Circle");
    PicturePainter painter(c.terminal.protocol, ColorDepth::TrueColor, CellPatterns::Braille, {1000, 1000});
    painter.setSixelDisplayMode(true);
    const std::string bytes = painter.paint(page.view(), c.terminal.size, c.terminal.cell);
    const auto [width, height] = sixelSize(bytes);
    EXPECT_LE(width, c.limit.width);
    EXPECT_LE(height, c.limit.height);
    // At least the page's own 640 pixels wide, so none of its columns has to be dropped; this also
    // fails for the {0, 0} of a missing graphic, which the upper limits would let through.
    EXPECT_GE(width, 640);
    PixelTerminal terminal(c.terminal.size.columns, c.terminal.size.rows, c.terminal.cell.width,
                           c.terminal.cell.height);
    terminal.write(bytes);
    EXPECT_EQ(terminal.sixelsDrawn(), 1);
    EXPECT_EQ(terminal.scrolls(), 0);
    expectShowsPicture(terminal, page, c.terminal, c.limit, c.fromCorner);

    // A limit of 600 is below the page's 640 pixels, so no picture fits and the page is drawn in
    // cells.
    PicturePainter smaller(c.terminal.protocol, ColorDepth::TrueColor, CellPatterns::Braille, {600, 600});
    smaller.setSixelDisplayMode(true);
    EXPECT_FALSE(sendsPictures(smaller.paint(page.view(), c.terminal.size, c.terminal.cell)));
  }
}

TEST(PicturePainter, SixelWithNoRowBelowThePictureIsDrawnFromTheCornerWithoutScrolling) {
  for (const TerminalSize size : {TerminalSize{80, 25}, TerminalSize{120, 25}}) {
    SCOPED_TRACE(::testing::Message() << size.columns << "x" << size.rows);
    const PictureTerminal xterm{"xterm, 25 rows", PictureProtocol::Sixel, size, {10, 20}};
    KeptFrame page = figurePage();
    print(page, 25, 1, "Number of sides? ");
    page.cursor = {25, 18, true, false};
    PicturePainter painter(xterm.protocol, ColorDepth::TrueColor);
    painter.setSixelDisplayMode(true);
    PixelTerminal terminal(size.columns, size.rows, xterm.cell.width, xterm.cell.height);
    const std::string whole = painter.paint(page.view(), size, xterm.cell);
    terminal.write(whole);
    // The picture keeps above the terminal's last row, which xterm leaves
    // undrawn but for its first six pixel rows.
    const auto [width, height] = sixelSize(whole);
    EXPECT_LE(height, 24 * 20 + 6);
    // The 10000 leaves the width unlimited in effect; the height is that of 24 rows. The page's 25
    // rows are scaled into them, so the prompt on its row 25 still shows above the terminal's last
    // row.
    const PictureLayout layout = pictureLayoutFor(xterm.cell, {640, 350}, {10000, 24 * 20});
    EXPECT_EQ(layout.cells, (CellRect{1, 1, 24, 80}));
    expectShowsPicture(terminal, page, xterm, {10000, 24 * 20});

    print(page, 25, 18, "7");
    page.cursor.column = 19;
    const std::string typed = painter.paint(page.view(), size, xterm.cell);
    terminal.write(typed);
    expectShowsPicture(terminal, page, xterm, {10000, 24 * 20});
    EXPECT_LT(typed.size(), 1000u);
    EXPECT_EQ(terminal.sixelsDrawn(), 2);
    EXPECT_EQ(terminal.scrolls(), 0);
    EXPECT_EQ(typed.substr(typed.size() - 6), "\x1b[?80l");  // the mode is left as it was
  }
}

TEST(PicturePainter, AResizeDrawsThePictureAgainWhereTheCellsNowStand) {
  for (const PictureTerminal& terminalKind : {kXterm, kKitty}) {
    SCOPED_TRACE(terminalKind.name);
    const KeptFrame page = figurePage();
    PicturePainter painter(terminalKind.protocol, ColorDepth::TrueColor);
    // Painted only so the painter has a page to repaint; these bytes never reach the terminal
    // below, so repaint has to send the whole picture.
    painter.paint(page.view(), terminalKind.size, terminalKind.cell);
    const PictureTerminal larger{terminalKind.name, terminalKind.protocol, {100, 31}, terminalKind.cell};
    PixelTerminal terminal(100, 31, terminalKind.cell.width, terminalKind.cell.height);
    terminal.write(painter.repaint(larger.size, larger.cell));
    expectShowsPicture(terminal, page, larger);
  }
}

TEST(PicturePainter, KittysPictureIsDeletedWhenTooSmallAndOnLeaving) {
  for (const bool tooSmall : {true, false}) {
    SCOPED_TRACE(tooSmall ? "too small" : "leaving");
    PicturePainter painter(PictureProtocol::Kitty, ColorDepth::TrueColor);
    PixelTerminal terminal(80, 25, 8, 19);
    terminal.write(painter.paint(figurePage().view(), kKitty.size, kKitty.cell));
    // Without a picture here first, the last check would pass on a terminal that never showed one.
    ASSERT_NE(terminal.at(100, 100), PixelTerminal::kUncovered);
    terminal.write(tooSmall ? painter.paintTooSmall({70, 25}) : painter.removal());
    EXPECT_EQ(terminal.at(100, 100), PixelTerminal::kUncovered);
  }
}

}  // namespace
