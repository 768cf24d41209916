#include "sections/trig/plot_curve.h"

#include "screen/color.h"
#include "screen/screen.h"

namespace trig {

void plotCurve(Screen& screen, AngleFunction f) {
  // A is a single-precision counter; it only takes whole values, all exact.
  for (float a = -360; a <= 360; a += 1) {
    const float x = a / 36;
    const float y = static_cast<float>(f(a));
    screen.plot(x, y, color::kWhite);
  }
}

}  // namespace trig
