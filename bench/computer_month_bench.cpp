// A century of month ends in each period with a player who only ends months:
// the time of each month end (no display waits: the bench has no window),
// every record checked after each month end, and how the land is divided as
// the years go by. The report panels are drawn (on the screen surfaces, with
// no window to wait on). Targets: the worst month end under 5 ms and the 99th
// percentile under 3 ms, nothing out of range, and a world that lives: cities
// that really change hands in every decade (a house passing to an heir is not
// counted), no war aimed at a city of the attacker's own house, enough
// generals alive at the end, fallen houses' lands taken again, and rivals
// still standing.
//   computer_month_bench [months] [seeds] [period]   (no period: all four)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Somebody serves this ruler number.
bool Served(const GameMap& m, int32_t number) {
    for (const HeroRecord& g : m.heroList.heroes)
        if (g.id >= 0 && g.ruler == number) return true;
    return false;
}

bool Alive(const HeroRecord& g) { return g.id >= 0 && (g.city != 0 || g.captive == 1); }

// Which house each ruler number stands for: an heir carries on his lord's
// house, anyone else who comes to rule founds a new one. The player's house
// is -1 whoever rules it, nobody's land 0.
class Houses {
public:
    explicit Houses(const GameMap& m) {
        for (int32_t c = 0; c < kCityCount; ++c) Label(m, m.cityList.cities[c].owner);
        Remember(m);
    }
    // After a month end: a ruler number that has just come to rule learns
    // its house (a slot's number may be a new man's by now).
    void Update(const GameMap& m) {
        for (int32_t c = 0; c < kCityCount; ++c) {
            const int32_t b = m.cityList.cities[c].owner;
            if (b < 1 || b >= kHeroCount || b == m.playerRuler) continue;
            if (!LivingRuler(m, b) || ruler_[b - 1] == b) continue;
            const int32_t before = ruler_[b - 1];
            // He served a lord who rules no more: the house goes on in him.
            if (before >= 1 && before < kHeroCount && !LivingRuler(m, before) && label_[before] > 0)
                label_[b] = label_[before];
            else
                label_[b] = next_++;
            ruler_[b - 1] = b;
        }
        Remember(m);
    }
    int32_t Of(const GameMap& m, int32_t owner) {
        if (owner == m.playerRuler) return -1;
        if (owner < 1 || owner >= kHeroCount) return 0;
        if (label_[owner] == 0) label_[owner] = next_++;
        return label_[owner];
    }

private:
    void Label(const GameMap& m, int32_t owner) { Of(m, owner); }
    void Remember(const GameMap& m) {
        for (int32_t h = 0; h < kHeroCount; ++h) ruler_[h] = m.heroList.heroes[h].ruler;
    }
    int32_t label_[kHeroCount] = {};
    int32_t ruler_[kHeroCount] = {};
    int32_t next_ = 1;
};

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
        // A fallen house's city keeps its number, but nobody serves it.
        if (city.owner != 0 && city.owner != m.playerRuler && !LivingRuler(m, city.owner) &&
            Served(m, city.owner))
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

// The yardstick of the same run: one copy of the whole 800 x 600 frame, as a
// present makes it (median of many, the planes warm).
double FrameCopyMs() {
    kv::PixelPlane from, to;
    std::vector<double> each;
    for (int i = 0; i < 201; ++i) {
        from.data()[i] = static_cast<uint32_t>(i);
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), kv::PixelPlane::kBytes);
        each.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (to.data()[i] != from.data()[i]) std::abort();  // the copy is used
    }
    std::sort(each.begin(), each.end());
    return each[each.size() / 2];
}

struct Figures {
    double total = 0, worst = 0;
    int32_t worstMonth = 0;
    std::vector<double> each;
};

constexpr int32_t kDecade = 120;

// What one run of a century shows.
struct Run {
    std::vector<int32_t> realByDecade, successionsByDecade, aliveByDecade, warsByDecade, onPlayerByDecade;
    int32_t longestQuiet = 0;  // months in a row without a real change
    // The same while another house still stands to be fought, and the first
    // month one house held all the land any house holds (0: never).
    int32_t longestQuietWithRivals = 0, aloneFrom = 0;
    int32_t ownAimed = 0, wars = 0, musters = 0;
    int32_t aliveAtEnd = 0, emptyAtStart = 0, emptyAt60 = -1, housesAt100 = 0, mostCities = 0;
    bool united = false, aloneAt100 = false;
    int32_t cameOfAge = 0;
};

