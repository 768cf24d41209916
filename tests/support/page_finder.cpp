#include "support/page_finder.h"

#include "screen/frame.h"

bool shows(const Snapshot& screen, std::string_view text) {
  for (int row = 1; row <= kRows; ++row)
    if (screen.row(row).find(text) != std::string::npos) return true;
  return false;
}

std::size_t waitShowing(const std::vector<Snapshot>& waits, std::string_view text, std::size_t from) {
  for (std::size_t wait = from; wait < waits.size(); ++wait)
    if (shows(waits[wait], text)) return wait;
  throw PageNotFound("no page " + std::string(from == 0 ? "" : "after wait " + std::to_string(from - 1) + " ") +
                     "shows \"" + std::string(text) + "\"");
}

const Snapshot& pageShowing(const std::vector<Snapshot>& waits, std::string_view text, std::size_t from) {
  return waits[waitShowing(waits, text, from)];
}
