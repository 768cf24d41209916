/*
 * Compares whole strings from formatSingle and formatDouble, blanks included, because the text's
 * width later decides where it lands on the screen. The first column holds the minus sign or a
 * blank, and one blank follows the number. The tables run to their end even after a mismatch,
 * since EXPECT_EQ does not stop the loop, and SCOPED_TRACE names the failing case by its expected
 * text.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "screen/number_format.h"

namespace {

struct SingleCase {
  float value;
  const char* text;
};

// Plain notation holds while seven digits suffice: 1E-7 needs seven decimals and stays plain,
// while .01234567 would need eight and turns into 1.234567E-02.
TEST(NumberFormat, SinglesPrintWithSevenDigitsSignAndTrailingBlank) {
  const SingleCase cases[] = {
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {5.0f, " 5 "},
      {-2.5f, "-2.5 "},
      {0.5f, " .5 "},
      {-0.001f, "-.001 "},
      {3.14159f, " 3.14159 "},
      {57.29578f, " 57.29578 "},
      {1234567.0f, " 1234567 "},
      {12345678.0f, " 1.234568E+07 "},
      {1E7f, " 1E+07 "},
      {1E-7f, " .0000001 "},
      {1E-8f, " 1E-08 "},
      {0.01234567f, " 1.234567E-02 "},
      {0.1f, " .1 "},
      {1.0f / 3.0f, " .3333333 "},
      {2.0f / 3.0f, " .6666667 "},
      {100.0f, " 100 "},
      {9999999.0f, " 9999999 "},
      {-123.456f, "-123.456 "},
      {FLT_MAX, " 3.402823E+38 "},
      {1E-30f, " 1E-30 "},
      {FLT_TRUE_MIN, " 1.401298E-45 "},
  };
  for (const SingleCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatSingle(c.value), c.text);
  }
}

// Only 1234566.5 tells the two rules apart: half to even would give 1234566. The other halves
// follow an odd digit, so both rules agree on them.
TEST(NumberFormat, RoundsHalfUpOnTheExactExpansionNotHalfToEven) {
  const SingleCase cases[] = {
      {1234566.5f, " 1234567 "},  // an exact half rounds up
      {1234567.5f, " 1234568 "},
      {9999.99951171875f, " 10000 "},  // the carry runs through every digit
      {8388607.5f, " 8388608 "},
  };
  for (const SingleCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatSingle(c.value), c.text);
  }
}

struct DoubleCase {
  double value;
  const char* text;
};

// The plain form ends at sixteen digits: 1E15 has sixteen and stays plain, 1E16 has seventeen and
// becomes 1D+16.
TEST(NumberFormat, DoublesPrintWithSixteenDigitsAndTheLetterD) {
  const DoubleCase cases[] = {
      {0.0, " 0 "},
      {1.0 / 3.0, " .3333333333333333 "},
      {2.0 / 3.0, " .6666666666666666 "},
      {1E16, " 1D+16 "},
      {1E15, " 1000000000000000 "},
      {0.5, " .5 "},
      {-0.25, "-.25 "},
      {0.1, " .1 "},
      {1E-16, " .0000000000000001 "},
      {1E-17, " 1D-17 "},
      {123456789012345678.0, " 1.234567890123457D+17 "},
      {1E100, " 1D+100 "},
      {-1E-300, "-1D-300 "},
      {DBL_MAX, " 1.797693134862316D+308 "},
      {4.9406564584124654E-324, " 4.940656458412465D-324 "},
      {0.1 + 0.2, " .3 "},  // .30000000000000004440...
      {0.125, " .125 "},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatDouble(c.value), c.text);
  }
}

// A minus infinity keeps its sign in the first column, but a NaN prints a blank there even when
// negated.
TEST(NumberFormat, InfinitiesAndNanPrintAsWordsNotDigits) {
  EXPECT_EQ(formatSingle(std::numeric_limits<float>::infinity()), " Inf ");
  EXPECT_EQ(formatDouble(-std::numeric_limits<double>::infinity()), "-Inf ");
  EXPECT_EQ(formatDouble(std::numeric_limits<double>::quiet_NaN()), " NaN ");
  EXPECT_EQ(formatSingle(-std::numeric_limits<float>::quiet_NaN()), " NaN ");
}

}  // namespace
