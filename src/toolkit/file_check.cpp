#include "file_check.h"

#include <filesystem>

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

}  // namespace kv
