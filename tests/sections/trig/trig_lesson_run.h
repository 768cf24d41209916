#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "screen/graphics_canvas.h"
#include "support/headless_run.h"

namespace trig_checks {

// Where each screen of the lesson begins among its waits, each found by a
// text that its first wait shows; a screen's later steps follow it one wait
// each.
struct TrigScreens {
  std::size_t adapterPrompt;     // screen 1
  std::size_t coordinateSystem;  // screen 2: the axes, the first angle, the second angle
  std::size_t ratios;            // screen 3: the figure, then five text steps
  std::size_t quadrants;         // screen 4: the figure, the signs, the quadrants
  std::size_t triangles;         // screen 5
  std::size_t river;             // screen 6: the question, the solution, the further question
  std::size_t plotIntroduction;  // screen 7, before the plots
  std::size_t firstPlot;         // screen 7: the ten plots
  std::size_t closingPage;       // screen 8
};
TrigScreens screensOf(const std::vector<Snapshot>& waits);

// The caption of each of the ten plots.
extern const std::string kPlotCaptions[10];

struct Adapter {
  const char* key;  // the key typed at the adapter prompt
  bool ega;
};

// The lesson as the main menu runs it, with `adapterKey` at the adapter prompt
// and one key for every other wait; it must end by itself.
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
