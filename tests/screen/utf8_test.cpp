/*
 * Checks that utf8::decodeFirst reads one character from the front of a byte string and tells
 * three outcomes apart. A valid character gives its code point and byte count. Bytes that can
 * never become valid give no code point and a length of at least 1, so a caller can step past
 * them. A valid but unfinished start gives length 0, which means that more bytes may complete it.
 */
#include "screen/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(Utf8, DecodesTheFirstCharacterStrictly) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t length;
    std::optional<char32_t> codePoint;
  };
  // A bad sequence counts up to the first byte that cannot continue it: F0 9F 98 is a valid start,
  // so three bytes go and the letter stays, but after E0 the byte 9F is already impossible, so
  // only one goes. The "A" literals stand apart because A is a hex digit and would join the escape
  // before it.
  const Case cases[] = {
      {"ASCII", "a", 1, U'a'},
      {"the smallest two-byte character", "\xC2\x80", 2, 0x80},
      {"the largest two-byte character", "\xDF\xBF", 2, 0x7FF},
      {"the smallest three-byte character", "\xE0\xA0\x80", 3, 0x800},
      {"the last character before the surrogates", "\xED\x9F\xBF", 3, 0xD7FF},
      {"the first character after the surrogates", "\xEE\x80\x80", 3, 0xE000},
      {"the largest three-byte character", "\xEF\xBF\xBF", 3, 0xFFFF},
      {"the smallest four-byte character", "\xF0\x90\x80\x80", 4, 0x10000},
      {"the largest character", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
      {"only the first character counts", "\xCF\x80z", 2, 0x3C0},
      {"an overlong two-byte form", "\xC0\xAF", 1, std::nullopt},
      {"an overlong two-byte form of a letter", "\xC1\x81", 1, std::nullopt},
      {"an overlong three-byte form", "\xE0\x9F\xBF", 1, std::nullopt},
      {"an overlong four-byte form", "\xF0\x8F\xBF\xBF", 1, std::nullopt},
      {"the first surrogate", "\xED\xA0\x80", 1, std::nullopt},
      {"the last surrogate", "\xED\xBF\xBF", 1, std::nullopt},
      {"just past U+10FFFF", "\xF4\x90\x80\x80", 1, std::nullopt},
      {"a lead byte for values past U+10FFFF", "\xF5\x80\x80\x80", 1, std::nullopt},
      {"a byte that never occurs", "\xFF", 1, std::nullopt},
      {"a stray continuation byte", "\x80", 1, std::nullopt},
      {"a lead byte before a letter",
       "\xC3"
       "A",
       1, std::nullopt},
      {"three bytes of four before a letter",
       "\xF0\x9F\x98"
       "A",
       3, std::nullopt},
      {"a lead byte that has not all arrived", "\xC3", 0, std::nullopt},
      {"two bytes of three", "\xE2\x88", 0, std::nullopt},
      {"three bytes of four", "\xF0\x9F\x98", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const utf8::Decoded decoded = utf8::decodeFirst(c.bytes);
    EXPECT_EQ(decoded.length, c.length);
    EXPECT_EQ(decoded.codePoint, c.codePoint);
  }
}

}  // namespace
