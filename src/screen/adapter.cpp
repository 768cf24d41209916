/*
 * Prompts on row 25 and waits for one key: e or E gives Ega, anything else Cga.
 */
#include "screen/adapter.h"

#include "screen/screen.h"

AdapterKind askAdapter(Screen& screen) {
  screen.moveCursor(25, 1);
  screen.printText("                         Press C or E to continue ");
  return upperCase(screen.waitForKey()) == "E" ? AdapterKind::Ega : AdapterKind::Cga;
}
