/*
 * Checks that keysFromText turns UTF-8 text into one single-byte code page 437 key per character,
 * in order, and drops without a placeholder whatever has no such key.
 */
#include "platform/typed_text.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedText, BecomesCp437Keys) {
  using Keys = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string utf8;
    Keys expected;
  };
  // A broken lead byte costs only itself: in C3 71 FF 72 the q after the C3 is still read as a
  // character, so q and r both arrive.
  const Case cases[] = {
      {"ASCII letters and a blank", "a Z", {"a", " ", "Z"}},
      {"a pasted run of characters", "30,", {"3", "0", ","}},
      {"accented letters", "\xC3\xA9\xC3\x87", {"\x82", "\x80"}},
      {"pi and the square root", "\xCF\x80\xE2\x88\x9A", {"\xE3", "\xFB"}},
      {"the full block from three bytes", "\xE2\x96\x88", {"\xDB"}},
      {"a character code page 437 lacks", "\xE2\x82\xAC", {}},
      {"an emoji from four bytes", "\xF0\x9F\x98\x80x", {"x"}},
      {"a smiley glyph never stands in for Ctrl+A", "\xE2\x98\xBA", {}},
      {"control characters are dropped", "\r\x1b\x7f", {}},
      {"malformed bytes are skipped", "\xC3q\xFFr", {"q", "r"}},
      {"a sequence cut short at the end", "s\xE2\x88", {"s"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(keysFromText(c.utf8), c.expected);
  }
}

}  // namespace
