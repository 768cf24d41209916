#pragma once

#include <optional>

enum class TrigFunction { Sine, Cosine, Tangent };

// The value the calculator prints for `function` of an angle of `degrees`:
// the true value rounded to a double, exact where it is 0, 1/2 or 1 with
// either sign, within one unit in the last place elsewhere, for any finite
// angle. No value for the tangent of an odd multiple of 90 degrees.
std::optional<double> trigValue(TrigFunction function, double degrees);
