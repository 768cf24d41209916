#pragma once

#include <string_view>

class Screen;

// Told by the shell where the program is: at the main menu, or in the section
// of a menu choice. The sections themselves say nothing.
class Whereabouts {
 public:
  virtual void atMenu() = 0;
  virtual void inSection(int choice) = 0;

 protected:
  ~Whereabouts() = default;
};

// The whole program on a screen: the opening, the title and the main menu.
// Returns the exit status: 0 after menu choice 9 (or a closed window), 1 after
// the fatal error report, 130 after a Break.
int runProgram(Screen& screen, Whereabouts* whereabouts = nullptr);
// The program from its main menu on, as after any section: every pass of the
// menu starts from the same screen, whatever came before.
int runFromMenu(Screen& screen, Whereabouts& whereabouts);

void showOpening(Screen& screen);
void showTitleScreen(Screen& screen);
[[noreturn]] void MainMenu(Screen& screen);
// The main menu telling `whereabouts` where the program is.
[[noreturn]] void MainMenuTelling(Screen& screen, Whereabouts& whereabouts);

// The section of menu choice 1-8 as the menu names it, without the number of
// dimensions ("Geometry on a Plane").
std::string_view sectionName(int choice);
