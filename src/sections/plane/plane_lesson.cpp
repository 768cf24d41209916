/*
 * Plays the plane geometry lesson from its first page to its last, each page call returning before
 * the next one starts.
 */
#include "screen/row_prompts.h"
#include "sections/plane/plane_pages.h"
#include "sections/sections.h"

void runPlaneGeometryLesson(Screen& screen) {
  plane::showWhatAPlaneIs(screen);
  plane::showAPoint(screen);
  plane::showConnectingTwoPoints(screen);
  // Asked once, after the pages that take no adapter; the same answer is handed to every later
  // page that takes one.
  const AdapterKind adapter = askAdapter(screen);
  plane::showWaysToConnectTwoPoints(screen, adapter);
  plane::showConcentricCircles(screen, adapter);
  plane::showTermsOfACircle(screen);
  plane::showEllipses(screen, adapter);
  plane::showKindsOfTriangle(screen, adapter);
  plane::showTermsOfATriangle(screen, adapter);
  plane::showRectangles(screen, adapter);
  plane::showParallelograms(screen, adapter);
  plane::showTrapezoid(screen, adapter);
  plane::runPolygonPlotter(screen, adapter);
  plane::showPolygonAreas(screen);
}
