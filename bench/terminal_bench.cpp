// What presenting a frame costs the terminal backend: the time to turn a frame
// into bytes and the bytes themselves (counter "bytes"), for a full redraw, a
// one-cell change and a frame that did not change (what every idle poll
// presents). The reference for the bytes is the 80x25 text itself
// (counter "text_bytes": its characters in UTF-8).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/terminal/terminal_painter.h"
#include "quiet_platform.h"
#include "screen/cp437.h"
#include "screen/screen.h"

namespace {

constexpr TerminalSize kTerminal{80, 25};

enum class Page { Text, EgaFigure };

const char* labelOf(Page page) { return page == Page::Text ? "text 80x25" : "Ega figure"; }

// A full page: 25 rows of 80 characters in yellow on blue, or in the Ega mode
// a polygon of 100 sides with 5 rows of text above it and 2 below.
std::unique_ptr<Screen> makePage(Platform& platform, Page page) {
  auto screen = std::make_unique<Screen>(platform);
  const auto row = [](int r) {
    std::string text;
    for (int column = 0; column < 80; ++column) text += static_cast<char>('!' + (r * 7 + column) % 94);
    return text;
  };
  if (page == Page::Text) {
    screen->setColors(14, 1);
    screen->clearWhole();
    for (int r = 1; r <= 25; ++r) {
      screen->moveCursor(r, 1);
      screen->printText(row(r));
    }
    return screen;
  }
  screen->setGraphicsMode(AdapterKind::Ega);
  screen->setWorldWindow(-100, -100, 100, 100);
  screen->setViewport(45, 90, 500, 265);
  for (int r : {1, 2, 3, 4, 5, 22, 23}) {
    screen->moveCursor(r, 1);
    screen->printText(row(r));
  }
  screen->plot(50, -5);
  for (int i = 1; i <= 100; ++i) {
    const double theta = i * 6.2827225 / 100;
    screen->lineTo(static_cast<float>(std::cos(theta) * 50), static_cast<float>(std::sin(theta) * 95 - 5));
  }
  return screen;
}

std::size_t textBytes(const Screen& screen) {
  std::string text;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) cp437::appendUtf8(text, cp437::toUnicode(screen.cell(r, c).code));
  return text.size();
}

void report(benchmark::State& state, Page page, std::size_t bytes, const Screen& screen) {
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["text_bytes"] = static_cast<double>(textBytes(screen));
  state.SetLabel(labelOf(page));
}

void paintFullRedraw(benchmark::State& state) {
  const Page page = static_cast<Page>(state.range(0));
  QuietPlatform platform;
  const auto screen = makePage(platform, page);
  TerminalPainter painter(ColorDepth::TrueColor);
  painter.paint(screen->frame(), kTerminal);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = painter.repaint(kTerminal);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  report(state, page, bytes, *screen);
}

// One character in the middle of the screen, changed every frame, as a typed
// key changes one cell of the echo.
void paintOneCellChange(benchmark::State& state) {
  const Page page = static_cast<Page>(state.range(0));
  QuietPlatform platform;
  const auto screen = makePage(platform, page);
  TerminalPainter painter(ColorDepth::TrueColor);
  painter.paint(screen->frame(), kTerminal);
  std::size_t bytes = 0;
  bool flip = false;
  for (auto _ : state) {
    screen->moveCursor(24, 40);
    screen->printText(flip ? "A" : "B");
    flip = !flip;
    const std::string out = painter.paint(screen->frame(), kTerminal);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  report(state, page, bytes, *screen);
}

void paintUnchangedFrame(benchmark::State& state) {
  const Page page = static_cast<Page>(state.range(0));
  QuietPlatform platform;
  const auto screen = makePage(platform, page);
  TerminalPainter painter(ColorDepth::TrueColor);
  painter.paint(screen->frame(), kTerminal);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = painter.paint(screen->frame(), kTerminal);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  report(state, page, bytes, *screen);
}

}  // namespace

BENCHMARK(paintFullRedraw)
    ->Arg(static_cast<int>(Page::Text))
    ->Arg(static_cast<int>(Page::EgaFigure))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(paintOneCellChange)
    ->Arg(static_cast<int>(Page::Text))
    ->Arg(static_cast<int>(Page::EgaFigure))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(paintUnchangedFrame)
    ->Arg(static_cast<int>(Page::Text))
    ->Arg(static_cast<int>(Page::EgaFigure))
    ->Unit(benchmark::kMicrosecond);
