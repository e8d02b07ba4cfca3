/*
 * Reports the computer rulers' last month as JSON: the tactic and deeds of each city, the wars
 * among them and the war against the player. The first parts come from the map's computerMonth
 * record, while the outcome of the player's war is looked up in the map's warOutcomes by its entry
 * number. The map is only read.
 */
#include "computer_dump.h"

#include "campaign/game_map.h"

namespace kv {

namespace {
// A value outside the three known tactics is written as none.
const char* TacticName(int32_t tactic) {
    switch (tactic) {
        case kTacticInterior: return "interior";
        case kTacticDiplomacy: return "diplomacy";
        case kTacticArmament: return "armament";
        default: return "none";
    }
}

// The parameter is a reference to an array of exactly three records, so passing another length
// does not compile.
nlohmann::json Entries(const TaskRecord (&entries)[3]) {
    nlohmann::json a = nlohmann::json::array();
    for (const TaskRecord& t : entries) a.push_back(t.word);
    return a;
}
}  // namespace

nlohmann::json ComputerDump(const GameMap& map) {
    const ComputerMonth& record = map.computerMonth;
    nlohmann::json cities = nlohmann::json::array();
    // Each city gets its object and an empty action list first, so the deeds below can be appended
    // by city index.
    for (int32_t c = 0; c < kCityCount; ++c)
        cities.push_back({{"tactic", TacticName(record.tactic[c])}, {"actions", nlohmann::json::array()}});
    // Deeds are stored in one list for all cities. One whose city is outside 0..kCityCount-1 is
    // left out, and the rest keep their order: two deeds of city 3 become its actions 0 and 1.
    for (int32_t i = 0; i < record.deedCount; ++i)
        if (const ComputerDeed& d = record.deeds[i]; d.city >= 0 && d.city < kCityCount)
            cities[d.city]["actions"].push_back(
                {{"hero", d.hero}, {"action", d.what}, {"target", d.target}, {"success", d.success}});
    nlohmann::json wars = nlohmann::json::array();
    for (int32_t i = 0; i < record.warCount; ++i) {
        const ComputerWar& w = record.wars[i];
        wars.push_back({{"source", w.source},
                        {"target", w.target},
                        {"attacker", w.attacker},
                        {"defender", w.defender},
                        {"attack", w.attack},
                        {"defence", w.defence},
                        {"result", w.result}});
    }
    // Stays null when the entry is 0, which here means that no war against the player was queued.
    nlohmann::json playerWar = nullptr;
    if (record.playerWarEntry != 0) {
        // The war run's account of it: fought (or given up, or taken
        // undefended) with its result, or not settled yet.
        nlohmann::json how = nullptr;
        int32_t result = 0;
        // The search runs through all outcomes, so the last match would count. With no match how
        // stays null, result stays 0 and fought comes out false.
        for (int32_t i = 0; i < map.warOutcomeCount; ++i)
            if (map.warOutcomes[i].entry == record.playerWarEntry) {
                how = map.warOutcomes[i].how;
                result = map.warOutcomes[i].result;
            }
        playerWar = {{"entry", record.playerWarEntry},
                     {"tasks", Entries(record.playerWar)},
                     {"fought", how == "battle" || how == "givenUp"},
                     {"how", how},
                     {"result", result}};
    }
    return {{"year", record.year}, {"month", record.month}, {"playerAttackLatch", map.playerAttackLatch},
            {"cities", cities},    {"wars", wars},          {"playerWar", playerWar}};
}

}  // namespace kv
