#include "log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "gbk.h"
#include "paths.h"

namespace kv {

namespace {
std::function<std::tm()>& Clock() {
    static std::function<std::tm()> clock;
    return clock;
}
}  // namespace

void SetLogClock(std::function<std::tm()> clock) { Clock() = std::move(clock); }

std::tm LogNow() {
    if (Clock()) return Clock()();
    // Hundreds of lines fall in the same second: the local time is worked
    // out once a second.
    static std::time_t last = -1;
    static std::tm lastTm{};
    const std::time_t t = std::time(nullptr);
    if (t != last) {
        std::tm tm{};
        localtime_r(&t, &tm);
        lastTm = tm;
        last = t;
    }
    return lastTm;
}

}  // namespace kv

namespace {

std::string DayLogPathOf(const std::tm& tm) {
    char name[64];
    std::snprintf(name, sizeof name, "Res\\Log\\%d%02d%02d.log", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return kv::GamePath(name);
}

// The day log's path, formed again only when the day or the folders change.
const std::string& DayLogPath(const std::tm& tm) {
    struct Known {
        int year = -1, month = -1, day = -1;
        std::string base, write, path;
    };
    static Known* known = new Known();  // lives for the whole run, crash handler included
    if (known->year != tm.tm_year || known->month != tm.tm_mon || known->day != tm.tm_mday ||
        known->base != kv::BaseFolder() || known->write != kv::WriteFolder()) {
        known->path = DayLogPathOf(tm);
        known->year = tm.tm_year;
        known->month = tm.tm_mon;
        known->day = tm.tm_mday;
        known->base = kv::BaseFolder();
        known->write = kv::WriteFolder();
    }
    return known->path;
}

// Appends v in decimal as "%0*ld" does: at least `width` characters, the
// sign included, padded with zeros.
char* PutNumber(char* at, long v, int width) {
    char digits[24];
    int n = 0;
    const bool negative = v < 0;
    unsigned long u = negative ? 0ul - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    while (n + (negative ? 1 : 0) < width) digits[n++] = '0';
    if (negative) *at++ = '-';
    while (n) *at++ = digits[--n];
    return at;
}

// Where a leftover day log goes: named by the moment, with a number after
// it when a leftover of the same second is already there, so that no
// earlier story is written over.
std::string ArchivePath(const std::tm& tm) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%d%02d%02d%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    std::string path = kv::GamePath(std::string("Res\\Log\\Err\\") + stamp + ".log");
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(path, ec) && n < 10000; ++n)
        path = kv::GamePath(std::string("Res\\Log\\Err\\") + stamp + "_" + std::to_string(n) + ".log");
    return path;
}

const char* LevelTag(int level) {
    switch (level) {
        case 1: return kv::G(":常规:");
        case 2: return kv::G(":错误:");
        case 3: return kv::G(":测试:");
        default: return nullptr;
    }
}

}  // namespace

namespace {

// The day log stays open between lines; each write is flushed to the system
// at once, so a crash still leaves every line written. A new path (another
// day, another base folder) closes it and opens the new one.
struct OpenLog {
    std::string path;
    std::FILE* file = nullptr;

    void Close() {
        if (file) std::fclose(file);
        file = nullptr;
        path.clear();
    }
    std::FILE* For(const std::string& day) {
        if (file && path == day) return file;
        Close();
        file = std::fopen(day.c_str(), "abe");  // not inherited by programs we start
        if (file) path = day;
        return file;
    }
};

OpenLog& TheLog() {
    static OpenLog* log = new OpenLog();  // lives for the whole run, crash handler included
    return *log;
}

// The lines gathered while a batch is open, all for one day log.
constexpr size_t kGatherBytes = 1u << 20;
struct Gathered {
    int depth = 0;
    std::string path, lines;
};

Gathered& TheGathered() {
    static Gathered* g = new Gathered();  // lives for the whole run, crash handler included
    return *g;
}

void WriteOut(const std::string& path, const std::string& text) {
    if (text.empty()) return;
    std::FILE* f = TheLog().For(path);
    if (!f) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fflush(f);
}

}  // namespace

