/*
 * Sets a page's world window and the viewport of its adapter; whatever is not Ega gets the Cga
 * viewport, which has no border.
 */
#include "sections/lesson_canvas.h"

#include "screen/color.h"
#include "screen/screen.h"

void useCanvas(Screen& screen, AdapterKind adapter, const CanvasSetUp& setUp) {
  screen.setWorldWindow(setUp.window.x1, setUp.window.y1, setUp.window.x2, setUp.window.y2);
  const bool ega = adapter == AdapterKind::Ega;
  const Viewport& v = ega ? setUp.ega : setUp.cga;
  screen.setViewport(v.x1, v.y1, v.x2, v.y2, ega && setUp.egaBorder ? std::optional<int>(color::kGreen) : std::nullopt);
}
