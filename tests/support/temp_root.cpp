/*
 * Builds a throwaway game root in the system's temporary folder and takes it away again when the
 * object goes. The constructor makes the log and save folders, then brings in the generated data
 * by link or by copy; the other methods take paths relative to that root. An environment variable
 * can replace the compiled-in data folder.
 */
#include "temp_root.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace kvtest {

std::string GeneratedRes() {
    if (const char* env = std::getenv("KELVARIN_TEST_RES")) return env;
    return KELVARIN_RES_DIR;
}
std::string BuildDir() { return KELVARIN_BINARY_DIR; }
std::string SourceDir() { return KELVARIN_SOURCE_DIR; }

TempRoot::TempRoot(bool withData) {
    std::string tmpl = (fs::temp_directory_path() / "kvtest-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    path_ = made ? made : tmpl;
    fs::create_directories(path_ + "/Res/Log/Err");
    fs::create_directories(path_ + "/Res/Save");
    if (!withData) return;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(GeneratedRes(), ec)) {
        const std::string name = entry.path().filename().string();
        // Log and Save were made above as this root's own, and a linked Cache would be shared
        // between tests.
        if (name == "Log" || name == "Save" || name == "Cache") continue;
        // These are copied because a change made through a link would reach the generated data.
        if (name == "startup.ini" || name == "version.ini") {
            fs::copy_file(entry.path(), path_ + "/Res/" + name, fs::copy_options::overwrite_existing, ec);
            continue;
        }
        fs::create_symlink(entry.path(), path_ + "/Res/" + name, ec);
    }
}

TempRoot::~TempRoot() {
    if (std::getenv("KELVARIN_KEEP_TEST_ROOTS")) return;
    std::error_code ec;
    // remove_all deletes the links themselves and not what they point to, so the generated data
    // stays; the error code keeps the destructor from throwing.
    fs::remove_all(path_, ec);
}

void TempRoot::Write(const std::string& rel, const std::string& content) const {
    const fs::path p = fs::path(path_) / rel;
    fs::create_directories(p.parent_path());
    std::error_code ec;
    // Opening a link for writing would truncate the file behind it, so the link goes first and a
    // plain file takes its place.
    if (fs::is_symlink(p, ec)) fs::remove(p, ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string TempRoot::Read(const std::string& rel) const {
    std::ifstream in(fs::path(path_) / rel, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempRoot::Exists(const std::string& rel) const { return fs::exists(fs::path(path_) / rel); }

}  // namespace kvtest
