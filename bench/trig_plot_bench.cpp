// The trigonometry lesson's function plots: one dotted curve of 721 points,
// and the lesson's own screen of ten plots run through the headless backend
// (the introduction's pause and the pause after each plot answered at once).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "adapter_runs.h"
#include "quiet_platform.h"
#include "screen/screen.h"
#include "sections/trig/plot_curve.h"
#include "sections/trig/trig_screens.h"

namespace {

long double sineOf(long double degrees) { return std::sin(degrees / trig::kDegreesPerRadian); }

void plotOneSineCurve(benchmark::State& state) {
  const AdapterKind kind = adapterOf(state);
  QuietPlatform platform;
  Screen screen(platform);
  screen.setGraphicsMode(kind);
  screen.setWorldWindow(-10, -1, 10, 1);
  if (kind == AdapterKind::Cga) {
    screen.setViewport(40, 51, 600, 171);
  } else {
    screen.setViewport(40, 90, 600, 300, 2);
  }
  for (auto _ : state) {
    trig::plotCurve(screen, sineOf);
    benchmark::DoNotOptimize(screen.canvas().pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * 721);
  state.SetLabel(labelOf(kind));
}

void showTheTenFunctionPlots(benchmark::State& state) {
  timePage(state, std::vector<std::string>(11, " "), [](Screen& screen, AdapterKind kind) {
    screen.setGraphicsMode(kind);
    trig::showFunctionPlots(screen, kind);
  });
}

}  // namespace

BENCHMARK(plotOneSineCurve)->Apply(forEachAdapter);
BENCHMARK(showTheTenFunctionPlots)->Apply(forEachAdapter);
