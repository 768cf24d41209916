#pragma once

#include <benchmark/benchmark.h>

#include "screen/adapter.h"

// A benchmark of a graphics page runs once for each adapter: the adapter is
// its argument, the adapter's picture its label, and it counts microseconds.

inline AdapterKind adapterOf(const benchmark::State& state) { return static_cast<AdapterKind>(state.range(0)); }

inline const char* labelOf(AdapterKind kind) { return kind == AdapterKind::Cga ? "Cga 640x200" : "Ega 640x350"; }

inline void forEachAdapter(benchmark::internal::Benchmark* run) {
  run->Arg(static_cast<int>(AdapterKind::Cga))->Arg(static_cast<int>(AdapterKind::Ega))->Unit(benchmark::kMicrosecond);
}
