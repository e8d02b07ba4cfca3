// Scripted runs: one command a line, '#' starts a comment. The runner plays
// them through the window procedure exactly as a player's input would come.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

struct ScriptLine {
    int number = 0;  // 1-based line in the file
    std::string command;
    std::vector<std::string> args;
};

struct Script {
    bool hasSeed = false;
    uint32_t seed = 0;
    std::vector<ScriptLine> lines;
};

// Parses and checks every line; on a bad line returns false with the reason
// ("line N: ...") in error.
bool ParseScript(const std::string& text, Script& out, std::string& error);

// A key name of the script (Return, Esc, A..Z, F1..F12, a decimal code ...)
// as a virtual-key code; -1 when unknown.
int KeyCodeByName(const std::string& name);

}  // namespace kv
