#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/keys.h"

// Fuzz input read as keys the way pollKey hands them over: a zero byte and the
// byte after it are one extended key, every other byte is an ordinary key.
inline std::vector<std::string> keysOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && i + 1 < size) {
      keys.push_back(keys::extended(data[++i]));
    } else {
      keys.push_back(keys::ordinary(data[i]));
    }
  }
  return keys;
}
