// One turn of the computer's side: ten side B units on a real battlefield
// against ten of side A, the moves and scenes not shown (but the damage
// texts, the target arrow and the message frame drawn, their pictures read
// from their files as the game does). Arg 0: the armies at their start,
// still apart; arg 1: after a turn, in contact, so most units strike. The
// second arg: 0 the standard AI, 1 the harder one.
// Target: under 5 ms of computation a turn (median and worst): BM_AIDecide
// times the choices alone, BM_AITurn the whole turn with its drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/fight.h"
#include "battle/tile_info.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/name_tables.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/random.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"

namespace {

std::unique_ptr<Fight> Battlefield(int32_t turnsBefore, int32_t level) {
    InitTileInfo();
    LoadConstStrings();
    InitSSS(0);
    auto f = std::make_unique<Fight>();
    f->PubInit(0);
    f->fromCity = 16;
    f->InitData(kSideSlots, 0, 15, 5000);
    f->unitCountB = kSideSlots;
    f->provisionsB = 5000;
    f->warType = 0;
    for (int32_t s = 0; s < kUnitSlots; ++s) {
        FightHero& u = f->units[s];
        u.general = s + 1;
        u.troopType = s % kTroopTypes;
        u.level = 3 + s % 5;
        u.force = 55 + (s * 7) % 40;
        u.intellect = 50 + (s * 11) % 45;
        u.stamina = 100;
        u.soldiers = 1500 + 100 * (s % 4);
        (s < kSideB ? f->soldiersA : f->soldiersB) += u.soldiers;
    }
    f->Show(Fight::kOpening);
    f->aiLevel = level;
    for (int32_t t = 0; t < turnsBefore; ++t) f->AIRun();
    return f;
}

void BM_AITurn(benchmark::State& state) {
    kvtest::TempRoot root;
    kv::SetBaseFolder(root.path());
    kv::Config() = kv::Settings{};
    kv::ResetCanvas();
    MenuMove() = 0;
    MenuShow() = 0;
    SeedGameRand(7);
    auto f = Battlefield(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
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
    auto f = Battlefield(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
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
