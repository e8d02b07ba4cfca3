// A period's record tables (generals, cities, treasures) are looked over
// before a campaign is made of them: a missing, short or damaged file, or a
// value the readers cannot mend, stops the new campaign with a message that
// names the file and the line, instead of a campaign of zeros. Values the
// readers clamp (level, force, intellect, loyalty, stamina, gold, food) pass.
#pragma once

#include <cstdint>
#include <string>

struct TableProblem {
    std::string file;  // as the game names it, e.g. "Res/City/city1.sdt"
    int32_t line = 0;  // 1-based; 0 when the file itself is missing
    std::string what;  // in the player's words (UTF-8)
};

// True when the three tables of the period can be read as they stand.
bool CheckScenarioTables(int32_t period, TableProblem& problem);

// Checks the tables and, when one is damaged, tells the player so (and the
// log). True when the campaign may start.
bool ScenarioReady(int32_t period);
