#pragma once

#include <SDL_events.h>

#include <optional>
#include <string>

#include "platform/input_queue.h"
#include "screen/keys.h"
#include "screen/platform.h"

// The window's keyboard path: SDL's key and text events in, PC key strings
// out. A key that gives a PC key on its key-down (Enter, the arrows, Ctrl+A)
// does not type the text SDL sends after it; text typed with Ctrl or the left
// Alt held is a shortcut, not a character; Alt+Enter asks for full screen and
// types nothing; Alt+Left, Alt+Right and Alt+Home are navigation, not keys;
// Ctrl+Shift+C copies the screen's text. A held key's repeats count only
// while a line is typed (holding Backspace erases), not at a pause or the
// menu, where they would run through the pages. Modifiers held when the window loses or gains the focus are
// forgotten, since their release went to another window. Keys wait in order
// until the type-ahead buffer has room for them, and behind a navigation
// pressed before them until it is taken.
class WindowKeyboard {
 public:
  // What an event did besides queueing keys.
  struct Outcome {
    int typed = 0;                   // keys queued
    bool fullscreenToggled = false;  // Alt+Enter was pressed
    std::optional<Navigation> navigation = std::nullopt;
    bool copyText = false;  // Ctrl+Shift+C was pressed
  };

  // Whether the program is taking a typed line, where repeats type.
  void setTypingLine(bool typing) { typingLine_ = typing; }

  // Takes keyboard, text and window focus events; any other event does nothing.
  Outcome handle(const SDL_Event& event);

  // Moves the queued keys before the next navigation into `keys` as far as
  // it has room.
  void moveInto(KeyBuffer& keys) { queued_.moveKeysInto(keys); }
  // The navigation next in line, once the keys pressed before it are taken.
  std::optional<Navigation> takeNavigation() { return queued_.takeNavigation(); }
  bool navigationNext() const { return queued_.navigationNext(); }
  bool waiting() const { return !queued_.empty(); }

 private:
  Outcome keyDown(const SDL_KeyboardEvent& event);
  Outcome text(const SDL_TextInputEvent& event);
  void forgetModifiers();

  InputQueue queued_;
  Uint16 modifiers_ = KMOD_NONE;  // as the latest key event reported them
  bool keyDownGaveKey_ = false;
  bool typingLine_ = false;
};
