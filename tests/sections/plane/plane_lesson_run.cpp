#include "sections/plane/plane_lesson_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/headless/headless_platform.h"
#include "platform/headless/key_script.h"
#include "screen/screen.h"
#include "sections/sections.h"

std::vector<LessonWait> runPlaneLesson(const std::string& adapterKey, const std::string& plotterKeys) {
  const std::string script =
      "a a " + adapterKey + " a a a a a  a a a  a a a a a " + plotterKeys;
  HeadlessPlatform platform(parseKeyScript(script));
  Screen screen(platform);
  std::vector<LessonWait> waits;
  platform.onWait = [&](const Frame& frame) {
    const Viewport whole{0, 0, frame.width - 1, frame.height - 1};
    waits.push_back({Snapshot(frame), screen.canvas().active() ? screen.canvas().viewport() : whole});
  };
  try {
    runPlaneGeometryLesson(screen);
  } catch (const KeysExhausted&) {
    ADD_FAILURE() << "the lesson still waited for a key after: " << script;
  }
  EXPECT_EQ(platform.keysLeft(), 0u) << script;
  return waits;
}

std::string textAt(const Snapshot& screen, int row, int column, std::size_t length) {
  return screen.row(row).substr(static_cast<std::size_t>(column - 1), length);
}

std::string trimmedRow(const Snapshot& screen, int row) {
  const std::string text = screen.row(row);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<Pixel> figurePixels(const Snapshot& screen) {
  std::vector<Pixel> lit;
  if (screen.pixels.empty()) return lit;
  const int cellHeight = screen.height / 25;
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x)
      if (screen.pixel(x, y) != 0 && screen.cell(y / cellHeight + 1, x / 8 + 1).code == ' ') lit.push_back({x, y});
  return lit;
}

Pixel pixelOf(const Viewport& viewport, double x, double y) {
  const double sx = (viewport.x2 - viewport.x1) / 200.0;
  const double sy = (viewport.y2 - viewport.y1) / 200.0;
  return {viewport.x1 + static_cast<int>(std::nearbyint((x + 100) * sx)),
          viewport.y1 + static_cast<int>(std::nearbyint((100 - y) * sy))};
}

bool litNear(const std::vector<Pixel>& figure, Pixel target) {
  return std::any_of(figure.begin(), figure.end(),
                     [&](Pixel p) { return std::abs(p.x - target.x) <= 1 && std::abs(p.y - target.y) <= 1; });
}
