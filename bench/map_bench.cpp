// One redraw of the campaign map, every picture read from its file as the
// game does it. Target: under 2 ms (median).
#include <benchmark/benchmark.h>

#include <memory>

#include "canvas.h"
#include "flow/who.h"
#include "paths.h"
#include "settings.h"
#include "temp_root.h"

namespace {

void BM_MapShow(benchmark::State& state) {
    kvtest::TempRoot root;  // linked to the generated Res/, its own logs
    kv::SetBaseFolder(root.path());
    kv::Config() = kv::Settings{};
    kv::Config().color = static_cast<int32_t>(state.range(0));
    kv::ResetCanvas();
    auto map = std::make_unique<Who>();
    map->InitMap(0, 0);
    for (auto _ : state) {
        map->Show(0);
        benchmark::DoNotOptimize(kv::TheCanvas().back.px[400 * kv::kW + 400]);
    }
}
BENCHMARK(BM_MapShow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
