#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "screen/color.h"

// What a PNG file holds: 8-bit RGB pixels, or, where a palette is given,
// indices of `bitDepth` bits into it.
struct PngFormat {
  int width = 0;
  int height = 0;
  int bitDepth = 8;
  std::span<const Rgb> palette{};  // none: RGB
  // Rows left unfiltered and compressed as hard as zlib can: what suits
  // palette pictures sent over a terminal. Otherwise libpng's defaults.
  bool smallest = false;
};

// The bytes of a PNG file; `fillRow(y, row)` packs row y into `row`, which is
// zeroed and as long as a row of the format. Empty when libpng fails.
std::string encodePng(const PngFormat& format, const std::function<void(int, std::span<std::uint8_t>)>& fillRow);
