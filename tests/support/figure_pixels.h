#pragma once

#include <vector>

#include "platform/headless/snapshot.h"
#include "screen/graphics_canvas.h"

// Whether a pixel is lit in a cell that holds a blank, so belongs to a figure
// rather than to printed text.
bool isFigurePixel(const Snapshot& screen, int x, int y);

// Every figure pixel of the screen, row by row; none in the text mode.
std::vector<PixelPoint> figurePixels(const Snapshot& screen);
