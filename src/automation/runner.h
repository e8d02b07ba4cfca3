#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "script.h"

namespace kv {

class App;

enum RunResult { kRunDone = 0, kRunCrash = 1, kRunBadScript = 2, kRunExpectFailed = 3 };

// Plays the script's lines; returns the exit code the runner should give.
int RunScript(App& app, const Script& script);

// Compares a dump value with the text of an expectation.
bool CheckExpectation(const nlohmann::json& actual, const std::string& op, const std::string& valueText,
                      std::string& why);

}  // namespace kv
