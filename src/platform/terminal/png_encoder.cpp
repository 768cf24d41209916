/*
 * Packs palette indices two to a byte and leaves the file format to encodePng.
 */
#include "platform/terminal/png_encoder.h"

#include "platform/png_encoding.h"
#include "screen/color.h"

std::string pngOf(const IndexedImage& image) {
  return encodePng({.width = image.width, .height = image.height, .bitDepth = 4, .palette = kPalette}, [&](int y, std::vector<std::uint8_t>& row) {
    // Even x fills the high bits: 5 then 12 gives 0x5C.
    for (int x = 0; x < image.width; ++x)
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>((image.at(x, y) & 15) << (x % 2 ? 0 : 4));
  });
}