// One house holds every city that any house holds. What is left is the land
// that began the campaign empty, which only the player takes: nobody is left
// for a war, so the quiet that follows is not the world running down.
bool OneHouseLeft(const GameMap& m) {
    int32_t holder = 0;
    for (const City& c : m.cityList.cities) {
        if (c.owner == 0) continue;
        if (holder == 0)
            holder = c.owner;
        else if (c.owner != holder)
            return false;
    }
    return holder != 0 && (holder == m.playerRuler || LivingRuler(m, holder));
}

int32_t Empty(const GameMap& m) {
    int32_t n = 0;
    for (const City& c : m.cityList.cities) n += c.owner == 0 ? 1 : 0;
    return n;
}

// Houses holding land with a ruler at their head, the player's among them,
// and the most cities one holds.
int32_t Standing(const GameMap& m, int32_t& most) {
    std::map<int32_t, int32_t> held;
    for (const City& c : m.cityList.cities)
        if (c.owner == m.playerRuler || LivingRuler(m, c.owner)) ++held[c.owner];
    most = 0;
    for (auto [owner, n] : held) most = std::max(most, n);
    return static_cast<int32_t>(held.size());
}

int32_t AliveCount(const GameMap& m) {
    int32_t n = 0;
    for (const HeroRecord& g : m.heroList.heroes) n += Alive(g) ? 1 : 0;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int32_t months = argc > 1 ? std::atoi(argv[1]) : 1200;
    const int32_t seeds = argc > 2 ? std::atoi(argv[2]) : 5;
    const int32_t onlyPeriod = argc > 3 ? std::atoi(argv[3]) : -1;
    kvtest::TempRoot root;
    kv::SetBaseFolder(root.path());
    kv::Config() = kv::Settings{};
    kv::ResetCanvas();
    LoadConstStrings();
    int32_t allFaults = 0;
    std::vector<Run> runs;
    std::vector<double> medians;
    double worstOfAll = 0, p99OfAll = 0;  // over every period and seed
    std::vector<double> allMonths;
    int32_t worstPeriod = 0, worstSeed = 0, worstMonth = 0;
    const double copyBefore = FrameCopyMs();
    for (int32_t period = 0; period < 4; ++period) {
        if (onlyPeriod >= 0 && period != onlyPeriod) continue;
        double alivePeriod = 0;
        for (int32_t seed = 1; seed <= seeds; ++seed) {
            auto map = std::make_unique<Who>();
            auto scratch = std::make_unique<Who>();
            scratch->InitMap(0, period);
            SeedGameRand(static_cast<uint32_t>(seed));
            map->InitMap(0, period);
            kv::ClearQuit();
            // The player sees the map before the first month ends: its
            // drawing opens the fonts, as the game's start does.
            map->Show(0);
            Figures f;
            Run run;
            int32_t faults = 0, mostDeeds = 0, quiet = 0, quietWithRivals = 0;
            int32_t houses[kCityCount];
            Houses labels(*map);
            for (int32_t c = 0; c < kCityCount; ++c) houses[c] = labels.Of(*map, map->cityList.cities[c].owner);
            int32_t owners[kCityCount];
            for (int32_t c = 0; c < kCityCount; ++c) owners[c] = map->cityList.cities[c].owner;
            run.emptyAtStart = Empty(*map);
            int32_t aliveBefore = AliveCount(*map);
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
                const ComputerMonth& record = map->computerMonth;
                run.wars += record.warCount;
                for (int32_t i = 0; i < record.deedCount && i < ComputerMonth::kDeedSlots; ++i)
                    if (std::string(record.deeds[i].what) == "warOnOwn") ++run.ownAimed;
                    else if (std::string(record.deeds[i].what) == "muster" && record.deeds[i].success == 1) ++run.musters;
                mostDeeds = std::max(mostDeeds, record.deedCount);
                faults += Faults(*map, month);
                if ((month - 1) % kDecade == 0) {
                    run.realByDecade.push_back(0), run.successionsByDecade.push_back(0);
                    run.warsByDecade.push_back(0), run.onPlayerByDecade.push_back(0);
                }
                run.warsByDecade.back() += record.warCount;
                run.onPlayerByDecade.back() += record.playerWarEntry != 0 ? 1 : 0;
                labels.Update(*map);
                bool changed = false;
                for (int32_t c = 0; c < kCityCount; ++c) {
                    const int32_t owner = map->cityList.cities[c].owner;
                    const int32_t house = labels.Of(*map, owner);
                    if (house != houses[c]) {
                        ++run.realByDecade.back();
                        changed = true;
                    } else if (owner != owners[c]) {
                        ++run.successionsByDecade.back();
                    }
                    houses[c] = house, owners[c] = owner;
                }
                if (month % kDecade == 0) run.aliveByDecade.push_back(AliveCount(*map));
                quiet = changed ? 0 : quiet + 1;
                run.longestQuiet = std::max(run.longestQuiet, quiet);
                const bool alone = OneHouseLeft(*map);
                if (alone && run.aloneFrom == 0) run.aloneFrom = month;
                quietWithRivals = changed || alone ? 0 : quietWithRivals + 1;
                run.longestQuietWithRivals = std::max(run.longestQuietWithRivals, quietWithRivals);
                const int32_t alive = AliveCount(*map);
                run.cameOfAge += std::max(0, alive - aliveBefore);
                aliveBefore = alive;
                if (month == 60 * 12) run.emptyAt60 = Empty(*map);
                int32_t most = 0;
                const int32_t standing = Standing(*map, most);
                run.mostCities = std::max(run.mostCities, most);
                if (month == months) {
                    run.housesAt100 = standing;
                    run.united = most == kCityCount;
                    run.aloneAt100 = alone;
                }
            }
            run.aliveAtEnd = AliveCount(*map);
            alivePeriod += run.aliveAtEnd;
            std::sort(f.each.begin(), f.each.end());
            std::sort(turn.each.begin(), turn.each.end());
            const double median = f.each[f.each.size() / 2];
            const double p99 = f.each[std::min(f.each.size() - 1, f.each.size() * 99 / 100)];
            medians.push_back(median);
            if (f.worst > worstOfAll) worstPeriod = period, worstSeed = seed, worstMonth = f.worstMonth;
            worstOfAll = std::max(worstOfAll, f.worst);
            allMonths.insert(allMonths.end(), f.each.begin(), f.each.end());
            p99OfAll = std::max(p99OfAll, p99);
            int32_t real = 0, heirs = 0;
            for (int32_t n : run.realByDecade) real += n;
            for (int32_t n : run.successionsByDecade) heirs += n;
            std::printf(
                "period %d seed %d: %d month ends, mean %.3f ms, median %.3f ms, p99 %.3f ms, worst %.3f ms (month "
                "%d); %d wars, %d real changes of hands, %d by succession, %d wars aimed at an own city, %d faults\n",
                period, seed, static_cast<int>(f.each.size()), f.total / static_cast<double>(f.each.size()), median,
                p99, f.worst, f.worstMonth, run.wars, real, heirs, run.ownAimed, faults);
            std::printf(
                "  computer turn alone: mean %.3f ms, median %.3f ms, worst %.3f ms; at most %d deeds a month\n",
                turn.total / static_cast<double>(turn.each.size()), turn.each[turn.each.size() / 2], turn.worst,
                mostDeeds);
            std::printf("  rulers gone to the front from a city with no road out: %d\n", run.musters);
            std::printf("  real changes by decade:");
            for (int32_t n : run.realByDecade) std::printf(" %d", n);
            std::printf("\n  wars between computer houses by decade:");
            for (int32_t n : run.warsByDecade) std::printf(" %d", n);
            std::printf("\n  wars on the player by decade:");
            for (int32_t n : run.onPlayerByDecade) std::printf(" %d", n);
            std::printf("\n  generals alive by decade:");
            for (int32_t n : run.aliveByDecade) std::printf(" %d", n);
            std::printf("\n  longest quiet %d months, %d while another house stood; one house left from month %d",
                        run.longestQuiet, run.longestQuietWithRivals, run.aloneFrom);
            std::printf("\n  longest quiet: %d months; generals alive at the end %d; empty cities %d at the start, "
                        "%d at year 60; houses standing at the end %d; most cities held %d%s\n",
                        run.longestQuiet, run.aliveAtEnd, run.emptyAtStart, run.emptyAt60, run.housesAt100,
                        run.mostCities, run.united ? " (united)" : "");
            int32_t theirs = 0, players = 0, free = 0, captives = 0;
            for (const HeroRecord& g : map->heroList.heroes) {
                if (!Alive(g)) continue;
                if (g.captive == 1)
                    ++captives;
                else if (g.ruler == 0)
                    ++free;
                else if (g.ruler == map->playerRuler)
                    ++players;
                else
                    ++theirs;
            }
            std::printf("  generals at the end: %d serve computer houses, %d the player, %d free, %d captive\n",
                        theirs, players, free, captives);
            std::printf("  land at the end: %s\n", Division(*map).c_str());
            allFaults += faults;
            runs.push_back(run);
        }
        std::printf("period %d: generals alive at the end, mean %.1f\n", period, alivePeriod / seeds);
    }
    // The century over every run.
    const double n = static_cast<double>(runs.size());
    std::printf("\nall %d runs, real changes of hands a decade (mean):", static_cast<int>(runs.size()));
    size_t decades = 0;
    for (const Run& r : runs) decades = std::max(decades, r.realByDecade.size());
    double least = 1e9;
    for (size_t d = 0; d < decades; ++d) {
        double sum = 0;
        for (const Run& r : runs) sum += d < r.realByDecade.size() ? r.realByDecade[d] : 0;
        std::printf(" %.1f", sum / n);
        least = std::min(least, sum / n);
    }
    int32_t quietRuns = 0, own = 0, bigHouse = 0, emptyGrew = 0, fewHouses = 0;
    int32_t quietWithRivals = 0, alone = 0;
    for (const Run& r : runs) {
        quietRuns += r.longestQuiet >= kDecade ? 1 : 0;
        quietWithRivals += r.longestQuietWithRivals >= kDecade ? 1 : 0;
        alone += r.aloneAt100 && !r.united ? 1 : 0;
        own += r.ownAimed;
        bigHouse += r.mostCities >= 40 ? 1 : 0;
        emptyGrew += r.emptyAt60 > r.emptyAtStart ? 1 : 0;
        fewHouses += r.housesAt100 < 2 && !r.united && !r.aloneAt100 ? 1 : 0;
    }
    std::sort(medians.begin(), medians.end());
    std::printf("\n  least decade %.1f (goal >= 8); runs with ten quiet years %d (goal 0); wars aimed at an own "
                "city %d (goal 0)\n",
                least, quietRuns, own);
    std::printf("  of these, ten quiet years while another house stood %d (goal 0); runs ending with one house "
                "holding all the land any house holds, the land that began empty aside, %d\n",
                quietWithRivals, alone);
    std::printf("  runs with more empty cities at year 60 than at the start %d (goal 0); runs ending with fewer "
                "than 2 houses, not united and not one house left %d (goal 0); runs where a house held 40 cities or more %d (goal >= 1)\n",
                emptyGrew, fewHouses, bigHouse);
    std::printf("  month end median over the runs' medians %.3f ms (goal <= 3)\n", medians[medians.size() / 2]);
    std::sort(allMonths.begin(), allMonths.end());
    const double p99Pooled = allMonths[std::min(allMonths.size() - 1, allMonths.size() * 99 / 100)];
    std::printf("all runs: worst month %.3f ms (period %d seed %d month %d), 99th percentile of all %d month ends "
                "%.3f ms, highest 99th percentile of a run %.3f ms (goals: 5 ms and 3 ms)\n",
                worstOfAll, worstPeriod, worstSeed, worstMonth, static_cast<int>(allMonths.size()), p99Pooled,
                p99OfAll);
    std::printf("  one copy of the whole frame, same run: %.3f ms before the runs, %.3f ms after\n", copyBefore,
                FrameCopyMs());
    return allFaults == 0 ? 0 : 1;
}
