#include "settings.h"

#include <cctype>
#include <cstdio>
#include <iterator>

#include "gbk.h"
#include "log.h"
#include "paths.h"
#include "profile.h"

namespace kv {

Settings& Config() {
    static Settings s;
    return s;
}

std::string StartupIniPath() { return GamePath("Res\\startup.ini"); }
std::string VersionIniPath() { return GamePath("Res\\version.ini"); }

namespace {

// The dialogs write what was typed; a zero-sized window is a fault, so an
// unusable size is replaced by the default here.
int32_t WindowSide(const char* key, int32_t def) {
    const std::string raw = ProfileString(StartupIniPath(), "Startup", key, "");
    const int32_t v = ProfileInt(StartupIniPath(), "Startup", key, def);
    if (v > 0 && v <= kMaxWindowSide) return v;
    WriteLog(2, "LoadSettings", (std::string(G("窗口尺寸无效，使用默认值：")) + key + "=" + raw).c_str(), def);
    return def;
}

// The battle opponent: 0 standard, 1 harder; anything else (text, another
// number) is logged and the standard one plays.
int32_t BattleAi(const std::string& ini) {
    const std::string raw = ProfileString(ini, "Startup", "BattleAI", "0");
    if (raw.empty() || raw == "0" || raw == "1") return raw == "1" ? 1 : 0;
    WriteLog(2, "LoadSettings", (std::string(G("战斗难度无效，使用标准：BattleAI=")) + raw).c_str(), 0);
    return 0;
}

// A whole number in lo..hi as the file gives it; anything else (empty,
// text, out of range) is logged and the default is used.
int32_t Bounded(const std::string& ini, const char* key, int32_t lo, int32_t hi, int32_t def) {
    const std::string raw = ProfileString(ini, "Startup", key, "");
    if (raw.empty()) return def;
    const int32_t v = ParseProfileInt(raw, lo - 1);
    if (v >= lo && v <= hi && std::to_string(v) == raw) return v;
    WriteLog(2, "LoadSettings", (std::string(G("声音设置无效，使用默认值：")) + key + "=" + raw).c_str(), def);
    return def;
}

struct KeyEntry {
    const char* name;
    int32_t def;
    int32_t Settings::*field;
};
const KeyEntry kKeyEntries[] = {
    {"Return", 13, &Settings::keyReturn}, {"Esc", 27, &Settings::keyEsc},     {"Space", 32, &Settings::keySpace},
    {"Home", 36, &Settings::keyHome},     {"Up", 38, &Settings::keyUp},       {"Down", 40, &Settings::keyDown},
    {"Left", 37, &Settings::keyLeft},     {"Right", 39, &Settings::keyRight},
};

void KeyFallsBack(Settings& s, const KeyEntry& e, const char* why) {
    const std::string text =
        std::string(G("按键设置无效，使用默认值：")) + e.name + "=" + std::to_string(s.*e.field) + " (" + why + ")";
    WriteLog(2, "LoadSettings", text.c_str(), e.def);
    s.*e.field = e.def;
}

// The eight keys as the file gives them; an unnamed code goes back to its
// default, and so does every key that shares a code with another unless it
// is at its default already (the defaults are all different, so this ends).
void LoadKeys(Settings& s, const std::string& ini) {
    for (const KeyEntry& e : kKeyEntries) {
        s.*e.field = ProfileInt(ini, "Key", e.name, e.def);
        if (KeyName(s.*e.field).empty()) KeyFallsBack(s, e, "unknown key");
    }
    for (bool changed = true; changed;) {
        changed = false;
        bool clash[std::size(kKeyEntries)] = {};
        for (size_t a = 0; a < std::size(kKeyEntries); ++a)
            for (size_t b = 0; b < std::size(kKeyEntries); ++b)
                clash[a] = clash[a] || (a != b && s.*kKeyEntries[a].field == s.*kKeyEntries[b].field &&
                                        s.*kKeyEntries[a].field != kKeyEntries[a].def);
        for (size_t a = 0; a < std::size(kKeyEntries); ++a) {
            if (!clash[a]) continue;
            KeyFallsBack(s, kKeyEntries[a], "two keys on one code");
            changed = true;
        }
    }
}

const char* const kPadRoleNames[kPadRoleCount] = {"None", "Return", "Esc",    "Space",    "Home", "Up",
                                                   "Down", "Left",   "Right",  "PageUp", "PageDown", "Tab"};

// Each button's role from section Pad; a word that names no role goes back
// to the button's default, and the log says which.
void LoadPad(Settings& s, const std::string& ini) {
    for (int b = 0; b < plat::pad::kCount; ++b) {
        const int def = DefaultPadBindings()[b];
        const std::string raw = ProfileString(ini, "Pad", plat::pad::ButtonName(b), PadRoleName(def));
        const int role = PadRoleByName(raw);
        if (role >= 0) {
            s.pad[b] = role;
            continue;
        }
        const std::string text =
            std::string(G("手柄设置无效，使用默认值：")) + plat::pad::ButtonName(b) + "=" + raw + " -> " + PadRoleName(def);
        WriteLog(2, "LoadSettings", text.c_str(), def);
        s.pad[b] = def;
    }
}

}  // namespace

const char* PadRoleName(int role) { return role >= 0 && role < kPadRoleCount ? kPadRoleNames[role] : ""; }

int PadRoleByName(const std::string& name) {
    const auto lower = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    const std::string wanted = lower(name);
    for (int r = 0; r < kPadRoleCount; ++r)
        if (lower(kPadRoleNames[r]) == wanted) return r;
    return -1;
}

const PadBindings& DefaultPadBindings() {
    // In the order of plat::pad::Button.
    static const PadBindings defaults = {kPadReturn,   kPadEsc,     kPadSpace, kPadHome, kPadTab,  kPadEsc,
                                         kPadPageUp,   kPadPageDown, kPadUp,   kPadDown, kPadLeft, kPadRight};
    return defaults;
}

int32_t PadKeyCode(const Settings& s, int button) {
    if (button < 0 || button >= plat::pad::kCount) return 0;
    switch (s.pad[button]) {
        case kPadReturn: return s.keyReturn;
        case kPadEsc: return s.keyEsc;
        case kPadSpace: return s.keySpace;
        case kPadHome: return s.keyHome;
        case kPadUp: return s.keyUp;
        case kPadDown: return s.keyDown;
        case kPadLeft: return s.keyLeft;
        case kPadRight: return s.keyRight;
        case kPadPageUp: return plat::vk::PageUp;
        case kPadPageDown: return plat::vk::PageDown;
        case kPadTab: return plat::vk::Tab;
        default: return 0;
    }
}

std::string KeyName(int code) {
    if (code < 0 || code >= kKeyNameCount) return "";
    switch (code) {
        case 8: return "BackSpace";
        case 9: return "Tab";
        case 13: return "Return";
        case 16: return "Shift";
        case 17: return "Ctrl";
        case 18: return "Alt";
        case 19: return "Pause";
        case 20: return "CapsLock";
        case 27: return "Esc";
        case 32: return "Space";
        case 33: return "PageUp";
        case 34: return "PageDown";
        case 35: return "End";
        case 36: return "Home";
        case 37: return "LeftArrow";
        case 38: return "UpArrow";
        case 39: return "RightArrow";
        case 40: return "DownArrow";
        case 42: return "*";
        case 43: return "+";
        case 44: return "'";
        case 45: return "Insert";
        case 46: return "Delete";
        case 59: return ";";
        case 61: return "=";
        case 96: return "~";
        case 144: return "NumLock";
        case 145: return "SckLock";
        default: break;
    }
    if (code == 47) return "/";
    if (code >= 48 && code <= 57) return std::string(1, char('0' + code - 48));
    if (code >= 65 && code <= 90) return std::string(1, char('A' + code - 65));
    if (code >= 91 && code <= 93) return std::string(1, "[\\]"[code - 91]);
    if (code >= 97 && code <= 111) return std::string(1, char('A' + code - 97));
    if (code >= 112 && code <= 123) return "F" + std::to_string(code - 111);
    return "";
}

void LoadSettings() {
    Settings& s = Config();
    s = Settings{};
    const std::string ini = StartupIniPath();
    const std::string ver = VersionIniPath();
    s.width = WindowSide("Width", 800);
    s.height = WindowSide("Height", 600);
    // A file or key that is not there gives the game's own silently; one
    // that is there must name a release of this game.
    constexpr const char* kAbsent = "\x7f";
    const std::string release = ProfileString(ver, "Startup", "Version", kAbsent);
    if (release != kAbsent) s.version = ReleaseNumber(release);
    s.color = ProfileInt(ini, "Startup", "Color", 0);
    s.menuShow = ProfileInt(ini, "Startup", "Menushow", 0);
    s.menuMove = ProfileInt(ini, "Startup", "Menumove", 0);
    s.menuSpeed = ProfileInt(ini, "Startup", "Menuspeed", 0);
    s.battleAi = BattleAi(ini);
    LoadKeys(s, ini);
    LoadPad(s, ini);
    s.useMouse = ProfileInt(ini, "Startup", "UseMouse", 1);
    s.musicVolume = Bounded(ini, "MusicVolume", 0, 100, 70);
    s.effectVolume = Bounded(ini, "EffectVolume", 0, 100, 80);
    s.mute = Bounded(ini, "Mute", 0, 1, 0);
    s.debugEnable = ProfileInt(ini, "Debug", "Enable", 0);
    s.screen = ProfileInt(ini, "Startup", "Screen", 0);
    s.title = ProfileString(ver, "Startup", "Title", "Kelvarin", 254);
}

void ApplyLiveSettings() {
    Settings& s = Config();
    const std::string ini = StartupIniPath();
    s.color = ProfileInt(ini, "Startup", "Color", 0);
    s.battleAi = BattleAi(ini);
    LoadKeys(s, ini);
    s.useMouse = ProfileInt(ini, "Startup", "UseMouse", 1);
}

int32_t ReleaseNumber(const std::string& raw) {
    size_t from = raw.find_first_not_of(" \t"), to = raw.find_last_not_of(" \t");
    const std::string text = from == std::string::npos ? "" : raw.substr(from, to - from + 1);
    // The last three digits are the release (they make the shown version);
    // the digits before them name the game and stay as they are.
    const std::string own = std::to_string(kGameVersion);
    const bool decimal = text.size() == own.size() && text.find_first_not_of("0123456789") == std::string::npos;
    const bool ours = decimal && text.compare(0, own.size() - 3, own, 0, own.size() - 3) == 0;
    if (ours && std::stol(text) >= kGameVersion) return static_cast<int32_t>(std::stol(text));
    WriteLog(2, "LoadSettings", (std::string(G("版本号无效，使用本游戏的版本：Version=")) + raw).c_str(), kGameVersion);
    return kGameVersion;
}

std::string WindowTitle(const Settings& s) {
    char buf[300];
    std::snprintf(buf, sizeof buf, "%s ver%d.%02d", s.title.c_str(), (s.version % 1000) / 100, s.version % 100);
    return buf;
}

}  // namespace kv
