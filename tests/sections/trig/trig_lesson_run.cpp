/*
 * Plays the trigonometry lesson from a typed script and finds where each of its screens begins
 * among the recorded waits. The tests take their wait numbers from that result instead of fixed
 * counts, so a screen that gains or loses a step moves them along. Most positions come from a
 * search for text; those beside the adapter prompt and the plots are counted from a neighbour.
 */
#include "sections/trig/trig_lesson_run.h"

#include <gtest/gtest.h>

#include "sections/page_layout.h"
#include "sections/sections.h"
#include "support/page_finder.h"

namespace trig_checks {

const std::string kPlotCaptions[10] = {
    "The above plot is of sin (A) for A = -360 degrees to + 360 degrees.",
    "The above plot is of cos (A) for A = -360 degrees to + 360 degrees.",
    "The above plot is of cos (A) and sin (A) for A = -360 degrees to + 360 degrees.",
    "The above plot is of tan (A) for A = -360 degrees to + 360 degrees.",
    "The above plot is of sin (A/2) for A = -360 degrees to + 360 degrees.",
    "The above plot is of sin (A*2) for A = -360 degrees to + 360 degrees.",
    "The above plot is of sin (A*2) - sin (A/2) for A = -360 degrees to + 360 deg.",
    "The above plot is of sin (A*2) -  A/2000 for A = -360 degrees to + 360 deg.",
    "The above plot is of sin (A*2) * cos (A/2) for A = -360 degrees to + 360 deg.",
    "The above is sin (A) and  sin (A+35) for A = -360 degrees to + 360 deg.",
};

HeadlessRun runTrigLessonWith(const std::string& adapterKey) {
  // More keys than the lesson has waits: it ends by itself, and the keys left
  // over are never asked for.
  std::string script = adapterKey;
  // The adapter key comes first and 59 more follow, so a lesson that asks for more than 60 keys
  // fails here.
  for (int wait = 1; wait < 60; ++wait) script += " a";
  HeadlessRun run = page_checks::runSection(runTrigLesson, script);
  EXPECT_FALSE(run.keysExhausted) << "the lesson did not end";
  return run;
}

TrigScreens screensOf(const std::vector<Snapshot>& waits) {
  TrigScreens screens{};
  screens.adapterPrompt = waitShowing(waits, "( from this point on graphics are needed Press C for CGA or E for EGA)");
  // The answer to the adapter question opens the coordinate system.
  screens.coordinateSystem = screens.adapterPrompt + 1;
  // A lone R needs its place as well: the quadrants figure also has one, at column 36.
  screens.ratios = waitShowing(waits, "R", 11, 45);
  screens.quadrants = waitShowing(waits, "sine  = Y/R", 7, 4);
  // The literal is split because a 3 straight after \xFB would be read as part of the hex escape.
  screens.triangles = waitShowing(waits,
                                  "tangent 30\xF8 = 1/\xFB"
                                  "3");
  screens.river = waitShowing(waits, "River", 10, 35);
  screens.firstPlot = waitShowing(waits, kPlotCaptions[0]);
  screens.plotIntroduction = screens.firstPlot - 1;
  screens.closingPage = waitShowing(waits, kPlotCaptions[9]) + 1;
  EXPECT_EQ(screens.closingPage, waits.size() - 1) << "the closing page is the lesson's last wait";
  return screens;
}

}  // namespace trig_checks
