#include "paths.h"

#include <sys/stat.h>

#include <filesystem>

namespace kv {

namespace {
std::string& Base() {
    static std::string base = ".";
    return base;
}

std::string& Writes() {
    static std::string writes;
    return writes;
}

// What the game writes: the settings, the saves, the logs, screenshots and
// the battle's scratch file and what is kept to start faster (paths
// already normalised).
bool IsPlayerFile(const std::string& rel) {
    for (const char* folder : {"Res/Save", "Res/Log", "Res/Shots", "Res/Cache"}) {
        const std::string f = folder;
        if (rel == f || rel.rfind(f + "/", 0) == 0) return true;
    }
    return rel == "Res/startup.ini" || rel == "Res/tmp.stp";
}

std::string Normalise(const std::string& p) {
    std::string out;
    out.reserve(p.size());
    for (char c : p) {
        const char s = (c == '\\') ? '/' : c;
        if (s == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(s);
    }
    return out;
}
}  // namespace

void SetBaseFolder(const std::string& folder) {
    // Resolved once to an absolute folder: a path formed here is then never
    // joined to the base a second time, and no change of the working folder
    // moves it.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(Normalise(folder.empty() ? "." : folder), ec);
    std::string f = Normalise(ec ? folder : absolute.lexically_normal().string());
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    Base() = f.empty() ? std::string(".") : f;
}

const std::string& BaseFolder() { return Base(); }

void SetWriteFolder(const std::string& folder) {
    std::string f = Normalise(folder);
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    Writes() = f;
}

const std::string& WriteFolder() { return Writes(); }

std::string JoinPath(const std::string& a, const std::string& b) {
    if (a.empty()) return Normalise(b);
    return Normalise(a + "/" + b);
}

std::string GamePath(const std::string& relative) {
    if (!relative.empty() && (relative[0] == '/')) return Normalise(relative);
    std::string rel = Normalise(relative);
    while (rel.rfind("./", 0) == 0) rel.erase(0, 2);
    if (!Writes().empty() && IsPlayerFile(rel)) return JoinPath(Writes(), rel);
    return JoinPath(Base(), rel);
}

FileStamp StampOf(const std::string& fullPath) {
    struct stat st {};
    if (stat(fullPath.c_str(), &st) != 0) return {};
    return {true, static_cast<long long>(st.st_size),
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

}  // namespace kv
