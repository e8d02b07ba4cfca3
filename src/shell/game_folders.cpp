#include "game_folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"
#include "toolkit/log.h"
#include "toolkit/paths.h"
#include "toolkit/safe_write.h"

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

namespace {

int g_lockFd = -1;

// Side files of writes that never finished: only a game that holds the
// folder may take them away, since no other game is writing them.
void RemoveLeftSideFiles() {
    std::error_code ec;
    for (const std::string& folder :
         {GamePath("Res/Save"), fs::path(GamePath("Res/startup.ini")).parent_path().string()}) {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (!IsSideFileName(name)) continue;
            std::error_code e2;
            if (fs::remove(it->path(), e2))
                WriteLog(1, "LockGameFolder", ("left by an unfinished write: " + name).c_str(), 0);
        }
    }
}

}  // namespace

FolderLock LockGameFolder() {
    FolderLock lock;
    lock.path = GamePath("Res/Save/game.lock");
    if (g_lockFd >= 0) {
        lock.state = FolderLockState::kHeld;
        return lock;
    }
    const int fd = ::open(lock.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // No lock can be had (no save folder, or one the player cannot write
        // in): the game cannot save there either, and says so when it tries.
        WriteLog(2, "LockGameFolder", lock.path.c_str(), errno);
        return lock;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            char text[32] = {};
            const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
            if (n > 0) lock.holder = std::strtol(text, nullptr, 10);
            lock.state = FolderLockState::kInUse;
        }
        ::close(fd);
        WriteLog(2, "LockGameFolder", "the folder is in use by another game", static_cast<int>(lock.holder));
        return lock;
    }
    // Who holds it, for the message a second game shows.
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0)
        WriteLog(2, "LockGameFolder", "cannot note the process in the lock file", errno);
    g_lockFd = fd;
    lock.state = FolderLockState::kHeld;
    RemoveLeftSideFiles();
    return lock;
}

void UnlockGameFolder() {
    if (g_lockFd >= 0) ::close(g_lockFd);
    g_lockFd = -1;
}

}  // namespace kv
