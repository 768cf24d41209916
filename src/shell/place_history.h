#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "shell/journey.h"

// The places the user has stood at, kept as a browser keeps a page's
// history: an entry for each place, holding the journey to it. A new place
// drops the entries ahead of the current one; a place that takes the current
// one's stead (a typed line going on) keeps them. Entries that go on from one
// another share their steps, so a long walk through one section costs its
// keys once, not once an entry.
class PlaceHistory {
 public:
  // At a place: a new entry after the current one, or in its stead.
  void arrive(const Journey& journey, bool newEntry);
  // Moves `steps` entries (-1 back, 1 forward) and gives that entry's
  // journey; none, and nothing moves, past either end.
  std::optional<Journey> go(int steps);

 private:
  struct Entry {
    std::shared_ptr<Journey> steps;  // the entry's journey is its first `length`
    std::size_t length;
  };
  Entry entryFor(const Journey& journey);

  std::vector<Entry> entries_;
  std::size_t current_ = 0;
};
