// How long the Screen takes to print a full page of text and to scroll the
// print area, in the text mode and in both graphics modes (where every
// character is also drawn into the picture).
#include <benchmark/benchmark.h>

#include <string>

#include "quiet_platform.h"
#include "screen/screen.h"

namespace {

enum class Mode { Text, Cga, Ega };

const char* labelOf(Mode mode) {
  switch (mode) {
    case Mode::Text: return "text 80x25";
    case Mode::Cga: return "Cga 640x200";
    case Mode::Ega: return "Ega 640x350";
  }
  return "";
}

void enter(Screen& screen, Mode mode) {
  if (mode == Mode::Cga) screen.setGraphicsMode(AdapterKind::Cga);
  if (mode == Mode::Ega) screen.setGraphicsMode(AdapterKind::Ega);
  if (mode == Mode::Text) screen.setColors(14, 1);
}

// A row of 80 printable characters that differ from row to row.
std::string rowOfText(int row) {
  std::string text;
  for (int column = 0; column < 80; ++column) text += static_cast<char>('!' + (row * 7 + column) % 94);
  return text;
}

// Rows 1-24 printed with printText (each fills its row exactly, the next one
// starts from the line-full state) and row 25 reached with moveCursor, so
// nothing scrolls: 2000 characters.
void printFullTextPage(benchmark::State& state) {
  const Mode mode = static_cast<Mode>(state.range(0));
  QuietPlatform platform;
  Screen screen(platform);
  enter(screen, mode);
  std::string rows[25];
  for (int row = 0; row < 25; ++row) rows[row] = rowOfText(row);
  for (auto _ : state) {
    screen.clearWhole();
    for (int row = 0; row < 24; ++row) screen.printText(rows[row]);
    screen.moveCursor(25, 1);
    screen.printText(rows[24]);
    benchmark::DoNotOptimize(screen.frame());
  }
  state.SetItemsProcessed(state.iterations() * 2000);
  state.SetLabel(labelOf(mode));
}

// One line end on row 24 of a full screen: rows 1-24 move up by one row (and,
// in a graphics mode, their pixels with them).
void scrollFullScreen(benchmark::State& state) {
  const Mode mode = static_cast<Mode>(state.range(0));
  QuietPlatform platform;
  Screen screen(platform);
  enter(screen, mode);
  for (int row = 0; row < 24; ++row) screen.printText(rowOfText(row));
  for (auto _ : state) {
    screen.printLine();
    benchmark::DoNotOptimize(screen.frame());
  }
  state.SetLabel(labelOf(mode));
}

void forEachMode(benchmark::internal::Benchmark* run) {
  run->Arg(static_cast<int>(Mode::Text))
      ->Arg(static_cast<int>(Mode::Cga))
      ->Arg(static_cast<int>(Mode::Ega))
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(printFullTextPage)->Apply(forEachMode);
BENCHMARK(scrollFullScreen)->Apply(forEachMode);
