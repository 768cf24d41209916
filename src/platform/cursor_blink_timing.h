#pragma once

#include <chrono>

// How the text cursor blinks wherever it is shown: lit for half a period,
// dark for the next half, from the moment it last moved or a key came. Like
// the text fields of the Linux desktops it stops blinking, lit, after a while
// without typing, so that a prompt left alone costs no more than any other
// wait.
namespace cursor_blink {

// The PC cursor was lit for 16 frames of 60 Hz and dark for as many.
inline constexpr std::chrono::milliseconds kHalfPeriod{267};
// The desktops' usual blink timeout.
inline constexpr std::chrono::milliseconds kTimeout{10000};

}  // namespace cursor_blink
