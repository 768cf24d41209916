#pragma once

#include <string_view>

#include "screen/adapter.h"

class Screen;

// The prompts a page shows on row 25 when it waits for a key. Each is printed
// from column 1 without ending the line, so nothing scrolls; it stays until
// the next clear.

// The continue prompt: 25 blanks, the text from column 26, one blank after it.
inline constexpr std::string_view kContinuePrompt = "                         Press any key to continue ";

// "Press any key to continue", then one key.
void pausePrompt(Screen& screen);

// "Press C or E to continue", then one key: E or e gives Ega, every other key
// Cga.
AdapterKind askAdapter(Screen& screen);
