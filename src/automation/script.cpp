#include "script.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "platform/platform.h"

namespace kv {

namespace {

bool IsInt(const std::string& s) {
    if (s.empty()) return false;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i >= s.size() || s.size() - i > 9) return false;
    for (; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

struct Shape {
    size_t minArgs, maxArgs;
};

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

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    std::string s;
    while (in >> s) w.push_back(s);
    return w;
}

}  // namespace

int KeyCodeByName(const std::string& name) {
    static const std::map<std::string, int> named = {
        {"Return", 13}, {"Enter", 13},    {"Esc", 27},      {"Escape", 27}, {"Space", 32},  {"Home", 36},
        {"Up", 38},     {"Down", 40},     {"Left", 37},     {"Right", 39},  {"Tab", 9},     {"End", 35},
        {"PageUp", 33}, {"PageDown", 34}, {"BackSpace", 8}, {"Delete", 46}, {"Insert", 45},
    };
    auto it = named.find(name);
    if (it != named.end()) return it->second;
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') return c;
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        if (c >= '0' && c <= '9') return c;
    }
    if (name.size() >= 2 && name.size() <= 3 && (name[0] == 'F' || name[0] == 'f') && IsInt(name.substr(1))) {
        const int n = std::stoi(name.substr(1));
        if (n >= 1 && n <= 12) return 111 + n;
    }
    if (IsInt(name)) {
        const int code = std::stoi(name);
        if (code > 0 && code < 256) return code;
    }
    return -1;
}

bool ParseScript(const std::string& text, Script& out, std::string& error) {
    out = Script{};
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool first = true;
    while (std::getline(in, raw)) {
        ++number;
        const auto hash = raw.find('#');
        if (hash != std::string::npos) raw.resize(hash);
        std::vector<std::string> w = Words(raw);
        if (w.empty()) continue;
        const auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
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
            if (!IsInt(w[1]) && !(w[1].size() <= 10 && std::all_of(w[1].begin(), w[1].end(), ::isdigit)))
                return bad("seed must be a number");
            out.hasSeed = true;
            out.seed = static_cast<uint32_t>(std::stoull(w[1]));
            first = false;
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
            if (n == 1 && (!IsInt(w[1]) || std::stoi(w[1]) < 0)) return bad("count must be a number");
        } else if (c == "menu") {
            if (!IsInt(w[1])) return bad("menu takes a command number");
        } else if (c == "fight") {
            if (!IsInt(w[1]) || !IsInt(w[2])) return bad("fight takes two city indexes");
        } else if (c == "expect") {
            static const char* const ops[] = {"==", "!=", "<", "<=", ">", ">="};
            if (std::find(std::begin(ops), std::end(ops), w[2]) == std::end(ops))
                return bad("unknown operator '" + w[2] + "'");
            if (w[1].empty() || w[1][0] != '/') return bad("expect takes a JSON pointer starting with /");
        }
        ScriptLine line;
        line.number = number;
        line.command = c;
        line.args.assign(w.begin() + 1, w.end());
        out.lines.push_back(std::move(line));
    }
    return true;
}

}  // namespace kv
