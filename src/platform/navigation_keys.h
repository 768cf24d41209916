#pragma once

#include <optional>
#include <string_view>

#include "screen/platform.h"

// The keys that move through what has been shown instead of reaching the
// program, in every front end: Alt+Left back a place, Alt+Right forward
// again, Alt+Home to the main menu. `pcKey` is the PC key string a backend
// made of a key press.
std::optional<Navigation> navigationOf(std::string_view pcKey);
