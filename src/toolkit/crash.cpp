#include "crash.h"

#include <execinfo.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

#include "gbk.h"
#include "log.h"
#include "paths.h"
#include "platform/platform.h"

namespace kv {

namespace {

std::function<bool()>& EmergencySave() {
    static std::function<bool()> save;
    return save;
}

std::string& ReportProgram() {
    static std::string program;
    return program;
}

volatile std::sig_atomic_t g_inHandler = 0;

void WriteRecord(const std::string& path, const char* cause, bool saved) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return;
    std::fprintf(f, "Kelvarin crash record\ncause: %s\nemergency save: %s\nbacktrace:\n", cause,
                 saved ? "written" : "none");
    void* frames[64];
    const int n = backtrace(frames, 64);
    char** names = backtrace_symbols(frames, n);
    for (int i = 0; i < n; ++i) std::fprintf(f, "  #%d %s\n", i, names ? names[i] : "?");
    std::free(names);
    std::fclose(f);
}

void OnSignal(int sig) {
    if (g_inHandler) _exit(128 + sig);
    g_inHandler = 1;
    char cause[64];
    std::snprintf(cause, sizeof cause, "signal %d (%s)", sig, strsignal(sig));
    HandleCrash(cause);
    _exit(1);
}

// A request to end (the session closing, a kill): no crash, but the running
// campaign is kept in the emergency slot all the same before the game goes.
void OnEndRequest(int sig) {
    if (g_inHandler) _exit(128 + sig);
    g_inHandler = 1;
    const bool saved = EmergencySave() && EmergencySave()();
    WriteLog(1, "EndRequest", saved ? "emergency save written" : "no emergency save", sig);
    CloseLog(true);
    _exit(128 + sig);
}

void OnTerminate() {
    if (g_inHandler) _exit(1);
    g_inHandler = 1;
    std::string cause = "uncaught exception";
    if (auto e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            cause += std::string(": ") + ex.what();
        } catch (...) {
        }
    }
    HandleCrash(cause.c_str());
    _exit(1);
}

}  // namespace

void SetEmergencySave(std::function<bool()> save) { EmergencySave() = std::move(save); }

std::vector<std::string> CrashReportCommand(const std::string& program, const std::string& record, bool saved) {
    std::vector<std::string> argv = {program, "Kelvarin", record, "Kelvarin" + std::string("错误报告")};
    if (saved) argv.push_back("save");
    return argv;
}

std::string CrashRecordPath(const std::tm& tm) {
    char name[80];
    std::snprintf(name, sizeof name, "Res\\Log\\%d%02d%02d%02d%02d%02d.dmp", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return GamePath(name);
}

std::string HandleCrash(const char* cause) {
    // 1. The campaign first, before anything that could fail.
    const bool saved = EmergencySave() && EmergencySave()();
    // 2. The lines a batch was gathering, then the log line.
    EndLogBatches();
    const std::tm tm = LogNow();
    WriteLog(1, "TopLevelExceptionFilter", "Enter TopLevelExceptionFilter Function", 0);
    // 3. The program folder.
    if (BaseFolder().empty()) WriteLog(2, "TopLevelExceptionFilter", "GetModuleFileName failed (%d)", errno);
    // 4. The crash record.
    std::string record = CrashRecordPath(tm);
    WriteRecord(record, cause, saved);
    // 5. The crash-report program, with an argument vector, not waited for.
    // The report mentions the emergency save only when one was written.
    if (!ReportProgram().empty()) plat::SpawnDetached(CrashReportCommand(ReportProgram(), record, saved));
    return record;
}

void InstallCrashHandler(const std::string& reportProgram) {
    ReportProgram() = reportProgram;
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(sig, OnSignal);
    for (int sig : {SIGTERM, SIGHUP}) std::signal(sig, OnEndRequest);
    std::set_terminate(OnTerminate);
}

}  // namespace kv
