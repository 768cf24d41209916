/*
 * Turns UTF-8 text into PC key strings, one for each character that code page 437 can type. The
 * text is decoded one code point at a time and each is looked up in a reverse map, built once on
 * first use. Characters without a code and broken bytes are dropped silently, so the result can be
 * shorter than the text or empty.
 */
#include "platform/sdl_window/text_input.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "screen/cp437.h"
#include "screen/keys.h"

namespace {

constexpr std::uint8_t kDel = 127;

// Unicode to CP437 for the codes a key may type: the printable ones.
const std::unordered_map<char32_t, std::uint8_t>& typeableCodes() {
  static const std::unordered_map<char32_t, std::uint8_t> codes = [] {
    std::unordered_map<char32_t, std::uint8_t> map;
    for (int code = ' '; code <= 255; ++code) {
      if (code == kDel) continue;
      // Should two codes share a character, emplace keeps the lower one.
      map.emplace(cp437::toUnicode(static_cast<std::uint8_t>(code)), static_cast<std::uint8_t>(code));
    }
    return map;
  }();
  return codes;
}

// Decodes the code point at `at`, advancing past it; an invalid sequence
// gives nothing and skips one byte.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t codePoint = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 1;
    codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2;
    codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3;
    codePoint = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (text.size() - at < static_cast<std::size_t>(length)) return std::nullopt;
  for (int i = 0; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // "é" arrives as C3 A9: the lead gives 3, and 3 << 6 | 0x29 is 0xE9.
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Moves on only once every continuation byte has proved valid, so a bad one is itself decoded
  // next as a possible lead.
  at += length;
  return codePoint;
}

}  // namespace

std::vector<std::string> keysFromText(std::string_view utf8) {
  std::vector<std::string> typed;
  const auto& codes = typeableCodes();
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> codePoint = nextCodePoint(utf8, at);
    if (!codePoint) continue;
    if (const auto found = codes.find(*codePoint); found != codes.end()) typed.push_back(keys::ordinary(found->second));
  }
  return typed;
}
