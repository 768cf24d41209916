/*
 * Shows the continue prompt and holds the program until a key comes.
 */
#include "shell/pause_prompt.h"

#include "screen/screen.h"

void pausePrompt(Screen& screen) {
  screen.moveCursor(25, 1);
  screen.printText(kContinuePrompt);
  screen.waitForKey();
}
