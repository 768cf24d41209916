#include <array>
#include <cmath>
#include <string_view>

#include "screen/program_exit.h"
#include "screen/screen.h"
#include "sections/sections.h"
#include "shell/program.h"

namespace {

struct MenuRow {
  int row;
  int column;
  std::string_view text;
};

constexpr std::array<MenuRow, 11> kMenu = {{
    {2, 24, "****    Axiomatica   ****"},
    {4, 32, "Main Menu"},
    {6, 25, "1  How to Use Axiomatica"},
    {8, 25, "2  Geometry on a Plane - 2 Dimensions"},
    {10, 25, "3  Geometry in Space - 3 Dimensions"},
    {12, 25, "4  Introduction to Trigonometry"},
    {14, 25, "5  Terms Used in Geometry"},
    {16, 25, "6  History of Geometry"},
    {18, 25, "7  Trigonometric Function Calculator"},
    {20, 25, "8  Sample Problems and Answers"},
    {22, 25, "9  Exit Program"},
}};

using Section = void (*)(Screen&);
constexpr std::array<Section, 8> kSections = {
    showHowToUse, runPlaneGeometryLesson, runSolidGeometryLesson, runTrigLesson, showGlossary,
    showHistory,  runTrigCalculator,      showSampleProblems,
};
constexpr int kExitChoice = 9;

void drawMenu(Screen& screen) {
  screen.clearWhole();
  screen.setTextMode();
  screen.setColors(color::kYellow, color::kBlue);
  screen.clearActive();
  int row = 1;
  for (const MenuRow& item : kMenu) {
    for (; row < item.row; ++row) screen.printLine();
    screen.printLine(std::string(static_cast<std::size_t>(item.column - 1), ' ') + std::string(item.text));
    ++row;
  }
  for (; row < 24; ++row) screen.printLine();
  screen.printText(std::string(24, ' ') + "Press # of Your Choice ");
}

// Keys other than 1-9 are ignored without a sound; an extended key counts as
// 0 because its first character is NUL.
int readChoice(Screen& screen) {
  for (;;) {
    const std::string key = screen.waitForKey();
    const double value = valueOf(key);
    if (value >= 1 && value <= 9) return static_cast<int>(std::lround(value));
  }
}

}  // namespace

namespace {

[[noreturn]] void runMenu(Screen& screen, Whereabouts* whereabouts) {
  for (;;) {
    drawMenu(screen);
    if (whereabouts) whereabouts->atMenu();
    const int choice = readChoice(screen);
    if (choice == kExitChoice) {
      screen.clearActive();
      throw ProgramExit{kExitNormal};
    }
    if (whereabouts) whereabouts->inSection(choice);
    kSections[static_cast<std::size_t>(choice - 1)](screen);
  }
}

}  // namespace

void MainMenu(Screen& screen) { runMenu(screen, nullptr); }

void MainMenuTelling(Screen& screen, Whereabouts& whereabouts) { runMenu(screen, &whereabouts); }

std::string_view sectionName(int choice) {
  constexpr std::size_t kFirstChoiceRow = 2;
  constexpr std::size_t kNumberWidth = 3;  // "1  "
  const std::string_view item = kMenu[kFirstChoiceRow + static_cast<std::size_t>(choice - 1)].text.substr(kNumberWidth);
  return item.substr(0, item.find(" - "));
}
