// The game state as JSON, with the game's own field names.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace kv {

// Every text in it is valid UTF-8: bytes that are not (a damaged settings
// file, a title in the wrong encoding) are written as \xNN.
nlohmann::json BuildStateDump();

// The text with every byte that is not part of valid UTF-8 as \xNN.
std::string SafeText(const std::string& text);

// Subsystems add their own sections (campaign, heroes, battle ...).
void AddDumpSection(const std::string& name, std::function<nlohmann::json()> build);

}  // namespace kv
