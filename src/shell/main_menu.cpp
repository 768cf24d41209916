/*
 * Draws the main menu, waits for a choice, runs its section and draws the menu again, until choice
 * 9 throws ProgramExit. One loop serves both entry points; the one without a listener passes null
 * and the reports are left out. The listener hears of the menu after it is drawn but before the
 * wait, and of a section before that starts, so it knows the place by the time a key is awaited.
 */
#include <array>
#include <cmath>
#include <string_view>

#include "screen/program_exit.h"
#include "screen/screen.h"
#include "sections/sections.h"
#include "shell/program.h"

namespace {

using Section = void (*)(Screen&);

// A choice of the menu: its number, the name the titles use, what the menu
// adds after the name, and the section it runs (none for the exit).
struct Choice {
  int number;
  std::string_view name;
  std::string_view detail;
  Section section;
};

// The entries must stay in number order from 1 without gaps, because runMenu and sectionName find
// one at index choice - 1.
constexpr std::array<Choice, 9> kChoices = {{
    {1, "How to Use Axiomatica", "", showHowToUse},
    {2, "Geometry on a Plane", " - 2 Dimensions", runPlaneGeometryLesson},
    {3, "Geometry in Space", " - 3 Dimensions", runSolidGeometryLesson},
    {4, "Introduction to Trigonometry", "", runTrigLesson},
    {5, "Terms Used in Geometry", "", showGlossary},
    {6, "History of Geometry", "", showHistory},
    {7, "Trigonometric Function Calculator", "", runTrigCalculator},
    {8, "Sample Problems and Answers", "", showSampleProblems},
    {9, "Exit Program", "", nullptr},
}};
constexpr int kExitChoice = 9;

constexpr int kFirstChoiceRow = 6;
constexpr int kChoiceColumn = 25;
// Choice 1 stands on row 6 and choice 9 on row 6 + 8 * 2 = 22, which leaves row 23 blank above the
// prompt on row 24.
constexpr int kChoiceRowStep = 2;

// `row` is the row the next line goes to. Blank lines lead down to `toRow`, so calls must come in
// order from the top; column 25 means 24 blanks before the text.
void printAt(Screen& screen, int& row, int toRow, int column, std::string_view text) {
  for (; row < toRow; ++row) screen.printLine();
  screen.printLine(std::string(static_cast<std::size_t>(column - 1), ' ') + std::string(text));
  ++row;
}

void drawMenu(Screen& screen) {
  screen.clearWhole();
  screen.setTextMode();
  screen.setColors(color::kYellow, color::kBlue);
  screen.clearActive();
  int row = 1;
  printAt(screen, row, 2, 24, "****    Axiomatica   ****");
  printAt(screen, row, 4, 32, "Main Menu");
  for (const Choice& choice : kChoices)
    printAt(screen, row, kFirstChoiceRow + (choice.number - 1) * kChoiceRowStep, kChoiceColumn,
            std::to_string(choice.number) + "  " + std::string(choice.name) + std::string(choice.detail));
  for (; row < 24; ++row) screen.printLine();
  screen.printText(std::string(24, ' ') + "Press # of Your Choice ");
}

// Keys other than 1-9 are ignored without a sound; an extended key counts as
// 0 because its first character is NUL.
int readChoice(Screen& screen) {
  for (;;) {
    const std::string key = screen.waitForKey(WaitKind::Menu);
    const double value = valueOf(key);
    // The range is tested before rounding, so the result stays within 1 to 9.
    if (value >= 1 && value <= 9) return static_cast<int>(std::lround(value));
    screen.ignoreKey();
  }
}

[[noreturn]] void runMenu(Screen& screen, Whereabouts* whereabouts) {
  for (;;) {
    drawMenu(screen);
    if (whereabouts) whereabouts->atMenu();
    const int choice = readChoice(screen);
    // This test must come before the section call, since the exit's entry holds a null function.
    if (choice == kExitChoice) {
      screen.clearActive();
      throw ProgramExit{kExitNormal};
    }
    if (whereabouts) whereabouts->inSection(choice);
    kChoices[static_cast<std::size_t>(choice - 1)].section(screen);
  }
}

}  // namespace

void MainMenu(Screen& screen) { runMenu(screen, nullptr); }

void MainMenuTelling(Screen& screen, Whereabouts& whereabouts) { runMenu(screen, &whereabouts); }

// `choice` must be one of the table's numbers; 0, which the Guide uses for the menu itself, has no
// entry.
std::string_view sectionName(int choice) { return kChoices[static_cast<std::size_t>(choice - 1)].name; }
