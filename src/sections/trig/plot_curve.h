#pragma once

#include <array>

class Screen;

namespace trig {

// A function of an angle A in degrees, worked out at full precision.
using AngleFunction = long double (*)(long double degrees);

// Degrees per radian for the plots, held in single precision: 57.3 for A and
// 114.6 for A / 2. They are rounder than the calculator's constant, which is
// of no consequence at the size of a plot.
inline constexpr float kDegreesPerRadian = 57.3f;
inline constexpr float kDegreesPerHalfRadian = 114.6f;

// A runs over the whole degrees from kFirstAngle to kLastAngle.
inline constexpr int kFirstAngle = -360;
inline constexpr int kLastAngle = 360;

// The value of a curve at each of its points, in the order of A.
using CurveValues = std::array<float, kLastAngle - kFirstAngle + 1>;

// One dotted curve of 721 points, A = -360 to 360 in steps of 1, at
// x = A / 36 and y = f(A) rounded once to single precision, in colour 15.
// Returns the values it plotted.
CurveValues plotCurve(Screen& screen, AngleFunction f);

}  // namespace trig
