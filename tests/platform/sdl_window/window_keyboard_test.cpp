/*
 * Feeds SDL events to a WindowKeyboard and checks which keys come out and what else a press asks
 * for. Key-downs, text and focus changes go through handle(), which queues keys and reports
 * full-screen, copy and navigation requests; moveInto() then passes waiting keys to a KeyBuffer as
 * far as there is room. The keyboard keeps state between events, such as held modifiers and
 * whether the next text belongs to a key already typed, so the order of events matters and the
 * tests start from a fresh keyboard.
 */
#include "platform/sdl_window/window_keyboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The keyboard path fed with the events SDL would send, built by hand: no
// display is needed.
namespace {

SDL_Event keyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  return event;
}

// The modifiers are those still held after the release, so keyUp(SDLK_LCTRL) with the default says
// that Ctrl is up.
SDL_Event keyUp(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event = keyDown(key, modifiers);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  return event;
}

SDL_Event text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The event starts zeroed and the last byte is never written, so the text stays terminated even
  // if it is cut.
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}

SDL_Event focus(SDL_WindowEventID which) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(which);
  return event;
}

std::vector<std::string> drained(KeyBuffer& keys) {
  std::vector<std::string> taken;
  while (!keys.empty()) taken.push_back(keys.pop());
  return taken;
}

// Moves keys on after each event, as opposed to the tests below that let them pile up inside the
// keyboard first.
std::vector<std::string> keysFrom(const std::vector<SDL_Event>& events) {
  WindowKeyboard keyboard;
  KeyBuffer keys;
  for (const SDL_Event& event : events) {
    keyboard.handle(event);
    keyboard.moveInto(keys);
  }
  return drained(keys);
}

using Keys = std::vector<std::string>;
const std::string kLeft = keys::extended(keys::kLeft);

struct Case {
  const char* name;
  std::vector<SDL_Event> events;
  Keys expected;
};

void expectKeys(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(keysFrom(c.events), c.expected);
  }
}

TEST(WindowKeyboard, PairsEachKeyDownWithItsTextAndDropsShortcutText) {
  // A key that already gave its PC key makes the keyboard drop the text that follows, until that
  // key is released. One text event can hold several characters: é, ½ and π become code page 437
  // bytes, while the euro sign has none and is skipped without stopping the rest.
  expectKeys({
      {"a letter types through its text", {keyDown(SDLK_a), text("a"), keyUp(SDLK_a)}, {"a"}},
      {"a key that gave its PC key types no text", {keyDown(SDLK_KP_4), text("4"), keyUp(SDLK_KP_4)}, {kLeft}},
      {"text after that key's release types", {keyDown(SDLK_LEFT), keyUp(SDLK_LEFT), text("x")}, {kLeft, "x"}},
      {"Ctrl with a letter is the Ctrl key, not its text", {keyDown(SDLK_q, KMOD_LCTRL), text("q")}, {"\x11"}},
      {"text while Ctrl is held is dropped", {keyDown(SDLK_LCTRL, KMOD_LCTRL), text("x")}, {}},
      {"text while the left Alt is held is dropped", {keyDown(SDLK_LALT, KMOD_LALT), text("x")}, {}},
      {"AltGr types characters", {keyDown(SDLK_RALT, KMOD_RALT), keyDown(SDLK_q, KMOD_RALT), text("@")}, {"@"}},
      {"text after Ctrl's release types", {keyDown(SDLK_LCTRL, KMOD_LCTRL), keyUp(SDLK_LCTRL), text("x")}, {"x"}},
      {"code-page-437 characters are typed, others not", {text("é½€π")}, {"\x82", "\xAB", "\xE3"}},
      {"Alt+Enter types nothing",
       {keyDown(SDLK_LALT, KMOD_LALT), keyDown(SDLK_RETURN, KMOD_LALT), text("\r"), keyUp(SDLK_RETURN, KMOD_LALT)},
       {}},
  });
}

TEST(WindowKeyboard, ModifiersHeldWhenTheFocusChangesAreForgotten) {
  // Releases made in another window never arrive, so a held Ctrl would otherwise block text for
  // good. Gaining the focus clears the state as well as losing it, and the pending drop of a key's
  // text is forgotten along with the modifiers.
  expectKeys({
      {"Ctrl released in another window",
       {keyDown(SDLK_LCTRL, KMOD_LCTRL), focus(SDL_WINDOWEVENT_FOCUS_LOST), focus(SDL_WINDOWEVENT_FOCUS_GAINED),
        text("x")},
       {"x"}},
      {"Alt held while the focus came back",
       {keyDown(SDLK_LALT, KMOD_LALT), focus(SDL_WINDOWEVENT_FOCUS_GAINED), text("y")},
       {"y"}},
      {"a key whose release went elsewhere",
       {keyDown(SDLK_LEFT), focus(SDL_WINDOWEVENT_FOCUS_LOST), text("z")},
       {kLeft, "z"}},
  });
}

TEST(WindowKeyboard, AltEnterAsksForFullScreenOncePerPress) {
  WindowKeyboard keyboard;
  EXPECT_FALSE(keyboard.handle(keyDown(SDLK_LALT, KMOD_LALT)).fullscreenToggled);
  EXPECT_TRUE(keyboard.handle(keyDown(SDLK_RETURN, KMOD_LALT)).fullscreenToggled);
  EXPECT_FALSE(keyboard.handle(keyDown(SDLK_RETURN, KMOD_LALT, true)).fullscreenToggled) << "a held key repeats";
  EXPECT_TRUE(keyboard.handle(keyDown(SDLK_KP_ENTER, KMOD_RALT)).fullscreenToggled);
  EXPECT_FALSE(keyboard.handle(keyDown(SDLK_RETURN)).fullscreenToggled);
  // The typed count tells that plain Enter was queued as an ordinary key.
  EXPECT_EQ(keyboard.handle(keyDown(SDLK_RETURN)).typed, 1);
}

