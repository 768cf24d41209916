#pragma once

#include <chrono>
#include <optional>

#include "platform/cursor_blink_timing.h"

// The window's cursor blink, timed from the moment the cursor last moved or a
// key came.
namespace cursor_blink {

bool lit(std::chrono::nanoseconds sinceStart);

// When the cursor next changes between lit and dark, counted from the start;
// none once it has stopped blinking.
std::optional<std::chrono::nanoseconds> nextChange(std::chrono::nanoseconds sinceStart);

}  // namespace cursor_blink
