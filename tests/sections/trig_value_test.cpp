#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sections/calculator/trig_value.h"

namespace {

// Expected values worked out independently in arbitrary precision: the
// quotient angle / 57.29578099999999807... rounded to a 64-bit significand,
// the function of it, rounded to a double.
TEST(TrigValue, DividesByTheDoubleNearest57Point295781InExtendedPrecision) {
  struct Case {
    TrigFunction function;
    float degrees;
    double expected;
  };
  const Case cases[] = {
      {TrigFunction::Sine, 0.0f, 0.0},
      {TrigFunction::Cosine, 0.0f, 1.0},
      {TrigFunction::Tangent, 0.0f, 0.0},
      {TrigFunction::Sine, 30.0f, 0x1.ffffff35d4e04p-2},
      {TrigFunction::Cosine, 30.0f, 0x1.bb67aebfe1357p-1},
      {TrigFunction::Tangent, 30.0f, 0x1.279a73bd6214fp-1},
      {TrigFunction::Sine, -30.0f, -0x1.ffffff35d4e04p-2},
      {TrigFunction::Sine, 90.0f, 0x1.ffffffffffff9p-1},
      {TrigFunction::Cosine, 90.0f, 0x1.5e2a811263130p-25},
      {TrigFunction::Tangent, 90.0f, 0x1.7650594d837cfp+24},
      {TrigFunction::Tangent, -90.0f, -0x1.7650594d837cfp+24},
      {TrigFunction::Sine, 180.0f, 0x1.5e2a81126312bp-24},
      {TrigFunction::Cosine, 180.0f, -0x1.fffffffffffe2p-1},
      {TrigFunction::Tangent, 270.0f, 0x1.f315cc6759f97p+22},
      {TrigFunction::Sine, 360.0f, -0x1.5e2a811263116p-23},
      {TrigFunction::Tangent, 360.0f, -0x1.5e2a811263168p-23},
      {TrigFunction::Sine, 30.123456789f, 0x1.00f46ee5ae24fp-1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.function)) + " of " + std::to_string(c.degrees));
    EXPECT_EQ(trigValue(c.function, c.degrees), c.expected);
  }
}

TEST(TrigValue, ReducesAnglesBeyondTwoToThe31RadiansExactly) {
  struct Case {
    TrigFunction function;
    float degrees;
    double expected;
  };
  const Case cases[] = {
      {TrigFunction::Sine, 1.2304e11f, 0x1.f67237978c6afp-1},
      {TrigFunction::Sine, 1.2305e11f, -0x1.fff7725a12ddap-1},
      {TrigFunction::Cosine, 1e12f, -0x1.8613ce9578670p-2},
      {TrigFunction::Tangent, -1e20f, 0x1.dda89ab797b5fp-4},
      {TrigFunction::Sine, 3.402823e38f, -0x1.c7dce288b8aa1p-1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.function)) + " of " + std::to_string(c.degrees));
    EXPECT_EQ(trigValue(c.function, c.degrees), c.expected);
  }
}

TEST(TrigValue, StaysAnHonestSineAndCosineUpToTheLargestSingle) {
  for (float degrees = 1.2304e11f; std::isfinite(degrees); degrees *= 1.37f) {
    SCOPED_TRACE(degrees);
    const double sine = trigValue(TrigFunction::Sine, degrees);
    const double cosine = trigValue(TrigFunction::Cosine, degrees);
    EXPECT_LE(std::fabs(sine), 1.0);
    EXPECT_LE(std::fabs(cosine), 1.0);
    EXPECT_NEAR(sine * sine + cosine * cosine, 1.0, 1e-15);
    EXPECT_TRUE(std::isfinite(trigValue(TrigFunction::Tangent, degrees)));
  }
}

}  // namespace
