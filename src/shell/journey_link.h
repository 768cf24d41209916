#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "shell/journey.h"

// A journey as the text of a link (the web page's address fragment, after
// its '#'): "j:" and then one token per key. A letter or digit stands for
// itself, '_' for Space, '~' for Enter, "!XX" for any other character key of
// code XX (hexadecimal), "*XX" for the extended key of scan code XX, and "(N)"
// after a token makes N of that key in all. The waits are not written: the
// program finds them again when it runs.
inline constexpr std::size_t kLongestLinkJourney = 10'000;

std::string linkOf(const Journey& journey);

// The journey a link holds; none when it is not one, or holds more than
// kLongestLinkJourney keys.
std::optional<Journey> journeyOfLink(std::string_view link);
