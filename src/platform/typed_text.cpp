#include "platform/typed_text.h"

#include "screen/cp437.h"
#include "screen/keys.h"
#include "screen/utf8.h"

std::vector<std::string> keysFromText(std::string_view text) {
  std::vector<std::string> typed;
  while (!text.empty()) {
    const utf8::Decoded decoded = utf8::decodeFirst(text);
    // A character cut off at the end of the text is as malformed as any other.
    const std::size_t length = decoded.length == 0 ? text.size() : decoded.length;
    if (decoded.length != 0 && decoded.codePoint)
      if (const auto code = cp437::typedCode(*decoded.codePoint)) typed.push_back(keys::ordinary(*code));
    text.remove_prefix(length);
  }
  return typed;
}
