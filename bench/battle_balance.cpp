// The balance run (by hand, not by CI): on every battle map, for every pair
// of troop types, seeded battles between two generated armies of equal
// strength, both sides played by the computer's battle AI. Prints, as
// Markdown tables, each troop type's win rate (overall, attacking,
// defending, and map by map), the battles' length in days and the soldiers
// left.
//
// Both sides are the computer's AI: these rates weigh the troops and maps
// against each other, and are not the odds a player has against the AI.
//
//   battle_balance [--seeds N] [--factors FILE]   (e.g. bench/balance_factors.txt)
//   battle_balance --versus --seeds 16            (the harder AI against the standard one)
//
// --seeds: battles per pair, side and map (default 4). --factors: a trial of
// other attack, defence and matchup factors, in the "attack", "defence" and
// "arms" blocks of the battle content's troop file, instead of the game's.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "battle/fight.h"
#include "battle/tile_info.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/name_tables.h"
#include "toolkit/paths.h"
#include "toolkit/random.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"

namespace {

const char* const kTroopNames[kTroopTypes] = {"infantry", "spearmen", "archers", "navy", "cavalry", "strategists"};
constexpr int32_t kLastDay = kDayLimit - 1;  // the defender has held out after this day

// Side A's and side B's units and totals change places, so that the AI,
// which always plays side B, can play side A too.
void SwapSides(Fight& f) {
    for (int32_t i = 0; i < kSideSlots; ++i) std::swap(f.units[i], f.units[kSideB + i]);
    std::swap(f.unitCountA, f.unitCountB);
    std::swap(f.soldiersA, f.soldiersB);
    std::swap(f.provisionsA, f.provisionsB);
    f.warType ^= 1;
}

// The game's own end rule, read after one side's turn: its units' actions
// were tested as they came (AIRun stops when side A has lost), and the test
// is made once more for what the turn's end leaves (a leader down, stores
// gone, side A's leader on the city). 1 side A won, 2 side B won, 0 neither.
int32_t AfterTurn(Fight& f, int32_t run) {
    f.actingUnit = 0;
    const int32_t r = run == kSideALost ? kSideALost : f.TestWinLose();
    return r == kSideALost ? 2 : r == kSideAWon ? 1 : 0;
}

// A day's end by the game's rule (ShowDay's day limit, DayEvent's stores).
int32_t Ended(int32_t r) { return r == kSideALost ? 2 : r == kSideAWon ? 1 : 0; }

// Factors to try in place of the game's own; a block not in the file stays.
struct Factors {
    bool attack = false, defence = false, arms = false;
    double a[kTerrainClasses][kTroopTypes] = {}, d[kTerrainClasses][kTroopTypes] = {}, m[kTroopTypes][kTroopTypes] = {};
};
Factors g_trial;

bool ReadFactors(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line, block;
    int32_t row = 0;
    while (std::getline(in, line)) {
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        if (first == "attack" || first == "defence" || first == "arms") {
            block = first;
            row = 0;
            continue;
        }
        if (first == "end") {
            block.clear();
            continue;
        }
        if (block.empty()) continue;
        const int32_t rows = block == "arms" ? kTroopTypes : kTerrainClasses;
        if (row >= rows) continue;
        double* out = block == "attack" ? g_trial.a[row] : block == "defence" ? g_trial.d[row] : g_trial.m[row];
        for (int32_t t = 0; t < kTroopTypes; ++t)
            if (!(words >> out[t])) return false;
        ++row;
        (block == "attack" ? g_trial.attack : block == "defence" ? g_trial.defence : g_trial.arms) = true;
    }
    return true;
}

void ApplyTrial(Fight& f) {
    for (int32_t c = 0; c < kTerrainClasses; ++c)
        for (int32_t t = 0; t < kTroopTypes; ++t) {
            if (g_trial.attack) f.terrainFactorA[c][t] = g_trial.a[c][t];
            if (g_trial.defence) f.terrainFactorB[c][t] = g_trial.d[c][t];
        }
    if (g_trial.arms)
        for (int32_t a = 0; a < kTroopTypes; ++a)
            for (int32_t d = 0; d < kTroopTypes; ++d) f.armsFactor[a][d] = g_trial.m[a][d];
}

struct Result {
    int32_t winner = 0;  // 1 side A, 2 side B
    int32_t days = 0;
    int32_t leftA = 0, leftB = 0;
};

// levelA, levelB: which battle AI plays each side.
Result Battle(int32_t map, int32_t troopA, int32_t troopB, int32_t warType, uint32_t seed, int32_t levelA = kStandardAI,
              int32_t levelB = kStandardAI) {
    TileTables().cityMap[0] = map;
    SeedGameRand(seed);
    auto f = std::make_unique<Fight>();
    f->PubInit(0);
    f->fromCity = 0;
    f->InitData(kSideSlots, 0, 0, 3000);
    ApplyTrial(*f);
    f->unitCountB = kSideSlots;
    f->provisionsB = 3000;
    f->warType = warType;
    // The same generals on both sides: equal strength, only the troops
    // differ.
    for (int32_t i = 0; i < kSideSlots; ++i) {
        const int32_t force = 50 + GameRand() % 40, intellect = 50 + GameRand() % 40, level = 1 + GameRand() % 5;
        for (int32_t side = 0; side < 2; ++side) {
            FightHero& u = f->units[side * kSideB + i];
            u.general = side * kSideB + i + 1;
            u.troopType = side == 0 ? troopA : troopB;
            u.force = force + (i == 0 ? 10 : 0);
            u.intellect = intellect;
            u.level = level;
            u.stamina = 100;
            u.soldiers = 1000;
            (side == 0 ? f->soldiersA : f->soldiersB) += u.soldiers;
        }
    }
    f->Show(Fight::kOpening);
    Result r;
    while (r.winner == 0) {
        // Side A's turn is played by the same AI as side B's, from side B's
        // slots: a win of "side A" there is a win of the real side B.
        SwapSides(*f);
        f->aiLevel = levelA;
        const int32_t mirrored = AfterTurn(*f, f->AIRun());
        SwapSides(*f);
        r.winner = mirrored == 0 ? 0 : 3 - mirrored;
        if (r.winner) break;
        f->aiLevel = levelB;
        r.winner = AfterTurn(*f, f->AIRun());
        if (r.winner) break;
        f->weather = GameRand() % 5 + 1;
        r.winner = Ended(f->ShowDay());
        if (r.winner) break;
        r.winner = Ended(f->DayEvent());
    }
    r.days = f->day - 1;  // ShowDay counts the day that has begun
    for (int32_t i = 0; i < kSideSlots; ++i) {
        r.leftA += std::max(0, f->units[i].soldiers);
        r.leftB += std::max(0, f->units[kSideB + i].soldiers);
    }
    return r;
}

struct Tally {
    int32_t battles = 0, wins = 0, attacks = 0, attackWins = 0, defences = 0, defenceWins = 0;
    int64_t days = 0, left = 0;
    double Rate(int32_t w, int32_t n) const { return n ? 100.0 * w / n : 0; }
};

// The harder AI against the standard one: the same troops on both sides,
// every map, the harder AI on either side of the field, attacking and
// defending. Prints its win rate by troop type and map.
void Versus(int32_t seeds) {
    int32_t wins[kTroopTypes][kFightMaps] = {}, games[kTroopTypes][kFightMaps] = {};
    int32_t sideWins[2][2] = {}, sideGames[2][2] = {};  // [harder's side][it attacks]
    int32_t troopSideWins[kTroopTypes][2] = {}, troopSideGames[kTroopTypes][2] = {};
    int64_t days = 0;
    for (int32_t map = 0; map < kFightMaps; ++map) {
        for (int32_t t = 0; t < kTroopTypes; ++t)
            for (int32_t side = 0; side < 2; ++side)
                for (int32_t warType = 0; warType < 2; ++warType)
                    for (int32_t s = 0; s < seeds; ++s) {
                        const uint32_t seed = static_cast<uint32_t>(1 + s + 97 * (map + 7 * t));
                        const Result r = Battle(map, t, t, warType, seed, side == 0 ? kHarderAI : kStandardAI,
                                                side == 1 ? kHarderAI : kStandardAI);
                        const bool won = r.winner == side + 1;
                        const bool attacks = (warType == 0) == (side == 0);
                        wins[t][map] += won;
                        ++games[t][map];
                        sideWins[side][attacks] += won;
                        troopSideWins[t][side] += won;
                        ++troopSideGames[t][side];
                        ++sideGames[side][attacks];
                        days += r.days;
                    }
        std::fprintf(stderr, "map %d done\n", map);
    }
    int32_t all = 0, allWins = 0;
    std::printf("Both sides are the computer's AI, under the game's own end rule; not a player's odds.\n");
    std::printf("Harder AI against the standard AI, equal troops: the harder AI's win %% (%d battles a cell)\n\n",
                games[0][0]);
    std::printf("| troops |");
    for (int32_t m = 0; m < kFightMaps; ++m) std::printf(" map %d |", m);
    std::printf(" as side A | as side B | all |\n|---|");
    for (int32_t m = 0; m <= kFightMaps + 2; ++m) std::printf("---|");
    std::printf("\n");
    for (int32_t t = 0; t < kTroopTypes; ++t) {
        int32_t w = 0, n = 0;
        std::printf("| %s |", kTroopNames[t]);
        for (int32_t m = 0; m < kFightMaps; ++m) {
            std::printf(" %.0f |", 100.0 * wins[t][m] / games[t][m]);
            w += wins[t][m], n += games[t][m];
        }
        for (int32_t side = 0; side < 2; ++side)
            std::printf(" %.0f |", 100.0 * troopSideWins[t][side] / troopSideGames[t][side]);
        std::printf(" %.0f |\n", 100.0 * w / n);
        all += n, allWins += w;
    }
    std::printf("\n| harder AI plays | attacking | defending | both |\n|---|---|---|---|\n");
    for (int32_t side = 0; side < 2; ++side)
        std::printf("| side %c | %.0f | %.0f | %.0f |\n", side == 0 ? 'A' : 'B',
                    100.0 * sideWins[side][1] / sideGames[side][1], 100.0 * sideWins[side][0] / sideGames[side][0],
                    100.0 * (sideWins[side][0] + sideWins[side][1]) / (sideGames[side][0] + sideGames[side][1]));
    std::printf("\n%d battles; the harder AI won %.1f %%; %.1f days on average\n", all, 100.0 * allWins / all,
                static_cast<double>(days) / all);
}

}  // namespace

