#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>

#include "screen/keys.h"
#include "screen/platform.h"

// What the user did, in the order done: keys for the program and moves
// through the journey. A navigation waits until the keys before it have
// been handed over, and the keys after it until it has been taken, so that
// every press counts at the place where it was pressed, however many come in
// one read.
class InputQueue {
 public:
  void pushKey(std::string key) { inputs_.emplace_back(std::move(key)); }
  void pushNavigation(Navigation navigation) { inputs_.emplace_back(navigation); }

  // Moves the keys before the first navigation into `keys`, as far as it has
  // room.
  void moveKeysInto(KeyBuffer& keys);
  // The navigation next in line, taken; none while a key comes before it.
  std::optional<Navigation> takeNavigation();
  bool navigationNext() const { return !inputs_.empty() && std::holds_alternative<Navigation>(inputs_.front()); }
  bool empty() const { return inputs_.empty(); }

 private:
  std::deque<std::variant<std::string, Navigation>> inputs_;
};
