#include "platform/alt_keys.h"

#include <string_view>

namespace {

// Each row of the keyboard runs on in scan codes under Alt.
struct KeyRow {
  std::string_view keys;
  std::uint8_t firstScanCode;
};
constexpr KeyRow kKeyRows[] = {
    {"1234567890-=", 0x78},
    {"qwertyuiop[]", 0x10},
    {"asdfghjkl;'`", 0x1E},
    {"\\zxcvbnm,./", 0x2B},
};

// The characters Shift types, over the keys that type them unshifted.
constexpr std::string_view kShifted = "~!@#$%^&*()_+{}|:\"<>?";
constexpr std::string_view kUnshifted = "`1234567890-=[]\\;',./";

}  // namespace

std::optional<std::uint8_t> altScanCode(char character) {
  if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
  if (const std::size_t at = kShifted.find(character); at != std::string_view::npos) character = kUnshifted[at];
  for (const KeyRow& row : kKeyRows)
    if (const std::size_t at = row.keys.find(character); at != std::string_view::npos)
      return static_cast<std::uint8_t>(row.firstScanCode + at);
  return std::nullopt;
}
