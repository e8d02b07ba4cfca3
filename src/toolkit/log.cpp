#include "log.h"

#include <cstdio>
#include <string>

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
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace kv

namespace {

std::string DayLogPath(const std::tm& tm) {
    char name[64];
    std::snprintf(name, sizeof name, "Res\\Log\\%d%02d%02d.log", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return kv::GamePath(name);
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

// The day log stays open between lines; each line is flushed to the system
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

}  // namespace

void WriteLog(int level, const char* where, const char* text, int32_t value) {
    const std::tm tm = kv::LogNow();
    const std::string day = DayLogPath(tm);
    OpenLog& log = TheLog();
    if (level == 5) {
        char name[80];
        std::snprintf(name, sizeof name, "Res\\Log\\Err\\%d%02d%02d%02d%02d%02d.log", tm.tm_year + 1900, tm.tm_mon + 1,
                      tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
        log.Close();
        std::rename(day.c_str(), kv::GamePath(name).c_str());
        level = 1;
    }
    const char* tag = LevelTag(level);
    if (!tag) return;
    std::FILE* f = log.For(day);
    if (!f) return;
    std::fprintf(f, "%d-%02d-%02d %02d:%02d:%02d:%s%s%s", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                 tm.tm_min, tm.tm_sec, tag, where ? where : "", text ? text : "");
    if (value != 0) std::fprintf(f, ":%d", static_cast<int>(value));
    std::fputc('\n', f);
    std::fflush(f);
}

void CloseLog() {
    TheLog().Close();
    std::remove(DayLogPath(kv::LogNow()).c_str());
}

bool OverflowCheck(const char* fileStem, int line, int32_t limit, int32_t index) {
    if (index >= 0 && index < limit) return true;
    WriteLog(3, "OverflowCheck ", fileStem, line);
    WriteLog(3, "OverflowCheck ", "", limit);
    WriteLog(3, "OverflowCheck ", "", index);
    return false;
}
