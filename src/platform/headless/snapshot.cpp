#include "platform/headless/snapshot.h"

#include <png.h>

#include <cstdio>
#include <fstream>

#include "platform/picture.h"
#include "screen/cp437.h"
#include "screen/font.h"

Snapshot Snapshot::of(const Frame& frame) {
  Snapshot s;
  s.mode = frame.mode;
  std::copy(frame.cells, frame.cells + kRows * kColumns, s.cells.begin());
  s.cursor = frame.cursor;
  s.width = frame.width;
  s.height = frame.height;
  if (frame.mode != DisplayMode::Text) s.pixels.assign(frame.pixels, frame.pixels + frame.width * frame.height);
  return s;
}

Frame Snapshot::frame() const {
  Frame f;
  f.mode = mode;
  f.cells = cells.data();
  f.cursor = cursor;
  f.width = width;
  f.height = height;
  f.pixels = pixels.empty() ? nullptr : pixels.data();
  f.font = mode == DisplayMode::Text ? &textModeFont() : mode == DisplayMode::Cga ? &cgaFont() : &egaFont();
  return f;
}

std::string Snapshot::row(int r) const {
  std::string text(kColumns, ' ');
  for (int column = 1; column <= kColumns; ++column) text[column - 1] = static_cast<char>(cell(r, column).code);
  return text;
}

std::string snapshotText(const Snapshot& snapshot) {
  std::string text;
  for (int r = 1; r <= kRows; ++r) {
    text += cp437::toUtf8(snapshot.row(r));
    text += '\n';
  }
  return text;
}

namespace {

bool writePng(const std::filesystem::path& path, const Picture& picture) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<png_bytep>(const_cast<Rgb*>(&picture.pixels[static_cast<std::size_t>(y) * picture.width]));
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace

bool writeSnapshot(const std::filesystem::path& dir, int number, const Snapshot& snapshot, std::string& error) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d", number);
  const std::filesystem::path text = dir / (std::string(name) + ".txt");
  const std::filesystem::path png = dir / (std::string(name) + ".png");
  std::ofstream out(text, std::ios::binary);
  out << snapshotText(snapshot);
  out.close();
  if (!out) {
    error = "cannot write " + text.string();
    return false;
  }
  if (!writePng(png, renderPicture(snapshot.frame()))) {
    error = "cannot write " + png.string();
    return false;
  }
  return true;
}
