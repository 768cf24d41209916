#include "sections/trig/trig_lesson_run.h"

#include <cmath>

#include "sections/page_layout.h"
#include "sections/sections.h"

namespace trig_checks {

HeadlessRun runTrigLessonWith(const std::string& adapterKey) {
  std::string script = adapterKey;
  for (std::size_t wait = 1; wait < kWaitCount; ++wait) script += " a";
  return page_checks::runSection(runTrigLesson, script);
}

bool pixelOf(const WorldWindow& window, const Viewport& viewport, double x, double y, PixelPoint& pixel) {
  const double sx = (viewport.x2 - viewport.x1) / (window.x2 - window.x1);
  const double sy = (viewport.y2 - viewport.y1) / (window.y2 - window.y1);
  const double px = viewport.x1 + std::nearbyint((x - window.x1) * sx);
  const double py = viewport.y1 + std::nearbyint((window.y2 - y) * sy);
  if (px < viewport.x1 || px > viewport.x2 || py < viewport.y1 || py > viewport.y2) return false;
  pixel = PixelPoint{static_cast<int>(px), static_cast<int>(py)};
  return true;
}

bool isFigurePixel(const Snapshot& screen, int x, int y) {
  const int cellHeight = screen.height / kRows;
  return screen.pixel(x, y) != 0 && screen.cell(y / cellHeight + 1, x / 8 + 1).code == ' ';
}

}  // namespace trig_checks
