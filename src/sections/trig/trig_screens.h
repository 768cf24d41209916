#pragma once

#include "screen/adapter.h"

class Screen;

// The screens of the trigonometry lesson, in the order it shows them.
namespace trig {

void showIntroduction(Screen& screen);                           // 1, text mode, ends before the adapter key
void showCoordinateSystem(Screen& screen, AdapterKind adapter);  // 2, sets the graphics mode
void showTheThreeRatios(Screen& screen);                         // 3
void showQuadrants(Screen& screen);                              // 4
void showSpecialTriangles(Screen& screen, AdapterKind adapter);  // 5
void showRiverExample(Screen& screen);                           // 6
void showFunctionPlots(Screen& screen, AdapterKind adapter);     // 7
void showClosingPage(Screen& screen);                            // 8

}  // namespace trig
