/*
 * Checks pictures on their way to a terminal with kitty graphics: indexed pixels become a palette
 * PNG, which is wrapped in escape sequences to place, edit or delete an image. The PNG is decoded
 * again and compared by colour. The sequences are written to a PixelTerminal, whose pixels are
 * then compared with the source picture.
 */
#include "platform/terminal/kitty_graphics.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/terminal/palette_png.h"
#include "screen/color.h"
#include "support/pixel_terminal.h"

namespace {

// The fixed seed gives the same picture on each run. Noise hardly compresses, so the PNG stays
// large enough to need several chunks.
IndexedImage noise(int width, int height) {
  IndexedImage image{width, height, {}};
  unsigned state = 12345;
  for (int i = 0; i < width * height; ++i) {
    state = state * 1103515245u + 12345u;
    image.pixels.push_back(static_cast<std::uint8_t>((state >> 16) % 16));
  }
  return image;
}

void expectShows(const PixelTerminal& terminal, int left, int top, const IndexedImage& image) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      ASSERT_EQ(terminal.at(left + x, top + y), kPalette[image.at(x, y)]) << "pixel " << x << "," << y;
}

TEST(PalettePng, DecodesToTheSameColoursInTheFewestBitsAPixelNeeds) {
  struct Case {
    std::vector<std::uint8_t> colours;  // the PC colours the picture uses
    int bitDepth;
  };
  // Two colours fit in one bit, three or four in two, and five to sixteen in four. What counts is
  // how many colours occur, not their numbers: 0 and 15 still need one bit.
  const Case cases[] = {{{0}, 1},
                        {{0, 15}, 1},
                        {{1, 14}, 1},
                        {{0, 7, 15}, 2},
                        {{0, 2, 4, 6}, 2},
                        {{0, 1, 2, 3, 15}, 4},
                        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.colours.size() << " colours");
    IndexedImage image = noise(37, 9);
    for (std::uint8_t& pixel : image.pixels) pixel = c.colours[pixel % c.colours.size()];
    const std::string bytes = palettePngOf(image);
    // Offset 24 follows the 8 signature bytes, the chunk's length and type, and the width and
    // height, each of four bytes.
    ASSERT_GT(bytes.size(), 25u);
    EXPECT_EQ(static_cast<int>(bytes[24]), c.bitDepth);  // the header's bit depth
    const DecodedPng png = decodePng(bytes);
    ASSERT_EQ(png.width, 37);
    ASSERT_EQ(png.height, 9);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 37; ++x)
        ASSERT_EQ(png.pixels[static_cast<std::size_t>(y * 37 + x)], kPalette[image.at(x, y)]);
  }
  EXPECT_EQ(palettePngOf(IndexedImage{}), "");  // libpng refuses an empty picture
}

TEST(KittyGraphics, ALargeImageGoesInChunksAndIsShownOverItsCells) {
  const IndexedImage image = noise(200, 100);  // far more than one chunk of PNG
  // Row 3, column 2 on cells of 10 by 10 puts the corner at pixel 10, 20, and 20 by 10 cells match
  // the 200 by 100 pixels without scaling.
  const std::string bytes = "\x1b[3;2H" + kitty::transmitAndPlace(palettePngOf(image), 20, 10);
  std::size_t sequences = 0;
  for (std::size_t at = bytes.find("\x1b_G"); at != std::string::npos; at = bytes.find("\x1b_G", at + 1)) {
    const std::size_t end = bytes.find("\x1b\\", at);
    const std::string_view body = std::string_view(bytes).substr(at, end - at);
    EXPECT_LE(body.size() - body.find(';') - 1, 4096u);
    ++sequences;
  }
  EXPECT_GT(sequences, 1u);
  EXPECT_EQ(bytes.find("a=T"), bytes.find("\x1b_G") + 3) << "the keys are on the first chunk";
  EXPECT_NE(bytes.find("q=2"), std::string::npos);

  PixelTerminal terminal(30, 15, 10, 10);
  terminal.write(bytes);
  expectShows(terminal, 10, 20, image);
}

TEST(KittyGraphics, AnEditPaintsOverTheImageAndADeleteTakesItAway) {
  PixelTerminal terminal(20, 10, 10, 10);
  IndexedImage image = noise(200, 100);
  terminal.write(kitty::transmitAndPlace(palettePngOf(image), 20, 10));
  const IndexedImage patch = noise(120, 60);
  const std::string edit = kitty::editImage(palettePngOf(patch), 7, 11);
  ASSERT_GT(edit.size(), 4096u) << "an edit in several chunks";
  terminal.write(edit);
  // The same patch is copied into the expected picture at 7, 11, so the comparison also covers the
  // pixels around it, which must stay unchanged.
  for (int y = 0; y < patch.height; ++y)
    for (int x = 0; x < patch.width; ++x)
      image.pixels[static_cast<std::size_t>((11 + y) * image.width + 7 + x)] = patch.at(x, y);
  expectShows(terminal, 0, 0, image);

  terminal.write(kitty::deleteImage());
  EXPECT_EQ(terminal.at(0, 0), PixelTerminal::kUncovered);
}

}  // namespace
