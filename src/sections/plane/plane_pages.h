#pragma once

#include "screen/adapter.h"

class Screen;

// The fourteen pages of the plane geometry lesson, in the order it shows them.
// The graphics pages draw for the adapter the user picked after page 3.
namespace plane {

void showWhatAPlaneIs(Screen& screen);                                 // 1
void showAPoint(Screen& screen);                                       // 2
void showConnectingTwoPoints(Screen& screen);                          // 3
void showWaysToConnectTwoPoints(Screen& screen, AdapterKind adapter);  // 4
void showConcentricCircles(Screen& screen, AdapterKind adapter);       // 5
void showTermsOfACircle(Screen& screen);                               // 6
void showEllipses(Screen& screen, AdapterKind adapter);                // 7
void showKindsOfTriangle(Screen& screen, AdapterKind adapter);         // 8
void showTermsOfATriangle(Screen& screen, AdapterKind adapter);        // 9
void showRectangles(Screen& screen, AdapterKind adapter);              // 10
void showParallelograms(Screen& screen, AdapterKind adapter);          // 11
void showTrapezoid(Screen& screen, AdapterKind adapter);               // 12
void runPolygonPlotter(Screen& screen, AdapterKind adapter);           // 13
void showPolygonAreas(Screen& screen);                                 // 14

}  // namespace plane
