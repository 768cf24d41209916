#pragma once

enum class TrigFunction { Sine, Cosine, Tangent };

// The value the calculator prints for `function` of an angle of `degrees`:
// the angle, widened exactly, divided in extended precision by the double
// nearest 57.295781, the function taken in extended precision, then rounded to
// a double. Finite for every finite angle.
double trigValue(TrigFunction function, float degrees);
