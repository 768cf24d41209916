/*
 * Drives the line editor by itself, without a screen, by pressing keys and comparing the text, the
 * cursor and the insert mode that result. Most tests are tables whose scripts start from an empty
 * line; others press single keys to see the Outcome: Changed, Accept, Break or Bell. The cursor is
 * an offset into the text from 0 up to its length, where typing appends. A refused key leaves
 * text, cursor and insert mode as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/key_script.h"
#include "screen/keys.h"
#include "screen/line_editor.h"

namespace {

using Outcome = LineEditor::Outcome;

// In a script, quoted text is typed character by character and bare words name keys. The outcomes
// are dropped here, so a test that needs one presses the key itself.
LineEditor typed(const std::string& script) {
  LineEditor editor;
  for (const std::string& key : parseKeyScript(script)) editor.press(key);
  return editor;
}

// A script and the whole state it must leave behind. All three values are checked in each case, so
// a key that edits correctly but misplaces the cursor still fails.
struct Case {
  const char* script;
  std::string text;
  std::size_t cursor;
  bool insert;
};

// Takes a pointer range so that tables of different lengths can share it; the script serves as the
// trace when a case fails.
void expectCases(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->script);
    const LineEditor editor = typed(c->script);
    EXPECT_EQ(editor.text(), c->text);
    EXPECT_EQ(editor.cursor(), c->cursor);
    EXPECT_EQ(editor.insertMode(), c->insert);
  }
}

TEST(LineEditor, StartsEmptyAtTheStartInOverwriteMode) {
  const LineEditor editor;
  EXPECT_EQ(editor.text(), "");
  EXPECT_EQ(editor.cursor(), 0u);
  EXPECT_FALSE(editor.insertMode());
}

TEST(LineEditor, TypesOverTheCharacterUnderTheCursorOrInsertsInInsertMode) {
  // In the last case the cursor goes from 3 to 1, Ins and Ctrl+R are the same switch and cancel
  // out, and z replaces the b: "azc" with the cursor at 2.
  const Case cases[] = {
      {"\"abc\"", "abc", 3, false},
      {"\"abc\" Home x", "xbc", 1, false},
      {"\"abc\" Home Ins x", "xabc", 1, true},
      {"\"abc\" Home Ctrl+R x y", "xyabc", 2, true},
      {"Ins Ins a", "a", 1, false},
      {"\"abc\" Left Left Ins Ctrl+R z", "azc", 2, false},
  };
  expectCases(std::begin(cases), std::end(cases));
}

TEST(LineEditor, BackspaceDeletesLeftOfTheCursorAndAtTheStartUnderIt) {
  // At the start there is nothing to the left, so Backspace takes the character under the cursor
  // and stays at 0; repeated, it eats the line from the front. On an empty line it does nothing.
  const Case cases[] = {
      {"\"abc\" Backspace", "ab", 2, false},
      {"\"abc\" Left Backspace", "ac", 1, false},
      {"\"abc\" Home Backspace", "bc", 0, false},
      {"\"abc\" Home Backspace Backspace Backspace Backspace", "", 0, false},
      {"Backspace", "", 0, false},
      {"Ins \"abc\" Backspace", "ab", 2, true},
  };
  expectCases(std::begin(cases), std::end(cases));
}

TEST(LineEditor, DelDeletesTheCharacterUnderTheCursor) {
  // The cursor stays where it is and the rest closes up. At the end of the text there is no
  // character under it, so "abc" is unchanged.
  const Case cases[] = {
      {"\"abc\" Home Del", "bc", 0, false},
      {"\"abc\" Left Del", "ab", 2, false},
      {"\"abc\" Del", "abc", 3, false},
      {"\"abc\" Home Ins Del", "bc", 0, true},
  };
  expectCases(std::begin(cases), std::end(cases));
}

TEST(LineEditor, ArrowsHomeAndEndMoveAndRightAtTheEndAppendsABlank) {
  // Right at the end lengthens the line: "ab" becomes "ab " with the cursor at 3. Left at the
  // start stays at 0. Ctrl+K and Ctrl+N act as Home and End.
  const Case cases[] = {
      {"\"abc\" Left Left", "abc", 1, false},  {"Left", "", 0, false},
      {"\"abc\" Home Right", "abc", 1, false}, {"\"ab\" Right", "ab ", 3, false},
      {"Right Right", "  ", 2, false},         {"\"abc\" Home End", "abc", 3, false},
      {"\"abc\" Ctrl+K", "abc", 0, false},     {"\"abc\" Ctrl+K Ctrl+N", "abc", 3, false},
  };
  expectCases(std::begin(cases), std::end(cases));
}

TEST(LineEditor, WordMovesStopAtTheStartsOfRunsOfLettersAndDigits) {
  // In "ab, c9d  ef" the words start at 0, 4 and 9, so going left from 11 stops at 9, 4 and 0.
  // With no further word the move runs to the end of the line, 11 here, or back to 0. Punctuation
  // separates words like a blank: in "x1.y2" the second starts at 3.
  const Case cases[] = {
      {"\"ab, c9d  ef\" Ctrl+Left", "ab, c9d  ef", 9, false},
      {"\"ab, c9d  ef\" Ctrl+Left Ctrl+Left", "ab, c9d  ef", 4, false},
      {"\"ab, c9d  ef\" Ctrl+Left Ctrl+Left Ctrl+Left Ctrl+Left", "ab, c9d  ef", 0, false},
      {"\"ab, c9d  ef\" Ctrl+B Ctrl+B", "ab, c9d  ef", 4, false},
      {"\"ab, c9d  ef\" Home Ctrl+Right", "ab, c9d  ef", 4, false},
      {"\"ab, c9d  ef\" Home Ctrl+F Ctrl+F", "ab, c9d  ef", 9, false},
      {"\"ab, c9d  ef\" Home Ctrl+Right Ctrl+Right Ctrl+Right", "ab, c9d  ef", 11, false},
      {"\"x1.y2\" Ctrl+Left", "x1.y2", 3, false},
      {"\"  ab\" Home Ctrl+Right", "  ab", 2, false},
      {"\"ab  \" Ctrl+Left", "ab  ", 0, false},
      {"\"--\" Ctrl+Left", "--", 0, false},
      {"\"--\" Home Ctrl+Right", "--", 2, false},
  };
  expectCases(std::begin(cases), std::end(cases));
}

TEST(LineEditor, CtrlEndDeletesToTheEndAndEscDeletesTheWholeLine) {
  // Ctrl+E does the same as Ctrl+End and Ctrl+U the same as Esc. The character under the cursor is
  // deleted with the rest, so from 3 in "abcdef" only "abc" remains.
  const Case cases[] = {
      {"\"abcdef\" Left Left Left Ctrl+End", "abc", 3, false},
      {"\"abcdef\" Home Ctrl+E", "", 0, false},
      {"\"abc\" Esc", "", 0, false},
      {"\"abc\" Left Ctrl+U", "", 0, false},
      {"\"abc\" Esc \"de\"", "de", 2, false},
  };
  expectCases(std::begin(cases), std::end(cases));
}

TEST(LineEditor, TabTypesBlanksToTheNextMultipleOfEight) {
  // The count is 8 - cursor % 8: five blanks from 3, and a full eight from 8. In overwrite mode
  // they replace text, so from 2 in "abcdefghij" six blanks cover c to h and "ij" stays; in insert
  // mode they push the text along.
  const Case cases[] = {
      {"Tab", "        ", 8, false},
      {"\"abc\" Tab", "abc     ", 8, false},
      {"\"abcdefg\" Tab", "abcdefg ", 8, false},
      {"\"abcdefgh\" Tab", "abcdefgh        ", 16, false},
      {"\"abc\" Tab x", "abc     x", 9, false},
      {"\"abcdefghij\" Home Tab", "        ij", 8, false},
      {"\"abcdefghij\" Home Ins Tab", "        abcdefghij", 8, true},
      {"\"abcdefghij\" Home Right Right Tab", "ab      ij", 8, false},
  };
  expectCases(std::begin(cases), std::end(cases));
}

TEST(LineEditor, MovesAndDeletionsToTheEndSwitchInsertModeOff) {
  // The mode goes off even when the key has nothing to do, as with Left on an empty line or
  // Ctrl+End at the end.
  const Case cases[] = {
      {"\"abc\" Ins Left", "abc", 2, false},
      {"\"abc\" Ins Right", "abc ", 4, false},
      {"\"abc\" Ins Home", "abc", 0, false},
      {"\"abc\" Ins End", "abc", 3, false},
      {"\"abc\" Ins Ctrl+Left", "abc", 0, false},
      {"\"abc\" Home Ins Ctrl+Right", "abc", 3, false},
      {"\"abc\" Ins Ctrl+End", "abc", 3, false},
      {"\"abc\" Ins Esc", "", 0, false},
      {"Ins Left", "", 0, false},
      // Typing, deleting a character and Tab keep it.
      {"Ins \"ab\" Backspace Del Tab", "a       ", 8, true},
  };
  expectCases(std::begin(cases), std::end(cases));
}

TEST(LineEditor, EnterAcceptsWhereverTheCursorIsAndLeavesInsertMode) {
  LineEditor editor = typed("\"abc\" Home Ins");
  // The cursor is at 0 here, and the text is still accepted whole instead of being cut there.
  EXPECT_EQ(editor.press(keys::ordinary(keys::kEnter)), Outcome::Accept);
  EXPECT_EQ(editor.text(), "abc");
  EXPECT_FALSE(editor.insertMode());
}

TEST(LineEditor, CtrlCAsksToBreak) {
  LineEditor editor = typed("\"abc\"");
  // The editor only reports the request and keeps its text; ending the program is left to the
  // caller.
  EXPECT_EQ(editor.press(keys::ordinary(keys::kCtrlC)), Outcome::Break);
  EXPECT_EQ(editor.text(), "abc");
}

TEST(LineEditor, KeysWithoutAMeaningRingTheBellAndChangeNothing) {
  using namespace std::string_literals;
  std::vector<std::string> meaningless = parseKeyScript(
      "Up Down PgUp PgDn F1 F2 F5 F10 Ctrl+A Ctrl+D Ctrl+G Ctrl+J Ctrl+L Ctrl+O Ctrl+P Ctrl+Q Ctrl+S Ctrl+T Ctrl+V "
      "Ctrl+W Ctrl+X Ctrl+Y Ctrl+Z");
  // The s suffix keeps the full length of each literal. Built from a plain C string, "\0\x01"
  // would stop at its zero byte and become the empty key. The list includes unknown two-byte keys,
  // strings too long to be one key, and no key at all.
  for (const std::string& key : {"\0"s, "\x7f"s, "\x1c"s, "\x1f"s, "\0\x01"s, "\0\xff"s, "ab"s, "\0ab"s, ""s})
    meaningless.push_back(key);
  for (const std::string& key : meaningless) {
    SCOPED_TRACE(testing::PrintToString(key));
    // Ins comes after Left because a move switches insert mode off. The state is neither at an end
    // nor in the default mode, so a stray move or toggle would show.
    LineEditor editor = typed("\"abc\" Left Ins");
    EXPECT_EQ(editor.press(key), Outcome::Bell);
    EXPECT_EQ(editor.text(), "abc");
    EXPECT_EQ(editor.cursor(), 2u);
    EXPECT_TRUE(editor.insertMode());
  }
}

TEST(LineEditor, TakesEveryCodeFrom128To255AsACharacter) {
  LineEditor editor;
  std::string expected;
  // Counts in an int, since an 8-bit counter would wrap from 255 to 0 and the loop would not end.
  // The 128 characters fit in one line.
  for (int code = 128; code <= 255; ++code) {
    EXPECT_EQ(editor.press(keys::ordinary(static_cast<std::uint8_t>(code))), Outcome::Changed);
    expected += static_cast<char>(code);
  }
  EXPECT_EQ(editor.text(), expected);
}

TEST(LineEditor, RefusesWithTheBellWhatWouldMakeTheLineLongerThan255) {
  LineEditor editor;
  for (std::size_t i = 0; i < LineEditor::kMaxLength; ++i) ASSERT_EQ(editor.press("a"), Outcome::Changed);
  const std::string full(LineEditor::kMaxLength, 'a');
  EXPECT_EQ(editor.press("b"), Outcome::Bell);
  // Right appends a blank at the end and Tab would need one to get from 255 to 256, so both are
  // refused like a letter.
  EXPECT_EQ(editor.right(), Outcome::Bell);
  EXPECT_EQ(editor.tab(), Outcome::Bell);
  EXPECT_EQ(editor.text(), full);
  EXPECT_EQ(editor.cursor(), LineEditor::kMaxLength);

  // Overwriting stays within the length; inserting does not.
  editor.home();
  EXPECT_EQ(editor.press("b"), Outcome::Changed);
  EXPECT_EQ(editor.text(), "b" + full.substr(1));
  editor.toggleInsert();
  // The cursor stands at 1 inside a full line, where overwriting would work; in insert mode the
  // same key needs a 256th place.
  EXPECT_EQ(editor.press("c"), Outcome::Bell);
  EXPECT_EQ(editor.tab(), Outcome::Bell);
  EXPECT_EQ(editor.text(), "b" + full.substr(1));
  EXPECT_EQ(editor.cursor(), 1u);
}

TEST(LineEditor, ATabThatWouldPassTheLimitIsRefusedWhole) {
  LineEditor editor;
  // From 247 one blank reaches the next multiple of eight, 248, which still fits.
  for (int i = 0; i < 247; ++i) editor.press("a");
  EXPECT_EQ(editor.tab(), Outcome::Changed);
  EXPECT_EQ(editor.cursor(), 248u);
  EXPECT_EQ(editor.tab(), Outcome::Bell);  // eight more blanks would make 256
  EXPECT_EQ(editor.text(), std::string(247, 'a') + " ");
  editor.home();
  EXPECT_EQ(editor.tab(), Outcome::Changed);  // overwriting makes the line no longer
  // The eight blanks replace eight of the 247 letters: 8 + 239 + 1 is 248 again.
  EXPECT_EQ(editor.text(), std::string(8, ' ') + std::string(239, 'a') + " ");
}

}  // namespace
