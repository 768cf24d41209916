#pragma once

#include "screen/adapter.h"
#include "screen/graphics_canvas.h"

class Screen;

namespace plane {

// A viewport for each adapter. The columns are the same and the Ega rows are
// the Cga rows times about 350/200, so a figure takes the same part of the
// 4:3 picture on both.
struct AdapterViewports {
  Viewport cga;
  Viewport ega;
};

inline constexpr AdapterViewports kCirclePages{{140, 49, 500, 151}, {140, 85, 500, 265}};
inline constexpr AdapterViewports kFigurePages{{40, 3, 600, 171}, {40, 5, 600, 300}};
inline constexpr AdapterViewports kPolygonPage{{45, 51, 500, 151}, {45, 90, 500, 265}};

// Every figure of the lesson is drawn in (-100, -100)-(100, 100), y upward.
void setLessonWindow(Screen& screen);
void setLessonViewport(Screen& screen, AdapterKind adapter, const AdapterViewports& viewports);

}  // namespace plane
