/*
 * Feeds browser key names and their modifiers to pcKeyForWebKey and compares the result with the
 * key string expected for the program, where an empty string leaves the key to the browser. Each
 * test is a table of rows run through expectKeys.
 */
#include "platform/web/key_mapping.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/keys.h"

namespace {

struct Case {
  std::string key;
  WebModifiers modifiers;
  // Widens what is taken: Alt+x gives a key when this is true and nothing when it is false.
  bool lineBeingTyped;
  std::string pcKey;
};

constexpr WebModifiers kNone{};
constexpr WebModifiers kShift{.shift = true};
constexpr WebModifiers kCtrl{.ctrl = true};
constexpr WebModifiers kAlt{.alt = true};
// AltGr arrives as Ctrl and Alt together, and the mapping must treat such a key as typed text, not
// as a command.
constexpr WebModifiers kAltGr{.ctrl = true, .alt = true};
constexpr WebModifiers kMeta{.meta = true};

// Taking the array by reference lets n be deduced. The trace names only the key, so rows that
// share one are told apart by the expected value.
template <std::size_t n>
void expectKeys(const Case (&cases)[n]) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(pcKeyForWebKey(c.key, c.modifiers, c.lineBeingTyped), c.pcKey);
  }
}

TEST(WebKeyMapping, GivesTheKeysOfThePcAsTheWindowDoes) {
  // The extended codes run in sequence along a row of keys: Alt+1 is 0x78, and Alt+0, last of the
  // ten digits, is 0x78 + 9 = 0x81.
  const Case cases[] = {
      {"Enter", kNone, false, keys::ordinary(keys::kEnter)},
      {"Escape", kNone, false, keys::ordinary(keys::kEsc)},
      {"Backspace", kNone, true, keys::ordinary(keys::kBackspace)},
      {"Tab", kNone, true, keys::ordinary(keys::kTab)},
      {"Tab", kShift, true, keys::extended(0x0F)},
      {"ArrowLeft", kNone, false, keys::extended(keys::kLeft)},
      {"ArrowLeft", kCtrl, true, keys::extended(keys::kCtrlLeft)},
      {"ArrowRight", kCtrl, true, keys::extended(keys::kCtrlRight)},
      {"ArrowUp", kCtrl, true, keys::extended(0x8D)},
      {"ArrowLeft", kAlt, false, keys::extended(0x9B)},
      {"End", kCtrl, true, keys::extended(keys::kCtrlEnd)},
      {"Home", kNone, true, keys::extended(keys::kHome)},
      {"PageDown", kNone, false, keys::extended(keys::kPgDn)},
      {"Insert", kNone, true, keys::extended(keys::kIns)},
      {"Delete", kNone, true, keys::extended(keys::kDel)},
      {"F1", kNone, true, keys::extended(keys::kF1)},
      {"F10", kNone, true, keys::extended(0x44)},
      {"F2", kShift, true, keys::extended(0x55)},
      {"F2", kCtrl, true, keys::extended(0x5F)},
      {"F2", kAlt, true, keys::extended(0x69)},
      {"c", kCtrl, true, keys::ordinary(keys::kCtrlC)},
      {"K", kCtrl, true, keys::ctrl('K')},
      {"x", kAlt, true, keys::extended(0x2D)},
      {"Q", kAlt, true, keys::extended(0x10)},
      {"1", kAlt, true, keys::extended(0x78)},
      {"0", kAlt, true, keys::extended(0x81)},
      {"7", kNone, false, "7"},
      {" ", kNone, false, " "},
      {"A", kShift, true, "A"},
  };
  expectKeys(cases);
}

TEST(WebKeyMapping, TypesTheCharactersOfCodePage437AndNoOthers) {
  // The euro sign is not in the code page, so it gives nothing even though AltGr text is accepted.
  // With Alt held, π is typed, whereas an ASCII letter such as x becomes an extended code.
  const Case cases[] = {
      {"é", kNone, true, "\x82"}, {"π", kNone, true, "\xE3"}, {"½", kNone, false, "\xAB"}, {"€", kAltGr, true, ""},
      {"@", kAltGr, true, "@"},   {"π", kAlt, true, "\xE3"},  // the Mac's Option key types characters
      {"😀", kNone, true, ""},     {"ab", kNone, true, ""},    {"", kNone, true, ""},
  };
  expectKeys(cases);
}

// What the program would take only as "any key" stays the browser's outside a
// typed line, and the keys of the system and the browser always do.
TEST(WebKeyMapping, LeavesToTheBrowserWhatTheProgramDoesNotNeed) {
  // F0 and F11 sit just outside the accepted range of F1 to F10.
  const Case cases[] = {
      {"F5", kNone, false, ""},
      {"f", kCtrl, false, ""},
      {"x", kAlt, false, ""},
      {"F11", kNone, true, ""},
      {"F12", kNone, true, ""},
      {"F0", kNone, true, ""},
      {"c", kMeta, true, ""},
      {"Enter", kMeta, false, ""},
      {"1", kCtrl, true, ""},
      {"Shift", kShift, true, ""},
      {"Control", kCtrl, true, ""},
      {"Dead", kNone, true, ""},
      {"Unidentified", kNone, true, ""},
      {"Process", kNone, true, ""},
      {"AudioVolumeUp", kNone, true, ""},
  };
  expectKeys(cases);
}

}  // namespace
