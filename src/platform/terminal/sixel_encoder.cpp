#include "platform/terminal/sixel_encoder.h"

#include <array>
#include <bitset>

#include "screen/color.h"

namespace {

constexpr int kBandHeight = 6;  // a sixel is a column of six pixels
constexpr char kFirstSixel = '?';
// Repeats this long or longer are cheaper as "!count" than written out.
constexpr int kShortestRepeat = 4;

int percentOf(std::uint8_t channel) { return (channel * 100 + 127) / 255; }

void appendNumber(std::string& out, int value) { out += std::to_string(value); }

void appendRun(std::string& out, char sixel, int count) {
  if (count >= kShortestRepeat) {
    out += '!';
    appendNumber(out, count);
    out += sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

// One colour's sixels across a band, run-length coded, after `left` blank
// ones; the blank sixels after its last lit one are left out.
void appendColourRow(std::string& out, const std::uint8_t* bits, int width, int left) {
  int end = width;
  while (end > 0 && bits[end - 1] == 0) --end;
  if (end > 0 && left > 0) appendRun(out, kFirstSixel, left);
  for (int x = 0; x < end;) {
    int run = 1;
    while (x + run < end && bits[x + run] == bits[x]) ++run;
    appendRun(out, static_cast<char>(kFirstSixel + bits[x]), run);
    x += run;
  }
}

}  // namespace

std::string sixelOf(const IndexedImage& image, int left, int top) {
  std::bitset<16> used;
  for (std::uint8_t pixel : image.pixels) used.set(pixel & 15);

  // DCS with a 1:1 pixel shape and pixels of unset bits left alone, the size,
  // then the colour registers.
  std::string out = "\x1bP0;1;0q\"1;1;";
  appendNumber(out, left + image.width);
  out += ';';
  appendNumber(out, top + image.height);
  for (int colour = 0; colour < 16; ++colour) {
    if (!used[static_cast<std::size_t>(colour)]) continue;
    const Rgb rgb = kPalette[static_cast<std::size_t>(colour)];
    out += '#';
    appendNumber(out, colour);
    out += ";2;";
    appendNumber(out, percentOf(rgb.r));
    out += ';';
    appendNumber(out, percentOf(rgb.g));
    out += ';';
    appendNumber(out, percentOf(rgb.b));
  }

  std::array<std::vector<std::uint8_t>, 16> bits;
  for (auto& row : bits) row.resize(static_cast<std::size_t>(image.width));
  for (int band = 0; band < top + image.height; band += kBandHeight) {
    std::bitset<16> inBand;
    for (int colour = 0; colour < 16; ++colour)
      if (used[static_cast<std::size_t>(colour)]) std::fill(bits[colour].begin(), bits[colour].end(), 0);
    for (int dy = 0; dy < kBandHeight; ++dy) {
      const int y = band + dy - top;
      if (y < 0 || y >= image.height) continue;
      const std::uint8_t* line = &image.pixels[static_cast<std::size_t>(y) * image.width];
      for (int x = 0; x < image.width; ++x) {
        const int colour = line[x] & 15;
        bits[colour][static_cast<std::size_t>(x)] |= static_cast<std::uint8_t>(1u << dy);
        inBand.set(static_cast<std::size_t>(colour));
      }
    }
    if (band > 0) out += '-';
    bool first = true;
    for (int colour = 0; colour < 16; ++colour) {
      if (!inBand[static_cast<std::size_t>(colour)]) continue;
      if (!first) out += '$';
      first = false;
      out += '#';
      appendNumber(out, colour);
      appendColourRow(out, bits[colour].data(), image.width, left);
    }
  }
  out += "\x1b\\";
  return out;
}
