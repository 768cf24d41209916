/*
 * Checks the reading of a number from the start of a text. valueOf gives the value and ignores
 * whatever follows, with 0 when there is no number; readNumber also tells where reading stopped
 * and whether digits were found, which separates a typed 0 from no number. upperCase is checked
 * beside them.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/screen.h"
#include "screen/value_of.h"

namespace {

using namespace std::string_literals;

struct Case {
  std::string text;
  double value;
};

// The last two cases need digits and exponent combined before the range is judged: 400 zeros after
// the point and then 1E401 make exactly 1, although neither part alone fits a double. An exponent
// without digits is ignored, so 1E+ reads as 1. The "\0"s literals keep their zero byte, which a
// plain C string would end at.
TEST(ValueOf, ReadsTheNumberAtTheStartOfTheText) {
  const Case cases[] = {
      {"7", 7},
      {" 12.5xyz", 12.5},
      {"abc", 0},
      {"&H1F", 31},
      {"&h1f", 31},
      {"&O17", 15},
      {"&o777", 511},
      {"&H", 0},
      {"&HG", 0},
      {"&O8", 0},
      {"&17", 0},
      {"", 0},
      {"\t\n  42", 42},
      {"-3", -3},
      {"+3", 3},
      {"-", 0},
      {".5", 0.5},
      {"5.", 5},
      {".", 0},
      {"-.25", -0.25},
      {"1E3", 1000},
      {"1e3", 1000},
      {"1D3", 1000},
      {"1d-2", 0.01},
      {"2.5E+2", 250},
      {"1E", 1},
      {"1E+", 1},
      {"1Ex", 1},
      {"E5", 0},
      {"0001.5", 1.5},
      {"0.000125", 0.000125},
      {"12 34", 12},
      {"1,5", 1},
      {"3.14159", 3.14159},
      {"0", 0},
      {"-0", 0},
      {"\0"s + "H", 0},
      {"\0"s + "7", 0},
      {"1E39", 1E39},
      {"1E-39", 1E-39},
      {"1E308", 1E308},
      {"0.1", 0.1},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"." + std::string(400, '0') + "1E401", 1},
      {std::string(400, '9') + "E-400", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(valueOf(c.text), c.value);
  }
}

// The compiler's own reading of each literal is the oracle: both round the
// decimal to the nearest double, a tie to the even one.
TEST(ValueOf, RoundsToTheNearestDoubleAndATieToTheEvenOne) {
  const Case cases[] = {
      {"9007199254740993", 9007199254740992.0},
      {"9007199254740995", 9007199254740996.0},
      {"9007199254740993.00000000000000000001", 9007199254740994.0},
      {"0.30000000000000004", 0.30000000000000004},
      {"2.2250738585072011E-308", 2.2250738585072011e-308},
      {"2.2250738585072014E-308", 2.2250738585072014e-308},
      {"4.9406564584124654E-324", 4.9406564584124654e-324},
      {"2.4703282292062328E-324", 4.9406564584124654e-324},
      {"2.4703282292062327E-324", 0},
      {"1.7976931348623157E308", 1.7976931348623157e308},
      {"1.7976931348623158E308", 1.7976931348623157e308},
      {"1.7976931348623159E308", kBeyondDoubleRange},
      {"-1.7976931348623159E308", -kBeyondDoubleRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(valueOf(c.text), c.value);
  }
}

// The mark has no effect on the value, after a hexadecimal number either.
TEST(ValueOf, StopsAtATypeMarkAfterTheNumber) {
  const Case cases[] = {{"1!", 1}, {"1#", 1}, {"1%", 1}, {"1&", 1}, {"2.5!", 2.5}, {"&H10%", 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(valueOf(c.text), c.value);
  }
}

// The exponent of twenty nines does not fit a 64-bit integer and must not wrap around. The 300
// hexadecimal digits make 1200 bits, beyond the 1024 a double can reach.
TEST(ValueOf, ANumberBeyondTheDoubleRangeGivesTheLargestDoubleOfItsSign) {
  const Case cases[] = {
      {"1E309", kBeyondDoubleRange},
      {"-1E309", -kBeyondDoubleRange},
      {"1E99999999999999999999", kBeyondDoubleRange},
      {"&H" + std::string(300, 'F'), kBeyondDoubleRange},
      {"1E-400", 0},
      {"-1E-99999999999999999999", 0},
      {std::string(400, '9'), kBeyondDoubleRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(valueOf(c.text), c.value);
  }
}

// The end counts everything consumed: two blanks and seven characters give 9. A lone sign, &H and
// the E of 1E are consumed too, even without digits after them.
TEST(ReadNumber, TellsWhereTheNumberEndsAndWhetherThereWasOne) {
  struct Reading {
    std::string text;
    std::size_t end;
    bool hasDigits;
  };
  const Reading cases[] = {
      {"12abc", 2, true}, {"  -1.5E+3 ", 9, true}, {"abc", 0, false}, {"+", 1, false},
      {"&H1F!", 4, true}, {"&H", 2, false},        {"1E", 2, true},   {"", 0, false},
  };
  for (const Reading& c : cases) {
    SCOPED_TRACE(c.text);
    const NumberReading reading = readNumber(c.text);
    EXPECT_EQ(reading.end, c.end);
    EXPECT_EQ(reading.hasDigits, c.hasDigits);
  }
}

// The signs @, ` and { are direct neighbours of the letter ranges, so a bound that is off by one
// would change them.
TEST(UpperCase, ChangesOnlyTheLettersAToZ) {
  EXPECT_EQ(upperCase("e"), "E");
  EXPECT_EQ(upperCase("\x82"), "\x82");  // é stays as it is
  EXPECT_EQ(upperCase("abc XYZ 123 {}`@"), "ABC XYZ 123 {}`@");
  EXPECT_EQ(upperCase(""), "");
  EXPECT_EQ(upperCase("\0a"s), "\0A"s);
}

}  // namespace
