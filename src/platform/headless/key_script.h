#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reads a whitespace-separated key script into PC key strings. A token is a
// single character, a key name (Enter Esc Backspace Tab Space Del Ins Home End
// Left Right Up Down PgUp PgDn F1..F10 Ctrl+A..Ctrl+Z Ctrl+Left Ctrl+Right
// Ctrl+End), or "text" in double quotes, which types each character.
// Throws std::invalid_argument naming the first token it does not know.
std::vector<std::string> parseKeyScript(std::string_view script);
