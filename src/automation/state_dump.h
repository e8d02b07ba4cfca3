// The game state as JSON, with the game's own field names.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace kv {

nlohmann::json BuildStateDump();

// Subsystems add their own sections (campaign, heroes, battle ...).
void AddDumpSection(const std::string& name, std::function<nlohmann::json()> build);

}  // namespace kv
