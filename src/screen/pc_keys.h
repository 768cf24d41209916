#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The PC keyboard's own facts, which every backend maps its events onto: the
// codes of the named keys with each modifier, and the scan codes of Alt with
// a character key. A backend only says which key was pressed and which
// modifiers were held.
namespace keys {

enum class NamedKey {
  Home,
  Up,
  PgUp,
  Left,
  Right,
  End,
  Down,
  PgDn,
  Ins,
  Del,
  Tab,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// F1..F12 by their number (1-12).
NamedKey functionKey(int number);

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The key string the PC gives for `key` pressed with `held`. With several
// modifiers held, the one that ranks highest of Alt, Ctrl and Shift alone
// chooses the code, as the PC's keyboard handler tests them in that order:
// Ctrl+Alt+F1 is Alt+F1, Ctrl+Shift+Left is Ctrl+Left, Shift+Alt+A is Alt+A.
std::string pressed(NamedKey key, Modifiers held);

// The scan code the PC gives for Alt held with the key that types
// `character` on a US layout (Shift makes no difference under Alt: Alt+A and
// Alt+a, Alt+! and Alt+1 are the same key). Nothing for a character no key
// types that way.
std::optional<std::uint8_t> altScanCode(char character);

}  // namespace keys
