// Any bytes a terminal might send, decoded into keys and terminal replies:
// every key is a PC key string (one character other than NUL, or NUL and a
// scan code), the bytes decode to the same keys and replies however the reads
// split them, and a flush leaves nothing pending. Plain text (the well-formed
// UTF-8 characters of the bytes other than control characters, C1 included)
// gives the same keys as it does in the window.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/key_decoder.h"
#include "platform/typed_text.h"
#include "screen/utf8.h"

namespace {

void require(bool fact) {
  if (!fact) std::abort();
}

bool isPcKey(const std::string& key) {
  if (key.size() == 1) return key[0] != '\0';
  return key.size() == 2 && key[0] == '\0' && key[1] != '\0';
}

struct Decoded {
  std::vector<std::string> keys;
  std::vector<TerminalReply> replies;
  bool operator==(const Decoded&) const = default;
};

Decoded decodeAll(KeyDecoder& decoder, const std::vector<std::string_view>& reads) {
  Decoded decoded;
  for (std::string_view bytes : reads) {
    for (std::string& key : decoder.feed(bytes)) decoded.keys.push_back(std::move(key));
    for (TerminalReply& reply : decoder.takeReplies()) decoded.replies.push_back(std::move(reply));
  }
  for (std::string& key : decoder.flush()) decoded.keys.push_back(std::move(key));
  require(decoder.takeReplies().empty());
  require(!decoder.pending());
  return decoded;
}

bool isControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0); }

// What both read as text: a lone byte of 0x80 to 0x9F is a control to the
// terminal (0x9B is "ESC [") and a malformed character to the window, so
// only whole characters are kept.
std::string plainText(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    const utf8::Decoded decoded = utf8::decodeFirst(bytes);
    const std::size_t length = decoded.length == 0 ? bytes.size() : decoded.length;
    if (decoded.length != 0 && decoded.codePoint && !isControl(*decoded.codePoint))
      text += bytes.substr(0, length);
    bytes.remove_prefix(length);
  }
  return text;
}

}  // namespace

// The first byte chooses how the rest is split: each read is 1 + (the seed's
// next bits) bytes long.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t seed = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  KeyDecoder whole;
  const Decoded decoded = decodeAll(whole, {bytes});
  for (const std::string& key : decoded.keys) require(isPcKey(key));

  std::vector<std::string_view> reads;
  unsigned bits = seed;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = 1 + (bits & 7);
    bits = (bits >> 3) | ((bits & 7) << 5);
    reads.push_back(bytes.substr(at, length));
    at += length;
  }
  KeyDecoder pieces;
  require(decodeAll(pieces, reads) == decoded);

  KeyDecoder byteByByte;
  std::vector<std::string_view> single;
  for (std::size_t i = 0; i < bytes.size(); ++i) single.push_back(bytes.substr(i, 1));
  require(decodeAll(byteByByte, single) == decoded);

  KeyDecoder typed;
  const std::string text = plainText(bytes);
  require(decodeAll(typed, {text}).keys == keysFromText(text));
  return 0;
}
