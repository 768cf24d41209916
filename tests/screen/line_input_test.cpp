/*
 * Runs the Screen's line and number input against scripted keys and compares what it returns with
 * what the screen showed on the way. A headless run records a snapshot each time the program waits
 * for a key, so waits[n] is the screen after n keys and before the next; last is the final screen.
 * Keys go to the line editor, whose text is redrawn after the prompt, wrapping and scrolling like
 * printed text. Enter hands over the line, which is then checked, and a refused entry is asked for
 * again.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "screen/keys.h"
#include "screen/line_editor.h"
#include "screen/screen.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace {

// inputLine with the prompt "Name? " at row 5, column 1; the line it gave.
struct LineRun {
  HeadlessRun run;
  // Stays empty when the run ends before inputLine returns, as after Ctrl+C.
  std::string line;
};

LineRun typeLine(const std::string& script, int row = 5, int column = 1, std::string prompt = "Name? ") {
  LineRun result;
  // The lambda writes through references to this function's locals, which works because the run is
  // over before runHeadless returns.
  result.run = runHeadless(
      [&](Screen& s) {
        s.moveCursor(row, column);
        result.line = s.inputLine(prompt);
      },
      script);
  return result;
}

TEST(LineInput, EchoesTheTypedTextAfterThePromptWithTheCursorShown) {
  const LineRun typed = typeLine("a b c Enter");
  // Four keys mean four waits. This has to hold before the snapshots are indexed below.
  ASSERT_EQ(typed.run.waits.size(), 4u);
  const Snapshot& start = typed.run.waits[0];
  EXPECT_EQ(trimmed(start.row(5)), "Name?");
  EXPECT_EQ(start.cell(5, 6).code, ' ');  // the prompt's own blank, nothing added
  EXPECT_EQ(start.cursor.row, 5);
  // The prompt fills columns 1 to 6, so the first typed character goes to column 7.
  EXPECT_EQ(start.cursor.column, 7);
  EXPECT_TRUE(start.cursor.visible);
  EXPECT_FALSE(start.cursor.insert);

  const Snapshot& beforeEnter = typed.run.waits[3];
  EXPECT_EQ(trimmed(beforeEnter.row(5)), "Name? abc");
  EXPECT_EQ(beforeEnter.cursor.column, 10);
  EXPECT_TRUE(beforeEnter.cursor.visible);

  EXPECT_EQ(typed.line, "abc");
  // Enter moves to the start of the next row and hides the cursor again.
  EXPECT_EQ(typed.run.last.cursor.row, 6);
  EXPECT_EQ(typed.run.last.cursor.column, 1);
  EXPECT_FALSE(typed.run.last.cursor.visible);
}

TEST(LineInput, ThePromptIsPrintedWithoutTheFitRule) {
  // From column 75 the six characters of "Angle?" just reach column 80. The prompt's blank wraps
  // to the next row and the typed x follows it in column 2; the prompt is not moved down as a
  // whole.
  const LineRun typed = typeLine("x Enter", 5, 75, "Angle? ");
  EXPECT_EQ(typed.run.last.row(5).substr(74), "Angle?");
  EXPECT_EQ(trimmed(typed.run.last.row(6)), " x");
  EXPECT_EQ(typed.line, "x");
}

TEST(LineInput, InsertModeShowsItsOwnCursorShape) {
  const LineRun typed = typeLine("a Ins b Left Enter");
  // Before the second key insert mode is still off; the next snapshot comes after Ins, the one
  // after that when b has been typed.
  EXPECT_FALSE(typed.run.waits[1].cursor.insert);
  EXPECT_TRUE(typed.run.waits[2].cursor.insert);
  EXPECT_TRUE(typed.run.waits[3].cursor.insert);
  EXPECT_FALSE(typed.run.waits[4].cursor.insert);  // moving leaves insert mode
  EXPECT_FALSE(typed.run.last.cursor.insert);
  EXPECT_EQ(typed.line, "ab");
}

TEST(LineInput, BackspaceAtTheStartDeletesTheCharacterUnderTheCursor) {
  const LineRun typed = typeLine("a b c Home Backspace Enter");
  // Five keys have been taken. The text moved one place left, and the two blanks at the end show
  // that the old c was erased from the screen.
  const Snapshot& after = typed.run.waits[5];
  EXPECT_EQ(after.row(5).substr(0, 10), "Name? bc  ");
  EXPECT_EQ(after.cursor.column, 7);
  EXPECT_EQ(typed.line, "bc");
}

TEST(LineInput, ALineGrownShorterBlanksWhatItNoLongerCovers) {
  const LineRun typed = typeLine("\"abcdef\" Left Left Left Ctrl+End Enter");
  // Six letters, three moves and one deletion make ten keys. In the second run six letters, Esc
  // and x make eight.
  EXPECT_EQ(trimmed(typed.run.waits[10].row(5)), "Name? abc");
  const LineRun cleared = typeLine("\"abcdef\" Esc x Enter");
  EXPECT_EQ(trimmed(cleared.run.waits[8].row(5)), "Name? x");
  EXPECT_EQ(cleared.line, "x");
}

TEST(LineInput, EditingInTheMiddleRedrawsTheRestOfTheLine) {
  const LineRun typed = typeLine("\"abcd\" Home Right Ins X Y Del Enter");
  // X and Y go in after the a, giving "aXYbcd" with the cursor at 3, and Del then takes the b. On
  // the screen that is column 7 + 3 = 10.
  EXPECT_EQ(typed.line, "aXYcd");
  EXPECT_EQ(trimmed(typed.run.waits[10].row(5)), "Name? aXYcd");
  EXPECT_EQ(typed.run.waits[10].cursor.column, 10);
}

TEST(LineInput, TabTypesBlanksToTheNextMultipleOfEightOfTheLine) {
  const LineRun typed = typeLine("a b Tab c Enter");
  // Tab stops count from the start of the line, not from the screen's left edge: two letters need
  // six blanks to reach offset 8, which is column 7 + 8 = 15 behind this prompt.
  EXPECT_EQ(typed.line, "ab      c");
  EXPECT_EQ(trimmed(typed.run.waits[4].row(5)), "Name? ab      c");
  EXPECT_EQ(typed.run.waits[3].cursor.column, 15);
}

TEST(LineInput, TheTypedTextWrapsAtColumn80LikePrintedText) {
  const LineRun typed = typeLine("\"abcdefgh\" Enter", 5, 75, "? ");
  // The prompt takes columns 75 and 76 and "abcd" columns 77 to 80, so the other four letters land
  // on row 6 and the cursor follows them in column 5.
  const Snapshot& shown = typed.run.waits[8];
  EXPECT_EQ(shown.row(5).substr(74), "? abcd");
  EXPECT_EQ(trimmed(shown.row(6)), "efgh");
  EXPECT_EQ(shown.cursor.row, 6);
  EXPECT_EQ(shown.cursor.column, 5);
  EXPECT_EQ(typed.run.last.cursor.row, 7);
  EXPECT_EQ(typed.line, "abcdefgh");

  // Deleting back over the wrap blanks the next row and puts the cursor back
  // on the first.
  const LineRun shrunk = typeLine("\"abcdefgh\" Backspace Backspace Backspace Backspace Backspace Enter", 5, 75, "? ");
  // Eight letters and five deletions are thirteen keys. Three letters remain from column 77 on, so
  // the cursor is at 77 + 3 = 80, back on row 5.
  const Snapshot& back = shrunk.run.waits[13];
  EXPECT_EQ(back.row(5).substr(74), "? abc ");
  EXPECT_EQ(trimmed(back.row(6)), "");
  EXPECT_EQ(back.cursor.row, 5);
  EXPECT_EQ(back.cursor.column, 80);
  EXPECT_EQ(shrunk.line, "abc");
}

TEST(LineInput, TextEndingInColumn80TakesOneRowWhenEnterEndsIt) {
  const LineRun typed = typeLine("\"abcd\" Enter", 5, 75, "? ");
  // A text that just fills its row leaves the cursor in column 80 instead of moving it on. Enter
  // then goes down one row only; had the cursor already wrapped, a blank row would appear.
  const Snapshot& full = typed.run.waits[4];
  EXPECT_EQ(full.row(5).substr(74), "? abcd");
  EXPECT_EQ(full.cursor.row, 5);
  EXPECT_EQ(full.cursor.column, 80);
  EXPECT_EQ(typed.run.last.cursor.row, 6);
  EXPECT_EQ(typed.run.last.cursor.column, 1);
}

TEST(LineInput, WrappingOnRow24ScrollsThePrintAreaOnceAndARedrawDoesNotScrollAgain) {
  std::string script = "\"" + std::string(78, 'a') + "bc\" Backspace Backspace Backspace x y z Enter";
  HeadlessRun run = runHeadless(
      [](Screen& s) {
        s.moveCursor(1, 1);
        s.printText("top");
        s.moveCursor(2, 1);
        s.printText("second");
        // Row 25 is not part of the scrolling area, so this text has to survive the scrolls.
        s.moveCursor(25, 1);
        s.printText("status");
        s.moveCursor(24, 1);
        s.inputLine("Q ");
      },
      script);
  // The prompt and 78 letters fill row 24, and the b that follows scrolls once, so the line now
  // begins on row 23. Redrawing must start from that moved row, or the next key would draw in the
  // wrong place.
  const Snapshot& wrapped = run.waits[80];
  EXPECT_EQ(trimmed(wrapped.row(1)), "second");
  EXPECT_EQ(wrapped.row(23), "Q " + std::string(78, 'a'));
  EXPECT_EQ(trimmed(wrapped.row(24)), "bc");
  EXPECT_EQ(trimmed(wrapped.row(25)), "status");

  // Six keys later: three deletions took c, b and one a, then x filled column 80 of row 23 and y
  // and z went to row 24. "second" still on row 1 shows that crossing the wrap again did not
  // scroll.
  const Snapshot& retyped = run.waits[86];
  EXPECT_EQ(trimmed(retyped.row(1)), "second");
  EXPECT_EQ(retyped.row(23), "Q " + std::string(77, 'a') + "x");
  EXPECT_EQ(trimmed(retyped.row(24)), "yz");
  EXPECT_EQ(retyped.cursor.row, 24);
  EXPECT_EQ(retyped.cursor.column, 3);

  // Enter on row 24 scrolls once more.
  EXPECT_EQ(trimmed(run.last.row(1)), "");
  EXPECT_EQ(trimmed(run.last.row(23)), "yz");
  EXPECT_EQ(run.last.cursor.row, 24);
  EXPECT_EQ(trimmed(run.last.row(25)), "status");
}

TEST(LineInput, AFullLineOf255CharactersRefusesTheNextWithTheBell) {
  const std::string full(LineEditor::kMaxLength, 'a');
  const LineRun typed = typeLine("\"" + full + "b\" Enter");
  // Only the last letter is refused. Enter still accepts the full line afterwards, since it adds
  // no character.
  EXPECT_EQ(typed.run.bells, 1);
  EXPECT_EQ(typed.line, full);
  const Snapshot& shown = typed.run.waits.back();
  // 6 prompt characters and 255 typed ones: 74 + 80 + 80 + 21.
  EXPECT_EQ(shown.row(5), "Name? " + std::string(74, 'a'));
  EXPECT_EQ(shown.row(6), std::string(80, 'a'));
  EXPECT_EQ(shown.row(7), std::string(80, 'a'));
  EXPECT_EQ(trimmed(shown.row(8)), std::string(21, 'a'));
  EXPECT_EQ(shown.cursor.row, 8);
  EXPECT_EQ(shown.cursor.column, 22);
}

TEST(LineInput, KeysWithoutAMeaningRingTheBellAndChangeNothing) {
  const LineRun typed = typeLine("a Up Down PgUp F1 F10 Ctrl+A Ctrl+Z b Enter");
  // The seven keys between a and b each ring once and leave no trace in the line or on the screen.
  EXPECT_EQ(typed.run.bells, 7);
  EXPECT_EQ(typed.line, "ab");
  EXPECT_EQ(trimmed(typed.run.last.row(5)), "Name? ab");
}

TEST(LineInput, EnterAcceptsTheLineWhereverTheCursorStands) {
  // The cursor is at offset 1 when Enter comes; the line is returned whole and the screen goes on
  // below it.
  const LineRun typed = typeLine("a b c Home Right Enter");
  EXPECT_EQ(typed.line, "abc");
  EXPECT_EQ(typed.run.last.cursor.row, 6);
  EXPECT_EQ(typed.run.last.cursor.column, 1);
}

TEST(LineInput, InputLineGivesOneItemAndAnswersASecondWithRedoFromStart) {
  // An unquoted comma splits the entry into two items where one is wanted, so it is refused. In
  // the second entry the blanks around q are dropped from the result, though the leading one stays
  // visible on row 8.
  const LineRun typed = typeLine("A , B Enter Space q Space Enter");
  EXPECT_EQ(typed.line, "q");
  const Snapshot& screen = typed.run.last;
  EXPECT_EQ(trimmed(screen.row(5)), "Name? A,B");
  EXPECT_EQ(trimmed(screen.row(6)), "");
  EXPECT_EQ(trimmed(screen.row(7)), "Redo from start");
  EXPECT_EQ(trimmed(screen.row(8)), "Name?  q");
  EXPECT_EQ(screen.cursor.row, 9);
}

TEST(LineInput, QuotedItemsKeepCommasAndOnlyBlanksMayFollowTheQuote) {
  // The keys are listed one by one because a quote in a key script would start a run of typed
  // text. Inside the quotes the comma belongs to the item, and the quotes are not returned.
  const std::vector<std::string> quoted = {"\"", "a", ",", "b", "\"", "\r"};
  std::string line;
  runHeadless([&](Screen& s) { line = s.inputLine("? "); }, quoted);
  EXPECT_EQ(line, "a,b");

  // The x after the closing quote makes the first entry bad. It was typed on row 1, row 2 is
  // skipped and the message stands on row 3; the second entry is then taken.
  std::vector<std::string> trailing = {"\"", "a", "\"", "x", "\r", "o", "k", "\r"};
  const HeadlessRun run = runHeadless([&](Screen& s) { line = s.inputLine("? "); }, trailing);
  EXPECT_EQ(line, "ok");
  EXPECT_EQ(trimmed(run.last.row(3)), "Redo from start");
}

// inputNumber with the prompt "N? " at row 5; the number it gave.
struct NumberRun {
  HeadlessRun run;
  // Starts at -1 because an empty entry gives 0, so a result that was never set can be told apart.
  float value = -1;
};

NumberRun typeNumber(const std::string& script) {
  NumberRun result;
  result.run = runHeadless(
      [&](Screen& s) {
        s.moveCursor(5, 1);
        result.value = s.inputNumber("N? ");
      },
      script);
  return result;
}

TEST(LineInput, InputNumberGivesTheTypedNumber) {
  struct Case {
    const char* script;
    float value;
  };
  // An empty or blank entry counts as 0 and is not refused. &H marks hexadecimal: 1F is 1 * 16 +
  // 15 = 31. The values are compared exactly, as the reading must give the nearest single.
  const Case cases[] = {
      {"3 0 Enter", 30},        {"Enter", 0},
      {"Space Space Enter", 0}, {"\"-2.5\" Space Enter", -2.5f},
      {"\"&H1F\" Enter", 31},   {"\"1E3\" Enter", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const NumberRun typed = typeNumber(c.script);
    EXPECT_EQ(typed.value, c.value);
    EXPECT_EQ(typed.run.last.cursor.row, 6);
  }
}

// A bad number skips a row and says "Redo from start"; one too large for a
// single says "Overflow" first. Then the prompt asks again.
TEST(LineInput, ARefusedNumberSaysWhyAndAsksAgain) {
  struct Case {
    const char* script;
    float value;
    std::vector<std::string> rowsFrom5;
  };
  // The largest single is about 3.4E38, so 1E39 is too large and 1E38 still fits. The overflow
  // message adds a row, which moves the second prompt from row 8 to row 9.
  const Case cases[] = {
      {"\"12abc\" Enter 7 Enter", 7, {"N? 12abc", "", "Redo from start", "N? 7"}},
      {"\"1E39\" Enter \"1E38\" Enter", 1E38f, {"N? 1E39", "", "Overflow", "Redo from start", "N? 1E38"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const NumberRun typed = typeNumber(c.script);
    EXPECT_EQ(typed.value, c.value);
    for (std::size_t line = 0; line < c.rowsFrom5.size(); ++line) {
      const int row = 5 + static_cast<int>(line);
      EXPECT_EQ(trimmed(typed.run.last.row(row)), c.rowsFrom5[line]) << row;
    }
    // The cursor stands on the row under the accepted number.
    EXPECT_EQ(typed.run.last.cursor.row, 5 + static_cast<int>(c.rowsFrom5.size()));
  }
}

TEST(LineInput, RedoFromStartShowsThePromptAgainBeforeTheSecondEntryIsTyped) {
  const NumberRun typed = typeNumber("\"12abc\" Enter 7 Enter");
  // Five characters and Enter are six keys, so this snapshot is taken before the 7 arrives. The
  // prompt is already on row 8, with the cursor in column 4 behind its three characters.
  const Snapshot& asking = typed.run.waits[6];
  EXPECT_EQ(trimmed(asking.row(8)), "N?");
  EXPECT_EQ(asking.cursor.row, 8);
  EXPECT_EQ(asking.cursor.column, 4);
}

TEST(LineInput, RedoFromStartOnRow24ScrollsLikePrinting) {
  HeadlessRun run = runHeadless(
      [](Screen& s) {
        s.moveCursor(24, 1);
        s.inputNumber("N? ");
      },
      "x Enter 5 Enter");
  // Four line ends on row 24 scroll four times: after the x, the skipped row, the message and the
  // 5. The first entry thus rises from row 24 to 20, and the second only by the last scroll, to
  // 23.
  EXPECT_EQ(trimmed(run.last.row(20)), "N? x");
  EXPECT_EQ(trimmed(run.last.row(21)), "");
  EXPECT_EQ(trimmed(run.last.row(22)), "Redo from start");
  EXPECT_EQ(trimmed(run.last.row(23)), "N? 5");
  EXPECT_EQ(run.last.cursor.row, 24);
}

TEST(LineInput, CtrlCPrintsBreakAfterTheTextAndEndsWithStatus130) {
  // Home puts the cursor on the a, yet the break text must follow the c and not overwrite the
  // line. The final x answers the closing prompt.
  const LineRun typed = typeLine("a b c Home Ctrl+C x");
  ASSERT_TRUE(typed.run.exitStatus.has_value());
  // 130 is the usual shell status for a program ended by an interrupt, 128 + 2.
  EXPECT_EQ(*typed.run.exitStatus, 130);
  EXPECT_FALSE(typed.run.keysExhausted);
  const Snapshot& waiting = typed.run.waits.back();
  EXPECT_EQ(trimmed(waiting.row(5)), "Name? abc*Break*");
  EXPECT_EQ(trimmed(waiting.row(6)), "Hit any key to return to system");
  EXPECT_FALSE(waiting.cursor.visible);
  EXPECT_EQ(typed.run.last.cursor.row, 7);
}

TEST(LineInput, CtrlCOnAFullRowPutsBreakOnTheNext) {
  // The text ends in column 80, so the break text starts on row 6 in column 1 and the closing
  // prompt moves to row 7.
  const LineRun typed = typeLine("\"abcd\" Ctrl+C x", 5, 75, "? ");
  EXPECT_EQ(*typed.run.exitStatus, 130);
  EXPECT_EQ(typed.run.last.row(5).substr(74), "? abcd");
  EXPECT_EQ(trimmed(typed.run.last.row(6)), "*Break*");
  EXPECT_EQ(trimmed(typed.run.last.row(7)), "Hit any key to return to system");
}

TEST(LineInput, InAGraphicsModeTheTypedTextIsDrawnIntoThePicture) {
  std::string line;
  const HeadlessRun run = runHeadless(
      [&](Screen& s) {
        s.setGraphicsMode(AdapterKind::Ega);
        s.moveCursor(3, 1);
        line = s.inputLine("? ");
      },
      "\"ab\" Backspace Enter");
  EXPECT_EQ(line, "a");
  EXPECT_EQ(trimmed(run.last.row(3)), "? a");
  // Taken after both letters and before Backspace, while the b is still on the screen.
  const Snapshot& typedTwo = run.waits[2];
  bool inked = false;
  // Ega cells are 14 high and 8 wide, so row 3 covers y 28 to 41 and column 4 covers x 24 to 31.
  // One lit pixel is enough to show that the letter was drawn.
  for (int y = 28; y < 42; ++y)
    for (int x = 24; x < 32; ++x) inked = inked || typedTwo.pixel(x, y) != 0;
  EXPECT_TRUE(inked);  // "b" in row 3, column 4
  // Here all the pixels of the cell have to be 0, because a blank in the grid alone would leave
  // the letter in the picture.
  bool erased = true;
  for (int y = 28; y < 42; ++y)
    for (int x = 24; x < 32; ++x) erased = erased && run.last.pixel(x, y) == 0;
  EXPECT_TRUE(erased);
}

// --- Hostile lines ------------------------------------------------------------

TEST(LineInput, ControlCodesRingTheBellAndNeverReachTheLine) {
  std::vector<std::string> keys;
  // Leaves out the control codes the editor acts on. The bare numbers are Ctrl with a letter,
  // counted from A = 1: 2 is B, 5 is E, 6 is F, 11 is K, 14 is N, 18 is R and 21 is U.
  for (int code = 0; code < 32; ++code)
    if (code != keys::kEnter && code != keys::kCtrlC && code != keys::kTab && code != keys::kBackspace &&
        code != keys::kEsc && code != 2 && code != 5 && code != 6 && code != 11 && code != 14 && code != 18 &&
        code != 21)
      keys.push_back(keys::ordinary(static_cast<std::uint8_t>(code)));
  keys.push_back(keys::ordinary(127));
  // Counted before the a and the Enter are added, since those two ring no bell.
  const std::size_t meaningless = keys.size();
  keys.insert(keys.begin(), "a");
  keys.push_back("\r");
  std::string line;
  const HeadlessRun run = runHeadless([&](Screen& s) { line = s.inputLine("? "); }, keys);
  EXPECT_EQ(line, "a");
  EXPECT_EQ(run.bells, static_cast<int>(meaningless));
}

TEST(LineInput, CodesFrom128To255AreTypedAndShownAsTheirGlyphs) {
  std::vector<std::string> keys;
  std::string expected;
  // With no prompt the text starts in column 1 of row 1: 80 of the 128 characters fill that row
  // and 48 go to the next.
  for (int code = 128; code < 256; ++code) {
    keys.push_back(keys::ordinary(static_cast<std::uint8_t>(code)));
    expected += static_cast<char>(code);
  }
  keys.push_back("\r");
  std::string line;
  const HeadlessRun run = runHeadless([&](Screen& s) { line = s.inputLine(""); }, keys);
  EXPECT_EQ(line, expected);
  EXPECT_EQ(run.last.row(1), expected.substr(0, 80));
  EXPECT_EQ(trimmed(run.last.row(2)), expected.substr(80));
}

TEST(LineInput, ThreeHundredPastedCharactersKeep255AndTheRestRingTheBell) {
  std::string pasted;
  for (int i = 0; i < 300; ++i) pasted += static_cast<char>('A' + i % 26);
  // The letters are no number, so the first Enter is refused; the second enters an empty line,
  // which gives 0.
  const NumberRun typed = typeNumber("\"" + pasted + "\" Enter Enter");
  EXPECT_EQ(typed.run.bells, 300 - 255);
  EXPECT_EQ(typed.value, 0);
  EXPECT_EQ(trimmed(typed.run.last.row(9)), "");
  EXPECT_EQ(trimmed(typed.run.last.row(10)), "Redo from start");
  // The prompt leaves 77 places on row 5, and rows 6 and 7 hold 80 each, so row 8 begins with
  // character 237 and shows the last 18 of the 255 kept.
  EXPECT_EQ(typed.run.last.row(8).substr(0, 18), pasted.substr(237, 18));
}

TEST(LineInput, CommasAndQuotesInANumberAreABadEntry) {
  // Quotes make even a lone 5 unacceptable, unlike in inputLine, and a comma is refused with or
  // without blanks around it.
  for (const char* entry : {"1,2", "\"5\"", ",", "1\"", "1 , 2"}) {
    SCOPED_TRACE(entry);
    std::vector<std::string> keys;
    // Builds a string of one character from each, a count of 1 and the character, so that quotes
    // reach the program as typed keys.
    for (const char* c = entry; *c; ++c) keys.emplace_back(1, *c);
    keys.push_back("\r");
    keys.push_back("4");
    keys.push_back("\r");
    float value = -1;
    const HeadlessRun run = runHeadless([&](Screen& s) { value = s.inputNumber("? "); }, keys);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(trimmed(run.last.row(3)), "Redo from start");
  }
}

// Whatever keys arrive, the screen shows exactly the editor's line after the
// prompt, blanks after it, and the cursor on the editor's cursor.
TEST(LineInput, RandomKeysKeepTheScreenInStepWithTheLine) {
  // Neither Enter nor Ctrl+C is in the pool, because either would end the line before the keys run
  // out.
  std::vector<std::string> pool = parseKeyScript(
      "a b Z 9 , Space Backspace Del Left Right Home End Ctrl+Left Ctrl+Right Ctrl+End Esc Tab Ins Up F3 "
      "Ctrl+K Ctrl+N Ctrl+B Ctrl+F Ctrl+E Ctrl+R Ctrl+U Ctrl+A");
  pool.push_back(keys::ordinary(200));
  pool.push_back(keys::ordinary(0));
  pool.push_back(keys::extended(0x99));
  // The fixed seed makes each run draw the same keys, so a failing round can be repeated by its
  // number.
  std::mt19937 random(20261221);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::string> keys;
    LineEditor editor;
    // Between 50 and 549 keys, enough in the longer rounds to reach the limit of 255.
    const int count = 50 + static_cast<int>(random() % 500);
    for (int i = 0; i < count; ++i) {
      // Typing weighs more, so that lines grow long enough to wrap and fill.
      const std::string key = random() % 10 == 0 ? pool[random() % pool.size()] : std::string(1, 'c');
      // The same key goes to the run and to a separate editor, which serves as the model the
      // screen is compared with.
      keys.push_back(key);
      editor.press(key);
    }
    const HeadlessRun run = runHeadless([](Screen& s) { s.inputLine("> "); }, keys);
    // The run stops while waiting for a key that does not come, so the last snapshot shows the
    // state after all of them.
    ASSERT_TRUE(run.keysExhausted);
    const Snapshot& shown = run.waits.back();
    std::string screenText;
    // Four rows hold 320 characters, more than the prompt and a full line need together, 2 + 255 =
    // 257.
    for (int row = 1; row <= 4; ++row) screenText += shown.row(row);
    const std::string& line = editor.text();
    EXPECT_EQ(screenText.substr(0, 2 + line.size()), "> " + line);
    // The remainder has to be blank to its end, which catches characters left behind when the line
    // grew shorter.
    EXPECT_EQ(screenText.substr(2 + line.size()), blanks(static_cast<int>(320 - 2 - line.size())));
    // At the end of a text that fills its row the cursor is in the line-full
    // state, shown in column 80.
    const std::size_t at = 2 + editor.cursor();
    const bool lineFull = editor.cursor() == line.size() && at % 80 == 0;
    // Offset 85 gives row 2, column 6. Offset 80 gives row 2, column 1 while text follows the
    // cursor, but row 1, column 80 at the end of the line.
    EXPECT_EQ(shown.cursor.row, static_cast<int>(lineFull ? at / 80 : 1 + at / 80));
    EXPECT_EQ(shown.cursor.column, lineFull ? 80 : 1 + static_cast<int>(at % 80));
    EXPECT_EQ(shown.cursor.insert, editor.insertMode());
  }
}

}  // namespace
