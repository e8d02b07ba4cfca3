/*
 * Translates between key names and numeric key codes, in both directions. Both directions search
 * one table of special names first and then fall back to rules for letters, digits, function keys
 * and plain numbers. A change to the order of those rules can break the round trip from code to
 * name and back.
 */
#include "key_names.h"

#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kv {

namespace {

// The first name of each code is the one recordings use.
const std::vector<std::pair<const char*, int>>& Named() {
    static const std::vector<std::pair<const char*, int>> named = {
        {"Return", 13}, {"Enter", 13},    {"Esc", 27},      {"Escape", 27}, {"Space", 32},  {"Home", 36},
        {"Up", 38},     {"Down", 40},     {"Left", 37},     {"Right", 39},  {"Tab", 9},     {"End", 35},
        {"PageUp", 33}, {"PageDown", 34}, {"BackSpace", 8}, {"Delete", 46}, {"Insert", 45},
    };
    return named;
}

// A decimal number of one to three digits, or -1.
int SmallNumber(const std::string& s, size_t from) {
    // The three-digit cap keeps n at 999 or less, so it cannot overflow; the range check is left
    // to the caller.
    if (from >= s.size() || s.size() - from > 3) return -1;
    int n = 0;
    for (size_t i = from; i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
        n = n * 10 + (s[i] - '0');
    }
    return n;
}

constexpr int kFirstF = 112;  // F1; F12 is 123

}  // namespace

int ScriptKeyCode(const std::string& name) {
    for (const auto& [n, code] : Named())
        if (name == n) return code;
    // Runs before the number rule, so "5" is the digit key, code 53; code 5 has to be written
    // "Code5" or "05".
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') return c;
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        if (c >= '0' && c <= '9') return c;
    }
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        const int n = SmallNumber(name, 1);
        // F5 gives 112 - 1 + 5 = 116; "F13" falls through and ends as -1.
        if (n >= 1 && n <= 12) return kFirstF - 1 + n;
    }
    const int code = name.compare(0, 4, "Code") == 0 ? SmallNumber(name, 4) : SmallNumber(name, 0);
    return code >= 1 && code <= 255 ? code : -1;
}

std::string ScriptKeyName(int code) {
    if (code < 1 || code > 255) return "";
    for (const auto& [n, c] : Named())
        if (c == code) return n;
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return std::string(1, static_cast<char>(code));
    if (code >= kFirstF && code < kFirstF + 12) return "F" + std::to_string(code - kFirstF + 1);
    return "Code" + std::to_string(code);
}

}  // namespace kv
