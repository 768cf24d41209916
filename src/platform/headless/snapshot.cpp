#include "platform/headless/snapshot.h"

#include <cstdio>
#include <fstream>

#include "platform/headless/png_file.h"
#include "platform/picture.h"
#include "platform/picture_scaling.h"

bool writeSnapshot(const std::filesystem::path& dir, int number, const Snapshot& snapshot, std::string& error,
                   int screenWidth) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d", number);
  const std::filesystem::path text = dir / (std::string(name) + ".txt");
  const std::filesystem::path png = dir / (std::string(name) + ".png");
  std::ofstream out(text, std::ios::binary);
  out << snapshot.text();
  out.close();
  if (!out) {
    error = "cannot write " + text.string();
    return false;
  }
  Picture picture = renderPicture(snapshot.view());
  if (screenWidth > 0) picture = asOnScreen(picture, screenWidth);
  if (!writePng(png, picture)) {
    error = "cannot write " + png.string();
    return false;
  }
  return true;
}
