#include "platform/headless/headless_platform.h"

bool HeadlessPlatform::pump(KeyBuffer& keys, std::chrono::milliseconds timeout) {
  pumpTimeouts_.push_back(timeout);
  if (!keys.empty()) return true;
  if (onWait) onWait(frame_);
  if (next_ == keys_.size()) throw KeysExhausted{};
  keys.push(keys_[next_++]);
  return true;
}
