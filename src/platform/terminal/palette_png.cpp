/*
 * Two passes make the picture: the first marks the colours that occur and numbers them in
 * ascending order, the second, run row by row from the encoder's callback, packs those numbers
 * into bytes.
 */
#include "platform/terminal/palette_png.h"

#include <array>
#include <vector>

#include "platform/png_writer.h"
#include "screen/color.h"

std::string palettePngOf(const IndexedImage& image) {
  std::array<bool, 16> used{};
  for (std::uint8_t pixel : image.pixels) used[pixel & 15] = true;
  std::vector<Rgb> palette;
  std::array<std::uint8_t, 16> entry{};  // of each PC colour in the palette
  for (std::size_t colour = 0; colour < used.size(); ++colour) {
    if (!used[colour]) continue;
    entry[colour] = static_cast<std::uint8_t>(palette.size());
    palette.push_back(kPalette[colour]);
  }
  // PNG demands at least one palette entry, even when no pixel marked a colour.
  if (palette.empty()) palette.push_back(kPalette[0]);
  const int bits = palette.size() <= 2 ? 1 : palette.size() <= 4 ? 2 : 4;
  const int perByte = 8 / bits;
  const PngFormat format{
      .width = image.width, .height = image.height, .bitDepth = bits, .palette = palette, .smallest = true};
  return encodePng(format, [&](int y, std::span<std::uint8_t> row) {
    const std::uint8_t* line = &image.pixels[static_cast<std::size_t>(y) * image.width];
    for (int x = 0; x < image.width; ++x) {
      // The leftmost pixel takes the highest bits: at 2 bits, x = 5 lands in byte 1 with shift 4.
      const int shift = 8 - bits * (x % perByte + 1);
      // OR keeps the neighbours' bits, so the row must arrive zeroed.
      row[static_cast<std::size_t>(x / perByte)] |= static_cast<std::uint8_t>(entry[line[x] & 15] << shift);
    }
  });
}
