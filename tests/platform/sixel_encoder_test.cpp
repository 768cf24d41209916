/*
 * Checks the sixel encoder by decoding its output again and comparing pixels with the source
 * image. Small functions of x and y make the images, sixelOf() encodes them, and decodeSixel()
 * gives back a register for each pixel and a colour for each register. Two further tests look at
 * the cost: the number of colours defined and the exact bytes of a uniform band.
 */
#include "platform/terminal/sixel_encoder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "screen/color.h"
#include "support/pixel_terminal.h"

namespace {

// Pixels go in row by row, the order in which the tests look them up. A plain function pointer
// takes only lambdas that capture nothing.
IndexedImage imageOf(int width, int height, std::uint8_t (*colourAt)(int x, int y)) {
  IndexedImage image{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.pixels.push_back(colourAt(x, y));
  return image;
}

struct Case {
  const char* name;
  IndexedImage image;
  int left = 0;  // blank sixels before the image: the terminal's pixels there stay as they are
  int top = 0;
};

TEST(SixelEncoder, DecodesToEveryPixelInItsPaletteColour) {
  // A sixel band is six rows high. 23 rows leave a last band of five; a top of 203 is 33 bands and
  // 5 rows, so that image starts on the last row of a band, while 12 is exactly two bands.
  const Case cases[] = {
      {"all sixteen colours, a height not a multiple of six",
       imageOf(37, 23, [](int x, int y) { return static_cast<std::uint8_t>((x / 3 + y) % 16); })},
      {"two colours with long runs",
       imageOf(640, 12, [](int x, int y) { return static_cast<std::uint8_t>(x > 100 && x < 600 && y != 4 ? 15 : 0); })},
      {"one pixel", imageOf(1, 1, [](int, int) { return std::uint8_t{6}; })},
      {"a colour only in the last column",
       imageOf(9, 7, [](int x, int) { return static_cast<std::uint8_t>(x == 8 ? 12 : 1); })},
      {"placed right of and below the graphic's corner, within a band",
       imageOf(37, 23, [](int x, int y) { return static_cast<std::uint8_t>((x / 3 + y) % 16); }), 130, 203},
      {"placed on a band's edge", imageOf(9, 7, [](int x, int) { return static_cast<std::uint8_t>(x == 8 ? 12 : 1); }),
       5, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedSixel sixel = decodeSixel(sixelOf(c.image, c.left, c.top));
    ASSERT_TRUE(sixel.wellFormed);
    // The size takes in the blank margin: 130 + 37 gives 167 and 203 + 23 gives 226.
    ASSERT_EQ(sixel.width, c.left + c.image.width);
    ASSERT_EQ(sixel.height, c.top + c.image.height);
    for (int y = 0; y < sixel.height; ++y)
      for (int x = 0; x < sixel.width; ++x) {
        const int reg = sixel.pixels[static_cast<std::size_t>(y) * sixel.width + x];
        // Register -1 marks a pixel no sixel has set.
        if (x < c.left || y < c.top) {
          ASSERT_EQ(reg, -1) << "pixel " << x << "," << y << " drawn before the image";
          continue;
        }
        ASSERT_NE(reg, -1) << "pixel " << x << "," << y << " left undrawn";
        const Rgb shown = sixel.registers.at(reg);
        const Rgb wanted = kPalette[c.image.at(x - c.left, y - c.top)];
        // Registers hold whole percentages: 0xAA comes out one step off.
        ASSERT_LE(std::abs(shown.r - wanted.r) + std::abs(shown.g - wanted.g) + std::abs(shown.b - wanted.b), 3)
            << "pixel " << x << "," << y;
      }
  }
}

TEST(SixelEncoder, DefinesOnlyTheColoursItUses) {
  const IndexedImage twoColours =
      imageOf(16, 16, [](int x, int y) { return static_cast<std::uint8_t>((x + y) % 2 ? 15 : 0); });
  EXPECT_EQ(decodeSixel(sixelOf(twoColours)).registers.size(), 2u);
}

TEST(SixelEncoder, AUniformBandCostsAFewBytes) {
  const IndexedImage black = imageOf(800, 6, [](int, int) { return std::uint8_t{0}; });
  // One band of 800 equal columns is a single repeat: '~' sets all six rows of a column.
  const std::string header = "\x1bP0;1;0q\"1;1;800;6#0;2;0;0;0";
  EXPECT_EQ(sixelOf(black), header + "#0!800~\x1b\\");
}

}  // namespace
