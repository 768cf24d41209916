#pragma once

#include <chrono>

// The end of a wait of `timeout` from now on the steady clock; kNoTimeLimit,
// or any timeout too long for the clock to count, is a wait without end
// (time_point::max()).
std::chrono::steady_clock::time_point deadlineAfter(std::chrono::milliseconds timeout);
