// The battle's own tables under Res/Fight (the battle maps and their tile
// kinds, the start places and formations, the stratagem lists and the
// stratagem and factor tables) are looked over before they are used: a
// missing, short or damaged file, or a number outside what the battle can
// use, is refused with the file and the line named. A reader that finds its
// file refused keeps what it had and reads nothing from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/scenario_check.h"

// Every battle table, in the order the battle reads them (game paths).
const std::vector<std::string>& BattleTableFiles();

// True when the one table (a game path from BattleTableFiles) can be read as
// it stands; else problem says where and what.
bool CheckBattleTable(const std::string& gamePath, TableProblem& problem);
// True when all of them can.
bool CheckBattleTables(TableProblem& problem);

// For a reader: true when its table is sound; a refused one is logged.
bool BattleTableUsable(const std::string& gamePath);

// Checks every table and, when one is damaged, tells the player so (and the
// log). True when battles can be fought.
bool BattleTablesReady();

// The first count numbers of a sound table, in order, reals and integers
// alike; empty for a refused one (logged).
std::vector<double> BattleTableNumbers(const std::string& gamePath, size_t count);
