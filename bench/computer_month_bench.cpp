// A century of month ends in each period with a player who only ends months:
// the time of each month end (no display waits: the bench has no window),
// every record checked after each month end, and how the land is divided as
// the years go by. The report panels are drawn (on the screen surfaces, with
// no window to wait on). Targets: the worst month end under 5 ms and the 99th
// percentile under 3 ms, nothing out of range, and cities that keep changing
// hands.
//   computer_month_bench [months] [seeds] [period]   (no period: all four)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "campaign/computer_rulers.h"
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

bool LivingRuler(const GameMap& m, int32_t number) {
    return number >= 1 && number < kHeroCount && m.heroList.heroes[number - 1].ruler == number;
}

// Every record inside its ranges; the first faults are printed.
int32_t Faults(const GameMap& m, int32_t month) {
    int32_t faults = 0;
    auto fault = [&](const char* what, int32_t i, int32_t v) {
        if (++faults <= 3) std::printf("  month %d: %s %d = %d\n", month, what, i, v);
    };
    for (int32_t c = 0; c < kCityCount; ++c) {
        const City& city = m.cityList.cities[c];
        if (city.gold < 0) fault("city gold", c, city.gold);
        if (city.food < 0) fault("city food", c, city.food);
        if (city.population < 0) fault("city population", c, city.population);
        if (city.garrison < 0) fault("city garrison", c, city.garrison);
        if (city.owner != 0 && city.owner != m.playerRuler && !LivingRuler(m, city.owner))
            fault("city owner", c, city.owner);
    }
    for (int32_t h = 0; h < kHeroCount; ++h) {
        const HeroRecord& g = m.heroList.heroes[h];
        if (g.id < 0) continue;
        if (g.soldiers < 0) fault("hero soldiers", h, g.soldiers);
        if (g.city < 0 || g.city > kCityCount) fault("hero city", h, g.city);
        const bool serving = g.ruler >= 1 && g.ruler < kHeroCount;
        const bool captive = g.captive == 1 && g.ruler > kHeroCount && g.ruler < 2 * kHeroCount;
        if (g.ruler != 0 && !captive && !(serving && (g.ruler == m.playerRuler || LivingRuler(m, g.ruler))))
            fault("hero ruler", h, g.ruler);
    }
    return faults;
}

std::string Division(const GameMap& m) {
    std::map<int32_t, int32_t> land;
    for (const City& c : m.cityList.cities) ++land[c.owner];
    std::vector<std::pair<int32_t, int32_t>> by(land.begin(), land.end());
    std::sort(by.begin(), by.end(), [](auto a, auto b) { return a.second > b.second; });
    std::string s;
    char part[48];
    for (auto [owner, n] : by) {
        std::snprintf(part, sizeof part, "%s%d:%d", s.empty() ? "" : " ", owner == m.playerRuler ? -1 : owner, n);
        s += part;
    }
    return s + "  (-1 player, 0 nobody)";
}

struct Figures {
    double total = 0, worst = 0;
    int32_t worstMonth = 0;
    std::vector<double> each;
};

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int32_t months = argc > 1 ? std::atoi(argv[1]) : 1200;
    const int32_t seeds = argc > 2 ? std::atoi(argv[2]) : 3;
    const int32_t onlyPeriod = argc > 3 ? std::atoi(argv[3]) : -1;
    kvtest::TempRoot root;
    kv::SetBaseFolder(root.path());
    kv::Config() = kv::Settings{};
    kv::ResetCanvas();
    LoadConstStrings();
    int32_t allFaults = 0;
    double worstOfAll = 0, p99OfAll = 0;  // over every period and seed
    for (int32_t period = 0; period < 4; ++period) {
        if (onlyPeriod >= 0 && period != onlyPeriod) continue;
        for (int32_t seed = 1; seed <= seeds; ++seed) {
            auto map = std::make_unique<Who>();
            SeedGameRand(static_cast<uint32_t>(seed));
            map->InitMap(0, period);
            kv::ClearQuit();
            // The player sees the map before the first month ends: its
            // drawing opens the fonts, as the game's start does.
            map->Show(0);
            Figures f;
            int32_t faults = 0, changes = 0, wars = 0, mostDeeds = 0;
            std::vector<int32_t> changesByDecade;
            int32_t owners[kCityCount];
            for (int32_t c = 0; c < kCityCount; ++c) owners[c] = map->cityList.cities[c].owner;
            auto scratch = std::make_unique<Who>();
            scratch->InitMap(0, period);
            Figures turn;
            for (int32_t month = 1; month <= months; ++month) {
                // The computer turn alone, on a copy of the records and with
                // the generator put back, so the campaign itself is not changed.
                scratch->heroList = map->heroList;
                scratch->cityList = map->cityList;
                scratch->goodList = map->goodList;
                scratch->date = map->date;
                scratch->playerRuler = map->playerRuler;
                scratch->taskCount = map->taskCount;
                scratch->playerAttackLatch = 0;
                const uint32_t state = GameRandState();
                const auto s0 = std::chrono::steady_clock::now();
                ComputerRulers(*scratch, *scratch, *scratch).ComputerStatic();
                const double turnMs =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s0).count();
                turn.total += turnMs, turn.worst = std::max(turn.worst, turnMs);
                turn.each.push_back(turnMs);
                SeedGameRand(state);
                const auto t0 = std::chrono::steady_clock::now();
                kv::ProfileNewTurn();  // a month end is one turn of the game's loop
                map->DoEndEvent();
                // Until what it asks is answered the month end stays where it is.
                kvtest::AnswerMonthEnd(*map);
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                if (ms > f.worst) f.worstMonth = month;
                f.total += ms, f.worst = std::max(f.worst, ms);
                f.each.push_back(ms);
                wars += map->computerMonth.warCount;
                mostDeeds = std::max(mostDeeds, map->computerMonth.deedCount);
                faults += Faults(*map, month);
                if ((month - 1) % 120 == 0) changesByDecade.push_back(0);
                for (int32_t c = 0; c < kCityCount; ++c)
                    if (map->cityList.cities[c].owner != owners[c]) {
                        owners[c] = map->cityList.cities[c].owner;
                        ++changes, ++changesByDecade.back();
                    }
            }
            std::sort(f.each.begin(), f.each.end());
            std::sort(turn.each.begin(), turn.each.end());
            const double p99 = f.each[std::min(f.each.size() - 1, f.each.size() * 99 / 100)];
            std::printf(
                "period %d seed %d: %d month ends, mean %.3f ms, median %.3f ms, p99 %.3f ms, worst %.3f ms (month %d); "
                "%d wars, %d changes of owner, %d faults\n",
                period, seed, months, f.total / months, f.each[f.each.size() / 2], p99, f.worst, f.worstMonth, wars,
                changes, faults);
            worstOfAll = std::max(worstOfAll, f.worst);
            p99OfAll = std::max(p99OfAll, p99);
            std::printf(
                "  computer turn alone: mean %.3f ms, median %.3f ms, worst %.3f ms; at most %d deeds a month\n",
                turn.total / months, turn.each[turn.each.size() / 2], turn.worst, mostDeeds);
            std::printf("  changes by decade:");
            for (int32_t n : changesByDecade) std::printf(" %d", n);
            std::printf("\n  land at the end: %s\n", Division(*map).c_str());
            allFaults += faults;
        }
    }
    std::printf("all runs: worst month %.3f ms, highest 99th percentile %.3f ms (goals: 5 ms and 3 ms)\n",
                worstOfAll, p99OfAll);
    return allFaults == 0 ? 0 : 1;
}
