#pragma once

#include <chrono>

// How long a test waits for the real program, or a terminal or display it
// runs on, before it gives up. Only an upper bound: every wait ends as soon as
// what it waits for has happened, so it may be generous for a loaded machine
// and a cold start (a terminal compiling its shaders, fontconfig building its
// caches).
inline constexpr std::chrono::seconds kPatience{60};
