/*
 * Reads a script and checks it before anything is played. ReadScriptText fetches the text from a
 * file or the standard input under a size limit, and ParseScript splits it into commands with
 * their arguments. The table in Commands gives the number of arguments, and the branches in
 * ParseScript then check their form. Parsing stops at the first bad line with a message that names
 * it. What passes can be converted by the runner without further tests.
 */
#include "script.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <iostream>
#include <sstream>

#include "toolkit/file_check.h"
#include "toolkit/key_names.h"
#include "platform/platform.h"

namespace kv {

namespace {

// Takes an optional sign and one to nine digits. The largest value, 999999999, fits a 32-bit int,
// so std::stoi on accepted text cannot overflow. A lone sign is refused.
bool IsInt(const std::string& s) {
    if (s.empty()) return false;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i >= s.size() || s.size() - i > 9) return false;
    for (; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// The bounds include both ends and do not count the command word itself.
struct Shape {
    size_t minArgs, maxArgs;
};

// A command added here also needs a branch in RunScript, which passes over a name it does not know
// without a message.
const std::map<std::string, Shape>& Commands() {
    static const std::map<std::string, Shape> commands = {
        {"seed", {1, 1}}, {"key", {1, 2}},    {"click", {2, 2}}, {"rclick", {2, 2}}, {"ldown", {2, 2}},
        {"lup", {2, 2}},  {"rdown", {2, 2}},  {"rup", {2, 2}},   {"wheel", {1, 2}},  {"tick", {0, 1}},
        {"menu", {1, 1}}, {"dialog", {1, 8}}, {"shot", {1, 1}},  {"dump", {1, 1}},   {"expect", {3, 3}},
        {"quit", {0, 0}}, {"wait", {1, 1}},   {"fight", {2, 2}},
        {"pad", {1, 2}},
    };
    return commands;
}

// Splits at any run of blanks, so a line of blanks gives an empty list.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    std::string s;
    while (in >> s) w.push_back(s);
    return w;
}

}  // namespace

int KeyCodeByName(const std::string& name) { return ScriptKeyCode(name); }

bool ReadScriptText(const std::string& path, std::string& text, std::string& error) {
    text.clear();
    if (path == "-") {
        char buf[1 << 16];
        // The last block is usually short, which makes read fail although bytes arrived. The
        // gcount test keeps that block, and the next read, with 0 bytes, ends the loop.
        while (std::cin.read(buf, sizeof buf) || std::cin.gcount() > 0) {
            text.append(buf, static_cast<size_t>(std::cin.gcount()));
            // Checked after each block, so the text passes the limit by at most one buffer before
            // it is dropped. Exactly the limit is still accepted.
            if (text.size() > kMaxScriptBytes) {
                error = "the standard input holds more than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
                text.clear();
                return false;
            }
        }
        return true;
    }
    switch (ReadDataFile(path, text, kMaxScriptBytes)) {
        case FileCheck::kOk: return true;
        case FileCheck::kMissing: error = "cannot read it (no such file)"; return false;
        case FileCheck::kNotRegular: error = "not a regular file"; return false;
        case FileCheck::kTooLarge: error = "larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB"; return false;
    }
    return false;
}

// Starts by emptying out. After a failure it may still hold the lines before the bad one, so it
// should be used only when the result is true.
bool ParseScript(const std::string& text, Script& out, std::string& error) {
    out = Script{};
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool first = true;
    while (std::getline(in, raw)) {
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        ++number;
        // A # cuts the line wherever it stands, even inside a quoted JSON string.
        const auto hash = raw.find('#');
        if (hash != std::string::npos) raw.resize(hash);
        std::vector<std::string> w = Words(raw);
        if (w.empty()) continue;
        const auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        // This must come before the argument count is checked, since expect takes exactly three.
        // "expect /x == a b" gives five words, and joining makes the fourth "a b". A run of blanks
        // inside the value shrinks to one.
        if (w[0] == "expect" && w.size() > 4) {
            // The value is the rest of the line (a JSON string may hold blanks).
            for (size_t i = 4; i < w.size(); ++i) w[3] += " " + w[i];
            w.resize(4);
        }
        auto shape = Commands().find(w[0]);
        if (shape == Commands().end()) return bad("unknown command '" + w[0] + "'");
        const size_t n = w.size() - 1;
        if (n < shape->second.minArgs || n > shape->second.maxArgs)
            return bad("'" + w[0] + "' takes " + std::to_string(shape->second.minArgs) + ".." +
                       std::to_string(shape->second.maxArgs) + " arguments");
        const std::string& c = w[0];
        if (c == "seed") {
            if (!first) return bad("'seed' must be the first command");
            // The second test lets in unsigned numbers of ten digits, which IsInt refuses, so
            // 4294967295 can be given. The cast keeps the low 32 bits: 4294967296 becomes 0 and -1
            // becomes 4294967295.
            if (!IsInt(w[1]) && !(w[1].size() <= 10 && std::all_of(w[1].begin(), w[1].end(), ::isdigit)))
                return bad("seed must be a number");
            out.hasSeed = true;
            out.seed = static_cast<uint32_t>(std::stoull(w[1]));
            first = false;
            // The seed is kept in its own field and not added to the lines. Comments and blank
            // lines may stand before it, as they are skipped earlier.
            continue;
        }
        first = false;
        if (c == "key") {
            if (KeyCodeByName(w[1]) < 0) return bad("unknown key '" + w[1] + "'");
            if (n == 2 && (!IsInt(w[2]) || std::stoi(w[2]) < 1)) return bad("count must be a positive number");
        } else if (c == "click" || c == "rclick" || c == "ldown" || c == "lup" || c == "rdown" || c == "rup") {
            if (!IsInt(w[1]) || !IsInt(w[2])) return bad("coordinates must be numbers");
        } else if (c == "pad") {
            if (plat::pad::ButtonByName(w[1]) < 0) return bad("unknown controller button '" + w[1] + "'");
            if (n == 2 && (!IsInt(w[2]) || std::stoi(w[2]) < 1)) return bad("count must be a positive number");
        } else if (c == "wheel") {
            if (w[1] != "up" && w[1] != "down") return bad("wheel takes up or down");
            if (n == 2 && (!IsInt(w[2]) || std::stoi(w[2]) < 1)) return bad("count must be a positive number");
        } else if (c == "tick" || c == "wait") {
            // Unlike the counts above, 0 is allowed here. A bare tick has n of 0 and skips the
            // test.
            if (n == 1 && (!IsInt(w[1]) || std::stoi(w[1]) < 0)) return bad("count must be a number");
        } else if (c == "menu") {
            if (!IsInt(w[1])) return bad("menu takes a command number");
        } else if (c == "fight") {
            if (!IsInt(w[1]) || !IsInt(w[2])) return bad("fight takes two city indexes");
        } else if (c == "expect") {
            static const char* const ops[] = {"==", "!=", "<", "<=", ">", ">="};
            if (std::find(std::begin(ops), std::end(ops), w[2]) == std::end(ops))
                return bad("unknown operator '" + w[2] + "'");
            // Only the leading slash is checked at this point; the rest of the pointer's syntax is
            // tested when the line is played.
            if (w[1].empty() || w[1][0] != '/') return bad("expect takes a JSON pointer starting with /");
        }
        ScriptLine line;
        line.number = number;
        line.command = c;
        // The command word is dropped, so w[1] here is args[0] for the runner.
        line.args.assign(w.begin() + 1, w.end());
        out.lines.push_back(std::move(line));
    }
    return true;
}

}  // namespace kv