TEST(WindowKeyboard, KeysWaitInOrderUntilTheBufferHasRoom) {
  WindowKeyboard keyboard;
  KeyBuffer keys;
  while (keys.size() < KeyBuffer::kCapacity - 1) keys.push("-");
  // One place is left in the buffer, yet all three characters count as typed: the count is of keys
  // accepted, not of keys moved.
  EXPECT_EQ(keyboard.handle(text("abc")).typed, 3);
  keyboard.moveInto(keys);
  EXPECT_TRUE(keys.full());
  EXPECT_TRUE(keyboard.waiting());
  // Escape joins behind b and c, and moving into a full buffer must neither lose nor reorder
  // anything.
  keyboard.handle(keyDown(SDLK_ESCAPE));
  keyboard.moveInto(keys);

  while (keys.size() > 1) keys.pop();
  // The filler was pushed first, so the last key left is the one that found room.
  EXPECT_EQ(keys.pop(), "a");
  keyboard.moveInto(keys);
  EXPECT_FALSE(keyboard.waiting());
  EXPECT_EQ(drained(keys), (Keys{"b", "c", "\x1b"}));
}

TEST(WindowKeyboard, RepeatsOfAHeldKeyTypeOnlyInATypedLine) {
  // The repeat flag is on the key-down alone; the text event after it has none. The keyboard has
  // to remember the repeat to drop the second space.
  const std::vector<SDL_Event> held = {keyDown(SDLK_SPACE),
                                       text(" "),
                                       keyDown(SDLK_SPACE, KMOD_NONE, true),
                                       text(" "),
                                       keyDown(SDLK_BACKSPACE),
                                       keyDown(SDLK_BACKSPACE, KMOD_NONE, true)};
  for (const bool typing : {false, true}) {
    SCOPED_TRACE(typing ? "in a typed line" : "at a pause");
    WindowKeyboard keyboard;
    keyboard.setTypingLine(typing);
    KeyBuffer keys;
    for (const SDL_Event& event : held) keyboard.handle(event);
    keyboard.moveInto(keys);
    const std::string backspace = keys::ordinary(keys::kBackspace);
    // In a typed line all four keys arrive; otherwise one per physical press.
    EXPECT_EQ(drained(keys), typing ? Keys({" ", " ", backspace, backspace}) : Keys({" ", backspace}));
  }
}

TEST(WindowKeyboard, AltWithLeftRightOrHomeIsNavigationAndCtrlShiftCCopies) {
  struct Navigates {
    const char* name;
    SDL_Event event;
    std::optional<Navigation> navigation;
    bool copies;
  };
  const Navigates cases[] = {
      {"Alt+Left", keyDown(SDLK_LEFT, KMOD_LALT), Navigation::Back, false},
      {"Alt+Right", keyDown(SDLK_RIGHT, KMOD_LALT), Navigation::Forward, false},
      {"Alt+Home", keyDown(SDLK_HOME, KMOD_LALT), Navigation::Menu, false},
      {"Alt+Left held", keyDown(SDLK_LEFT, KMOD_LALT, true), std::nullopt, false},
      {"Left", keyDown(SDLK_LEFT), std::nullopt, false},
      {"Ctrl+Shift+C", keyDown(SDLK_c, KMOD_LCTRL | KMOD_LSHIFT), std::nullopt, true},
      {"Ctrl+C", keyDown(SDLK_c, KMOD_LCTRL), std::nullopt, false},
  };
  for (const Navigates& c : cases) {
    SCOPED_TRACE(c.name);
    WindowKeyboard keyboard;
    const WindowKeyboard::Outcome outcome = keyboard.handle(c.event);
    EXPECT_EQ(outcome.navigation, c.navigation);
    EXPECT_EQ(outcome.copyText, c.copies);
    KeyBuffer keys;
    keyboard.moveInto(keys);
    // A press that navigates or copies must not also type, and a held Alt+Left gives neither a
    // move nor a key. Plain Left and Ctrl+C still reach the buffer.
    EXPECT_EQ(keys.empty(), c.navigation.has_value() || c.copies || c.event.key.repeat != 0);
  }
}

// Navigation shares one queue with the keys, so typing and moves take effect in the order they
// were made. A navigation at the front stops moveInto(), and takeNavigation() gives nothing while
// an earlier key still waits.
TEST(WindowKeyboard, KeysAfterANavigationWaitUntilItIsTaken) {
  WindowKeyboard keyboard;
  KeyBuffer keys;
  keyboard.handle(text("a"));
  keyboard.handle(keyDown(SDLK_LEFT, KMOD_LALT));
  keyboard.handle(keyDown(SDLK_LEFT, KMOD_LALT));
  // This release reports no modifiers, which also ends the Alt; otherwise the text "b" would be
  // dropped.
  keyboard.handle(keyUp(SDLK_LEFT));
  keyboard.handle(text("b"));
  EXPECT_FALSE(keyboard.takeNavigation().has_value()) << "the key before it first";
  keyboard.moveInto(keys);
  EXPECT_EQ(drained(keys), (Keys{"a"}));
  EXPECT_EQ(keyboard.takeNavigation(), Navigation::Back);
  // The second Back is now at the front and still holds "b" behind it.
  keyboard.moveInto(keys);
  EXPECT_TRUE(keys.empty()) << "each press is its own move";
  EXPECT_EQ(keyboard.takeNavigation(), Navigation::Back);
  keyboard.moveInto(keys);
  EXPECT_EQ(drained(keys), (Keys{"b"}));
}

}  // namespace
