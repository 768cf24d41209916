/*
 * Feeds scripted keys into the program's buffer, with next_ marking the first one not yet handed
 * over. When typing ahead, whichever of pump and pause first reaches typeTheRest delivers all the
 * keys that are left.
 */
#include "platform/headless/headless_platform.h"

bool HeadlessPlatform::pump(KeyBuffer& keys, std::chrono::milliseconds timeout) {
  pumpTimeouts_.push_back(timeout);
  if (!keys.empty()) return true;
  if (onWait) onWait(frame_);
  if (next_ == keys_.size()) throw KeysExhausted{};
  if (delivery_ == KeyDelivery::TypedAhead) {
    typeTheRest(keys);
  } else {
    keys.push(keys_[next_++]);
  }
  return true;
}

bool HeadlessPlatform::pause(KeyBuffer& keys, std::chrono::milliseconds) {
  if (delivery_ == KeyDelivery::TypedAhead) typeTheRest(keys);
  return true;
}

void HeadlessPlatform::typeTheRest(KeyBuffer& keys) {
  while (next_ < keys_.size()) keys.push(keys_[next_++]);
}
