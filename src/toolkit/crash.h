// The crash handler: on a fatal signal or an uncaught exception it first
// stores the running campaign in the emergency slot, then logs, writes a
// crash record beside the logs and starts the crash-report program.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace kv {

// What the campaign registers to write its emergency save; it answers
// whether a save file was written (false: no campaign, or the write failed).
void SetEmergencySave(std::function<bool()> save);

// The crash-report program's command line; "save" is added only when the
// emergency save was written, so the report never claims one that is not.
std::vector<std::string> CrashReportCommand(const std::string& program, const std::string& record, bool saved);

// Installs the handlers (fatal signals and std::terminate; SIGTERM and SIGHUP
// write the emergency save too, then end the game with 128 + the signal,
// without a crash record). reportProgram is
// the crash-report program's path; empty starts none (the headless runner).
void InstallCrashHandler(const std::string& reportProgram);

// The crash record path for a moment: Res/Log/<yyyymmddhhmmss>.dmp beside the logs.
std::string CrashRecordPath(const std::tm& tm);

// Runs the handler's steps as if a crash with this cause had happened; the
// process is not ended. Returns the record's path. Used by the handler and
// by tests.
std::string HandleCrash(const char* cause);

}  // namespace kv
