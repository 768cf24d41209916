/*
 * Tells from the time since the blink began whether the cursor is lit and when that next changes.
 */
#include "platform/sdl_window/cursor_blink.h"

#include <algorithm>

namespace cursor_blink {

bool lit(std::chrono::nanoseconds sinceStart) {
  if (sinceStart >= kTimeout || sinceStart.count() < 0) return true;
  return (sinceStart / kHalfPeriod) % 2 == 0;
}

std::optional<std::chrono::nanoseconds> nextChange(std::chrono::nanoseconds sinceStart) {
  if (sinceStart >= kTimeout) return std::nullopt;
  if (sinceStart.count() < 0) return std::chrono::nanoseconds{0};
  // At 2.5 half periods the next edge is 3; exactly on an edge it is the one after.
  const std::chrono::nanoseconds edge = (sinceStart / kHalfPeriod + 1) * kHalfPeriod;
  return std::min<std::chrono::nanoseconds>(edge, kTimeout);
}

}  // namespace cursor_blink
