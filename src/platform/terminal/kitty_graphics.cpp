#include "platform/terminal/kitty_graphics.h"

#include <algorithm>

namespace kitty {
namespace {

// The protocol carries at most this much base64 in one escape sequence.
constexpr std::size_t kLargestChunk = 4096;

std::string base64Of(std::string_view bytes) {
  static constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i)
      group = (group << 8) | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
    for (std::size_t i = 0; i < 4; ++i) out += i <= count ? kDigits[(group >> (18 - 6 * i)) & 63] : '=';
  }
  return out;
}

// The command's keys on its first chunk, the later chunks saying only whether
// more follow; or, where the terminal takes the keys from the last chunk, as
// kitty does for a frame, on every chunk.
enum class Keys { OnFirstChunk, OnEveryChunk };

std::string chunked(std::string_view keys, std::string_view payload, Keys where) {
  const std::string data = base64Of(payload);
  std::string out;
  std::size_t at = 0;
  do {
    const std::size_t length = std::min(kLargestChunk, data.size() - at);
    const bool more = at + length < data.size();
    out += "\x1b_G";
    if (at == 0 || where == Keys::OnEveryChunk) {
      out += keys;
      out += ',';
    }
    out += more ? "m=1;" : "m=0;";
    out.append(data, at, length);
    out += "\x1b\\";
    at += length;
  } while (at < data.size());
  return out;
}

}  // namespace

std::string transmitAndPlace(std::string_view png, int columns, int rows) {
  return chunked("a=T,f=100,q=2,C=1,i=" + std::to_string(kImageId) + ",c=" + std::to_string(columns) +
                     ",r=" + std::to_string(rows),
                 png, Keys::OnFirstChunk);
}

std::string editImage(std::string_view png, int x, int y) {
  return chunked(
      "a=f,f=100,q=2,r=1,i=" + std::to_string(kImageId) + ",x=" + std::to_string(x) + ",y=" + std::to_string(y), png,
      Keys::OnEveryChunk);
}

std::string deleteImage() { return "\x1b_Ga=d,d=I,q=2,i=" + std::to_string(kImageId) + "\x1b\\"; }

}  // namespace kitty
