/*
 * Writes the files of one snapshot under a shared number: the text first, then the words if there
 * are any, then the picture. The first failure ends the work, and files already written stay.
 */
#include "platform/headless/snapshot.h"

#include <cstdio>
#include <fstream>

#include "platform/headless/png_file.h"
#include "platform/picture.h"
#include "platform/picture_scaling.h"

namespace {

bool writeText(const std::filesystem::path& file, std::string_view text, std::string& error) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  // Closing flushes what is still buffered, so a failure at that point also shows in the stream's
  // state.
  out.close();
  if (!out) error = "cannot write " + file.string();
  return static_cast<bool>(out);
}

}  // namespace

bool writeSnapshot(const std::filesystem::path& dir, int number, const Snapshot& snapshot, std::string_view said,
                   std::string& error, int screenWidth) {
  char name[16];
  // Three digits are a minimum: 7 gives 007 and 1234 stays 1234.
  std::snprintf(name, sizeof name, "%03d", number);
  const std::filesystem::path png = dir / (std::string(name) + ".png");
  if (!writeText(dir / (std::string(name) + ".txt"), snapshot.text(), error)) return false;
  if (!said.empty() && !writeText(dir / (std::string(name) + ".said.txt"), std::string(said) + "\n", error))
    return false;
  Picture picture = renderPicture(snapshot.view());
  if (screenWidth > 0) picture = asOnScreen(picture, screenWidth);
  if (!writePng(png, picture)) {
    error = "cannot write " + png.string();
    return false;
  }
  return true;
}
