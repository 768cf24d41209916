#pragma once

#include <chrono>
#include <optional>

// The text cursor's blink, timed from the moment it last moved or a key came:
// lit for half a period, dark for the next half. Like the text fields of the
// Linux desktops it stops blinking, lit, after a while without typing, so that
// a prompt left alone costs no more than any other wait.
namespace cursor_blink {

// The PC cursor was lit for 16 frames of 60 Hz and dark for as many.
inline constexpr std::chrono::milliseconds kHalfPeriod{267};
// The desktops' usual blink timeout.
inline constexpr std::chrono::milliseconds kTimeout{10000};

bool lit(std::chrono::nanoseconds sinceStart);

// When the cursor next changes between lit and dark, counted from the start;
// none once it has stopped blinking.
std::optional<std::chrono::nanoseconds> nextChange(std::chrono::nanoseconds sinceStart);

}  // namespace cursor_blink
