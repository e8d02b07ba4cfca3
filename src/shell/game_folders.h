// Where the game finds its Res/ and where it writes: a build folder or an
// unpacked game holds Res/ beside the program; an installed game keeps Res/
// under the install prefix (<prefix>/share/kelvarin) and, when the player
// cannot write there, keeps settings, saves, logs and screenshots in the
// player's data folder ($XDG_DATA_HOME/kelvarin, else ~/.local/share/kelvarin).
#pragma once

#include <functional>
#include <string>

namespace kv {

struct GameFolders {
    std::string base;   // holds Res/
    std::string write;  // the player's folder; empty: the game writes under base
};

struct FolderFacts {
    std::string root;                                  // --root; when given it is used as it is
    std::string programFolder;                         // the program's own folder
    std::string installDataDir;                        // <prefix>/share/kelvarin as built in
    std::string xdgDataHome;                           // $XDG_DATA_HOME (only an absolute one counts)
    std::string home;                                  // $HOME
    std::function<bool(const std::string&)> hasRes;    // the folder holds Res/
    std::function<bool(const std::string&)> writable;  // the player may write into it
};

GameFolders ChooseGameFolders(const FolderFacts& facts);

// Chooses the folders for this run and sets them up: the write folder gets
// its Res/Log/Err and Res/Save, and on first run a copy of the default
// Res/startup.ini.
void SetUpGameFolders(const std::string& root);

// One game at a time writes into a folder: the first holds a lock on
// Res/Save/game.lock (released by the system when the game ends, however it
// ends); a second finds it held and runs read-only or not at all.
enum class FolderLockState { kHeld, kInUse, kUnavailable };
struct FolderLock {
    FolderLockState state = FolderLockState::kUnavailable;
    long holder = 0;   // kInUse: the process that holds it, when it said so
    std::string path;  // the lock file
};
// Takes the lock for the rest of the run (again: the same answer). Once it
// is held, side files that a killed game left in Res/Save and Res/ go.
FolderLock LockGameFolder();
// Lets the lock go (for tests, which start many games in one process).
void UnlockGameFolder();

}  // namespace kv
