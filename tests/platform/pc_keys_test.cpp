// The same key pressed with the same modifiers in the window, in the page and
// in a terminal gives the same PC key, whatever form the terminal sends it in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl_window/key_mapping.h"
#include "platform/terminal/key_decoder.h"
#include "platform/web/key_mapping.h"
#include "screen/keys.h"

namespace {

std::string ext(std::uint8_t scanCode) { return keys::extended(scanCode); }

// Gives each byte sequence a fresh decoder, so nothing held from one form reaches the next. A lone
// \x1b is the Esc key but also the first byte of the longer sequences, so keys still held after
// feed are taken from flush and appended behind the others, in typing order.
std::vector<std::string> decoded(const std::string& bytes) {
  KeyDecoder decoder;
  std::vector<std::string> keys = decoder.feed(bytes);
  for (std::string& key : decoder.flush()) keys.push_back(std::move(key));
  return keys;
}

// One key press told three ways, with the single answer they must share. Ctrl+Left, for example,
// is SDLK_LEFT with KMOD_LCTRL, ArrowLeft with kCtrl, and either \x1b[1;5D or \x1bOd, all giving
// ext(0x73).
struct Case {
  const char* what;
  SDL_Keycode windowKey;
  Uint16 windowModifiers;
  // The key's value after Shift, as a browser reports it, where windowKey stays the unshifted key:
  // the Alt+Shift+1 row pairs SDLK_1 with "!".
  const char* pageKey;
  WebModifiers pageModifiers;
  // Different encodings of the same press, each decoded on its own; they are not sent one after
  // the other.
  std::vector<std::string> terminalForms;
  std::string pcKey;
};

constexpr WebModifiers kNone{};
constexpr WebModifiers kShift{.shift = true};
constexpr WebModifiers kCtrl{.ctrl = true};
constexpr WebModifiers kAlt{.alt = true};
// Designated initializers must follow the order in which the members are declared, hence shift,
// ctrl, alt here; a flag left out keeps its default.
constexpr WebModifiers kCtrlShift{.shift = true, .ctrl = true};
constexpr WebModifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr WebModifiers kAltShift{.shift = true, .alt = true};

// In forms such as \x1b[1;5D the number after the semicolon is one plus the modifiers held: Shift
// 1, Alt 2, Ctrl 4, Meta 8. So 5 is Ctrl, 6 Ctrl+Shift, 7 Ctrl+Alt, and 9 is taken as Alt. Where
// modifiers combine, the rows expect Alt to win over Ctrl and Shift, and Ctrl over Shift: 7 with
// Left gives the Alt+Left code 0x9B.
TEST(PcKeys, EveryBackendGivesTheSameKeyForTheSameKeyAndModifiers) {
  const Case cases[] = {
      {"Left", SDLK_LEFT, KMOD_NONE, "ArrowLeft", kNone, {"\x1b[D", "\x1bOD"}, ext(0x4B)},
      {"Shift+Left is Left", SDLK_LEFT, KMOD_LSHIFT, "ArrowLeft", kShift, {"\x1b[1;2D"}, ext(0x4B)},
      {"Ctrl+Left", SDLK_LEFT, KMOD_LCTRL, "ArrowLeft", kCtrl, {"\x1b[1;5D", "\x1bOd"}, ext(0x73)},
      {"Alt+Left", SDLK_LEFT, KMOD_LALT, "ArrowLeft", kAlt, {"\x1b[1;3D", "\x1b[1;9D", "\x1b\x1b[D"}, ext(0x9B)},
      {"Ctrl+Alt+Left is Alt+Left", SDLK_LEFT, KMOD_LCTRL | KMOD_LALT, "ArrowLeft", kCtrlAlt, {"\x1b[1;7D"}, ext(0x9B)},
      {"Ctrl+Right", SDLK_RIGHT, KMOD_RCTRL, "ArrowRight", kCtrl, {"\x1b[1;5C", "\x1bOc"}, ext(0x74)},
      {"Alt+Right", SDLK_RIGHT, KMOD_LALT, "ArrowRight", kAlt, {"\x1b[1;3C", "\x1b\x1b[C"}, ext(0x9D)},
      {"Ctrl+Home", SDLK_HOME, KMOD_LCTRL, "Home", kCtrl, {"\x1b[1;5H", "\x1b[7^"}, ext(0x77)},
      {"Alt+Home",
       SDLK_HOME,
       KMOD_LALT,
       "Home",
       kAlt,
       {"\x1b[1;3H", "\x1b[1;3~", "\x1b\x1b[H", "\x1b\x1b[1~"},
       ext(0x97)},
      {"Ctrl+End", SDLK_END, KMOD_LCTRL, "End", kCtrl, {"\x1b[1;5F", "\x1b[8^"}, ext(0x75)},
      {"Alt+End", SDLK_END, KMOD_LALT, "End", kAlt, {"\x1b[1;3F"}, ext(0x9F)},
      {"Ctrl+Up", SDLK_UP, KMOD_LCTRL, "ArrowUp", kCtrl, {"\x1b[1;5A", "\x1bOa"}, ext(0x8D)},
      {"Ctrl+Shift+Up is Ctrl+Up", SDLK_UP, KMOD_LCTRL | KMOD_LSHIFT, "ArrowUp", kCtrlShift, {"\x1b[1;6A"}, ext(0x8D)},
      {"Alt+Up", SDLK_UP, KMOD_LALT, "ArrowUp", kAlt, {"\x1b[1;3A"}, ext(0x98)},
      {"Ctrl+Down", SDLK_DOWN, KMOD_LCTRL, "ArrowDown", kCtrl, {"\x1b[1;5B"}, ext(0x91)},
      {"Alt+Down", SDLK_DOWN, KMOD_LALT, "ArrowDown", kAlt, {"\x1b[1;3B"}, ext(0xA0)},
      {"Ctrl+PgUp", SDLK_PAGEUP, KMOD_LCTRL, "PageUp", kCtrl, {"\x1b[5;5~"}, ext(0x84)},
      {"Alt+PgUp", SDLK_PAGEUP, KMOD_LALT, "PageUp", kAlt, {"\x1b[5;3~"}, ext(0x99)},
      {"Ctrl+PgDn", SDLK_PAGEDOWN, KMOD_LCTRL, "PageDown", kCtrl, {"\x1b[6;5~"}, ext(0x76)},
      {"Alt+PgDn", SDLK_PAGEDOWN, KMOD_LALT, "PageDown", kAlt, {"\x1b[6;3~"}, ext(0xA1)},
      {"Ctrl+Ins", SDLK_INSERT, KMOD_LCTRL, "Insert", kCtrl, {"\x1b[2;5~", "\x1b[2^"}, ext(0x92)},
      {"Alt+Ins", SDLK_INSERT, KMOD_LALT, "Insert", kAlt, {"\x1b[2;3~"}, ext(0xA2)},
      {"Ctrl+Del", SDLK_DELETE, KMOD_LCTRL, "Delete", kCtrl, {"\x1b[3;5~"}, ext(0x93)},
      {"Alt+Del", SDLK_DELETE, KMOD_LALT, "Delete", kAlt, {"\x1b[3;3~"}, ext(0xA3)},
      {"Tab", SDLK_TAB, KMOD_NONE, "Tab", kNone, {"\t"}, "\t"},
      {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, "Tab", kShift, {"\x1b[Z"}, ext(0x0F)},
      {"F1", SDLK_F1, KMOD_NONE, "F1", kNone, {"\x1bOP", "\x1b[11~", "\x1b[[A"}, ext(0x3B)},
      {"Shift+F1", SDLK_F1, KMOD_LSHIFT, "F1", kShift, {"\x1b[1;2P"}, ext(0x54)},
      {"Ctrl+F2", SDLK_F2, KMOD_LCTRL, "F2", kCtrl, {"\x1b[1;5Q"}, ext(0x5F)},
      {"Alt+F3", SDLK_F3, KMOD_LALT, "F3", kAlt, {"\x1b[1;3R"}, ext(0x6A)},
      {"Ctrl+Shift+F5 is Ctrl+F5", SDLK_F5, KMOD_LCTRL | KMOD_LSHIFT, "F5", kCtrlShift, {"\x1b[15;6~"}, ext(0x62)},
      {"Alt+Shift+F6 is Alt+F6", SDLK_F6, KMOD_LALT | KMOD_LSHIFT, "F6", kAltShift, {"\x1b[17;4~"}, ext(0x6D)},
      {"Ctrl+Alt+F10 is Alt+F10", SDLK_F10, KMOD_LCTRL | KMOD_LALT, "F10", kCtrlAlt, {"\x1b[21;7~"}, ext(0x71)},
      {"Alt+x", SDLK_x, KMOD_LALT, "x", kAlt, {"\x1bx"}, ext(0x2D)},
      {"Alt+Shift+1 is Alt+1", SDLK_1, KMOD_LALT | KMOD_LSHIFT, "!", kAltShift, {"\x1b!"}, ext(0x78)},
      {"Ctrl+K", SDLK_k, KMOD_LCTRL, "k", kCtrl, {"\x0b"}, "\x0b"},
      {"Enter", SDLK_RETURN, KMOD_NONE, "Enter", kNone, {"\r", "\x1bOM"}, "\r"},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, "Backspace", kNone, {"\x7f", "\b"}, "\b"},
      {"Esc", SDLK_ESCAPE, KMOD_NONE, "Escape", kNone, {"\x1b"}, "\x1b"},
  };
  for (const Case& c : cases) {
    // Names the row in a failure; the checks are EXPECTs, so one wrong form does not hide the
    // rest.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pcKeyFor(c.windowKey, c.windowModifiers), c.pcKey) << "in the window";
    EXPECT_EQ(pcKeyForWebKey(c.pageKey, c.pageModifiers, true), c.pcKey) << "in the page";
    // Comparing with a one-key list also catches extra keys: \x1b\x1b[D has to be one Alt+Left,
    // not Esc followed by Left.
    for (const std::string& form : c.terminalForms)
      EXPECT_EQ(decoded(form), std::vector<std::string>{c.pcKey})
          << "in a terminal, as " << ::testing::PrintToString(form);
  }
}

}  // namespace
