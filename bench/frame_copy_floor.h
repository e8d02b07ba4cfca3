// The floor the drawing benches state their figures beside: one copy of a
// whole frame, both buffers warm. A bench includes it in its one file, which
// registers BM_FrameCopy with its own cases.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "toolkit/canvas.h"

inline void BM_FrameCopy(benchmark::State& state) {
    std::vector<uint32_t> from(static_cast<size_t>(kv::kW) * kv::kH, 0x123456u), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
