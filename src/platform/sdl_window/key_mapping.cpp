#include "platform/sdl_window/key_mapping.h"

#include <optional>

#include "screen/keys.h"
#include "screen/pc_keys.h"

namespace {

bool held(Uint16 modifiers, SDL_Keymod which) { return (modifiers & which) != 0; }

// The PC's named key for a key of the window: the cursor and editing keys,
// from the main block or from the keypad with Num Lock off (with Num Lock on
// the keypad types digits as text), Tab and F1-F12.
std::optional<keys::NamedKey> namedKey(SDL_Keycode key, Uint16 modifiers) {
  const bool keypad = key >= SDLK_KP_1 && key <= SDLK_KP_PERIOD;
  if (keypad && held(modifiers, KMOD_NUM)) return std::nullopt;
  if (key >= SDLK_F1 && key <= SDLK_F12) return keys::functionKey(key - SDLK_F1 + 1);
  switch (key) {
    case SDLK_HOME:
    case SDLK_KP_7: return keys::NamedKey::Home;
    case SDLK_UP:
    case SDLK_KP_8: return keys::NamedKey::Up;
    case SDLK_PAGEUP:
    case SDLK_KP_9: return keys::NamedKey::PgUp;
    case SDLK_LEFT:
    case SDLK_KP_4: return keys::NamedKey::Left;
    case SDLK_RIGHT:
    case SDLK_KP_6: return keys::NamedKey::Right;
    case SDLK_END:
    case SDLK_KP_1: return keys::NamedKey::End;
    case SDLK_DOWN:
    case SDLK_KP_2: return keys::NamedKey::Down;
    case SDLK_PAGEDOWN:
    case SDLK_KP_3: return keys::NamedKey::PgDn;
    case SDLK_INSERT:
    case SDLK_KP_0: return keys::NamedKey::Ins;
    case SDLK_DELETE:
    case SDLK_KP_PERIOD: return keys::NamedKey::Del;
    case SDLK_TAB: return keys::NamedKey::Tab;
    default: return std::nullopt;
  }
}

}  // namespace

std::string pcKeyFor(SDL_Keycode key, Uint16 modifiers) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return keys::ordinary(keys::kEnter);
    case SDLK_ESCAPE: return keys::ordinary(keys::kEsc);
    case SDLK_BACKSPACE: return keys::ordinary(keys::kBackspace);
    default: break;
  }
  if (const std::optional<keys::NamedKey> named = namedKey(key, modifiers)) {
    return keys::pressed(
        *named,
        {.shift = held(modifiers, KMOD_SHIFT), .ctrl = held(modifiers, KMOD_CTRL), .alt = held(modifiers, KMOD_ALT)});
  }
  // The left Alt with a character key is the PC's Alt key, as a terminal
  // gives it for Esc and the character.
  if (held(modifiers, KMOD_LALT) && !held(modifiers, KMOD_CTRL) && key > 0 && key < 128) {
    if (const auto scanCode = keys::altScanCode(static_cast<char>(key))) return keys::extended(*scanCode);
  }
  if (key >= SDLK_a && key <= SDLK_z && held(modifiers, KMOD_CTRL) && !held(modifiers, KMOD_ALT)) {
    return keys::ctrl(static_cast<char>('A' + (key - SDLK_a)));
  }
  return {};
}

bool typesText(Uint16 modifiers) {
  if (held(modifiers, KMOD_RALT) || held(modifiers, KMOD_MODE)) return true;
  return !held(modifiers, KMOD_CTRL) && !held(modifiers, KMOD_LALT);
}

bool togglesFullscreen(SDL_Keycode key, Uint16 modifiers) {
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && held(modifiers, KMOD_ALT);
}
