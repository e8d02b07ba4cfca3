// One turn of the computer's side: ten side B units on a real battlefield
// against ten of side A, the moves and scenes not shown (but the damage
// texts, the target arrow and the message frame drawn, from the pictures the
// battle reads at its opening). Arg 0: the armies at their start,
// still apart; arg 1: after a turn, in contact, so most units strike. The
// second arg: 0 the standard AI, 1 the harder one.
// Target: under 5 ms of computation a turn (median and worst): BM_AIDecide
// times the choices alone, BM_AITurn the whole turn with its drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/fight.h"
#include "bench_battlefield.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/random.h"
#include "toolkit/settings.h"

namespace {

void BM_AITurn(benchmark::State& state) {
    kvtest::TempRoot root;
    kv::SetBaseFolder(root.path());
    kv::Config() = kv::Settings{};
    kv::ResetCanvas();
    MenuMove() = 0;
    MenuShow() = 0;
    SeedGameRand(7);
    auto f = BenchBattlefield(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    // One turn per repetition: the statistics are those of single turns. The
    // computer's turn runs inside one turn of the message loop, which tells
    // the settings reader so (a settings file is checked once a turn).
    for (auto _ : state) {
        kv::ProfileNewTurn();
        benchmark::DoNotOptimize(f->AIRun());
    }
}
BENCHMARK(BM_AITurn)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(60)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

// The thinking alone: every side B unit weighs its reachable tiles, moves
// and picks its target, without striking (so the field stays the same).
void BM_AIDecide(benchmark::State& state) {
    kvtest::TempRoot root;
    kv::SetBaseFolder(root.path());
    kv::Config() = kv::Settings{};
    kv::ResetCanvas();
    MenuMove() = 0;
    SeedGameRand(7);
    auto f = BenchBattlefield(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    const bool hard = f->HarderAI();
    for (auto _ : state) {
        for (int32_t slot = kSideB; slot < kUnitSlots; ++slot) {
            if (!f->Living(slot)) continue;
            FightHero& u = f->units[slot];
            const int32_t row = u.row, col = u.col;
            f->otherUnit = slot;
            if (hard) {
                f->AIMoveHard();
                benchmark::DoNotOptimize(f->AIAimHard());
            } else {
                f->AIMoveHero();
                benchmark::DoNotOptimize(f->AIGetRange(false, 0));
            }
            u.row = row, u.col = col;
        }
    }
}
BENCHMARK(BM_AIDecide)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(60)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
