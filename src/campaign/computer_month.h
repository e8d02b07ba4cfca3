// What the computer rulers did at the last month end: the tactic of every
// city, what each of its generals did, the wars they fought among themselves
// and the war they queued against the player. Kept for the state dump and
// for players' reports; the game's rules never read it.
#pragma once

#include <cstdint>

#include "data/records.h"

// The tactic a city drew; kNoTactic for the player's cities.
enum ComputerTactic : int32_t {
    kNoTactic = 0,
    kTacticInterior = 1,  // domestic work, then harmonising
    kTacticDiplomacy = 2,
    kTacticArmament = 3,
};

// One general's deed: what he did (a fixed name), to whom or where (a general
// index, a city index or an amount; -1 none) and whether it worked.
struct ComputerDeed {
    int32_t city = -1;
    int32_t hero = -1;
    const char* what = "";
    int32_t target = -1;
    int32_t success = 0;
};

// A war between two computer rulers, settled at once.
struct ComputerWar {
    int32_t source = -1, target = -1;      // city indices
    int32_t attacker = -1, defender = -1;  // ruler general indices
    int32_t attack = 0, defence = 0;       // soldiers on each side
    int32_t result = 0;                    // 1 the attacker took the city
};

struct ComputerMonth {
    int32_t year = 0, month = 0;
    int32_t tactic[kCityCount] = {};
    // The deeds in the order they were done, and the wars; a month with
    // more than fit is recorded only in part.
    static constexpr int32_t kDeedSlots = 1024, kWarSlots = 64;
    ComputerDeed deeds[kDeedSlots];
    int32_t deedCount = 0;
    ComputerWar wars[kWarSlots];
    int32_t warCount = 0;
    // The war queued against the player: its first task entry (0 none) and a
    // copy of its three entries, which the month end drops after its war run.
    int32_t playerWarEntry = 0;
    TaskRecord playerWar[3];

    void Clear() { *this = ComputerMonth{}; }
};
