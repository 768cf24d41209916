#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Strict UTF-8: overlong forms, encoded surrogates and values past U+10FFFF
// are malformed, and so is every byte that cannot continue what came before.
namespace utf8 {

struct Decoded {
  // How many bytes the character or the malformed piece takes; 0 while the
  // bytes so far are the beginning of a character that has not all arrived.
  std::size_t length = 0;
  std::optional<char32_t> codePoint;  // empty for a malformed piece
};

// Decodes the character at the start of `bytes` (which is not empty). A
// malformed piece is the longest beginning of a character that came before a
// byte that cannot go on with it, or that one byte alone.
Decoded decodeFirst(std::string_view bytes);

}  // namespace utf8
