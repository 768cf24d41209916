#pragma once

#include <chrono>

// The PC speaker's beep, as every backend that sounds it plays it: a square
// wave with short ramps at both ends, so that it starts and stops without a
// click.
namespace pc_beep {

inline constexpr int kFrequency = 800;  // Hz
inline constexpr std::chrono::milliseconds kLength{120};
inline constexpr std::chrono::milliseconds kRamp{2};

}  // namespace pc_beep
