#pragma once

#include "screen/adapter.h"
#include "screen/graphics_canvas.h"

class Screen;

namespace trig {

// The world window and the viewport of each adapter that a group of screens
// draws on; the plot area alone has a border, and on Ega only.
struct WorldRect {
  float x1, y1, x2, y2;
};
struct CanvasSetUp {
  WorldRect window;
  Viewport cga;
  Viewport ega;
  bool egaBorder = false;
};

// Screens 2-4: the axes and triangles around the origin.
inline constexpr CanvasSetUp kUnitFigure{{-100, -100, 100, 100}, {140, 49, 500, 151}, {140, 85, 500, 265}};
// Screens 5 and 6: room for two figures side by side.
inline constexpr CanvasSetUp kWideFigure{{-210, -100, 170, 100}, {140, 49, 500, 151}, {140, 85, 500, 265}};
// Screen 7: A / 36 from -10 to 10 across, the function's value from -1 to 1.
inline constexpr CanvasSetUp kPlotArea{{-10, -1, 10, 1}, {40, 51, 600, 171}, {40, 90, 600, 300}, true};

// Sets the window first and then the viewport of the adapter; nothing is cleared.
void useCanvas(Screen& screen, AdapterKind adapter, const CanvasSetUp& setUp);

}  // namespace trig
