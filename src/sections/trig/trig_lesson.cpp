/*
 * Runs the trigonometry lesson from introduction to closing page, asking for the adapter once,
 * before the first screen that needs it.
 */
#include "screen/row_prompts.h"
#include "sections/sections.h"
#include "sections/trig/trig_screens.h"

void runTrigLesson(Screen& screen) {
  trig::showIntroduction(screen);
  const AdapterKind adapter = askAdapter(screen);
  trig::showCoordinateSystem(screen, adapter);
  trig::showTheThreeRatios(screen);
  trig::showQuadrants(screen);
  trig::showSpecialTriangles(screen, adapter);
  // Sets no canvas of its own: it draws in the window that showSpecialTriangles set, so it must
  // come after it.
  trig::showRiverExample(screen);
  trig::showFunctionPlots(screen, adapter);
  trig::showClosingPage(screen);
}
