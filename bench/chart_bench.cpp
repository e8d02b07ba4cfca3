// The realm chart: one drawing of 1000 months for 18 houses (plot, years and
// legend) in each display style, beside one copy of a whole 800 x 600 frame
// measured in the same run; and what the record of 1000 real month ends
// takes on disk, printed before the timings. Targets: 2 ms a drawing,
// 100 KB a record.
//   chart_bench [--png FILE]   (FILE: the drawn chart of the played campaign)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/realm_record.h"
#include "flow/who.h"
#include "frame_copy_floor.h"
#include "month_end_player.h"
#include "temp_root.h"
#include "toolkit/app_control.h"
#include "toolkit/banner_flag.h"
#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/random.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"
#include "widgets/realm_chart.h"

namespace {

constexpr int kMonths = 1000, kHouses = 18;

// Eighteen houses that wander up and down for 1000 months, the player's
// among them; the generator is seeded, so every run draws the same.
kv::RealmRecord Wandering() {
    kv::RealmRecord r;
    SeedGameRand(7);
    int32_t v[kHouses][kv::kMeasureCount];
    for (auto& h : v)
        for (int k = 0; k < kv::kMeasureCount; ++k) h[k] = 1 + GameRand() % 1000 * (k == 0 ? 1 : 100) / (k == 0 ? 100 : 1);
    for (int m = 0; m < kMonths; ++m) {
        kv::RealmMonth month{190 + m / 12, m % 12 + 1, 3, 0, 0, {}};
        for (int h = 0; h < kHouses; ++h) {
            kv::RealmHouse house;
            house.ruler = 1 + h * 15;
            house.banner = h % kv::kBannerCount;
            for (int k = 0; k < kv::kMeasureCount; ++k) {
                v[h][k] = std::max(1, v[h][k] + GameRand() % 21 - 10);
                house.value[k] = v[h][k];
            }
            month.houses.push_back(house);
        }
        r.months.push_back(std::move(month));
    }
    return r;
}

struct Stage {
    kvtest::TempRoot root;  // linked to the generated Res/, its own logs
    std::unique_ptr<Who> map;
    Stage() {
        kv::SetBaseFolder(root.path());
        kv::Config() = kv::Settings{};
        kv::ResetCanvas();
        LoadConstStrings();
        map = std::make_unique<Who>();
        map->InitMap(0, 0);  // the period's names for the legend
    }
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

void BM_DrawChart(benchmark::State& state) {
    TheStage();
    const kv::RealmRecord record = Wandering();
    const kv::ChartChoice choice{kv::kMeasureSoldiers, 0, kMonths - 1, kMonths / 2};
    for (auto _ : state) {
        kv::DrawRealmChart(record, choice, kv::ChartLayout{}, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(kv::TheCanvas().back.px[300 * kv::kW + 300]);
    }
}
BENCHMARK(BM_DrawChart)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 1000 month ends of a campaign in which the player only ends months, and
// the size of the record they leave.
void RecordOfRealMonths(const char* png) {
    Stage& s = TheStage();
    for (int period = 0; period < 4; ++period) {
        s.map = std::make_unique<Who>();
        SeedGameRand(11);
        s.map->InitMap(0, period);
        kv::RealmRecordClear();
        kv::ClearQuit();
        int played = 0;
        for (; played < kMonths && !kv::QuitPosted(); ++played) {
            s.map->DoEndEvent();
            if (!kvtest::AnswerMonthEnd(*s.map)) break;
        }
        const std::string bytes = kv::EncodeRealmRecord(kv::TheRealmRecord());
        size_t houses = 0;
        for (const auto& m : kv::TheRealmRecord().months) houses += m.houses.size();
        std::printf("period %d: %d month ends, %.1f houses a month on average, record %zu bytes (%.1f KB)\n",
                    period, played, played ? double(houses) / played : 0.0, bytes.size(), bytes.size() / 1024.0);
        if (png && period == 0) {
            kv::DrawRealmChart(kv::TheRealmRecord(), kv::ChartChoice{kv::kMeasureCities, 0, -1, -1},
                               kv::ChartLayout{}, 1);
            plat::WritePng(png, kv::TheCanvas().back.px.data(), kv::kW, kv::kH);
        }
    }
    kv::ClearQuit();
}

}  // namespace

int main(int argc, char** argv) {
    const char* png = nullptr;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--png") == 0) png = argv[i + 1];
    RecordOfRealMonths(png);
    int rest = 1;
    std::vector<char*> args{argv[0]};
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--png") == 0) ++i;
        else args.push_back(argv[i]), ++rest;
    benchmark::Initialize(&rest, args.data());
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
