#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "support/headless_run.h"

namespace trig_checks {

// Where each screen of the lesson begins among its waits, each found by a
// text that its first wait shows; a screen's later steps follow it one wait
// each.
struct TrigScreens {
  std::size_t adapterPrompt;     // screen 1
  std::size_t coordinateSystem;  // screen 2: the axes, the first angle, the second angle
  std::size_t ratios;            // screen 3: the figure, then five text steps
  std::size_t quadrants;         // screen 4: the figure, the signs, the quadrants
  std::size_t triangles;         // screen 5
  std::size_t river;             // screen 6: the question, the solution, the further question
  std::size_t plotIntroduction;  // screen 7, before the plots
  std::size_t firstPlot;         // screen 7: the ten plots
  std::size_t closingPage;       // screen 8
};
TrigScreens screensOf(const std::vector<Snapshot>& waits);

// The caption of each of the ten plots.
extern const std::string kPlotCaptions[10];

struct Adapter {
  const char* key;  // the key typed at the adapter prompt
  bool ega;
};

// How a failing test names its adapter.
inline void PrintTo(const Adapter& adapter, std::ostream* out) {
  *out << '"' << adapter.key << "\" (" << (adapter.ega ? "Ega" : "Cga") << ')';
}

// The lesson as the main menu runs it, with `adapterKey` at the adapter prompt
// and one key for every other wait; it must end by itself.
HeadlessRun runTrigLessonWith(const std::string& adapterKey);

// A two-colour key and E, each test named after its adapter.
inline constexpr Adapter kBothAdapters[] = {{"c", false}, {"E", true}};
inline std::string adapterName(const ::testing::TestParamInfo<Adapter>& info) { return info.param.ega ? "Ega" : "Cga"; }

// Tests of the whole lesson, run once for each adapter.
class TrigLessonTest : public ::testing::TestWithParam<Adapter> {
 protected:
  void SetUp() override {
    run_ = runTrigLessonWith(GetParam().key);
    s_ = screensOf(run_.waits);
  }
  const Snapshot& at(std::size_t wait) const { return run_.waits[wait]; }
  HeadlessRun run_;
  TrigScreens s_{};
};

}  // namespace trig_checks
