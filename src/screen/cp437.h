#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Code page 437, the character set of every text the program shows.
namespace cp437 {

// The Unicode code point of a CP437 code. Codes 0-31 and 127 are shown as their
// glyphs (smileys, arrows, the house), as the PC display drew them.
char32_t toUnicode(std::uint8_t code);

// The code a typed character stands for: printable ASCII and codes 128-255.
// Control characters, and the glyphs codes 0-31 and 127 show as, type nothing,
// so text can never stand in for Enter, Esc or a Ctrl key.
std::optional<std::uint8_t> typedCode(char32_t codePoint);

// A CP437 string as UTF-8.
std::string toUtf8(std::string_view text);

// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace cp437
