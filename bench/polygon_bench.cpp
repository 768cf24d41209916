// The polygon plotter at its largest count: 1000 sides, one cosine, one sine
// and one line each, on the plotter's viewport of each adapter.
#include <benchmark/benchmark.h>

#include <cmath>

#include "adapter_runs.h"
#include "platform/headless/key_script.h"
#include "quiet_platform.h"
#include "screen/screen.h"
#include "sections/plane/lesson_canvas.h"
#include "sections/plane/plane_pages.h"

namespace {

// The figure as the plotter draws it after an accepted count: the viewport
// cleared, the first vertex plotted, then a side to each following vertex.
void drawThousandSidedPolygon(benchmark::State& state) {
  const AdapterKind kind = adapterOf(state);
  QuietPlatform platform;
  Screen screen(platform);
  screen.setGraphicsMode(kind);
  useCanvas(screen, kind, plane::kPolygonPage);
  constexpr float kFullTurn = 6.2827225f;
  constexpr float kSides = 1000;
  for (auto _ : state) {
    screen.clearViewport();
    screen.plot(50, -5);
    for (int i = 1; i <= kSides; ++i) {
      const double theta = i * static_cast<double>(kFullTurn) / kSides;
      screen.lineTo(static_cast<float>(std::cos(theta) * 50), static_cast<float>(std::sin(theta) * 95 - 5));
    }
    benchmark::DoNotOptimize(screen.canvas().pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  state.SetLabel(labelOf(kind));
}

// The lesson's own plotter page, run through the headless backend: the page
// drawn, 1000 typed and drawn, the pause, and Q. It includes the page's text
// and the echo of the typed line.
void runPlotterPageWithThousandSides(benchmark::State& state) {
  timePage(state, parseKeyScript("\"1000\" Enter Space q Enter"), plane::runPolygonPlotter);
}

}  // namespace

BENCHMARK(drawThousandSidedPolygon)->Apply(forEachAdapter);
BENCHMARK(runPlotterPageWithThousandSides)->Apply(forEachAdapter);
