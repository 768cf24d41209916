#pragma once

#include "sections/lesson_canvas.h"

namespace trig {

// Screens 2-4: the axes and triangles around the origin.
inline constexpr CanvasSetUp kUnitFigure{{-100, -100, 100, 100}, kMiddleFigureCga, kMiddleFigureEga};
// Screens 5 and 6: room for two figures side by side.
inline constexpr CanvasSetUp kWideFigure{{-210, -100, 170, 100}, kMiddleFigureCga, kMiddleFigureEga};
// Screen 7: A / 36 from -10 to 10 across, the function's value from -1 to 1;
// the plot area alone has a border, and on Ega only.
inline constexpr CanvasSetUp kPlotArea{{-10, -1, 10, 1}, {40, 51, 600, 171}, {40, 90, 600, 300}, true};

}  // namespace trig
