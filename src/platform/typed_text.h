#pragma once

#include <string>
#include <string_view>
#include <vector>

// The keys typed as text (the window's text input, the page's on-screen
// keyboard): each character of the UTF-8 text that code page 437 holds becomes
// its one-character key string; characters it does not hold, control
// characters and malformed bytes are dropped, so text can never stand in for
// Enter, Esc or a Ctrl key.
std::vector<std::string> keysFromText(std::string_view text);
