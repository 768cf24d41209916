/*
 * Encodes a picture in memory, supplying the encoder with one row of RGB bytes at a time, and then
 * writes the result to the file.
 */
#include "platform/headless/png_file.h"

#include <algorithm>
#include <fstream>

#include "platform/png_writer.h"

bool writePng(const std::filesystem::path& path, const Picture& picture) {
  const std::string bytes = encodePng({picture.width, picture.height}, [&](int y, std::span<std::uint8_t> row) {
    const auto first = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
    auto out = row.begin();
    std::for_each(first, first + picture.width, [&](Rgb pixel) {
      *out++ = pixel.r;
      *out++ = pixel.g;
      *out++ = pixel.b;
    });
  });
  // Stopping before the file is opened leaves one already at that path as it was.
  if (bytes.empty()) return false;
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file.good();
}
