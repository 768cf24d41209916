#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "screen/adapter.h"
#include "screen/screen.h"

// A benchmark of a graphics page runs once for each adapter: the adapter is
// its argument, the adapter's picture its label, and it counts microseconds.

inline AdapterKind adapterOf(const benchmark::State& state) { return static_cast<AdapterKind>(state.range(0)); }

inline const char* labelOf(AdapterKind kind) { return kind == AdapterKind::Cga ? "Cga 640x200" : "Ega 640x350"; }

inline void forEachAdapter(benchmark::internal::Benchmark* run) {
  run->Arg(static_cast<int>(AdapterKind::Cga))->Arg(static_cast<int>(AdapterKind::Ega))->Unit(benchmark::kMicrosecond);
}

// Times a whole page through the headless backend, `keys` answering its waits:
// a fresh screen each run, so that every run draws the same.
inline void timePage(benchmark::State& state, const std::vector<std::string>& keys,
                     const std::function<void(Screen&, AdapterKind)>& page) {
  const AdapterKind kind = adapterOf(state);
  for (auto _ : state) {
    HeadlessPlatform platform(keys);
    Screen screen(platform);
    page(screen, kind);
    benchmark::DoNotOptimize(screen.canvas().pixels().data());
  }
  state.SetLabel(labelOf(kind));
}
