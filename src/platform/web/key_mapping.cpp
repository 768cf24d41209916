/*
 * Turns a browser key name into a PC key string by trying cases in a fixed order: Meta, the named
 * keys, the function keys, Ctrl or Alt alone, then a plain character. No state is kept; whether a
 * line is being typed comes in with each call. Ctrl and Alt come before plain characters, or
 * Ctrl+F outside a typed line would type an f.
 */
#include "platform/web/key_mapping.h"

#include <array>
#include <cstdint>

#include "screen/cp437.h"
#include "screen/keys.h"
#include "screen/pc_keys.h"
#include "screen/utf8.h"

namespace {

constexpr int kFunctionKeys = 10;

struct WebNamedKey {
  std::string_view name;
  keys::NamedKey key;
};

constexpr std::array<WebNamedKey, 11> kNamedKeys = {{
    {"ArrowLeft", keys::NamedKey::Left},
    {"ArrowRight", keys::NamedKey::Right},
    {"ArrowUp", keys::NamedKey::Up},
    {"ArrowDown", keys::NamedKey::Down},
    {"Home", keys::NamedKey::Home},
    {"End", keys::NamedKey::End},
    {"PageUp", keys::NamedKey::PgUp},
    {"PageDown", keys::NamedKey::PgDn},
    {"Insert", keys::NamedKey::Ins},
    {"Delete", keys::NamedKey::Del},
    {"Tab", keys::NamedKey::Tab},
}};

keys::Modifiers pcModifiers(WebModifiers modifiers) {
  return {.shift = modifiers.shift, .ctrl = modifiers.ctrl, .alt = modifiers.alt};
}

char lowerAscii(std::string_view key) {
  // A multi-byte character or a longer name gives 0, which the Ctrl case then rejects as no
  // letter.
  if (key.size() != 1) return 0;
  const char c = key[0];
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// F1..F10 with the code of the modifier held; F11 and F12 stay the browser's.
std::string functionKey(std::string_view key, WebModifiers modifiers) {
  // "F12" reads as 12 and fails the range check below; at most two digits get through, so the
  // number cannot overflow.
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return {};
  int number = 0;
  for (char c : key.substr(1)) {
    if (c < '0' || c > '9') return {};
    number = number * 10 + (c - '0');
  }
  if (number < 1 || number > kFunctionKeys) return {};
  return keys::pressed(keys::functionKey(number), pcModifiers(modifiers));
}

// The one character a key types, which code page 437 must hold.
std::string typedKey(std::string_view key) {
  if (key.empty()) return {};
  const utf8::Decoded decoded = utf8::decodeFirst(key);
  // The character must fill the whole string: "Shift" decodes to S, 1 byte of 5, so it types
  // nothing.
  if (decoded.length != key.size() || !decoded.codePoint) return {};
  const std::optional<std::uint8_t> code = cp437::typedCode(*decoded.codePoint);
  return code ? keys::ordinary(*code) : "";
}

}  // namespace

WebModifiers modifiersOf(int bits) {
  using namespace web_key_bits;
  return {(bits & kShift) != 0, (bits & kCtrl) != 0, (bits & kAlt) != 0, (bits & kMeta) != 0};
}

std::string pcKeyForWebKey(std::string_view key, WebModifiers modifiers, bool lineBeingTyped) {
  if (modifiers.meta) return {};
  if (key == "Enter") return keys::ordinary(keys::kEnter);
  if (key == "Escape") return keys::ordinary(keys::kEsc);
  if (key == "Backspace") return keys::ordinary(keys::kBackspace);
  for (const WebNamedKey& named : kNamedKeys) {
    if (key == named.name) return keys::pressed(named.key, pcModifiers(modifiers));
  }
  if (std::string function = functionKey(key, modifiers); !function.empty()) return lineBeingTyped ? function : "";

  // Ctrl and Alt together are AltGr on many keyboards: they type characters.
  if (modifiers.ctrl != modifiers.alt) {
    if (!lineBeingTyped) return {};
    const char c = lowerAscii(key);
    // Shift makes no difference here: c and C both give Ctrl+C.
    if (modifiers.ctrl) return c >= 'a' && c <= 'z' ? keys::ctrl(static_cast<char>(c - 'a' + 'A')) : "";
    // Alt with a key that has no scan code falls through and types its character.
    if (const auto scanCode = keys::altScanCode(c)) return keys::extended(*scanCode);
  }
  return typedKey(key);
}
