// The process-wide settings, read once at start-up from Res/startup.ini and
// Res/version.ini. Dialogs write the file; changes apply at the next start
// (the three battle options also change at once).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace kv {

constexpr int kMaxWindowSide = 16384;

// Name of a virtual-key code, as the key-settings dialog shows it; empty for
// codes without one (and for anything outside 0..145).
std::string KeyName(int code);
constexpr int kKeyNameCount = 146;

// What a controller button does: it sends one of the game's keys, named by
// the key's role so that a changed keyboard binding carries over to the pad.
enum PadRole : int32_t {
    kPadNone,
    kPadReturn,
    kPadEsc,
    kPadSpace,
    kPadHome,
    kPadUp,
    kPadDown,
    kPadLeft,
    kPadRight,
    kPadPageUp,
    kPadPageDown,
    kPadTab,
    kPadRoleCount
};
// The settings file's name of a role ("Return", "PageUp", "None" ...).
const char* PadRoleName(int role);
int PadRoleByName(const std::string& name);  // -1 when unknown
// The defaults: A confirms, B backs out, X and Y are Space and Home, Back
// is Tab (the map's attack mode), Start is Esc (the escape menu), the
// shoulders page, the d-pad moves.
using PadBindings = std::array<int32_t, plat::pad::kCount>;
const PadBindings& DefaultPadBindings();

struct Settings {
    int32_t width = 800;
    int32_t height = 600;
    int32_t color = 0;  // 0 black-and-white, 1 colour, 2 grey
    int32_t screen = 0;
    int32_t menuShow = 0;
    int32_t menuMove = 0;
    int32_t menuSpeed = 0;
    int32_t battleAi = 0;  // the computer's side in battle: 0 standard, 1 harder
    int32_t useMouse = 1;
    int32_t keyReturn = 13;
    int32_t keyEsc = 27;
    int32_t keySpace = 32;
    int32_t keyHome = 36;
    int32_t keyUp = 38;
    int32_t keyDown = 40;
    int32_t keyLeft = 37;
    int32_t keyRight = 39;
    PadBindings pad = DefaultPadBindings();  // section Pad: a role for each button
    int32_t debugEnable = 0;
    int32_t version = 130818100;
    std::string title = "Kelvarin";  // GBK bytes, at most 254

    bool operator==(const Settings&) const = default;
};

Settings& Config();

std::string StartupIniPath();
std::string VersionIniPath();

// Reads both files in start-up order. A window side that cannot be used
// (0, negative, text, beyond kMaxWindowSide) falls back to its default and
// is logged; so does a key code without a name, or one that another of the
// eight keys already uses (the keyboard must always be able to confirm), and
// a controller button given a role the game does not know.
void LoadSettings();

// The key code a controller button sends now; 0 when it sends none.
int32_t PadKeyCode(const Settings& s, int button);

// "%s ver%d.%02d": title, (Version mod 1000) div 100, Version mod 100.
std::string WindowTitle(const Settings& s);

}  // namespace kv
