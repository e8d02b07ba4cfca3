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
// The smallest side the window settings take: a quarter of the screen.
constexpr int kLeastWindowSide = 200;

// Name of a virtual-key code, as the key-settings dialog shows it; empty for
// codes without one (and for anything outside 0..145).
std::string KeyName(int code);
constexpr int kKeyNameCount = 146;

// The release this program is; version.ini may name a later one.
constexpr int32_t kGameVersion = 130818100;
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
    int32_t musicVolume = 70;   // 0..100
    int32_t effectVolume = 80;  // 0..100
    int32_t mute = 0;           // 1: neither music nor effects are heard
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
    int32_t version = kGameVersion;
    std::string title = "Kelvarin";  // GBK bytes, at most 254

    bool operator==(const Settings&) const = default;
};

Settings& Config();

std::string StartupIniPath();
std::string VersionIniPath();

// Reads both files in start-up order. A window side that cannot be used
// (0, negative, text, beyond kMaxWindowSide) falls back to its default and
// is logged; so does a sound volume outside 0..100 or a mute other than 0
// or 1; so does a key code without a name, or one that another of the
// eight keys already uses (the keyboard must always be able to confirm),
// a release number that is not one of this game's (see ReleaseNumber), and
// a controller button given a role the game does not know.
void LoadSettings();
// Takes from the settings file what can change while the game runs: the
// display style, the battle opponent, the keys and the mouse. The window's
// size and full screen stay as the window was opened.
void ApplyLiveSettings();

// The release number version.ini gives, when it is one this game can be:
// the game's own digits but the last three, and no less than the game's
// own. Anything else (0, a word, a digit lost, added or changed in front)
// is logged and the game's own is used, so that the saves it wrote keep
// loading.
int32_t ReleaseNumber(const std::string& raw);

// The key code a controller button sends now; 0 when it sends none.
int32_t PadKeyCode(const Settings& s, int button);

// "%s ver%d.%02d": title, (Version mod 1000) div 100, Version mod 100.
std::string WindowTitle(const Settings& s);

}  // namespace kv
