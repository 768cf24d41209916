#include "platform/headless/snapshot.h"

#include <cstdio>
#include <fstream>

#include "platform/headless/png_file.h"
#include "platform/picture.h"
#include "platform/picture_scaling.h"
#include "screen/cp437.h"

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
  Frame f = frameOfMode(mode);
  f.cells = cells.data();
  f.cursor = cursor;
  f.pixels = pixels.empty() ? nullptr : pixels.data();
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

bool writeSnapshot(const std::filesystem::path& dir, int number, const Snapshot& snapshot, std::string& error,
                   int screenWidth) {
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
  Picture picture = renderPicture(snapshot.frame());
  if (screenWidth > 0) picture = asOnScreen(picture, screenWidth);
  if (!writePng(png, picture)) {
    error = "cannot write " + png.string();
    return false;
  }
  return true;
}
