#include "platform/sdl_window/key_mapping.h"

#include "platform/alt_keys.h"
#include "screen/keys.h"

namespace {

bool held(Uint16 modifiers, SDL_Keymod which) { return (modifiers & which) != 0; }

// The cursor and editing keys, from the main block or from the keypad with
// Num Lock off (with Num Lock on the keypad types digits as text).
std::string editingKey(SDL_Keycode key, Uint16 modifiers) {
  const bool keypad = key >= SDLK_KP_1 && key <= SDLK_KP_PERIOD;
  if (keypad && held(modifiers, KMOD_NUM)) return {};
  const bool ctrl = held(modifiers, KMOD_CTRL);
  switch (key) {
    case SDLK_LEFT:
    case SDLK_KP_4:
      return keys::extended(ctrl ? keys::kCtrlLeft : keys::kLeft);
    case SDLK_RIGHT:
    case SDLK_KP_6:
      return keys::extended(ctrl ? keys::kCtrlRight : keys::kRight);
    case SDLK_END:
    case SDLK_KP_1:
      return keys::extended(ctrl ? keys::kCtrlEnd : keys::kEnd);
    case SDLK_HOME:
    case SDLK_KP_7:
      return keys::extended(ctrl ? keys::kCtrlHome : keys::kHome);
    case SDLK_PAGEUP:
    case SDLK_KP_9:
      return keys::extended(ctrl ? keys::kCtrlPgUp : keys::kPgUp);
    case SDLK_PAGEDOWN:
    case SDLK_KP_3:
      return keys::extended(ctrl ? keys::kCtrlPgDn : keys::kPgDn);
    case SDLK_UP:
    case SDLK_KP_8:
      return keys::extended(keys::kUp);
    case SDLK_DOWN:
    case SDLK_KP_2:
      return keys::extended(keys::kDown);
    case SDLK_INSERT:
    case SDLK_KP_0:
      return keys::extended(keys::kIns);
    case SDLK_DELETE:
    case SDLK_KP_PERIOD:
      return keys::extended(keys::kDel);
    default:
      return {};
  }
}

std::string functionKey(SDL_Keycode key, Uint16 modifiers) {
  if (key < SDLK_F1 || key > SDLK_F10) return {};
  return keys::functionKey(key - SDLK_F1 + 1, held(modifiers, KMOD_SHIFT), held(modifiers, KMOD_CTRL),
                           held(modifiers, KMOD_ALT));
}

}  // namespace

std::string pcKeyFor(SDL_Keycode key, Uint16 modifiers) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return keys::ordinary(keys::kEnter);
    case SDLK_ESCAPE:
      return keys::ordinary(keys::kEsc);
    case SDLK_BACKSPACE:
      return keys::ordinary(keys::kBackspace);
    case SDLK_TAB:
      return held(modifiers, KMOD_SHIFT) ? keys::extended(keys::kShiftTab) : keys::ordinary(keys::kTab);
    default:
      break;
  }
  // The left Alt with a character key is the PC's Alt key, as a terminal
  // gives it for Esc and the character.
  if (held(modifiers, KMOD_LALT) && !held(modifiers, KMOD_CTRL) && key > 0 && key < 128) {
    if (const auto scanCode = altScanCode(static_cast<char>(key))) return keys::extended(*scanCode);
  }
  if (key >= SDLK_a && key <= SDLK_z) {
    if (held(modifiers, KMOD_CTRL) && !held(modifiers, KMOD_ALT)) {
      return keys::ctrl(static_cast<char>('A' + (key - SDLK_a)));
    }
    return {};
  }
  if (std::string function = functionKey(key, modifiers); !function.empty()) return function;
  return editingKey(key, modifiers);
}

bool typesText(Uint16 modifiers) {
  if (held(modifiers, KMOD_RALT) || held(modifiers, KMOD_MODE)) return true;
  return !held(modifiers, KMOD_CTRL) && !held(modifiers, KMOD_LALT);
}

bool togglesFullscreen(SDL_Keycode key, Uint16 modifiers) {
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && held(modifiers, KMOD_ALT);
}
