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

// The largest script read: far above any recording of a long session.
constexpr uint64_t kMaxScriptBytes = 64u << 20;

// The text of a script file ("-": standard input, read up to the cap). Only
// a regular file is opened: a FIFO would block and a device never end. False
// with the reason in error.
bool ReadScriptText(const std::string& path, std::string& text, std::string& error);

// Parses and checks every line; on a bad line returns false with the reason
// ("line N: ...") in error.
bool ParseScript(const std::string& text, Script& out, std::string& error);

// A key name of the script (Return, Esc, A..Z, F1..F12, Code9, a decimal
// code ...) as a virtual-key code; -1 when unknown (see toolkit/key_names.h).
int KeyCodeByName(const std::string& name);

}  // namespace kv
