// What the window backend does on the processor for a frame that changed:
// the frame rendered into RGB pixels at the mode's native size, before the
// renderer scales it into the window.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/picture.h"
#include "quiet_platform.h"
#include "screen/screen.h"

namespace {

void renderFullPicture(benchmark::State& state) {
  const bool text = state.range(0) == 0;
  QuietPlatform platform;
  Screen screen(platform);
  if (text) {
    screen.setColors(14, 1);
  } else {
    screen.setGraphicsMode(AdapterKind::Ega);
  }
  screen.clearWhole();
  for (int row = 1; row <= 25; ++row) {
    std::string line;
    for (int column = 0; column < 80; ++column) line += static_cast<char>('!' + (row * 7 + column) % 94);
    screen.moveCursor(row, 1);
    screen.printText(line);
  }
  Picture picture;
  for (auto _ : state) {
    renderPicture(screen.frame(), picture);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
  state.SetLabel(text ? "text 720x400" : "Ega 640x350");
}

}  // namespace

BENCHMARK(renderFullPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
