/*
 * Checks the cursor's blink as a function of the time since some starting moment, asking for both
 * the lit state and the next change at the same instant.
 */
#include "platform/sdl_window/cursor_blink.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

TEST(WindowCursorBlink, AlternatesEveryHalfPeriodThenStaysLit) {
  struct Case {
    milliseconds since;
    bool lit;
    std::optional<nanoseconds> nextChange;
  };
  // Changes fall on multiples of 267 ms: 600 lies in the third half period, lit until 801. From
  // 9900 the next multiple would be 10146, but steady light begins at 10000.
  const Case cases[] = {
      {milliseconds{0}, true, milliseconds{267}},       {milliseconds{266}, true, milliseconds{267}},
      {milliseconds{267}, false, milliseconds{534}},    {milliseconds{600}, true, milliseconds{801}},
      {milliseconds{9900}, false, milliseconds{10000}}, {milliseconds{10000}, true, std::nullopt},
      {milliseconds{600000}, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.since.count());
    EXPECT_EQ(cursor_blink::lit(c.since), c.lit);
    EXPECT_EQ(cursor_blink::nextChange(c.since), c.nextChange);
  }
}

}  // namespace
