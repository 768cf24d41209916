/*
 * Sets the lesson's world window and an adapter's viewport in separate steps; whatever is not Ega
 * takes the Cga viewport.
 */
#include "sections/plane/lesson_canvas.h"

#include "screen/screen.h"

namespace plane {

void setLessonWindow(Screen& screen) { screen.setWorldWindow(-100, -100, 100, 100); }

void setLessonViewport(Screen& screen, AdapterKind adapter, const AdapterViewports& viewports) {
  const Viewport& v = adapter == AdapterKind::Ega ? viewports.ega : viewports.cga;
  screen.setViewport(v.x1, v.y1, v.x2, v.y2);
}

}  // namespace plane