int main(int argc, char** argv) {
    int32_t seeds = 4;
    bool versus = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--versus") == 0) {
            versus = true;
        } else if (std::strcmp(argv[i], "--seeds") == 0 && i + 1 < argc) {
            seeds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--factors") == 0 && i + 1 < argc) {
            if (!ReadFactors(argv[++i])) {
                std::fprintf(stderr, "%s: cannot read the factors\n", argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: battle_balance [--seeds N] [--factors FILE] [--versus]\n");
            return 2;
        }
    }
    kvtest::TempRoot root;
    kv::SetBaseFolder(root.path());
    kv::Config() = kv::Settings{};
    kv::ResetCanvas();
    MenuMove() = 0;
    MenuShow() = 0;
    InitTileInfo();
    LoadConstStrings();
    InitSSS(0);
    if (versus) {
        Versus(seeds);
        return 0;
    }

    Tally total[kTroopTypes], byMap[kFightMaps][kTroopTypes];
    int32_t battles = 0, beforeLimit = 0;
    int64_t allDays = 0;
    for (int32_t map = 0; map < kFightMaps; ++map)
        for (int32_t a = 0; a < kTroopTypes; ++a)
            for (int32_t b = 0; b < kTroopTypes; ++b) {
                if (a == b) continue;
                for (int32_t warType = 0; warType < 2; ++warType)
                    for (int32_t s = 0; s < seeds; ++s) {
                        const uint32_t seed = static_cast<uint32_t>(1 + s + 97 * (map + 7 * (a + 6 * b)));
                        const Result r = Battle(map, a, b, warType, seed);
                        ++battles;
                        allDays += r.days;
                        if (r.days < kLastDay) ++beforeLimit;
                        for (int32_t side = 0; side < 2; ++side) {
                            const int32_t troop = side == 0 ? a : b;
                            const bool won = r.winner == side + 1;
                            const bool attacking = (warType == 0) == (side == 0);
                            for (Tally* t : {&total[troop], &byMap[map][troop]}) {
                                ++t->battles;
                                t->wins += won;
                                (attacking ? t->attacks : t->defences) += 1;
                                (attacking ? t->attackWins : t->defenceWins) += won;
                                t->days += r.days;
                                t->left += side == 0 ? r.leftA : r.leftB;
                            }
                        }
                    }
                std::fprintf(stderr, "map %d: %s against %s done\n", map, kTroopNames[a], kTroopNames[b]);
            }

    std::printf("Both sides are played by the computer's AI, and the game's own rule ends each battle: these "
                "rates compare troops and maps, and are not a player's odds against the AI.\n\n");
    std::printf("%d battles, %d seeds per pair, side and map; %.1f days on average; %.0f %% before day %d\n\n", battles,
                seeds, battles ? static_cast<double>(allDays) / battles : 0.0,
                battles ? 100.0 * beforeLimit / battles : 0.0, kLastDay);
    std::printf("| troops | win %% | attacking | defending | days | soldiers left (of 10000) |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (int32_t t = 0; t < kTroopTypes; ++t) {
        const Tally& x = total[t];
        std::printf("| %s | %.0f | %.0f | %.0f | %.1f | %.0f |\n", kTroopNames[t], x.Rate(x.wins, x.battles),
                    x.Rate(x.attackWins, x.attacks), x.Rate(x.defenceWins, x.defences),
                    x.battles ? static_cast<double>(x.days) / x.battles : 0.0,
                    x.battles ? static_cast<double>(x.left) / x.battles : 0.0);
    }
    // Each map's ground: the share of every terrain kind.
    std::printf("\n| map | plain | field | forest | hills | mountain | city | bridge | water |");
    for (int32_t t = 0; t < kTroopTypes; ++t) std::printf(" %s |", kTroopNames[t]);
    std::printf("\n|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (int32_t map = 0; map < kFightMaps; ++map) {
        int32_t kinds[9] = {};
        for (int32_t r = 0; r < kGridSize; ++r)
            for (int32_t c = 0; c < kGridSize; ++c) {
                const int32_t tile = TileTables().maps[map][r][c];
                const int32_t k = tile >= 1 && tile <= kTileNumbers ? TileTables().kinds[tile - 1] : -1;
                if (k >= 0 && k < 9) ++kinds[k];
            }
        std::printf("| %d |", map);
        for (int32_t k = 0; k < 8; ++k) std::printf(" %.0f%% |", 100.0 * kinds[k] / (kGridSize * kGridSize));
        for (int32_t t = 0; t < kTroopTypes; ++t)
            std::printf(" %.0f |", byMap[map][t].Rate(byMap[map][t].wins, byMap[map][t].battles));
        std::printf("\n");
    }
    return 0;
}
