#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

// A number beyond the double-precision range reads as the largest double of
// its sign, so that every value the program goes on to use stays finite; one
// too small to tell from zero reads as 0.
inline constexpr double kBeyondDoubleRange = std::numeric_limits<double>::max();

// The number at the start of a text, read as valueOf reads it, and how much of
// the text it took. A type mark after a number (1! 1# 1% 1&) is not part of
// it: reading stops there like at any other character that does not fit.
struct NumberReading {
  double value = 0;
  std::size_t end = 0;     // just after the last character that fit
  bool hasDigits = false;  // false: there was no number, and the value is 0
};

NumberReading readNumber(std::string_view text);
