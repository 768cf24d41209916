#pragma once

class Screen;

// The whole program on a screen: the opening, the title and the main menu.
// Returns the exit status: 0 after menu choice 9 (or a closed window), 1 after
// the fatal error report, 130 after a Break.
int runProgram(Screen& screen);

void showOpening(Screen& screen);
void showTitleScreen(Screen& screen);
[[noreturn]] void MainMenu(Screen& screen);
