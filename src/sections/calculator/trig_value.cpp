#include "sections/calculator/trig_value.h"

#include <cmath>

namespace {

// Degrees per radian as the calculator holds it: the double nearest
// 57.295781, a little more than 180/pi, so every angle converts to a slightly
// smaller radian measure than the exact one and the sine of 30 degrees is
// .4999999882322472 rather than .5. Widened to extended precision as that
// double, not as the extended value nearest 57.295781.
constexpr double kDegreesPerRadian = 57.295781;

}  // namespace

// The long-double functions reduce their argument exactly however large it
// is, so an angle beyond 2^31 radians (about 1.2304E+11 degrees) is worked
// out like any other: the value printed is the function of the radian measure
// formed from the angle as held in single precision. There is no cut-off at
// which the answer changes its kind; what is lost up there is the angle's own
// precision (near 1.2304E+11 a single moves in steps of 8192 degrees), and
// the printed angle shows that value to its seven digits.
double trigValue(TrigFunction function, float degrees) {
  const long double radians = static_cast<long double>(degrees) / static_cast<long double>(kDegreesPerRadian);
  switch (function) {
    case TrigFunction::Sine:
      return static_cast<double>(std::sin(radians));
    case TrigFunction::Cosine:
      return static_cast<double>(std::cos(radians));
    case TrigFunction::Tangent:
      return static_cast<double>(std::tan(radians));
  }
  return 0;
}
