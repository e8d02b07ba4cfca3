// The month end of a running campaign, the computer rulers' turns
// included. Nothing is shown: the canvas has no window, so its waits
// return at once. Each repetition plays 1200 months;
// a campaign that ends (won, or its ruler gone) starts again, untimed.
#include <benchmark/benchmark.h>

#include <memory>

#include "flow/who.h"
#include "month_end_player.h"
#include "temp_root.h"
#include "toolkit/app_control.h"
#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/random.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"

namespace {

void BM_MonthEnd(benchmark::State& state) {
    kvtest::TempRoot root;  // linked to the generated Res/, its own logs
    kv::SetBaseFolder(root.path());
    kv::Config() = kv::Settings{};
    kv::ResetCanvas();
    LoadConstStrings();
    SeedGameRand(7);
    auto map = std::make_unique<Who>();
    const auto start = [&] {
        map = std::make_unique<Who>();
        map->InitMap(0, 0);
        map->Show(0);
        kv::ClearQuit();
    };
    start();
    for (auto _ : state) {
        kv::ProfileNewTurn();  // a month end is one turn of the game's loop
        map->DoEndEvent();
        if (!kvtest::AnswerMonthEnd(*map) || kv::QuitPosted()) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MonthEnd)->Iterations(1200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
