/*
 * Searches recorded screens for text, anywhere in a row or at a fixed place, and gives the first
 * match. A search that runs out of waits ends in noPageShows, which throws, so callers need no
 * check for a missing page.
 */
#include "support/page_finder.h"

#include "screen/frame.h"

bool shows(const Snapshot& screen, std::string_view text) {
  for (int row = 1; row <= kRows; ++row)
    if (screen.row(row).find(text) != std::string::npos) return true;
  return false;
}

namespace {

[[noreturn]] void noPageShows(const std::string& what, std::size_t from) {
  // A search from 3 reads "after wait 2", the last wait it left out.
  throw PageNotFound("no page " + (from == 0 ? std::string() : "after wait " + std::to_string(from - 1) + " ") +
                     "shows " + what);
}

}  // namespace

std::size_t waitShowing(const std::vector<Snapshot>& waits, std::string_view text, std::size_t from) {
  for (std::size_t wait = from; wait < waits.size(); ++wait)
    if (shows(waits[wait], text)) return wait;
  noPageShows("\"" + std::string(text) + "\"", from);
}

std::size_t waitShowing(const std::vector<Snapshot>& waits, std::string_view text, int row, int column,
                        std::size_t from) {
  for (std::size_t wait = from; wait < waits.size(); ++wait)
    if (waits[wait].row(row).substr(static_cast<std::size_t>(column - 1), text.size()) == text) return wait;
  noPageShows("\"" + std::string(text) + "\" at row " + std::to_string(row) + ", column " + std::to_string(column),
              from);
}

const Snapshot& pageShowing(const std::vector<Snapshot>& waits, std::string_view text, std::size_t from) {
  // The reference points into `waits`, so it lasts only while that vector is unchanged.
  return waits[waitShowing(waits, text, from)];
}
