/*
 * Checks the stateless part of the keyboard path: what string a key-down stands for, whether text
 * may type under given modifiers, and which presses toggle full screen. The first two answers have
 * to agree, because a character key gives nothing on its key-down and relies on the text event
 * that follows. If both gave something the character would be typed twice, and if neither did it
 * would be lost.
 */
#include "platform/sdl_window/key_mapping.h"

#include <gtest/gtest.h>

#include "screen/keys.h"

namespace {

TEST(WindowKeys, KeyDownsGiveThePcKeyStrings) {
  struct Case {
    const char* name;
    SDL_Keycode key;
    Uint16 modifiers;
    std::string expected;
  };
  // Function keys run in consecutive codes within a modifier group, so F1 at 0x3B puts F10 nine
  // higher at 0x44; F11 and F12 lie outside those runs. Ctrl with a letter gives the letter's
  // place in the alphabet, so C is 3 and Z is 26 (0x1a), with Shift ignored. Keypad digits and the
  // point depend on Num Lock: without it they are navigation keys, with it the digit arrives as
  // text. Left Alt selects a PC key, while right Alt leaves the key to its text.
  const Case cases[] = {
      {"Enter", SDLK_RETURN, KMOD_NONE, "\r"},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, "\r"},
      {"Esc", SDLK_ESCAPE, KMOD_NONE, "\x1b"},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, "\b"},
      {"Tab", SDLK_TAB, KMOD_NONE, "\t"},
      {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, keys::extended(0x0F)},
      {"Left", SDLK_LEFT, KMOD_NONE, keys::extended(keys::kLeft)},
      {"Right", SDLK_RIGHT, KMOD_NONE, keys::extended(keys::kRight)},
      {"Up", SDLK_UP, KMOD_NONE, keys::extended(keys::kUp)},
      {"Down", SDLK_DOWN, KMOD_NONE, keys::extended(keys::kDown)},
      {"Home", SDLK_HOME, KMOD_NONE, keys::extended(keys::kHome)},
      {"End", SDLK_END, KMOD_NONE, keys::extended(keys::kEnd)},
      {"Ins", SDLK_INSERT, KMOD_NONE, keys::extended(keys::kIns)},
      {"Del", SDLK_DELETE, KMOD_NONE, keys::extended(keys::kDel)},
      {"PgUp", SDLK_PAGEUP, KMOD_NONE, keys::extended(keys::kPgUp)},
      {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, keys::extended(keys::kPgDn)},
      {"F1", SDLK_F1, KMOD_NONE, keys::extended(0x3B)},
      {"F10", SDLK_F10, KMOD_NONE, keys::extended(0x44)},
      {"Shift+F1", SDLK_F1, KMOD_RSHIFT, keys::extended(0x54)},
      {"Ctrl+F2", SDLK_F2, KMOD_LCTRL, keys::extended(0x5F)},
      {"Alt+F10", SDLK_F10, KMOD_LALT, keys::extended(0x71)},
      {"F11", SDLK_F11, KMOD_NONE, keys::extended(0x85)},
      {"Ctrl+F12", SDLK_F12, KMOD_LCTRL, keys::extended(0x8A)},
      {"F13 has no PC key", SDLK_F13, KMOD_NONE, ""},
      {"Ctrl+A", SDLK_a, KMOD_LCTRL, "\x01"},
      {"Ctrl+C", SDLK_c, KMOD_RCTRL, "\x03"},
      {"Ctrl+Shift+Z", SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, "\x1a"},
      {"Ctrl+Left", SDLK_LEFT, KMOD_LCTRL, keys::extended(keys::kCtrlLeft)},
      {"Ctrl+Right", SDLK_RIGHT, KMOD_RCTRL, keys::extended(keys::kCtrlRight)},
      {"Ctrl+End", SDLK_END, KMOD_LCTRL, keys::extended(keys::kCtrlEnd)},
      {"keypad 4 with Num Lock off is Left", SDLK_KP_4, KMOD_NONE, keys::extended(keys::kLeft)},
      {"keypad 8 with Num Lock off and Ctrl is Ctrl+Up", SDLK_KP_8, KMOD_LCTRL, keys::extended(0x8D)},
      {"keypad . with Num Lock off is Del", SDLK_KP_PERIOD, KMOD_NONE, keys::extended(keys::kDel)},
      {"keypad 0 with Num Lock off is Ins", SDLK_KP_0, KMOD_NONE, keys::extended(keys::kIns)},
      {"keypad 4 with Num Lock on types a digit as text", SDLK_KP_4, KMOD_NUM, ""},
      {"a plain letter comes as text", SDLK_a, KMOD_NONE, ""},
      {"a shifted letter comes as text", SDLK_q, KMOD_LSHIFT, ""},
      {"a digit comes as text", SDLK_7, KMOD_NONE, ""},
      {"the space bar comes as text", SDLK_SPACE, KMOD_NONE, ""},
      {"Ctrl+Alt+letter is no Ctrl key", SDLK_a, KMOD_LCTRL | KMOD_LALT, ""},
      {"Alt+1 is the PC's Alt+1", SDLK_1, KMOD_LALT, keys::extended(0x78)},
      {"Alt+X is the PC's Alt+X", SDLK_x, KMOD_LALT, keys::extended(0x2D)},
      {"Alt+Shift+A is Alt+A", SDLK_a, KMOD_LALT | KMOD_LSHIFT, keys::extended(0x1E)},
      {"AltGr with a key types text instead", SDLK_q, KMOD_RALT, ""},
      {"a modifier alone gives nothing", SDLK_LSHIFT, KMOD_LSHIFT, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pcKeyFor(c.key, c.modifiers), c.expected);
  }
}

TEST(WindowKeys, TextTypesOnlyWithoutCtrlOrTheLeftAlt) {
  struct Case {
    const char* name;
    Uint16 modifiers;
    bool expected;
  };
  // AltGr can be reported as KMOD_MODE, as the right Alt, or as Ctrl together with the right Alt.
  // The right Alt therefore has to outweigh Ctrl, or characters such as @ could not be typed on
  // layouts that need AltGr.
  const Case cases[] = {
      {"no modifier", KMOD_NONE, true},
      {"Shift", KMOD_LSHIFT, true},
      {"Caps Lock and Num Lock", KMOD_CAPS | KMOD_NUM, true},
      {"AltGr", KMOD_MODE, true},
      {"right Alt", KMOD_RALT, true},
      {"AltGr reported as Ctrl with the right Alt", KMOD_LCTRL | KMOD_RALT, true},
      {"Ctrl", KMOD_LCTRL, false},
      {"left Alt", KMOD_LALT, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(typesText(c.modifiers), c.expected);
  }
}

// Either Alt works here, unlike in the text rule above, and the keypad Enter counts as Enter. Alt
// with another key must not toggle.
TEST(WindowKeys, AltEnterTogglesFullscreenAndPlainEnterDoesNot) {
  EXPECT_TRUE(togglesFullscreen(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(togglesFullscreen(SDLK_KP_ENTER, KMOD_RALT));
  EXPECT_FALSE(togglesFullscreen(SDLK_RETURN, KMOD_NONE));
  EXPECT_FALSE(togglesFullscreen(SDLK_a, KMOD_LALT));
}

}  // namespace
