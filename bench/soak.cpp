// The long soak: campaigns of many months in every period, run by hand.
//   soak [MONTHS] [SEED] [EVERY] [PERIOD]
// (default 10000 months, seed 1, every 100 months, all four periods; the
// test suite runs a thousand years of the first period, a save every year).
// At every month end each record is checked against its field's ranges (the
// same checks a save must pass to load); every EVERY months the campaign is
// saved, loaded back into itself, and the state dumps before and after must
// be equal: a save and load loses nothing. The player only ends the months
// (a city under attack is given up, the first heir named); the computer
// rulers take their turns in every month end. When the player's house dies
// out, a new campaign of the period carries the count on.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "automation/state_dump.h"
#include "data/save_check.h"
#include "flow/game.h"
#include "month_end_player.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/random.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"

namespace {

constexpr int32_t kSoakSlot = 1;

// What a save keeps of the campaign, from the state dump.
nlohmann::json Saved(const nlohmann::json& dump) {
    nlohmann::json kept;
    for (const char* table : {"heroes", "cities", "goods", "tasks"}) kept[table] = dump[table];
    for (const char* key : {"period", "rulerPosition", "playerRuler", "year", "month", "column", "row",
                            "playerCityCount", "playerHeroCount", "taskCount"})
        kept["campaign"][key] = dump["campaign"][key];
    return kept;
}

// The first difference between two dumps, as a JSON patch line.
std::string FirstDifference(const nlohmann::json& a, const nlohmann::json& b) {
    const nlohmann::json patch = nlohmann::json::diff(a, b);
    return patch.empty() ? std::string() : patch[0].dump();
}

// Whether anybody still serves the player's ruler.
bool HasHeir(const GameMap& map) {
    for (const HeroRecord& h : map.heroList.heroes)
        if (h.id >= 0 && h.city != 0 && h.ruler == map.playerRuler) return true;
    return false;
}

struct PeriodResult {
    int32_t months = 0;
    int32_t campaigns = 0;
    int32_t housesDiedOut = 0;
    int32_t roundTrips = 0;
    double seconds = 0;
    std::string failure;
};

PeriodResult SoakPeriod(int32_t period, int32_t months, uint32_t seed, int32_t every) {
    PeriodResult result;
    kvtest::TempRoot root;
    // No day log: a line for every operation of 10 000 months is not wanted.
    // The log goes to a null device under a date of its own, opened once,
    // rather than failing to open at every line.
    kv::SetLogClock([] {
        std::tm t{};
        t.tm_year = 2000 - 1900;
        t.tm_mday = 1;
        return t;
    });
    std::filesystem::remove(root.path() + "/Res/Log/20000101.log");
    std::filesystem::create_symlink("/dev/null", root.path() + "/Res/Log/20000101.log");
    kv::SetBaseFolder(root.path());
    kv::Config() = kv::Settings{};
    kv::ResetCanvas();
    auto platform = plat::MakeHeadlessPlatform();
    kv::InitCanvas(platform.get());
    LoadConstStrings();
    Game& game = TheGame();
    Who& map = game.newGame.who;
    // A new campaign of the period, its first ruler, with its own seed.
    auto begin = [&](uint32_t campaignSeed) {
        SeedGameRand(campaignSeed);
        game.newGame.Int();
        for (int32_t p = 0; p < period; ++p) game.newGame.KeyDown(kv::Config().keyDown);
        game.newGame.KeyDown(kv::Config().keyReturn);
        game.newGame.KeyDown(kv::Config().keyReturn);
        ++result.campaigns;
    };
    begin(seed);
    const SaveLimits limits = ScenarioSaveLimits();
    const auto start = std::chrono::steady_clock::now();
    for (int32_t m = 1; m <= months && result.failure.empty(); ++m) {
        // A month end is one turn of the game's loop. The rulers' names that
        // the escape menu shows before it only cost drawing, and are left out.
        kv::ProfileNewTurn();
        map.DoEndEvent();
        if (!kvtest::AnswerMonthEnd(map)) {
            // A ruler who dies with nobody left to serve him leaves an heir
            // list with no one in it: the player's house has died out. The
            // soak goes on with a new campaign of the period.
            if (map.successorFlag != 0 && !HasHeir(map)) {
                ++result.housesDiedOut;
                begin(seed + static_cast<uint32_t>(result.campaigns));
                continue;
            }
            result.failure = "month " + std::to_string(m) + ": the month end still waits for the player";
            break;
        }
        result.months = m;
        map.ChangeDataToSave();
        std::string problem;
        if (!CheckSaveRecord(*map.save.record, limits, problem)) {
            result.failure = "month " + std::to_string(m) + ": " + problem;
            break;
        }
        if (m % every != 0) continue;
        const nlohmann::json before = Saved(kv::BuildStateDump());
        if (!map.save.Write(kSoakSlot)) {
            result.failure = "month " + std::to_string(m) + ": the save could not be written";
            break;
        }
        const int32_t read = game.loadScreen.Read(kSoakSlot);
        if (read != 0) {
            result.failure = "month " + std::to_string(m) + ": the save does not load (" + std::to_string(read) + ")";
            break;
        }
        game.ChangeSaveToData();
        const std::string diff = FirstDifference(before, Saved(kv::BuildStateDump()));
        if (!diff.empty()) result.failure = "month " + std::to_string(m) + ": the round trip changed " + diff;
        ++result.roundTrips;
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const int32_t months = argc > 1 ? std::atoi(argv[1]) : 10000;
    const uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1;
    const int32_t every = argc > 3 ? std::max(1, std::atoi(argv[3])) : 100;
    const int32_t only = argc > 4 ? std::atoi(argv[4]) : 0;  // 1..4, or 0 for all
    int failures = 0;
    for (int32_t period = 0; period < 4; ++period) {
        if (only != 0 && period + 1 != only) continue;
        const PeriodResult r = SoakPeriod(period, months, seed, every);
        std::printf(
            "period %d: %d months in %d campaigns (%d ended with the player's house), %d save/load round "
            "trips, %.1f s%s%s\n",
            period + 1, r.months, r.campaigns, r.housesDiedOut, r.roundTrips, r.seconds,
            r.failure.empty() ? "" : ": FAILED at ", r.failure.c_str());
        if (!r.failure.empty()) ++failures;
    }
    std::printf("soak: %s\n", failures ? "FAILED" : "no finding");
    return failures ? 1 : 0;
}
