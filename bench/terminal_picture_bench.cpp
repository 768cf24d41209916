// What showing the graphics modes as pictures costs a terminal that can show
// them: the bytes (counter "bytes") and the time for the polygon plotter's
// sixteen-colour page sent whole, and for one character typed at its prompt,
// as sixel graphics and through the kitty protocol, on cells of 10x20 pixels.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/headless/key_script.h"
#include "platform/terminal/picture_painter.h"
#include "screen/screen.h"
#include "shell/program.h"

namespace {

constexpr TerminalSize kTerminal{80, 26};
constexpr TerminalPixelSize kCell{10, 20};

// The plotter's page in the sixteen-colour mode at its prompt, before and
// after a 7 is typed there.
struct PlotterPrompt {
  KeptFrame before;
  KeptFrame after;
};

PlotterPrompt plotterPrompt() {
  // E answers the adapter question with the sixteen-colour mode.
  HeadlessPlatform platform(parseKeyScript("a a 2 a a E a a a a a a a a a a a a a 7"));
  std::vector<KeptFrame> waits;
  platform.onWait = [&](const Frame& frame) { waits.emplace_back(frame); };
  Screen screen(platform);
  try {
    runProgram(screen);
  } catch (const KeysExhausted&) {}
  return {waits[waits.size() - 2], waits.back()};
}

void report(benchmark::State& state, std::size_t bytes) {
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel(std::string(protocolName(static_cast<PictureProtocol>(state.range(0)))));
}

// The page is the sixteen-colour mode's, or the benchmark says why not.
bool isSixteenColour(benchmark::State& state, const PlotterPrompt& page) {
  if (page.before.mode == DisplayMode::Ega) return true;
  state.SkipWithError("the key script no longer reaches the sixteen-colour plotter page");
  return false;
}

void sendWholePage(benchmark::State& state) {
  const PlotterPrompt page = plotterPrompt();
  if (!isSixteenColour(state, page)) return;
  PicturePainter painter(static_cast<PictureProtocol>(state.range(0)), ColorDepth::TrueColor);
  painter.paint(page.before.view(), kTerminal, kCell);
  std::size_t bytes = 0;
  for (auto _ : state) bytes = painter.repaint(kTerminal, kCell).size();
  report(state, bytes);
}
BENCHMARK(sendWholePage)
    ->Arg(static_cast<int>(PictureProtocol::Sixel))
    ->Arg(static_cast<int>(PictureProtocol::Kitty))
    ->Unit(benchmark::kMillisecond);

// Each round types the character and takes it back: the time is for both.
void sendTypedCharacter(benchmark::State& state) {
  const PlotterPrompt page = plotterPrompt();
  if (!isSixteenColour(state, page)) return;
  PicturePainter painter(static_cast<PictureProtocol>(state.range(0)), ColorDepth::TrueColor);
  painter.paint(page.before.view(), kTerminal, kCell);
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = painter.paint(page.after.view(), kTerminal, kCell).size();
    benchmark::DoNotOptimize(painter.paint(page.before.view(), kTerminal, kCell));
  }
  report(state, bytes);
}
BENCHMARK(sendTypedCharacter)
    ->Arg(static_cast<int>(PictureProtocol::Sixel))
    ->Arg(static_cast<int>(PictureProtocol::Kitty))
    ->Unit(benchmark::kMillisecond);

}  // namespace
