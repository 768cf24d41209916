#include "screen/pc_keys.h"

#include <iterator>
#include <string_view>

#include "screen/keys.h"

namespace keys {
namespace {

// One code a key gives: an extended key's scan code, or (Tab's alone) an
// ordinary character code.
struct Code {
  std::uint8_t value;
  bool ordinary = false;
};

struct Codes {
  Code plain, shift, ctrl, alt;
};

// The cursor and editing keys and Tab, in the order of NamedKey: plain, with
// Shift, with Ctrl, with Alt. Shift leaves the cursor and editing keys as
// they are.
constexpr Codes kEditingKeys[] = {
    {{kHome}, {kHome}, {kCtrlHome}, {0x97}},
    {{kUp}, {kUp}, {0x8D}, {0x98}},
    {{kPgUp}, {kPgUp}, {kCtrlPgUp}, {0x99}},
    {{kLeft}, {kLeft}, {kCtrlLeft}, {0x9B}},
    {{kRight}, {kRight}, {kCtrlRight}, {0x9D}},
    {{kEnd}, {kEnd}, {kCtrlEnd}, {0x9F}},
    {{kDown}, {kDown}, {0x91}, {0xA0}},
    {{kPgDn}, {kPgDn}, {kCtrlPgDn}, {0xA1}},
    {{kIns}, {kIns}, {0x92}, {0xA2}},
    {{kDel}, {kDel}, {0x93}, {0xA3}},
    {{kTab, true}, {kShiftTab}, {0x94}, {0xA5}},
};

static_assert(std::size(kEditingKeys) == static_cast<std::size_t>(NamedKey::F1));

// F1..F10 run on from their first code under each modifier; F11 and F12,
// which came later, have codes of their own.
Codes functionKeyCodes(int number) {
  if (number == 11) return {{0x85}, {0x87}, {0x89}, {0x8B}};
  if (number == 12) return {{0x86}, {0x88}, {0x8A}, {0x8C}};
  const auto offset = static_cast<std::uint8_t>(number - 1);
  return {{static_cast<std::uint8_t>(kF1 + offset)},
          {static_cast<std::uint8_t>(kShiftF1 + offset)},
          {static_cast<std::uint8_t>(kCtrlF1 + offset)},
          {static_cast<std::uint8_t>(kAltF1 + offset)}};
}

Codes codesOf(NamedKey key) {
  const int index = static_cast<int>(key);
  constexpr int kFirstFunctionKey = static_cast<int>(NamedKey::F1);
  if (index >= kFirstFunctionKey) return functionKeyCodes(index - kFirstFunctionKey + 1);
  return kEditingKeys[index];
}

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

NamedKey functionKey(int number) { return static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + number - 1); }

std::string pressed(NamedKey key, Modifiers held) {
  const Codes codes = codesOf(key);
  const Code code = held.alt ? codes.alt : held.ctrl ? codes.ctrl : held.shift ? codes.shift : codes.plain;
  return code.ordinary ? ordinary(code.value) : extended(code.value);
}

std::optional<std::uint8_t> altScanCode(char character) {
  if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
  if (const std::size_t at = kShifted.find(character); at != std::string_view::npos) character = kUnshifted[at];
  for (const KeyRow& row : kKeyRows)
    if (const std::size_t at = row.keys.find(character); at != std::string_view::npos)
      return static_cast<std::uint8_t>(row.firstScanCode + at);
  return std::nullopt;
}

}  // namespace keys
