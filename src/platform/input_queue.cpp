/*
 * Hands over items from the front of one ordered queue. Each method stops at the other's kind, so
 * a mixed queue empties only by calling both.
 */
#include "platform/input_queue.h"

void InputQueue::moveKeysInto(KeyBuffer& keys) {
  while (!inputs_.empty() && !keys.full() && std::holds_alternative<std::string>(inputs_.front())) {
    keys.push(std::move(std::get<std::string>(inputs_.front())));
    inputs_.pop_front();
  }
}

std::optional<Navigation> InputQueue::takeNavigation() {
  if (!navigationNext()) return std::nullopt;
  const Navigation navigation = std::get<Navigation>(inputs_.front());
  inputs_.pop_front();
  return navigation;
}
