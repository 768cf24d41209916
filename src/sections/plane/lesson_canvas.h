#pragma once

#include "sections/lesson_canvas.h"

namespace plane {

// Every figure of the lesson is drawn in (-100, -100)-(100, 100), y upward.
inline constexpr WorldRect kLessonWindow{-100, -100, 100, 100};

inline constexpr CanvasSetUp kCirclePages{kLessonWindow, {140, 49, 500, 151}, {140, 85, 500, 265}};
inline constexpr CanvasSetUp kFigurePages{kLessonWindow, {40, 3, 600, 171}, {40, 5, 600, 300}};
inline constexpr CanvasSetUp kPolygonPage{kLessonWindow, {45, 51, 500, 151}, {45, 90, 500, 265}};

}  // namespace plane
