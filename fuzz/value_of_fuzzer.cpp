// Any text read as a number: no crash, no undefined behaviour, and a plain
// decimal number agrees with the C library's reading of it.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "screen/screen.h"

namespace {

// The text when it is a plain decimal number the C library reads the same
// way: digits, at most one point, no sign, no exponent, not too long.
bool isPlainDecimal(std::string_view text) {
  if (text.empty() || text.size() > 30) return false;
  int points = 0, digits = 0;
  for (char c : text) {
    if (c == '.') {
      ++points;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else {
      return false;
    }
  }
  return points <= 1 && digits > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = valueOf(text);
  if (std::isnan(value)) std::abort();
  if (isPlainDecimal(text) && value != std::strtod(std::string(text).c_str(), nullptr)) std::abort();
  return 0;
}
