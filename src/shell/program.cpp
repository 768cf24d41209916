/*
 * Runs the opening, title and menu in order, or the menu alone, and turns the ProgramExit thrown
 * inside them into the exit status.
 */
#include "shell/program.h"

#include "screen/program_exit.h"
#include "screen/screen.h"

// Both menu functions are noreturn, so no return is needed after the try block.
int runProgram(Screen& screen, Whereabouts* whereabouts) {
  try {
    showOpening(screen);
    showTitleScreen(screen);
    if (whereabouts) {
      MainMenuTelling(screen, *whereabouts);
    } else {
      MainMenu(screen);
    }
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
}

int runFromMenu(Screen& screen, Whereabouts& whereabouts) {
  try {
    MainMenuTelling(screen, whereabouts);
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
}
