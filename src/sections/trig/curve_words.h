#pragma once

#include <string>
#include <string_view>

#include "sections/trig/plot_curve.h"

namespace trig {

// What a teacher would say of one curve of the plots, read off the values
// that drew it: where it starts and ends, where it leaves the plotting area
// (-1 to 1), its highs and lows, and where it crosses 0. `name` begins a
// sentence ("the sine of A").
std::string curveWords(std::string_view name, const CurveValues& values);

}  // namespace trig
