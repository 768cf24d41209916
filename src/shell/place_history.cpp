#include "shell/place_history.h"

// The current entry's steps serve the new one where one journey begins with
// the other; where the new one goes on from all of them, it adds its own in
// place, which leaves every entry's first steps as they were.
PlaceHistory::Entry PlaceHistory::entryFor(const Journey& journey) {
  if (!entries_.empty()) {
    const std::shared_ptr<Journey>& near = entries_[current_].steps;
    if (journey.extends(*near)) {
      near->append(journey, near->size());
      return {near, journey.size()};
    }
    if (near->extends(journey)) return {near, journey.size()};
  }
  return {std::make_shared<Journey>(journey), journey.size()};
}

void PlaceHistory::arrive(const Journey& journey, bool newEntry) {
  Entry entry = entryFor(journey);
  if (entries_.empty()) {
    entries_.push_back(std::move(entry));
  } else if (newEntry) {
    entries_.resize(current_ + 1);
    entries_.push_back(std::move(entry));
    ++current_;
  } else {
    entries_[current_] = std::move(entry);
  }
}

std::optional<Journey> PlaceHistory::go(int steps) {
  if (steps < 0 && current_ < static_cast<std::size_t>(-steps)) return std::nullopt;
  if (steps > 0 && current_ + static_cast<std::size_t>(steps) >= entries_.size()) return std::nullopt;
  current_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(current_) + steps);
  const Entry& entry = entries_[current_];
  return entry.steps->prefix(entry.length);
}
