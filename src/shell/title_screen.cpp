/*
 * Prints the title screen from the top down, 22 lines in all, and then waits for a key. The name's
 * rows are put together from the letter tables, the others from marks set at given columns on a
 * line of blanks. Nothing positions the cursor, so the order and number of the printed lines
 * decide the rows: leaving out an empty one would lift everything below it.
 */
#include <array>
#include <string>
#include <string_view>

#include "screen/screen.h"
#include "shell/program.h"

namespace {

// The column counts from 1. The text is only a view, so its owner must live until composeRow has
// copied it.
struct Mark {
  int column;
  std::string_view text;
};

// The name in block letters, rows 3-7 from column 9: a capital of seven
// columns and five rows, lower-case letters of five columns and three rows
// (an ascender reaches row 4), one blank column apart, each drawn with the
// double-line box-drawing characters of code page 437.
using Letter = std::array<std::string_view, 5>;
// Within a letter all five strings need the same width, blanks included, or the letters to its
// right would be shifted on some rows.
constexpr Letter kA = {"\xC9\xCD\xCD\xCD\xCD\xCD\xBB", "\xBA     \xBA", "\xCC\xCD\xCD\xCD\xCD\xCD\xB9", "\xBA     \xBA",
                       "\xBA     \xBA"};
constexpr Letter kX = {"     ", "     ", "\xC8\xBB \xC9\xBC", " \xCC\xCD\xB9 ", "\xC9\xBC \xC8\xBB"};
constexpr Letter kI = {"     ", "  \xCD  ", " \xCD\xBB  ", "  \xBA  ", " \xCD\xCA\xCD "};
constexpr Letter kO = {"     ", "     ", "\xC9\xCD\xCD\xCD\xBB", "\xBA   \xBA", "\xC8\xCD\xCD\xCD\xBC"};
constexpr Letter kM = {"     ", "     ", "\xC9\xCD\xCB\xCD\xBB", "\xBA \xBA \xBA", "\xBA \xBA \xBA"};
constexpr Letter kLowerA = {"     ", "     ", " \xCD\xCD\xCD\xBB", "\xC9\xCD\xCD\xCD\xB9", "\xC8\xCD\xCD\xCD\xBC"};
constexpr Letter kT = {"     ", "\xBA    ", "\xCC\xCD\xCD  ", "\xBA    ", "\xD4\xCD\xCD\xCD "};
constexpr Letter kC = {"     ", "     ", "\xC9\xCD\xCD\xCD\xCD", "\xBA    ", "\xC8\xCD\xCD\xCD\xCD"};
// Pointers let a letter that comes twice share one table. The word takes 7 + 9 * 5 columns and
// nine gaps, 61 in all, so it runs from column 9 to column 69.
constexpr std::array<const Letter*, 10> kTitleWord = {&kA, &kX, &kI, &kO, &kM, &kLowerA, &kT, &kI, &kC, &kLowerA};
constexpr int kTitleArtColumn = 9;
constexpr int kTitleLetterGap = 1;

// One title row: the sky and texts placed on a line of blanks.
std::string composeRow(std::initializer_list<Mark> marks) {
  std::string line;
  for (const Mark& mark : marks) {
    const std::size_t at = static_cast<std::size_t>(mark.column - 1);
    // The line only grows, and only as far as a mark needs: marks at 41, 50 and 51 make it 41, 50
    // and then 51 long. Marks may come in any order, and a later one overwrites an earlier one
    // where they overlap.
    if (line.size() < at + mark.text.size()) line.resize(at + mark.text.size(), ' ');
    line.replace(at, mark.text.size(), mark.text);
  }
  return line;
}

// Row 3-7 of the title art, from column 1.
std::string artRow(int row) {
  std::string line(kTitleArtColumn - 1, ' ');
  for (const Letter* letter : kTitleWord) {
    // `row` must be 3 to 7, the screen rows of the letters' five strings.
    line += (*letter)[static_cast<std::size_t>(row - 3)];
    line.append(kTitleLetterGap, ' ');
  }
  // Cuts the gap after the last letter and any other blanks at the end. Only the capital reaches
  // row 3, so that row ends at column 15. For a row of blanks alone, npos + 1 wraps to 0 and the
  // result is empty.
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

}  // namespace

void showTitleScreen(Screen& screen) {
  screen.setColors(color::kYellow, color::kBlue);
  screen.clearActive();
  // Kept in a variable because the mark below only views it. The art ends well before column 30,
  // so the stars on the same row overwrite none of it.
  const std::string row3 = artRow(3);
  screen.printLine();                                                                       // 1
  screen.printLine(composeRow({{41, "."}, {50, "."}, {51, "."}}));                          // 2
  screen.printLine(composeRow({{1, row3}, {30, "."}, {44, "*"}, {59, "."}, {62, "."}}));    // 3
  for (int row = 4; row <= 7; ++row) screen.printLine(artRow(row));                         // 4-7
  screen.printLine(composeRow({{29, "*"}, {64, "+"}}));                                     // 8
  screen.printLine(composeRow({{12, "."}, {18, "."}}));                                     // 9
  screen.printLine(composeRow({{11, "."}, {26, "A tutor of geometry and trigonometry"}}));  // 10
  screen.printLine(composeRow({{34, "for the PC"}}));                                       // 11
  screen.printLine(composeRow({{41, "+"}}));                                                // 12
  screen.printLine(composeRow({{6, "*"}, {51, "+"}}));                                      // 13
  screen.printLine(composeRow({{16, "\xC4\xC5\xC4"}, {33, "+"}}));                          // 14
  screen.printLine(composeRow({{32, "Orbitelle"}, {55, "."}}));                             // 15
  screen.printLine(composeRow({{32, "Learning Software"}, {67, "*"}}));                     // 16
  screen.printLine(composeRow({{16, "*"}, {23, "."}, {31, "Version 1.0"}, {51, "*"}}));     // 17
  screen.printLine();                                                                       // 18
  screen.printLine();                                                                       // 19
  screen.printLine();                                                                       // 20
  screen.printLine(composeRow({{30, "< Press any key >"}}));                                // 21
  screen.printLine();                                                                       // 22
  // Any key will do, as the result is not looked at; returning lets runProgram go on to the menu.
  screen.waitForKey();
}
