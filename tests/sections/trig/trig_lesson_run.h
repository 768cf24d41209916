#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "screen/graphics_canvas.h"
#include "support/headless_run.h"

namespace trig_checks {

// The lesson's waits for a key, in order, and how many there are.
enum LessonWait : std::size_t {
  kAdapterPrompt = 0,      // screen 1
  kCoordinateSystem = 1,   // screen 2: the axes, the first angle, the second angle
  kRatios = 4,             // screen 3: the figure, then five text steps
  kQuadrants = 10,         // screen 4: the figure, the signs, the quadrants
  kTriangles = 13,         // screen 5
  kRiver = 14,             // screen 6: the question, the solution, the further question
  kPlotIntroduction = 17,  // screen 7, before the plots
  kFirstPlot = 18,         // screen 7: the ten plots
  kClosingPage = 28,       // screen 8
  kWaitCount = 29,
};

struct Adapter {
  const char* key;  // the key typed at the adapter prompt
  bool ega;
};

// The lesson as the main menu runs it, with `adapterKey` at the adapter prompt
// and one key for every other wait.
HeadlessRun runTrigLessonWith(const std::string& adapterKey);

struct WorldWindow {
  double x1, y1, x2, y2;
};

// Where a world point lands: the mapping of a window onto a viewport, rounded
// to the nearest pixel, halves to even. False when it lands outside the
// viewport.
bool pixelOf(const WorldWindow& window, const Viewport& viewport, double x, double y, PixelPoint& pixel);

// Whether a pixel is lit in a cell that holds a blank, so belongs to a figure
// rather than to printed text.
bool isFigurePixel(const Snapshot& screen, int x, int y);

}  // namespace trig_checks
