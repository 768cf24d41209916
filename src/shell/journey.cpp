/*
 * Packs a key and the kind of its wait into one 16-bit step, unpacks them again, and compares,
 * joins and cuts step sequences for the place history.
 */
#include "shell/journey.h"

#include <algorithm>

#include "screen/keys.h"

namespace {

constexpr Journey::Step kExtendedBit = 0x100;
// The low byte is the key's code and bit 8 the extended flag, so the wait starts at bit 9: 'A' at
// the menu is 0x41 + (2 << 9) = 0x441.
constexpr int kWaitShift = 9;

}  // namespace

std::optional<Journey::Step> Journey::stepOf(std::string_view key, Wait wait) {
  const Step waitBits = static_cast<Step>(static_cast<Step>(wait) << kWaitShift);
  if (key.size() == 1) return static_cast<Step>(waitBits | static_cast<std::uint8_t>(key[0]));
  if (key.size() == 2 && key[0] == '\0')
    return static_cast<Step>(waitBits | kExtendedBit | static_cast<std::uint8_t>(key[1]));
  return std::nullopt;
}

std::string Journey::keyOf(Step step) {
  const auto code = static_cast<std::uint8_t>(step & 0xFF);
  return (step & kExtendedBit) != 0 ? keys::extended(code) : keys::ordinary(code);
}

Journey::Wait Journey::waitOf(Step step) { return static_cast<Wait>(step >> kWaitShift); }

// The size test must come first, since std::equal reads as many steps here as `other` has. Waits
// count as well as keys.
bool Journey::extends(const Journey& other) const {
  return other.size() <= size() && std::equal(other.steps_.begin(), other.steps_.end(), steps_.begin());
}

// `from` must not exceed the size of `other`, and `other` must be a different journey, since a
// vector cannot insert a range of itself.
void Journey::append(const Journey& other, std::size_t from) {
  steps_.insert(steps_.end(), other.steps_.begin() + static_cast<std::ptrdiff_t>(from), other.steps_.end());
}

Journey Journey::prefix(std::size_t length) const {
  Journey journey;
  journey.steps_.assign(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(std::min(length, size())));
  return journey;
}
