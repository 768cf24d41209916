#pragma once

#include <cstdint>
#include <optional>

// The scan code the PC keyboard gives for Alt held with the key that types
// `character` on a US layout (Shift makes no difference under Alt: Alt+A and
// Alt+a, Alt+! and Alt+1 are the same key). Nothing for a character no key
// types that way.
std::optional<std::uint8_t> altScanCode(char character);
