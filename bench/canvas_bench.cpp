// How long a full-screen figure takes to draw in each graphics mode: 1000
// lines across the screen and 100 circles, on the lessons' usual window.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "adapter_runs.h"
#include "screen/graphics_canvas.h"

namespace {

struct Figure {
  struct Line {
    float x1, y1, x2, y2;
    int color;
  };
  struct Circle {
    float x, y, radius;
    int color;
  };
  std::vector<Line> lines;
  std::vector<Circle> circles;
};

// The same figure on every run: world points spread over the whole window.
Figure makeFigure() {
  std::mt19937 random(1987);
  std::uniform_real_distribution<float> coordinate(-100, 100);
  std::uniform_real_distribution<float> radius(5, 95);
  std::uniform_int_distribution<int> color(1, 15);
  Figure figure;
  for (int i = 0; i < 1000; ++i)
    figure.lines.push_back(
        {coordinate(random), coordinate(random), coordinate(random), coordinate(random), color(random)});
  for (int i = 0; i < 100; ++i)
    figure.circles.push_back({coordinate(random), coordinate(random), radius(random), color(random)});
  return figure;
}

void drawFullScreenFigure(benchmark::State& state) {
  const AdapterKind kind = adapterOf(state);
  const Figure figure = makeFigure();
  GraphicsCanvas canvas;
  canvas.setMode(kind);
  canvas.setWorldWindow({-100, -100, 100, 100});
  for (auto _ : state) {
    canvas.clearWhole();
    for (const Figure::Line& line : figure.lines) canvas.drawLine(line.x1, line.y1, line.x2, line.y2, line.color);
    for (const Figure::Circle& circle : figure.circles)
      canvas.drawCircle(circle.x, circle.y, circle.radius, {.color = circle.color});
    benchmark::DoNotOptimize(canvas.pixels().data());
  }
  state.SetLabel(labelOf(kind));
}

}  // namespace

BENCHMARK(drawFullScreenFigure)->Apply(forEachAdapter);
