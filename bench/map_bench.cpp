// One redraw of the campaign map (Show(0)) in both display styles, beside
// the floor it is measured against: one copy of a whole 800 x 600 frame
// whose source and target stay in the cache. Compare the medians of one run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "flow/who.h"
#include "frame_copy_floor.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/settings.h"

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
