#include "screen/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// More digits than the longest exact decimal expansion of a double (767
// significant digits), so that the printed expansion is exact and rounding
// half up can look at the first dropped digit alone.
constexpr int kExactDigits = 800;

struct Precision {
  int digits;     // significant digits kept, and the reach of the fixed notation
  char exponent;  // the exponent letter
};

constexpr Precision kSingle{7, 'E'};
constexpr Precision kDouble{16, 'D'};

// The digits of a positive finite magnitude rounded half up to `digits`
// significant digits, trailing zeros dropped, and e with value = D x 10^e.
struct Rounded {
  std::string digits;
  int exponent;
};

Rounded roundHalfUp(double magnitude, int digits) {
  char expansion[kExactDigits + 16];
  std::snprintf(expansion, sizeof expansion, "%.*e", kExactDigits, magnitude);
  // "d.ddd...e+XXX": the leading digit, then the fraction digits.
  std::string all;
  all += expansion[0];
  const char* p = expansion + 2;
  while (*p != 'e') all += *p++;
  int leadingPower = std::atoi(p + 1);

  std::string kept = all.substr(0, static_cast<std::size_t>(digits));
  if (all[static_cast<std::size_t>(digits)] >= '5') {
    int i = digits - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++kept[static_cast<std::size_t>(i)];
    } else {
      kept.insert(kept.begin(), '1');
      kept.pop_back();
      ++leadingPower;
    }
  }
  kept.erase(kept.find_last_not_of('0') + 1);
  const int n = static_cast<int>(kept.size());
  return {kept, leadingPower - (n - 1)};
}

std::string exponentText(char letter, int power) {
  std::string digits = std::to_string(std::abs(power));
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return std::string{letter, power < 0 ? '-' : '+'} + digits;
}

std::string digitsOf(double magnitude, Precision precision) {
  if (std::isnan(magnitude)) return "NaN";
  if (std::isinf(magnitude)) return "Inf";
  if (magnitude == 0) return "0";
  const auto [d, e] = roundHalfUp(magnitude, precision.digits);
  const int n = static_cast<int>(d.size());
  const int m = precision.digits;
  if (std::abs(e) <= m && e + n <= m) {
    if (e + n <= 0) return "." + std::string(static_cast<std::size_t>(-(e + n)), '0') + d;
    if (e >= 0) return d + std::string(static_cast<std::size_t>(e), '0');
    return d.substr(0, static_cast<std::size_t>(e + n)) + "." + d.substr(static_cast<std::size_t>(e + n));
  }
  std::string text = d.substr(0, 1);
  if (n > 1) text += "." + d.substr(1);
  return text + exponentText(precision.exponent, e + n - 1);
}

std::string format(double value, Precision precision) {
  const char sign = std::signbit(value) && value != 0 && !std::isnan(value) ? '-' : ' ';
  return sign + digitsOf(std::fabs(value), precision) + " ";
}

}  // namespace

std::string formatSingle(float value) { return format(static_cast<double>(value), kSingle); }

std::string formatDouble(double value) { return format(value, kDouble); }
