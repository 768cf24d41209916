#include "platform/web/key_mapping.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sdl_window/text_input.h"
#include "screen/keys.h"

namespace {

// Scan codes the PC gives with Shift, Ctrl or Alt held.
constexpr std::uint8_t kShiftF1 = 0x54;
constexpr std::uint8_t kCtrlF1 = 0x5E;
constexpr std::uint8_t kAltF1 = 0x68;
constexpr std::uint8_t kShiftTab = 0x0F;
constexpr std::uint8_t kCtrlHome = 0x77;
constexpr std::uint8_t kCtrlPgUp = 0x84;
constexpr std::uint8_t kCtrlPgDn = 0x76;
constexpr std::uint8_t kAltDigit1 = 0x78;  // Alt+1..Alt+9, then Alt+0
constexpr int kFunctionKeys = 10;

struct NamedKey {
  std::string_view name;
  std::uint8_t plain;
  std::uint8_t ctrl;  // with Ctrl held; the plain code where Ctrl changes nothing
};

constexpr std::array<NamedKey, 10> kEditingKeys = {{
    {"ArrowLeft", keys::kLeft, keys::kCtrlLeft},
    {"ArrowRight", keys::kRight, keys::kCtrlRight},
    {"ArrowUp", keys::kUp, keys::kUp},
    {"ArrowDown", keys::kDown, keys::kDown},
    {"Home", keys::kHome, kCtrlHome},
    {"End", keys::kEnd, keys::kCtrlEnd},
    {"PageUp", keys::kPgUp, kCtrlPgUp},
    {"PageDown", keys::kPgDn, kCtrlPgDn},
    {"Insert", keys::kIns, keys::kIns},
    {"Delete", keys::kDel, keys::kDel},
}};

// The PC's scan codes of the letter keys, which Alt with a letter gives.
constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

char lowerAscii(std::string_view key) {
  if (key.size() != 1) return 0;
  const char c = key[0];
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// F1..F10 with the code of the modifier held; F11 and F12 stay the browser's.
std::string functionKey(std::string_view key, WebModifiers modifiers) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return {};
  int number = 0;
  for (char c : key.substr(1)) {
    if (c < '0' || c > '9') return {};
    number = number * 10 + (c - '0');
  }
  if (number < 1 || number > kFunctionKeys) return {};
  std::uint8_t first = keys::kF1;
  if (modifiers.alt) {
    first = kAltF1;
  } else if (modifiers.ctrl) {
    first = kCtrlF1;
  } else if (modifiers.shift) {
    first = kShiftF1;
  }
  return keys::extended(static_cast<std::uint8_t>(first + number - 1));
}

std::string altKey(char c) {
  if (c >= 'a' && c <= 'z') return keys::extended(kLetterScanCodes[static_cast<std::size_t>(c - 'a')]);
  if (c >= '1' && c <= '9') return keys::extended(static_cast<std::uint8_t>(kAltDigit1 + (c - '1')));
  if (c == '0') return keys::extended(static_cast<std::uint8_t>(kAltDigit1 + 9));
  return {};
}

}  // namespace

std::string pcKeyForWebKey(std::string_view key, WebModifiers modifiers, bool lineBeingTyped) {
  if (modifiers.meta) return {};
  if (key == "Enter") return keys::ordinary(keys::kEnter);
  if (key == "Escape") return keys::ordinary(keys::kEsc);
  if (key == "Backspace") return keys::ordinary(keys::kBackspace);
  if (key == "Tab") return modifiers.shift ? keys::extended(kShiftTab) : keys::ordinary(keys::kTab);
  for (const NamedKey& named : kEditingKeys) {
    if (key == named.name) return keys::extended(modifiers.ctrl ? named.ctrl : named.plain);
  }
  if (std::string function = functionKey(key, modifiers); !function.empty()) return lineBeingTyped ? function : "";

  // Ctrl and Alt together are AltGr on many keyboards: they type characters.
  const bool shortcut = modifiers.ctrl != modifiers.alt;
  if (shortcut) {
    if (!lineBeingTyped) return {};
    const char c = lowerAscii(key);
    if (modifiers.ctrl) return c >= 'a' && c <= 'z' ? keys::ctrl(static_cast<char>(c - 'a' + 'A')) : "";
    if (std::string alt = altKey(c); !alt.empty()) return alt;
  }
  // A key that types one character, which code page 437 must hold.
  const std::vector<std::string> typed = keysFromText(key);
  return typed.size() == 1 ? typed.front() : "";
}
