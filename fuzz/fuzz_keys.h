#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/keys.h"

// Fuzz input read as keys the way waitForKey hands them over: a zero byte and the
// byte after it are one extended key, every other byte is an ordinary key.
// A zero byte, 0xFF and a count n repeat the key before n more times (no PC
// key has that scan code), so that short inputs reach long lines.
inline std::vector<std::string> keysOf(const std::uint8_t* data, std::size_t size) {
  constexpr std::uint8_t kRepeat = 0xFF;
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && i + 2 < size && data[i + 1] == kRepeat) {
      const std::string key = keys.empty() ? keys::ordinary(' ') : keys.back();
      keys.insert(keys.end(), data[i + 2], key);
      i += 2;
    } else if (data[i] == 0 && i + 1 < size) {
      keys.push_back(keys::extended(data[++i]));
    } else {
      keys.push_back(keys::ordinary(data[i]));
    }
  }
  return keys;
}
