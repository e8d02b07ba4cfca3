// A day of battle with the computer's moves and the fight scenes shown: side
// B's turn (each move's marked tiles, the arrow over each target, the
// attack and stratagem scenes, the messages), then the weather, the day's
// picture and the day's end, as ending the turn does. The waits are not
// counted (a virtual clock); every frame is taken as a window takes it, into
// its own copy, and compared with the frame it showed before. Arg 0: the armies still
// apart (mostly moves), arg 1: in contact (mostly blows). The second arg: 0
// the frames sent in part where only a part changed, 1 every frame sent
// whole (as before). Target: 15 ms a day (median). BM_FrameCopy is the
// floor: one copy of a whole frame in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "battle/fight.h"
#include "bench_battlefield.h"
#include "frame_copy_floor.h"
#include "platform/frame_copies.h"
#include "platform/platform.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/random.h"
#include "toolkit/settings.h"

namespace {

// A window without a screen: it keeps the frames it is given and, when the
// game waits, takes the last one as it would to draw it; waiting costs
// nothing.
class TakingWindow final : public plat::Platform {
public:
    bool Open(const plat::WindowSpec&) override { return true; }
    void ClientSize(int& w, int& h) const override { w = plat::kScreenW, h = plat::kScreenH; }
    std::string Title() const override { return ""; }
    bool Fullscreen() const override { return false; }
    void Present(const uint32_t* px) override { frames_.Give(px); }
    void PresentPart(const uint32_t* px, const plat::Box& part) override { frames_.GivePart(px, part); }
    // A window takes the frame waiting when it waits for input.
    bool NextEvent(plat::Event&, int ms) override {
        if (frames_.waiting()) benchmark::DoNotOptimize(frames_.Take());
        now_ += static_cast<uint32_t>(std::max(ms, 0));
        return false;
    }
    uint32_t Ticks() override { return now_; }
    void Sleep(int ms) override { now_ += static_cast<uint32_t>(std::max(ms, 0)); }
    void MessageBox(const std::string&, const std::string&) override {}
    bool StartProgram(const std::vector<std::string>&) override { return false; }
    bool Headless() const override { return true; }

private:
    plat::FrameCopies frames_;
    uint32_t now_ = 0;
};

void BM_BattleDay(benchmark::State& state) {
    kvtest::TempRoot root;
    kv::SetBaseFolder(root.path());
    kv::Config() = kv::Settings{};
    kv::ResetCanvas();
    TakingWindow window;
    kv::InitCanvas(&window);
    kv::TheCanvas().wholeFrames = state.range(1) == 1;
    MenuShow() = 1;
    MenuMove() = 1;
    MenuSpeed() = 0;
    SeedGameRand(7);
    auto f = BenchBattlefield(static_cast<int32_t>(state.range(0)), kStandardAI);
    // One day per repetition, inside one turn of the message loop.
    for (auto _ : state) {
        kv::ProfileNewTurn();
        if (f->AIRun() < 0) continue;
        f->ShowWeather();
        f->ShowWeatherBar();
        if (f->ShowDay() < 0) continue;
        benchmark::DoNotOptimize(f->DayEvent());
        f->Show(0);
        kv::ServiceRepaint();
    }
    kv::ResetCanvas();
}
BENCHMARK(BM_BattleDay)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
