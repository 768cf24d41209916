/*
 * Checks the turning of a timeout into a point on the steady clock, from waits too long to
 * represent down to negative ones.
 */
#include "platform/deadline.h"

#include <gtest/gtest.h>

#include "screen/platform.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

TEST(Deadline, AWaitTooLongForTheClockToCountHasNoEndAndNoneOverflows) {
  // Adding any of these to the current time would pass the clock's largest value, so the result
  // must be that largest value itself.
  const milliseconds endless[] = {kNoTimeLimit, milliseconds::max() - milliseconds(1),
                                  std::chrono::duration_cast<milliseconds>(Clock::duration::max())};
  for (const milliseconds timeout : endless) {
    SCOPED_TRACE(timeout.count());
    EXPECT_EQ(deadlineAfter(timeout), Clock::time_point::max());
  }
  // Readings on both sides of the call bound the unknown moment at which it read the clock.
  const Clock::time_point before = Clock::now();
  const Clock::time_point soon = deadlineAfter(milliseconds(250));
  const Clock::time_point after = Clock::now();
  EXPECT_GE(soon, before + milliseconds(250));
  EXPECT_LE(soon, after + milliseconds(250));
  for (const milliseconds past : {milliseconds(0), milliseconds(-5)}) {
    const Clock::time_point at = deadlineAfter(past);
    EXPECT_LE(at, Clock::now());
  }
}

}  // namespace
