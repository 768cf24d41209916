#pragma once

#include <string>
#include <string_view>

// The modifiers of a browser's keydown event.
struct WebModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// The bits the page's script gives a keydown's modifiers and automatic repeat
// in; it takes them from here when the program starts.
namespace web_key_bits {
enum : int { kShift = 1, kCtrl = 2, kAlt = 4, kMeta = 8, kRepeat = 16 };
}  // namespace web_key_bits

WebModifiers modifiersOf(int bits);

// The PC key string for a keydown event of the page, from its `key` value
// ("Enter", "ArrowLeft", "F5", "é", ...): the keys the window gives, so that
// the program cannot tell the two apart. Empty for a key the program does not
// take, which is then left to the browser. The function keys, Ctrl with a
// letter and Alt with a letter or digit mean something only while a line is
// typed, so elsewhere they stay the browser's (F5 reloads, Ctrl+F finds).
std::string pcKeyForWebKey(std::string_view key, WebModifiers modifiers, bool lineBeingTyped);
