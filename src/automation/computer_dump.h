// The state dump's `computer` section: what each computer city did at the
// last month end, the wars among the computer rulers and the war they queued
// against the player.
#pragma once

#include <nlohmann/json.hpp>

class GameMap;

namespace kv {
nlohmann::json ComputerDump(const GameMap& map);
}  // namespace kv
