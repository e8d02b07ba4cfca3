#include "settings.h"

#include <cstdio>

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

}  // namespace

void LoadSettings() {
    Settings& s = Config();
    s = Settings{};
    const std::string ini = StartupIniPath();
    const std::string ver = VersionIniPath();
    s.width = WindowSide("Width", 800);
    s.height = WindowSide("Height", 600);
    s.version = ProfileInt(ver, "Startup", "Version", 130818100);
    s.color = ProfileInt(ini, "Startup", "Color", 0);
    s.menuShow = ProfileInt(ini, "Startup", "Menushow", 0);
    s.menuMove = ProfileInt(ini, "Startup", "Menumove", 0);
    s.menuSpeed = ProfileInt(ini, "Startup", "Menuspeed", 0);
    s.keyReturn = ProfileInt(ini, "Key", "Return", 13);
    s.keyEsc = ProfileInt(ini, "Key", "Esc", 27);
    s.keySpace = ProfileInt(ini, "Key", "Space", 32);
    s.keyHome = ProfileInt(ini, "Key", "Home", 36);
    s.keyUp = ProfileInt(ini, "Key", "Up", 38);
    s.keyDown = ProfileInt(ini, "Key", "Down", 40);
    s.keyLeft = ProfileInt(ini, "Key", "Left", 37);
    s.keyRight = ProfileInt(ini, "Key", "Right", 39);
    s.useMouse = ProfileInt(ini, "Startup", "UseMouse", 1);
    s.debugEnable = ProfileInt(ini, "Debug", "Enable", 0);
    s.screen = ProfileInt(ini, "Startup", "Screen", 0);
    s.title = ProfileString(ver, "Startup", "Title", "Kelvarin", 254);
}

std::string WindowTitle(const Settings& s) {
    char buf[300];
    std::snprintf(buf, sizeof buf, "%s ver%d.%02d", s.title.c_str(), (s.version % 1000) / 100, s.version % 100);
    return buf;
}

}  // namespace kv
