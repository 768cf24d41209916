/*
 * Turns SDL events into queued PC keys and reports what else a key asked for. One press can arrive
 * twice, as a key-down and then as text, so keyDown records in keyDownGaveKey_ whether it has
 * dealt with the press, and text drops its event if so. Both rely on modifiers_, which the latest
 * key event set.
 */
#include "platform/sdl_window/window_keyboard.h"

#include <SDL_keyboard.h>

#include "platform/navigation_keys.h"
#include "platform/sdl_window/key_mapping.h"
#include "platform/typed_text.h"

WindowKeyboard::Outcome WindowKeyboard::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: return keyDown(event.key);
    case SDL_KEYUP:
      modifiers_ = event.key.keysym.mod;
      // A key such as Enter may send no text, so the flag ends here too; left set, it would
      // swallow the next character typed.
      keyDownGaveKey_ = false;
      return {};
    case SDL_TEXTINPUT: return text(event.text);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        forgetModifiers();
      return {};
    default: return {};
  }
}

WindowKeyboard::Outcome WindowKeyboard::keyDown(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  modifiers_ = event.keysym.mod;
  if (togglesFullscreen(key, modifiers_)) {
    keyDownGaveKey_ = true;
    return {.fullscreenToggled = event.repeat == 0};
  }
  const bool repeat = event.repeat != 0;
  // Tested before pcKeyFor, so that the shortcut queues no key.
  if (key == SDLK_c && (modifiers_ & KMOD_CTRL) && (modifiers_ & KMOD_SHIFT)) {
    keyDownGaveKey_ = true;
    return {.copyText = !repeat};
  }
  if (repeat && !typingLine_) {
    keyDownGaveKey_ = true;  // nor does its text type
    return {};
  }
  std::string pcKey = pcKeyFor(key, modifiers_);
  keyDownGaveKey_ = !pcKey.empty();
  if (!keyDownGaveKey_) return {};
  if (const std::optional<Navigation> navigation = navigationOf(pcKey)) {
    // A held navigation key moves once, even while a line is typed; its text stays suppressed
    // because the flag is already set.
    if (repeat) return {};
    queued_.pushNavigation(*navigation);
    return {.navigation = navigation};
  }
  queued_.pushKey(std::move(pcKey));
  return {.typed = 1};
}

WindowKeyboard::Outcome WindowKeyboard::text(const SDL_TextInputEvent& event) {
  // A key already delivered on its key-down does not type its text too.
  if (keyDownGaveKey_) {
    keyDownGaveKey_ = false;
    return {};
  }
  if (!typesText(modifiers_)) return {};
  Outcome outcome;
  for (std::string& key : keysFromText(event.text)) {
    queued_.pushKey(std::move(key));
    ++outcome.typed;
  }
  return outcome;
}

void WindowKeyboard::forgetModifiers() {
  // Num Lock and Caps Lock are states rather than held keys, so they outlast the change of focus.
  modifiers_ &= KMOD_NUM | KMOD_CAPS;
  // SDL's own record too, which stamps the modifiers on the next key events.
  SDL_SetModState(static_cast<SDL_Keymod>(SDL_GetModState() & (KMOD_NUM | KMOD_CAPS)));
  keyDownGaveKey_ = false;
}
