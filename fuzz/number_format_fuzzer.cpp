// The printed form of every double and single checked against an oracle of
// its own: the C library's rounding to the same digits, which differs from
// ours only at exact ties, where ours must have rounded up.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "screen/number_format.h"

namespace {

struct Decimal {
  std::string digits;  // no leading or trailing zeros; "0" for zero
  int exponent;        // value = digits x 10^exponent
  bool operator==(const Decimal&) const = default;
};

Decimal normalise(std::string digits, int exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return {"0", 0};
  digits.erase(0, first);
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<int>(digits.size() - 1 - last);
  digits.erase(last + 1);
  return {digits, exponent};
}

// Reads our printed text back: sign, digits with at most one point, an
// optional E or D exponent of two or three digits, one trailing blank.
Decimal readPrinted(const std::string& text, int maxDigits) {
  if (text.size() < 3 || (text[0] != ' ' && text[0] != '-') || text.back() != ' ') std::abort();
  const std::string body = text.substr(1, text.size() - 2);
  std::string digits;
  int pointAt = -1;
  std::size_t i = 0;
  for (; i < body.size() && (std::isdigit(static_cast<unsigned char>(body[i])) || body[i] == '.'); ++i) {
    if (body[i] == '.') {
      if (pointAt >= 0) std::abort();
      pointAt = static_cast<int>(digits.size());
    } else {
      digits += body[i];
    }
  }
  int exponent = 0;
  if (i < body.size()) {
    if (body[i] != 'E' && body[i] != 'D') std::abort();
    const std::string power = body.substr(i + 1);
    if (power.size() < 3 || (power[0] != '+' && power[0] != '-')) std::abort();
    exponent = std::atoi(power.c_str());
  }
  if (digits.empty()) std::abort();
  if (pointAt >= 0) exponent -= static_cast<int>(digits.size()) - pointAt;
  const Decimal d = normalise(digits, exponent);
  if (static_cast<int>(d.digits.size()) > maxDigits) std::abort();
  return d;
}

// The C library's "%.*e": the exact value rounded to `digits` significant digits.
Decimal libraryRounding(double magnitude, int digits, int extra = 0) {
  char text[900];
  std::snprintf(text, sizeof text, "%.*e", digits - 1 + extra, magnitude);
  std::string mantissa;
  const char* p = text;
  for (; *p != 'e'; ++p)
    if (*p != '.') mantissa += *p;
  return normalise(mantissa, std::atoi(p + 1) - (digits - 1 + extra));
}

// True when the exact value lies half-way between two `digits`-digit decimals.
bool isTie(double magnitude, int digits) {
  const Decimal exact = libraryRounding(magnitude, 800);
  return static_cast<int>(exact.digits.size()) == digits + 1 && exact.digits.back() == '5';
}

Decimal roundedUp(double magnitude, int digits) {
  const Decimal exact = libraryRounding(magnitude, 800);
  std::string kept = exact.digits.substr(0, static_cast<std::size_t>(digits));
  int i = digits - 1;
  while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
  if (i >= 0) {
    ++kept[static_cast<std::size_t>(i)];
  } else {
    kept.insert(kept.begin(), '1');  // 99..9 rounds up to 100..0 at the same exponent
  }
  const int dropped = static_cast<int>(exact.digits.size()) - digits;
  return normalise(kept, exact.exponent + dropped);
}

void check(const std::string& printed, double value, int digits) {
  if (!std::isfinite(value)) return;
  if ((printed[0] == '-') != (value < 0)) std::abort();
  const double magnitude = std::fabs(value);
  const Decimal ours = readPrinted(printed, digits);
  if (magnitude == 0) {
    if (!(ours == Decimal{"0", 0})) std::abort();
    return;
  }
  const Decimal library = libraryRounding(magnitude, digits);
  if (ours == library) return;
  if (!isTie(magnitude, digits) || !(ours == roundedUp(magnitude, digits))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return 0;
  double d;
  std::memcpy(&d, data, sizeof d);
  check(formatDouble(d), d, 16);
  float f;
  std::memcpy(&f, data, sizeof f);
  check(formatSingle(f), static_cast<double>(f), 7);
  return 0;
}
