#pragma once

#include <string>
#include <string_view>

// Whether the terminal that TERM names keeps a window title. The Linux
// console has none and would print the sequence; a dumb terminal, or none
// named, is not asked.
bool keepsTitle(std::string_view term);

// The OSC 2 sequence that sets the window title to `title`, of which only the
// printable ASCII characters are kept (anything else could end the sequence).
std::string titleSequence(std::string_view title);
