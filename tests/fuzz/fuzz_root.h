// The game root a fuzz target plays in: a private folder whose Res/ links to
// the generated data, with the one file under test rewritten for each input.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "toolkit/paths.h"

namespace kvfuzz {

namespace fs = std::filesystem;

class FuzzRoot {
public:
    FuzzRoot() {
        std::string tmpl = (fs::temp_directory_path() / "kvfuzz-XXXXXX").string();
        path_ = mkdtemp(tmpl.data()) ? tmpl : std::string("/tmp/kvfuzz");
        // No Res/Log: the day log would grow by a line for every operation
        // of every input; without its folder the game skips it.
        fs::create_directories(path_ + "/Res/Save");
        const char* env = std::getenv("KELVARIN_TEST_RES");
        const std::string res = env ? env : KELVARIN_RES_DIR;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(res, ec)) {
            const std::string name = e.path().filename().string();
            if (name == "Log" || name == "Save" || name == "Cache") continue;
            // Folders are made real, so that a file inside one can be replaced.
            if (e.is_directory()) {
                fs::create_directories(path_ + "/Res/" + name);
                for (const auto& f : fs::directory_iterator(e.path(), ec))
                    fs::create_symlink(f.path(), path_ + "/Res/" + name + "/" + f.path().filename().string(), ec);
            } else {
                fs::copy_file(e.path(), path_ + "/Res/" + name, fs::copy_options::overwrite_existing, ec);
            }
        }
        kv::SetBaseFolder(path_);
    }
    ~FuzzRoot() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }

    // Replaces Res-relative file `rel` with the input. Each write gets a new
    // time stamp, so readers that cache by time and size see it.
    std::string Put(const std::string& rel, const uint8_t* data, size_t size) {
        const std::string p = path_ + "/" + rel;
        std::error_code ec;
        fs::remove(p, ec);
        {
            std::ofstream out(p, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        }
        fs::last_write_time(p, fs::file_time_type(std::chrono::seconds(1000000) + std::chrono::nanoseconds(++stamp_)),
                            ec);
        return p;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    long long stamp_ = 0;
};

// One root for the whole run: made on the first input.
inline FuzzRoot& Root() {
    static FuzzRoot* root = new FuzzRoot();  // removed by the process's end
    return *root;
}

}  // namespace kvfuzz