namespace kv {

LogBatch::LogBatch() { ++TheGathered().depth; }

LogBatch::~LogBatch() {
    Gathered& g = TheGathered();
    if (g.depth > 0 && --g.depth == 0) FlushLog();
}

void FlushLog() {
    Gathered& g = TheGathered();
    if (g.lines.empty()) return;
    WriteOut(g.path, g.lines);
    g.lines.clear();
}

void EndLogBatches() {
    FlushLog();
    TheGathered().depth = 0;
}

}  // namespace kv

void WriteLog(int level, const char* where, const char* text, int32_t value) {
    const std::tm tm = kv::LogNow();
    const std::string day = DayLogPath(tm);  // a copy: the rename below may form another
    OpenLog& log = TheLog();
    Gathered& gathered = TheGathered();
    // Lines for another day log, or a new run, go after those gathered.
    if (!gathered.lines.empty() && (level == 5 || gathered.path != day)) kv::FlushLog();
    if (level == 5) {
        log.Close();
        std::error_code ec;
        if (std::filesystem::exists(day, ec)) std::rename(day.c_str(), ArchivePath(tm).c_str());
        level = 1;
    }
    const char* tag = LevelTag(level);
    if (!tag) return;
    // "2026-12-31 11:56:23:<tag><where><text>[:value]".
    std::string line;
    line.reserve(96);
    char stamp[64];
    char* at = PutNumber(stamp, tm.tm_year + 1900L, 1);
    *at++ = '-';
    at = PutNumber(at, tm.tm_mon + 1L, 2);
    *at++ = '-';
    at = PutNumber(at, tm.tm_mday, 2);
    *at++ = ' ';
    at = PutNumber(at, tm.tm_hour, 2);
    *at++ = ':';
    at = PutNumber(at, tm.tm_min, 2);
    *at++ = ':';
    at = PutNumber(at, tm.tm_sec, 2);
    *at++ = ':';
    line.append(stamp, at);
    line += tag;
    if (where) line += where;
    if (text) line += text;
    if (value != 0) {
        char number[24];
        number[0] = ':';
        line.append(number, PutNumber(number + 1, value, 1));
    }
    line += '\n';
    if (gathered.depth > 0) {
        if (gathered.lines.empty()) gathered.path = day;
        gathered.lines += line;
        // A batch that runs long still goes out a megabyte at a time.
        if (gathered.lines.size() >= kGatherBytes) kv::FlushLog();
        return;
    }
    WriteOut(day, line);
}

namespace {

// A day log of a long campaign runs to tens of megabytes, and the file
// system takes tens of milliseconds to give such a file's space back: more
// than a month end may take, and a lost campaign ends the run inside one.
// The space is given back when the last descriptor of the file closes, so
// that last close goes to a thread of its own (the end of the process
// closes it as well, should the process end first). A small file is closed
// at once: that costs nothing worth a thread.
constexpr off_t kCloseAsideBytes = 1 << 20;

void CloseAside(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size >= kCloseAsideBytes) {
        try {
            std::thread([fd] { ::close(fd); }).detach();
            return;
        } catch (const std::system_error&) {
            // No thread to be had: the close is made here.
        }
    }
    ::close(fd);
}

}  // namespace

void CloseLog(bool exiting) {
    kv::FlushLog();
    OpenLog& log = TheLog();
    const std::string day = DayLogPath(kv::LogNow());
    // A descriptor of its own keeps the file alive past its name, which goes
    // at once: the next start finds nothing to keep, and a line written after
    // this one starts a new file.
    const int keep = log.file && log.path == day ? ::fcntl(::fileno(log.file), F_DUPFD_CLOEXEC, 0)
                                                 : ::open(day.c_str(), O_RDONLY | O_CLOEXEC);
    log.Close();
    ::unlink(day.c_str());
    if (keep >= 0 && !exiting) CloseAside(keep);
}

bool OverflowCheck(const char* fileStem, int line, int32_t limit, int32_t index) {
    if (index >= 0 && index < limit) return true;
    WriteLog(3, "OverflowCheck ", fileStem, line);
    WriteLog(3, "OverflowCheck ", "", limit);
    WriteLog(3, "OverflowCheck ", "", index);
    return false;
}
