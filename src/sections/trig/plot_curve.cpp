#include "sections/trig/plot_curve.h"

#include "screen/color.h"
#include "screen/screen.h"

namespace trig {

CurveValues plotCurve(Screen& screen, AngleFunction f) {
  CurveValues values{};
  std::size_t point = 0;
  // A is a single-precision counter; it only takes whole values, all exact.
  for (float a = kFirstAngle; a <= kLastAngle; a += 1) {
    const float x = a / 36;
    const float y = static_cast<float>(f(a));
    screen.plot(x, y, color::kWhite);
    values[point++] = y;
  }
  return values;
}

}  // namespace trig
