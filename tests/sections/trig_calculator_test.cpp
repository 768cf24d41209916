/*
 * Drives the trigonometric calculator with scripted keys and compares the screens it leaves, row
 * by row. When a script runs out, the run stops at the prompt that wanted the next key, and that
 * last screen is what most tests examine. Two helpers describe the two main states: a fresh pass
 * waiting for a function letter, and a finished pass waiting to continue. The remaining tests
 * cover accuracy, rejected input, quitting and the way in from the main menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.h"
#include "sections/sections.h"
#include "shell/program.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace {

// A row as it should read: `text` from `column`, blanks elsewhere.
const std::string kChoicePrompt = "Enter S, C, or T for sine, cosine, or tangent (Q to Quit)";

// Rows 1 to 6 are the same in each state of the calculator, so the other checks start with them.
void expectHeading(const Snapshot& screen) {
  EXPECT_EQ(trimmed(screen.row(1)), "");
  EXPECT_EQ(trimmed(screen.row(2)), fromColumn(15, "***  Trigonometric Function Calculator"));
  EXPECT_EQ(trimmed(screen.row(3)), "");
  EXPECT_EQ(trimmed(screen.row(4)), fromColumn(3, "You may obtain values of sine, cosine and tangent."));
  EXPECT_EQ(trimmed(screen.row(5)), "");
  EXPECT_EQ(trimmed(screen.row(6)), "");
}

// The screen of a fresh pass, waiting for the choice in column 61 of row 7.
void expectFreshPass(const Snapshot& screen) {
  expectHeading(screen);
  // The row is compared untrimmed, at its full 80 columns: two blanks, the 57 characters of the
  // prompt, one blank, then 20 blanks from column 61, where the answer goes. An answer left over
  // from an earlier pass would show up here.
  EXPECT_EQ(screen.row(7), fromColumn(3, kChoicePrompt + " ") + std::string(20, ' '));
  for (int row = 8; row <= 25; ++row) EXPECT_EQ(trimmed(screen.row(row)), "") << "row " << row;
  EXPECT_EQ(screen.cursor.row, 7);
  EXPECT_EQ(screen.cursor.column, 61);
}

// A function's letter and an angle typed in one pass, and the line of the result.
struct Result {
  // Must be a capital S or C, or T: the prompt lookup takes anything else for the tangent.
  std::string letter;
  std::string angle;
  // Numbers keep a place for their sign, so a positive one has two blanks before it and a negative
  // one has a blank and a minus.
  std::string resultLine;
};

// The whole screen after the pass: the choice and the angle echoed, the
// result, and the prompt to continue waiting after its text.
void expectResultScreen(const Result& c) {
  static const std::string anglePrompt[] = {"Enter angle in degrees for sine", "Enter angle in degrees for cosine",
                                            "Enter angle in degrees for tangent"};
  SCOPED_TRACE(c.letter + " " + c.angle);
  // The keys end after the angle, so the last screen is the one waiting at the continue prompt.
  const HeadlessRun run = runHeadless(runTrigCalculator, c.letter + " Enter \"" + c.angle + "\" Enter");
  const Snapshot& screen = run.last;
  const std::string& prompt = anglePrompt[c.letter == "S" ? 0 : c.letter == "C" ? 1 : 2];
  expectHeading(screen);
  EXPECT_EQ(trimmed(screen.row(7)), fromColumn(3, kChoicePrompt + " " + c.letter));
  EXPECT_EQ(trimmed(screen.row(8)), "");
  EXPECT_EQ(trimmed(screen.row(9)), fromColumn(3, prompt + " " + c.angle));
  EXPECT_EQ(trimmed(screen.row(10)), "");
  EXPECT_EQ(trimmed(screen.row(11)), fromColumn(3, c.resultLine));
  EXPECT_EQ(trimmed(screen.row(12)), "");
  EXPECT_EQ(trimmed(screen.row(13)), fromColumn(3, "Press Enter to continue"));
  for (int row = 14; row <= 25; ++row) EXPECT_EQ(trimmed(screen.row(row)), "") << "row " << row;
  EXPECT_EQ(screen.cursor.row, 13);
  // The prompt fills columns 3 to 25 and one blank follows, which leaves the cursor in column 27.
  EXPECT_EQ(screen.cursor.column, 27);
}

TEST(TrigCalculator, DrawsItsHeadingAndTakesTheChoiceFromColumn61) {
  // With no keys at all, the run stops at the very first prompt.
  const HeadlessRun run = runHeadless(runTrigCalculator, "");
  EXPECT_TRUE(run.keysExhausted);
  expectFreshPass(run.last);
}

TEST(TrigCalculator, PrintsTheResultLineOfEachFunction) {
  // Besides plain values, the table covers the edges: exact zeros where a rounded pi would leave a
  // tiny remainder, tangents at a pole, which print a word instead of a number, and -0 and the
  // sine of -180, which print without a minus. The angle 30.123456789 is shown with seven digits,
  // yet its sine is that of the full number.
  const Result cases[] = {
      {"S", "0", "The sine of  0 degrees =  0"},
      {"C", "0", "The cosine of  0 degrees =  1"},
      {"T", "0", "The tangent of  0 degrees =  0"},
      {"S", "30", "The sine of  30 degrees =  .5"},
      {"C", "30", "The cosine of  30 degrees =  .8660254037844386"},
      {"T", "30", "The tangent of  30 degrees =  .5773502691896257"},
      {"S", "-30", "The sine of -30 degrees = -.5"},
      {"S", "90", "The sine of  90 degrees =  1"},
      {"C", "90", "The cosine of  90 degrees =  0"},
      {"T", "90", "The tangent of  90 degrees =  undefined"},
      {"T", "-90", "The tangent of -90 degrees =  undefined"},
      {"S", "180", "The sine of  180 degrees =  0"},
      {"C", "180", "The cosine of  180 degrees = -1"},
      {"T", "270", "The tangent of  270 degrees =  undefined"},
      {"S", "360", "The sine of  360 degrees =  0"},
      {"S", "30.123456789", "The sine of  30.12346 degrees =  .5018648865555422"},
      {"S", "-0", "The sine of  0 degrees =  0"},
      {"S", "45", "The sine of  45 degrees =  .7071067811865476"},
      {"T", "45", "The tangent of  45 degrees =  1"},
      {"S", "-180", "The sine of -180 degrees =  0"},
      {"T", "-180", "The tangent of -180 degrees =  0"},
  };
  for (const Result& c : cases) expectResultScreen(c);
}

// The angle is printed as a single, the value is the function's of the
// number typed (a single holds 1.2304E+11 as 123039997952, 2048 degrees less).
TEST(TrigCalculator, PrintsTheValueForAnglesOfAnySize) {
  // Whole turns must come off without loss. 1.2304E+11 leaves 280 degrees, whose sine is -.9848;
  // the single nearest to it would leave 32 and give about .53. 1E30 has no exact double: the
  // nearest is 19884624838656 more, which moves the remainder from 280 to 16 degrees, and .96126
  // is the cosine of 16.
  const Result cases[] = {
      {"S", "1.2304E+11", "The sine of  1.2304E+11 degrees = -.984807753012208"},
      {"S", "123050000000", "The sine of  1.2305E+11 degrees = -.3420201433256687"},
      {"C", "1E12", "The cosine of  1E+12 degrees =  .1736481776669304"},
      {"T", "-1D20", "The tangent of -1E+20 degrees =  5.671281819617709"},
      {"C", "1E30", "The cosine of  1E+30 degrees =  .9612616959383189"},
      {"S", "3.402823E+38", "The sine of  3.402823E+38 degrees =  .8660254037844386"},
  };
  for (const Result& c : cases) expectResultScreen(c);
}

// One unit in the last digit of a number as printDouble prints it, its
// exponent letter made an E (" .5018648865555422", "-1.745328365898309E-03").
long double unitInLastDigit(std::string_view printed) {
  const std::size_t exponentAt = printed.find('E');
  const std::string_view digits = printed.substr(0, exponentAt);
  const std::size_t point = digits.find('.');
  // Counting from the point to the end ignores any leading blank or minus.
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(digits.size() - point - 1);
  const int exponent = exponentAt == std::string_view::npos ? 0 : std::stoi(std::string(printed.substr(exponentAt + 1)));
  // For .5018648865555422 this is 1E-16, from 16 decimals; for -1.745328365898309E-03 it is 1E-18,
  // from 15 decimals and the exponent -3.
  return std::pow(10.0L, exponent - decimals);
}

// The true values are worked out to 30 digits in arbitrary precision from the
// number typed as valueOf reads it: the double nearest it. (For 89.9999 that
// is 3.3E-15 degrees less, which so near the pole makes the tangent 1.9E-05
// less than that of 89.9999 itself.)
TEST(TrigCalculator, TheValueIsTheFunctionOfTheNumberTypedToItsLastPrintedDigit) {
  struct Case {
    std::string letter;
    std::string typed;
    // Includes the blank on each side, so that it joins directly to the words around it in the
    // result line.
    std::string shown;  // the angle as printSingle gives it
    long double truth;
  };
  const Case cases[] = {
      {"T", "89.9999", " 89.9999 ", 572957.795111221206467361216061L},
      {"S", "0.1", " .1 ", 0.00174532836589830893266329121203L},
      {"S", "123456789", " 1.234568E+08 ", -0.156434465040230869010105319467L},
      {"S", "30.123456789", " 30.12346 ", 0.501864886555542127684022262415L},
      {"S", "1.2304E+11", " 1.2304E+11 ", -0.98480775301220805936674302459L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter + " " + c.typed);
    const HeadlessRun run = runHeadless(runTrigCalculator, c.letter + " Enter \"" + c.typed + "\" Enter");
    const std::string line = trimmed(run.last.row(11));
    const std::string before = "degrees =";
    const std::size_t at = line.find(before);
    // The position is used to cut out the number below, so the test has to stop here if the words
    // are not found.
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_NE(line.find("of " + c.shown + "degrees"), std::string::npos) << line;
    std::string number = line.substr(at + before.size());
    // Doubles print their exponent with a D, which strtold does not read; it would stop there and
    // lose the power of ten.
    std::replace(number.begin(), number.end(), 'D', 'E');
    const long double value = std::strtold(number.c_str(), nullptr);
    // Correct rounding is off by at most half a unit, so one whole unit leaves a little room
    // without accepting a wrong digit further up.
    EXPECT_LE(std::fabs(value - c.truth), unitInLastDigit(number)) << number;
  }
}

TEST(TrigCalculator, EnterAtTheContinuePromptStartsAFreshPass) {
  // The reply at the continue prompt may be any text without a comma; it is not used, and the next
  // pass starts from a clean screen.
  const HeadlessRun run = runHeadless(runTrigCalculator, "S Enter \"30\" Enter \"anything\" Enter");
  EXPECT_TRUE(run.keysExhausted);
  expectFreshPass(run.last);
}

TEST(TrigCalculator, QReturnsAtOnceWithoutClearing) {
  struct Case {
    std::string script;
    std::string reply;
  };
  // The last case quits from a second pass, after a full calculation; rows 8 to 25 must be blank
  // there as well.
  const Case cases[] = {
      {"Q Enter", "Q"},
      {"q Enter", "q"},
      {"Space q Space Enter", " q"},
      {"S Enter \"30\" Enter Enter q Enter", "q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const HeadlessRun run = runHeadless(runTrigCalculator, c.script);
    EXPECT_FALSE(run.keysExhausted);
    // Quitting goes back to the caller and does not end the program, so there is no exit status.
    EXPECT_FALSE(run.exitStatus.has_value());
    expectHeading(run.last);
    EXPECT_EQ(trimmed(run.last.row(7)), fromColumn(3, kChoicePrompt + " " + c.reply));
    for (int row = 8; row <= 25; ++row) EXPECT_EQ(trimmed(run.last.row(row)), "") << "row " << row;
    // The Enter after the letter moves the cursor to the start of the next row, and nothing is
    // printed after that.
    EXPECT_EQ(run.last.cursor.row, 8);
    EXPECT_EQ(run.last.cursor.column, 1);
  }
}

TEST(TrigCalculator, RedrawsTheScreenWithoutAMessageForAnyOtherAnswer) {
  // The whole reply has to be one known letter, so words that merely begin with S are refused too.
  // The empty entry presses Enter alone.
  for (const std::string typed : {"\"SIN\"", "\"x\"", "\"ss\"", "\"S T\"", "Space", "\"7\"", ""}) {
    SCOPED_TRACE(typed);
    const HeadlessRun run = runHeadless(runTrigCalculator, typed + " Enter");
    // Running out of keys shows that the calculator is waiting for a new choice and has not
    // returned.
    EXPECT_TRUE(run.keysExhausted);
    expectFreshPass(run.last);
  }
}

TEST(TrigCalculator, ChoosesTheFunctionWhateverTheCaseAndTheBlanksAroundTheLetter) {
  struct Case {
    std::string reply;
    std::string anglePrompt;
  };
  const Case cases[] = {
      {"s", "Enter angle in degrees for sine"},       {"c", "Enter angle in degrees for cosine"},
      {"t", "Enter angle in degrees for tangent"},    {" s ", "Enter angle in degrees for sine"},
      {"   T", "Enter angle in degrees for tangent"}, {"\"c\"", "Enter angle in degrees for cosine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    std::string typed;
    // Spells the reply as separate script keys, with a blank written as the key name Space: a
    // blank, s and a blank become Space s Space.
    for (char key : c.reply) typed += key == ' ' ? " Space" : std::string(" ") + key;
    const HeadlessRun run = runHeadless(runTrigCalculator, typed + " Enter");
    EXPECT_EQ(trimmed(run.last.row(9)), fromColumn(3, c.anglePrompt));
    // The prompt starts in column 3 and one blank follows it. The sine prompt has 31 characters,
    // so it ends in column 33 and the cursor waits in column 35.
    EXPECT_EQ(run.last.cursor.row, 9);
    EXPECT_EQ(run.last.cursor.column, static_cast<int>(c.anglePrompt.size()) + 4);
  }
}

TEST(TrigCalculator, AChoiceWithACommaIsAskedForAgainByTheLineInput) {
  // The refused entry costs three rows: a blank one, the message and the repeated prompt. The
  // angle prompt therefore stands in row 12 instead of row 9.
  const HeadlessRun run = runHeadless(runTrigCalculator, "\"S,C\" Enter s Enter");
  const Snapshot& screen = run.last;
  expectHeading(screen);
  EXPECT_EQ(trimmed(screen.row(7)), fromColumn(3, kChoicePrompt + " S,C"));
  EXPECT_EQ(trimmed(screen.row(8)), "");
  EXPECT_EQ(trimmed(screen.row(9)), "Redo from start");
  EXPECT_EQ(trimmed(screen.row(10)), fromColumn(3, kChoicePrompt + " s"));
  EXPECT_EQ(trimmed(screen.row(11)), "");
  EXPECT_EQ(trimmed(screen.row(12)), fromColumn(3, "Enter angle in degrees for sine"));
}

TEST(TrigCalculator, ABadAngleIsAskedForAgainAndTheRowsBelowMoveDown) {
  struct Case {
    std::string bad;
    std::vector<std::string> answer;  // the rows under the bad entry's blank row
  };
  // 1E39 is beyond the range of a single, whose limit is about 3.4E+38, so a line about the
  // overflow precedes the usual request.
  const Case cases[] = {
      {"12abc", {"Redo from start"}},
      {"thirty", {"Redo from start"}},
      {"1E39", {"Overflow", "Redo from start"}},
      {"-1E39", {"Overflow", "Redo from start"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad);
    const HeadlessRun run = runHeadless(runTrigCalculator, "S Enter \"" + c.bad + "\" Enter \"30\" Enter");
    const Snapshot& screen = run.last;
    const std::string prompt = "Enter angle in degrees for sine ";
    EXPECT_EQ(trimmed(screen.row(9)), fromColumn(3, prompt + c.bad));
    EXPECT_EQ(trimmed(screen.row(10)), "");
    // Walks down the screen because the number of message lines varies: the continue prompt ends
    // up in row 16 after one line and in row 17 after two.
    int row = 11;
    for (const std::string& line : c.answer) EXPECT_EQ(trimmed(screen.row(row++)), line);
    EXPECT_EQ(trimmed(screen.row(row++)), fromColumn(3, prompt + "30"));
    EXPECT_EQ(trimmed(screen.row(row++)), "");
    EXPECT_EQ(trimmed(screen.row(row++)), fromColumn(3, "The sine of  30 degrees =  .5"));
    EXPECT_EQ(trimmed(screen.row(row++)), "");
    EXPECT_EQ(trimmed(screen.row(row)), fromColumn(3, "Press Enter to continue"));
    EXPECT_EQ(screen.cursor.row, row);
    EXPECT_EQ(screen.cursor.column, 27);
  }
}

TEST(TrigCalculator, AContinueReplyWithACommaIsAskedForAgain) {
  // The continue prompt goes through the same kind of line input, so a comma is refused there too
  // and the prompt comes back three rows lower.
  const HeadlessRun run = runHeadless(runTrigCalculator, "S Enter \"30\" Enter \"a,b\" Enter");
  const Snapshot& screen = run.last;
  EXPECT_EQ(trimmed(screen.row(13)), fromColumn(3, "Press Enter to continue a,b"));
  EXPECT_EQ(trimmed(screen.row(14)), "");
  EXPECT_EQ(trimmed(screen.row(15)), "Redo from start");
  EXPECT_EQ(trimmed(screen.row(16)), fromColumn(3, "Press Enter to continue"));
  EXPECT_EQ(screen.cursor.row, 16);
  EXPECT_EQ(screen.cursor.column, 27);
}

TEST(TrigCalculator, AnEmptyAngleIsZero) {
  // The angle typed here is a single blank, which reads as 0 and gives the cosine 1.
  const HeadlessRun run = runHeadless(runTrigCalculator, "C Enter Space Enter");
  EXPECT_EQ(trimmed(run.last.row(11)), fromColumn(3, "The cosine of  0 degrees =  1"));
}

TEST(TrigCalculator, IsMenuChoiceSevenAndQGoesBackToTheMenu) {
  // The 7 needs no Enter at the menu. The rest is one full pass, an Enter to continue and a Q,
  // after which the keys run out with the menu waiting again.
  const HeadlessRun run = runHeadless(MainMenu, "7 t Enter \"45\" Enter Enter Q Enter");
  ASSERT_TRUE(run.keysExhausted);
  ASSERT_GE(run.waits.size(), 2u);
  // The first wait is the menu's own, so the second is the calculator's first prompt.
  expectFreshPass(run.waits[1]);
  EXPECT_EQ(run.waits[1].cell(2, 15).foreground, 14);
  EXPECT_EQ(run.waits[1].cell(2, 15).background, 1);
  EXPECT_EQ(trimmed(run.last.row(18)), fromColumn(25, "7  Trigonometric Function Calculator"));
  // Q leaves the calculator's prompt standing in row 7, so a blank row here shows that the menu
  // has redrawn the screen.
  EXPECT_EQ(trimmed(run.last.row(7)), "");
}

}  // namespace
