#include "platform/navigation_keys.h"

#include <cstdint>

#include "screen/keys.h"

namespace {

// The PC's scan codes of Alt with the cursor keys.
constexpr std::uint8_t kAltHome = 0x97;
constexpr std::uint8_t kAltLeft = 0x9B;
constexpr std::uint8_t kAltRight = 0x9D;

}  // namespace

std::optional<Navigation> navigationOf(std::string_view pcKey) {
  if (pcKey == keys::extended(kAltLeft)) return Navigation::Back;
  if (pcKey == keys::extended(kAltRight)) return Navigation::Forward;
  if (pcKey == keys::extended(kAltHome)) return Navigation::Menu;
  return std::nullopt;
}
