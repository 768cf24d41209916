/*
 * Turns rows of packed pixels into a PNG file held in memory. encodePng opens libpng's write
 * state, describes the picture, then has fillRow pack one row after another from the top and
 * passes each to libpng, whose output appendToString gathers in the string that is returned.
 */
#include "platform/png_encoding.h"

#include <png.h>

#include <algorithm>

namespace {

void appendToString(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

std::string encodePng(const PngFormat& format, const std::function<void(int, std::vector<std::uint8_t>&)>& fillRow) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &bytes, appendToString, nullptr);
  const bool indexed = !format.palette.empty();
  png_set_IHDR(png, info, static_cast<png_uint_32>(format.width), static_cast<png_uint_32>(format.height),
               format.bitDepth, indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  for (const Rgb& colour : format.palette) palette.push_back({colour.r, colour.g, colour.b});
  if (indexed) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  const int bitsPerPixel = indexed ? format.bitDepth : 3 * format.bitDepth;
  // Rounded up to whole bytes: 5 pixels of 4 bits are 20 bits, and (20 + 7) / 8 gives 3 bytes.
  std::vector<std::uint8_t> row(static_cast<std::size_t>(format.width * bitsPerPixel + 7) / 8);
  for (int y = 0; y < format.height; ++y) {
    std::fill(row.begin(), row.end(), 0);
    // fillRow gets the vector itself and must not shrink it: libpng reads a full row by the
    // header's width and depth.
    fillRow(y, row);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}
