#include "sections/calculator/trig_value.h"

#include <cmath>
#include <numbers>

namespace {

constexpr long double kRadiansPerDegree = std::numbers::pi_v<long double> / 180.0L;

struct SineCosine {
  long double sine;
  long double cosine;
};

// 0 <= degrees <= 45. The two angles whose values the student knows by heart
// are given exactly rather than through a rounded radian measure.
SineCosine ofFirstOctant(long double degrees) {
  if (degrees == 30) return {0.5L, std::sqrt(3.0L) / 2};
  if (degrees == 45) return {std::sqrt(0.5L), std::sqrt(0.5L)};
  const long double radians = degrees * kRadiansPerDegree;
  return {std::sin(radians), std::cos(radians)};
}

// 0 <= degrees < 90, folded about 45 so that 60 is worked out as 30.
SineCosine ofFirstQuadrant(long double degrees) {
  if (degrees <= 45) return ofFirstOctant(degrees);
  const SineCosine complement = ofFirstOctant(90 - degrees);
  return {complement.cosine, complement.sine};
}

// Every step before the sine and cosine is exact: a double widens exactly, the
// remainder by 360 is exact, and so are the quarter turns taken off it, since
// below 360 a double's lowest bit lies inside the long double's significand.
SineCosine ofDegrees(double angle) {
  const long double turn = std::fmod(std::fabs(static_cast<long double>(angle)), 360.0L);
  const int quarter = static_cast<int>(turn / 90);
  const SineCosine base = ofFirstQuadrant(turn - 90.0L * quarter);
  SineCosine value{};
  switch (quarter) {
    case 0: value = base; break;
    case 1: value = {base.cosine, -base.sine}; break;
    case 2: value = {-base.sine, -base.cosine}; break;
    default: value = {-base.cosine, base.sine}; break;
  }
  if (std::signbit(angle)) value.sine = -value.sine;
  return value;
}

}  // namespace

std::optional<double> trigValue(TrigFunction function, double degrees) {
  const SineCosine value = ofDegrees(degrees);
  switch (function) {
    case TrigFunction::Sine: return static_cast<double>(value.sine);
    case TrigFunction::Cosine: return static_cast<double>(value.cosine);
    case TrigFunction::Tangent:
      if (value.cosine == 0) return std::nullopt;
      return static_cast<double>(value.sine / value.cosine);
  }
  return std::nullopt;
}
