#include "shell/program.h"

#include "screen/program_exit.h"
#include "screen/screen.h"

int runProgram(Screen& screen) {
  try {
    showOpening(screen);
    showTitleScreen(screen);
    MainMenu(screen);
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
}
