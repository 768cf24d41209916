#include "screen/value_of.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "screen/screen.h"

namespace {

// Far beyond any exponent a double can reach, small enough that adding the
// count of a line's digits cannot overflow.
constexpr std::int64_t kExponentCap = 1'000'000;

// The C locale, whatever the process's own: a decimal point is always '.'.
locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int digitValue(char c, int base) {
  const char u = upper(c);
  int value = 99;
  if (isDigit(u)) value = u - '0';
  if (u >= 'A' && u <= 'F') value = u - 'A' + 10;
  return value < base ? value : -1;
}

NumberReading readWhole(std::string_view text, std::size_t i, int base) {
  NumberReading reading;
  for (int digit; i < text.size() && (digit = digitValue(text[i], base)) >= 0; ++i) {
    reading.value = reading.value * base + digit;
    reading.hasDigits = true;
  }
  reading.value = std::min(reading.value, kBeyondDoubleRange);
  reading.end = i;
  return reading;
}

// The digits are gathered as 0.M x 10^order with M free of leading zeros, so
// that any run of zeros or any exponent turns into one bounded order.
NumberReading readDecimal(std::string_view text, std::size_t i) {
  NumberReading reading;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string mantissa;
  std::int64_t order = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    reading.hasDigits = true;
    if (mantissa.empty() && text[i] == '0') continue;
    mantissa += text[i];
    ++order;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i) {
      reading.hasDigits = true;
      if (mantissa.empty() && text[i] == '0') {
        --order;
        continue;
      }
      mantissa += text[i];
    }
  }
  if (reading.hasDigits && i < text.size() && (upper(text[i]) == 'E' || upper(text[i]) == 'D')) {
    bool negativeExponent = false;
    if (++i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    std::int64_t exponent = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
    order += negativeExponent ? -exponent : exponent;
  }
  reading.end = i;
  if (mantissa.empty()) return reading;

  order = std::clamp(order, -kExponentCap, kExponentCap);
  const std::string scientific = "0." + mantissa + "e" + std::to_string(order);
  // Correctly rounded; beyond the range it gives infinity, below it zero.
  const double magnitude = std::min(strtod_l(scientific.c_str(), nullptr, cLocale()), kBeyondDoubleRange);
  reading.value = negative ? -magnitude : magnitude;
  return reading;
}

}  // namespace

NumberReading readNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  if (i + 1 < text.size() && text[i] == '&') {
    if (upper(text[i + 1]) == 'H') return readWhole(text, i + 2, 16);
    if (upper(text[i + 1]) == 'O') return readWhole(text, i + 2, 8);
  }
  return readDecimal(text, i);
}

double valueOf(std::string_view text) { return readNumber(text).value; }
