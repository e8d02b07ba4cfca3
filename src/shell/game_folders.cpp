#include "game_folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"
#include "toolkit/paths.h"

#ifndef KELVARIN_INSTALL_DATADIR
#define KELVARIN_INSTALL_DATADIR ""
#endif

namespace kv {

namespace fs = std::filesystem;

GameFolders ChooseGameFolders(const FolderFacts& f) {
    GameFolders out;
    if (!f.root.empty()) {
        out.base = f.root;
        return out;
    }
    // Beside the program first (a build or an unpacked game), then the
    // install layout: <prefix>/libexec/kelvarin/kelvarin with the data in
    // <prefix>/share/kelvarin, then the prefix the game was built for.
    const std::string candidates[] = {f.programFolder, f.programFolder + "/../../share/kelvarin",
                                      f.programFolder + "/../share/kelvarin", f.installDataDir};
    out.base = f.programFolder;
    for (const std::string& c : candidates) {
        if (!c.empty() && f.hasRes(c)) {
            out.base = fs::path(c).lexically_normal().string();
            break;
        }
    }
    while (out.base.size() > 1 && out.base.back() == '/') out.base.pop_back();
    if (f.writable(out.base + "/Res")) return out;
    const bool xdg = !f.xdgDataHome.empty() && f.xdgDataHome[0] == '/';
    const std::string data = xdg ? f.xdgDataHome : (f.home.empty() ? std::string("/tmp") : f.home) + "/.local/share";
    out.write = data + "/kelvarin";
    return out;
}

void SetUpGameFolders(const std::string& root) {
    FolderFacts f;
    f.root = root;
    f.programFolder = plat::ProgramFolder();
    f.installDataDir = KELVARIN_INSTALL_DATADIR;
    if (const char* x = std::getenv("XDG_DATA_HOME")) f.xdgDataHome = x;
    if (const char* h = std::getenv("HOME")) f.home = h;
    f.hasRes = [](const std::string& d) {
        std::error_code ec;
        return fs::is_directory(d + "/Res", ec);
    };
    // Writing into Res/ must work for its settings and into Res/Save and
    // Res/Log for the rest; a folder that lacks either is not the player's.
    f.writable = [](const std::string& res) {
        for (const std::string& d : {res, res + "/Save", res + "/Log"})
            if (access(d.c_str(), W_OK) != 0) return false;
        return true;
    };
    const GameFolders g = ChooseGameFolders(f);
    SetBaseFolder(g.base);
    SetWriteFolder(g.write);
    if (g.write.empty()) return;
    std::error_code ec;
    for (const char* d : {"Res/Log/Err", "Res/Save"}) fs::create_directories(fs::path(g.write) / d, ec);
    const fs::path ini = fs::path(g.write) / "Res/startup.ini";
    if (!fs::exists(ini, ec)) fs::copy_file(fs::path(g.base) / "Res/startup.ini", ini, ec);
}

}  // namespace kv
