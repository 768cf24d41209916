/*
 * Plays the plane lesson on a headless screen with a scripted key for each wait, and records the
 * picture and the viewport at every one. Both lists grow together in the wait callback, so one
 * index serves for both.
 */
#include "sections/plane/plane_lesson_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/headless/headless_platform.h"
#include "platform/headless/key_script.h"
#include "screen/screen.h"
#include "sections/sections.h"
#include "support/page_finder.h"

PlaneLessonRun runPlaneLesson(const std::string& adapterKey, const std::string& plotterKeys) {
  // Two text pages, the adapter question, five steps, three circle pages and five more figure
  // pages lead up to the plotter.
  const std::string script = "a a " + adapterKey + " a a a a a  a a a  a a a a a " + plotterKeys;
  HeadlessPlatform platform(parseKeyScript(script));
  Screen screen(platform);
  PlaneLessonRun run;
  platform.onWait = [&](const Frame& frame) {
    const Viewport whole{0, 0, frame.width() - 1, frame.height() - 1};
    run.screens.push_back(Snapshot(frame));
    run.viewports.push_back(screen.canvas().active() ? screen.canvas().viewport() : whole);
  };
  try {
    runPlaneGeometryLesson(screen);
  } catch (const KeysExhausted&) {
    ADD_FAILURE() << "the lesson still waited for a key after: " << script;
  }
  EXPECT_EQ(platform.keysLeft(), 0u) << script;
  return run;
}

std::size_t PlaneLessonRun::waitShowing(std::string_view text, std::size_t from) const {
  // The `::` is needed, since the bare name would find this member.
  return ::waitShowing(screens, text, from);
}

bool litNear(const std::vector<PixelPoint>& figure, PixelPoint target) {
  return std::any_of(figure.begin(), figure.end(),
                     [&](PixelPoint p) { return std::abs(p.x - target.x) <= 1 && std::abs(p.y - target.y) <= 1; });
}
