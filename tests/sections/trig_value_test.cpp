/*
 * Checks trigValue for sines, cosines and tangents of angles given in degrees as a float. One test
 * wants exact results, one allows an error of one unit in the last place, one wants no tangent
 * where there is none, and the last sweeps large angles that have no listed answer. The first two
 * share the table row and the trace label below; the others loop over bare angles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "sections/calculator/trig_value.h"

namespace {

struct Case {
  TrigFunction function;
  float degrees;
  long double expected;
};

// The enum's number indexes names, so the words must stand in the order of TrigFunction's values.
// to_string prints six decimals, so -1e-40f reads as -0.000000 in a trace.
std::string nameOf(const Case& c) {
  const char* names[] = {"sine", "cosine", "tangent"};
  return std::string(names[static_cast<int>(c.function)]) + " of " + std::to_string(c.degrees);
}

TEST(TrigValue, IsExactWhereTheValueIsZeroOneHalfOrOne) {
  const Case cases[] = {
      {TrigFunction::Sine, 0.0f, 0},         {TrigFunction::Cosine, 0.0f, 1},
      {TrigFunction::Tangent, 0.0f, 0},      {TrigFunction::Sine, 30.0f, 0.5},
      {TrigFunction::Sine, -30.0f, -0.5},    {TrigFunction::Cosine, 60.0f, 0.5},
      {TrigFunction::Cosine, 90.0f, 0},      {TrigFunction::Sine, 90.0f, 1},
      {TrigFunction::Tangent, 45.0f, 1},     {TrigFunction::Tangent, -45.0f, -1},
      {TrigFunction::Tangent, 135.0f, -1},   {TrigFunction::Sine, 150.0f, 0.5},
      {TrigFunction::Sine, 180.0f, 0},       {TrigFunction::Cosine, 180.0f, -1},
      {TrigFunction::Cosine, -120.0f, -0.5}, {TrigFunction::Sine, 210.0f, -0.5},
      {TrigFunction::Sine, 270.0f, -1},      {TrigFunction::Sine, 360.0f, 0},
      {TrigFunction::Tangent, 360.0f, 0},    {TrigFunction::Cosine, 720.0f, 1},
      {TrigFunction::Cosine, -1e30f, -0.5},  // the float nearest 1e30 is 120 past a whole turn
      {TrigFunction::Sine, 0x2Dp120f, 0},    // 45 times 2^120, a multiple of 360
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c));
    // Comparing optionals makes a missing value fail as well as a wrong one. Zeros compare equal
    // whatever their sign, so -0.0 passes for 0.
    EXPECT_EQ(trigValue(c.function, c.degrees), std::optional<double>(static_cast<double>(c.expected)));
  }
}

// The expected values are the true ones, worked out to 30 digits in
// arbitrary precision from the angle as a float holds it.
TEST(TrigValue, IsWithinOneUnitInTheLastPlaceOfTheTrueValue) {
  const Case cases[] = {
      {TrigFunction::Sine, 45.0f, 0.707106781186547524400844362105L},
      {TrigFunction::Cosine, 45.0f, 0.707106781186547524400844362105L},
      {TrigFunction::Cosine, 30.0f, 0.866025403784438646763723170753L},
      {TrigFunction::Tangent, 30.0f, 0.577350269189625764509148780502L},
      {TrigFunction::Tangent, 60.0f, 1.73205080756887729352744634151L},
      {TrigFunction::Sine, 1.0f, 0.0174524064372835128194189785163L},
      {TrigFunction::Cosine, 89.0f, 0.0174524064372835128194189785163L},
      {TrigFunction::Tangent, 89.0f, 57.2899616307594246872781475371L},
      {TrigFunction::Sine, -135.0f, -0.707106781186547524400844362105L},
      {TrigFunction::Cosine, -150.0f, -0.866025403784438646763723170753L},
      {TrigFunction::Tangent, -30.0f, -0.577350269189625764509148780502L},
      {TrigFunction::Sine, 1e30f, 0.866025403784438646763723170753L},
      {TrigFunction::Tangent, 1e30f, -1.73205080756887729352744634151L},
      {TrigFunction::Sine, 3.402823e38f, -0.469471562785890775959461957372L},
      {TrigFunction::Sine, 1.2304e11f, 0.529919264233204954046781151816L},
      {TrigFunction::Sine, 30.123456789f, 0.50186488906084065015669772392L},
      {TrigFunction::Tangent, 1e-30f, 1.74532925752890276524552994249e-32L},
      {TrigFunction::Sine, -1e-40f, -1.74531984486422357814508556576e-42L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c));
    const std::optional<double> value = trigValue(c.function, c.degrees);
    ASSERT_TRUE(value.has_value());
    const double nearest = static_cast<double>(c.expected);
    // The allowance is the gap from the expected double to its neighbour nearer zero, so it scales
    // with the value: 2^-53 near 0.7071 and 2^-47 near 57.29.
    EXPECT_LE(std::fabs(*value - nearest), std::fabs(std::nextafter(nearest, 0.0) - nearest)) << *value;
  }
}

TEST(TrigValue, HasNoTangentAtAnOddMultipleOf90Degrees) {
  // 18000270 is 50000 whole turns and 270 degrees. A float still holds it exactly, as it is even;
  // past 2^24 the odd numbers are lost.
  for (const float degrees : {90.0f, -90.0f, 270.0f, -270.0f, 450.0f, 18000270.0f}) {
    SCOPED_TRACE(degrees);
    EXPECT_EQ(trigValue(TrigFunction::Tangent, degrees), std::nullopt);
    EXPECT_TRUE(trigValue(TrigFunction::Sine, degrees).has_value());
  }
}

TEST(TrigValue, StaysAnHonestSineAndCosineUpToTheLargestSingle) {
  // Multiplying by 1.37 overflows to infinity after some 200 steps, which ends the loop. Floats
  // near the starting angle already lie 8192 degrees apart, more than 22 turns.
  for (float degrees = 1.2304e11f; std::isfinite(degrees); degrees *= 1.37f) {
    SCOPED_TRACE(degrees);
    const double sine = *trigValue(TrigFunction::Sine, degrees);
    const double cosine = *trigValue(TrigFunction::Cosine, degrees);
    EXPECT_LE(std::fabs(sine), 1.0);
    EXPECT_LE(std::fabs(cosine), 1.0);
    // True of the sine and cosine of any one angle, so it shows that the two belong together, not
    // that the angle is the right one.
    EXPECT_NEAR(sine * sine + cosine * cosine, 1.0, 1e-15);
  }
}

}  // namespace
