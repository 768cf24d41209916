/*
 * Checks how a typed line becomes one answer. textEntry gives the item, or no value when the line
 * holds more than one; an empty item is a valid answer and differs from a refusal. numberEntry
 * gives a verdict beside the value, so that a malformed number and one too large for a single can
 * be told apart.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>

#include "screen/typed_entry.h"

namespace {

// Blanks around the item go, those inside quotes stay. A quote counts only at the start of the
// item: there it shields commas, may stay unclosed, and allows nothing but blanks after its
// partner. In ab"c" the quotes are ordinary characters.
TEST(TextEntry, GivesOneItemAndRefusesASecond) {
  struct Case {
    std::string line;
    std::optional<std::string> item;
  };
  const Case cases[] = {
      {"q", "q"},
      {"  q  ", "q"},
      {"", ""},
      {"   ", ""},
      {"Hello world", "Hello world"},
      {"A,B", std::nullopt},
      {"A,", std::nullopt},
      {",", std::nullopt},
      {"\"a,b\"", "a,b"},
      {"  \" padded \"  ", " padded "},
      {"\"open to the end, with a comma", "open to the end, with a comma"},
      {"\"ab\"x", std::nullopt},
      {"\"ab\",c", std::nullopt},
      {"\"\"", ""},
      {"ab\"c\"", "ab\"c\""},
      {"\t\n x", "x"},
      {"\x82\xe3\xfb", "\x82\xe3\xfb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(textEntry(c.line), c.item);
  }
}

// An empty line counts as a good 0, but a lone sign or point is bad. Trailing text outranks the
// range, so 1E39x is bad and not an overflow. The value is 0 whenever the verdict is not good.
TEST(NumberEntry, TakesANumberFollowedByBlanksOnly) {
  using Verdict = NumberEntry::Verdict;
  struct Case {
    std::string line;
    Verdict verdict;
    float value;
  };
  const Case cases[] = {
      {"30", Verdict::Good, 30},       {"", Verdict::Good, 0},
      {"    ", Verdict::Good, 0},      {"  -2.5  ", Verdict::Good, -2.5f},
      {"\t7", Verdict::Good, 7},       {".5", Verdict::Good, 0.5f},
      {"&H10", Verdict::Good, 16},     {"1E3", Verdict::Good, 1000},
      {"1D-2", Verdict::Good, 0.01f},  {"3.4028235E+38", Verdict::Good, FLT_MAX},
      {"1E-50", Verdict::Good, 0},     {"12abc", Verdict::Bad, 0},
      {"abc", Verdict::Bad, 0},        {"1 2", Verdict::Bad, 0},
      {"1,2", Verdict::Bad, 0},        {"1!", Verdict::Bad, 0},
      {"-", Verdict::Bad, 0},          {".", Verdict::Bad, 0},
      {"&H", Verdict::Bad, 0},         {"1E39", Verdict::Overflow, 0},
      {"-1E39", Verdict::Overflow, 0}, {"3.5E+38", Verdict::Overflow, 0},
      {"1E400", Verdict::Overflow, 0}, {"1E39x", Verdict::Bad, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const NumberEntry entry = numberEntry(c.line);
    EXPECT_EQ(entry.verdict, c.verdict);
    EXPECT_EQ(entry.value, c.value);
  }
}

// Both inputs exceed FLT_MAX; the lower one still rounds down to it.
TEST(NumberEntry, OverflowStartsWhereASingleWouldRoundToInfinity) {
  // FLT_MAX is 3.40282347E+38; halfway to the next power of two is 3.40282357E+38.
  const NumberEntry below = numberEntry("3.40282356E+38");
  EXPECT_EQ(below.verdict, NumberEntry::Verdict::Good);
  EXPECT_EQ(below.value, FLT_MAX);
  EXPECT_EQ(numberEntry("3.40282357E+38").verdict, NumberEntry::Verdict::Overflow);
}

}  // namespace
