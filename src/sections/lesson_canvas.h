#pragma once

#include "screen/adapter.h"
#include "screen/graphics_canvas.h"

class Screen;

// The world window a group of pages draws in and the viewport of each
// adapter. The columns are the same on both and the Ega rows are the Cga rows
// times about 350/200, so a figure takes the same part of the 4:3 picture.
struct CanvasSetUp {
  WorldRect window;
  Viewport cga;
  Viewport ega;
  bool egaBorder = false;  // a green border around the Ega viewport
};

// Sets the window first and then the viewport of the adapter; nothing is cleared.
void useCanvas(Screen& screen, AdapterKind adapter, const CanvasSetUp& setUp);
