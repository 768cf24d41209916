#pragma once

#include <string_view>

class Screen;

// The continue prompt: 25 blanks, the text from column 26, one blank after it.
inline constexpr std::string_view kContinuePrompt = "                         Press any key to continue ";

// "Press any key to continue" from column 26 of row 25, then one key. Nothing
// ends the line, so nothing scrolls; the prompt stays until the next clear.
void pausePrompt(Screen& screen);
