#include "screen/utf8.h"

#include <cstdint>

namespace utf8 {
namespace {

// The bytes a character starting with `lead` may take after the lead: the
// second byte's range is narrower than 80-BF where that rules out overlong
// forms (E0, F0), surrogates (ED) and values past U+10FFFF (F4).
struct Shape {
  std::size_t length;
  std::uint8_t secondLow, secondHigh;
  char32_t leadBits;
};

std::optional<Shape> shapeOf(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return Shape{2, 0x80, 0xBF, lead & 0x1Fu};
  if (lead == 0xE0) return Shape{3, 0xA0, 0xBF, lead & 0x0Fu};
  if (lead == 0xED) return Shape{3, 0x80, 0x9F, lead & 0x0Fu};
  if (lead >= 0xE1 && lead <= 0xEF) return Shape{3, 0x80, 0xBF, lead & 0x0Fu};
  if (lead == 0xF0) return Shape{4, 0x90, 0xBF, lead & 0x07u};
  if (lead >= 0xF1 && lead <= 0xF3) return Shape{4, 0x80, 0xBF, lead & 0x07u};
  if (lead == 0xF4) return Shape{4, 0x80, 0x8F, lead & 0x07u};
  return std::nullopt;
}

}  // namespace

Decoded decodeFirst(std::string_view bytes) {
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  if (lead < 0x80) return {1, lead};
  const std::optional<Shape> shape = shapeOf(lead);
  if (!shape) return {1, std::nullopt};
  char32_t codePoint = shape->leadBits;
  for (std::size_t i = 1; i < shape->length; ++i) {
    if (i >= bytes.size()) return {};
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    const std::uint8_t low = i == 1 ? shape->secondLow : 0x80;
    const std::uint8_t high = i == 1 ? shape->secondHigh : 0xBF;
    if (byte < low || byte > high) return {i, std::nullopt};
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
  }
  return {shape->length, codePoint};
}

}  // namespace utf8
