// The battle's part of scripted runs: its section of the state dump and the
// script's battle between two cities.
#pragma once

#include <string>

namespace kv {
void ConnectBattleDump();
// Opens a battle between the generals of two cities (indexes 0..49) of the
// running campaign; empty when it opened, else why not.
std::string StartTrialFight(int attackerCity, int defenderCity);
}  // namespace kv
