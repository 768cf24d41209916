/*
 * Prints a prompt on row 25, then blocks in the Screen until one key comes, which askAdapter turns
 * into an adapter.
 */
#include "screen/row_prompts.h"

#include "screen/screen.h"

void pausePrompt(Screen& screen) {
  screen.moveCursor(25, 1);
  screen.printText(kContinuePrompt);
  screen.waitForKey();
}

AdapterKind askAdapter(Screen& screen) {
  screen.moveCursor(25, 1);
  screen.printText("                         Press C or E to continue ");
  return upperCase(screen.waitForKey(WaitKind::AdapterQuestion)) == "E" ? AdapterKind::Ega : AdapterKind::Cga;
}
