#pragma once

#include "sections/lesson_canvas.h"

namespace plane {

// Every figure of the lesson is drawn in (-100, -100)-(100, 100), y upward.
inline constexpr WorldRect kLessonWindow{-100, -100, 100, 100};

inline constexpr CanvasSetUp kCirclePages{kLessonWindow, kMiddleFigureCga, kMiddleFigureEga};
inline constexpr CanvasSetUp kFigurePages{kLessonWindow, kFullWidthFigureCga, kFullWidthFigureEga};
inline constexpr CanvasSetUp kPolygonPage{kLessonWindow, {45, 51, 500, 151}, {45, 90, 500, 265}};

}  // namespace plane
