#pragma once

#include <SDL_keyboard.h>

#include <string>

// The PC key string for a key pressed in the window: Enter, Esc, Backspace,
// and the named keys of the PC (Tab, the cursor and editing keys, F1-F12)
// with the modifiers held, Ctrl with a letter, and the left Alt with a
// character key. Empty for every other key,
// whose character (if any) arrives as text input instead, so that no
// character is delivered twice.
std::string pcKeyFor(SDL_Keycode key, Uint16 modifiers);

// Whether text typed with these modifiers held is a character: Ctrl and the
// left Alt make shortcuts, while AltGr (the right Alt) types characters.
bool typesText(Uint16 modifiers);

// Alt+Enter switches between the window and the full screen.
bool togglesFullscreen(SDL_Keycode key, Uint16 modifiers);
