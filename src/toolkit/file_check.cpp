#include "file_check.h"

#include <cstdio>
#include <filesystem>

#include "platform/platform.h"

namespace kv {

FileCheck CheckDataFile(const std::string& path, uint64_t maxBytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return FileCheck::kMissing;
    if (!fs::is_regular_file(st)) return FileCheck::kNotRegular;
    const uintmax_t size = fs::file_size(path, ec);
    if (ec) return FileCheck::kNotRegular;
    if (size > maxBytes) return FileCheck::kTooLarge;
    return FileCheck::kOk;
}

FileCheck ReadDataFile(const std::string& path, std::string& out, uint64_t maxBytes) {
    out.clear();
    const FileCheck check = CheckDataFile(path, maxBytes);
    if (check != FileCheck::kOk) return check;
    // The mapping opens without blocking and takes only a regular file; its
    // size is the one the open saw, so a file that grew since the look is
    // measured again here.
    const plat::MappedFile file(path);
    if (!file.ok()) {
        // An empty file maps nothing, yet it is there.
        std::error_code ec;
        return std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0
                   ? FileCheck::kOk
                   : FileCheck::kMissing;
    }
    if (file.size() > maxBytes) return FileCheck::kTooLarge;
    out.assign(reinterpret_cast<const char*>(file.data()), file.size());
    return FileCheck::kOk;
}

bool PresentButUnreadable(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec)) || ec) return false;
    const fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return true;
    if (!fs::is_regular_file(st)) return false;  // refused by the size and kind rules instead
    // A regular file opens at once; only the right to read it is asked.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return true;
    std::fclose(f);
    return false;
}

const char* FileCheckWords(FileCheck check) {
    switch (check) {
        case FileCheck::kOk: return "可以读取";
        case FileCheck::kMissing: return "文件缺失或为空";
        case FileCheck::kNotRegular: return "不是普通文件";
        case FileCheck::kTooLarge: return "文件过大";
    }
    return "无法读取";
}

}  // namespace kv
