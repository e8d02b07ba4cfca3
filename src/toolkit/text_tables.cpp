#include "text_tables.h"

#include <map>
#include <vector>

#include "file_check.h"
#include "log.h"
#include "paths.h"
#include "platform/platform.h"

namespace kv {

std::unique_ptr<plat::MappedFile> OpenDataFile(const std::string& gamePath, bool& refused) {
    const std::string path = GamePath(gamePath);
    const FileCheck check = CheckDataFile(path);
    refused = check == FileCheck::kNotRegular || check == FileCheck::kTooLarge;
    if (refused) WriteLog(2, "OpenDataFile", path.c_str(), static_cast<int32_t>(check));
    // An empty path maps nothing: the reader then sees an empty file.
    return std::make_unique<plat::MappedFile>(check == FileCheck::kOk ? path : std::string());
}

LineReader::LineReader(const std::string& gamePath) : file_(OpenDataFile(gamePath, refused_)) {}
LineReader::~LineReader() = default;

bool LineReader::ok() const { return file_->ok(); }

LineReader::Result LineReader::Next(std::string& out, size_t limit) {
    out.clear();
    if (stopped_ || !file_->ok() || at_ >= file_->size()) return Result::End;
    const char* d = reinterpret_cast<const char*>(file_->data());
    const size_t size = file_->size();
    size_t end = at_;
    while (end < size && d[end] != '\n') ++end;
    size_t len = end - at_;
    if (len > 0 && d[at_ + len - 1] == '\r') --len;
    if (len > limit) {
        stopped_ = true;
        return Result::TooLong;
    }
    out.assign(d + at_, len);
    at_ = end < size ? end + 1 : end;
    return Result::Line;
}

void LineReader::SkipLongLine() {
    if (!stopped_ || !file_->ok()) return;
    const char* d = reinterpret_cast<const char*>(file_->data());
    const size_t size = file_->size();
    while (at_ < size && d[at_] != '\n') ++at_;
    if (at_ < size) ++at_;
    stopped_ = false;
}

IntReader::IntReader(const std::string& gamePath) : file_(OpenDataFile(gamePath, refused_)) {}
IntReader::~IntReader() = default;

bool IntReader::ok() const { return file_->ok(); }

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

void IntReader::SkipSpace() {
    if (!file_->ok()) return;
    const char* d = reinterpret_cast<const char*>(file_->data());
    while (at_ < file_->size() && IsSpace(d[at_])) ++at_;
}

bool IntReader::AtEnd() {
    SkipSpace();
    return !file_->ok() || at_ >= file_->size();
}

int32_t IntReader::Line() const {
    if (!file_->ok()) return 1;
    const char* d = reinterpret_cast<const char*>(file_->data());
    int32_t line = 1;
    for (size_t i = 0; i < at_ && i < file_->size(); ++i)
        if (d[i] == '\n' && line < INT32_MAX) ++line;
    return line;
}

bool IntReader::Next(int32_t& value) {
    if (failed_ || !file_->ok()) return false;
    SkipSpace();
    const char* d = reinterpret_cast<const char*>(file_->data());
    const size_t size = file_->size();
    size_t p = at_;
    bool negative = false;
    if (p < size && (d[p] == '-' || d[p] == '+')) negative = d[p++] == '-';
    int64_t v = 0;
    const size_t digits = p;
    while (p < size && d[p] >= '0' && d[p] <= '9') {
        v = v * 10 + (d[p] - '0');
        if (v > int64_t{INT32_MAX} + 1) break;
        ++p;
    }
    if (p == digits || (p < size && d[p] >= '0' && d[p] <= '9')) {
        failed_ = true;  // no number here, or one too large for the table
        return false;
    }
    if (negative) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) {
        failed_ = true;
        return false;
    }
    value = static_cast<int32_t>(v);
    at_ = p;
    return true;
}

bool IntReader::NextRecord(int32_t* values, int n) {
    int32_t buf[64];
    if (n <= 0 || n > 64) return false;
    for (int i = 0; i < n; ++i)
        if (!Next(buf[i])) return false;
    for (int i = 0; i < n; ++i) values[i] = buf[i];
    return true;
}

}  // namespace kv

namespace {

// The rows of a table of counted rows, read up to the first one that does
// not parse; kept while the file stays the same (a screen asks for one row
// after another, and each would read the file from its start).
constexpr int32_t kMaxCountedRow = 1 << 16;

struct CountedRows {
    kv::FileStamp stamp;
    std::vector<std::vector<int32_t>> rows;
};

const CountedRows* RowsOf(const std::string& path) {
    static std::map<std::string, CountedRows> kept;
    const std::string full = kv::GamePath(path);
    const kv::FileStamp stamp = kv::StampOf(full);
    auto it = kept.find(full);
    if (stamp.exists && it != kept.end() && it->second.stamp == stamp) return &it->second;
    kv::IntReader in(path);
    if (!in.ok()) return nullptr;
    CountedRows read;
    read.stamp = stamp;
    int32_t n = 0;
    // A row longer than any table's rows is as broken as a missing number.
    while (in.Next(n) && n >= 0 && n <= kMaxCountedRow) {
        std::vector<int32_t> row(static_cast<size_t>(n));
        bool whole = true;
        for (int32_t& v : row) whole = whole && in.Next(v);
        if (!whole) break;
        read.rows.push_back(std::move(row));
    }
    if (!stamp.exists) return nullptr;
    if (kept.size() >= 16) kept.clear();
    return &(kept[full] = std::move(read));
}

}  // namespace

bool GetLine(const std::string& path, int32_t row, int32_t& count, int32_t* values, int32_t capacity) {
    LogBegin("GetLine", row);
    const CountedRows* table = capacity > 0 ? RowsOf(path) : nullptr;
    if (!table) return false;
    // Each row up to the one asked for is taken in turn, as a reader going
    // through the file would: a row too long for the caller stops it.
    for (int32_t r = 0; r <= row; ++r) {
        if (r >= static_cast<int32_t>(table->rows.size())) return false;
        const std::vector<int32_t>& got = table->rows[static_cast<size_t>(r)];
        const auto n = static_cast<int32_t>(got.size());
        if (n > capacity) return false;
        count = n;
        for (int32_t i = 0; i < n; ++i) values[i] = got[static_cast<size_t>(i)];
    }
    return true;
}

int32_t GetStore(const std::string& path, int32_t* values) {
    LogBegin("GetStore");
    kv::IntReader in(path);
    int32_t read = 0;
    while (read < kStoreSize && in.Next(values[read])) ++read;
    return read;
}
