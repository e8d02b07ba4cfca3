// Every file path of the game is formed here. Game code names files as the
// game always has ("Res\\Hero\\hero1.sdt", "Res//citytowho1.sdt"); this turns
// them into paths under the base folder with the separator of the system.
#pragma once

#include <string>

namespace kv {

// Sets the base folder, made absolute (a relative one against the working
// folder of the moment).
void SetBaseFolder(const std::string& folder);
const std::string& BaseFolder();

// The player's own folder for everything the game writes (Res/startup.ini,
// Res/Save/, Res/Log/, Res/Shots/, Res/tmp.stp), for an installed game whose
// folder the player cannot write. Empty (the default): all under the base.
void SetWriteFolder(const std::string& folder);
const std::string& WriteFolder();

// Base folder (or, for what the game writes, the write folder) + the
// game-relative path, with '\\' and '/' both accepted and repeated
// separators collapsed. Letter case is kept exactly.
std::string GamePath(const std::string& relative);

// Joins two path pieces with one separator.
std::string JoinPath(const std::string& a, const std::string& b);

// What tells a file's versions apart for the readers that keep what they
// read: its size and modification time. Equal stamps: the same content.
struct FileStamp {
    bool exists = false;
    long long size = 0;
    long long mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::string& fullPath);

}  // namespace kv
