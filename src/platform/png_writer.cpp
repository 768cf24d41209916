/*
 * Writes a picture as a PNG file into a string. encodePng prepares the palette, the row buffer and
 * libpng's two structures, writePng sends the header and the rows through them, and appendToString
 * collects what libpng puts out. Only when writePng reaches its end are the bytes handed back.
 */
#include "platform/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

void appendToString(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Everything libpng may leave by longjmp runs in this frame, which holds no
// object with a destructor: the caller owns the palette, the row and the
// bytes written.
bool writePng(png_structp png, png_infop info, const PngFormat& format, std::span<const png_color> palette,
              std::span<std::uint8_t> row, const std::function<void(int, std::span<std::uint8_t>)>& fillRow) {
  // An error in a libpng call below comes back here with a nonzero value, so this must stand
  // before them.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(format.width), static_cast<png_uint_32>(format.height),
               format.bitDepth, palette.empty() ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (format.smallest) {
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
  }
  // This writes the header and the palette, so both have to be set before it.
  png_write_info(png, info);
  for (int y = 0; y < format.height; ++y) {
    std::memset(row.data(), 0, row.size());
    fillRow(y, row);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::string encodePng(const PngFormat& format, const std::function<void(int, std::span<std::uint8_t>)>& fillRow) {
  std::vector<png_color> palette;
  for (const Rgb& colour : format.palette) palette.push_back({colour.r, colour.g, colour.b});
  const int bitsPerPixel = palette.empty() ? 3 * format.bitDepth : format.bitDepth;
  // The width is widened before it is multiplied, and the bits are rounded up to whole bytes: 3
  // pixels of 1 bit take (3 + 7) / 8 = 1 byte.
  std::vector<std::uint8_t> row((static_cast<std::size_t>(format.width) * bitsPerPixel + 7) / 8);
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (png && info) {
    png_set_write_fn(png, &bytes, appendToString, nullptr);
    written = writePng(png, info, format, palette, row, fillRow);
  }
  png_destroy_write_struct(&png, &info);
  // A failure midway may leave the start of a file in the string, which is dropped here.
  return written ? bytes : std::string();
}
