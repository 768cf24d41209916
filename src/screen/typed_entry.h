#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a typed line gives as one item of line input, or why it is refused.

// The text item: a quoted text (to the closing quote or the end, followed by
// blanks only), or the text up to a comma with its trailing blanks removed.
// Empty when the line is bad: a comma means a second item was typed.
std::optional<std::string> textEntry(std::string_view line);

struct NumberEntry {
  enum class Verdict { Good, Bad, Overflow };
  Verdict verdict = Verdict::Good;
  float value = 0;
  double typed = 0;  // the number as valueOf reads it, before its rounding to `value`
};

// A number as valueOf reads it, followed by blanks only; a line of blanks is 0.
// A number that would round to an infinite single is an overflow.
NumberEntry numberEntry(std::string_view line);

// The smallest magnitude that rounds to infinity as a single: FLT_MAX plus half
// of its last place.
inline constexpr double kSingleOverflow = 0x1.ffffffp127;
