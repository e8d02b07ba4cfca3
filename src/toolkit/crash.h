// The crash handler: on a fatal signal or an uncaught exception it first
// stores the running campaign in the emergency slot, then logs, writes a
// crash record beside the logs and starts the crash-report program.
#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace kv {

// What the campaign registers to write its emergency save.
void SetEmergencySave(std::function<void()> save);

// Installs the handlers (fatal signals and std::terminate). reportProgram is
// the crash-report program's path; empty starts none (the headless runner).
void InstallCrashHandler(const std::string& reportProgram);

// The crash record path for a moment: "<base>/Res/Log/<yyyymmddhhmmss>.dmp".
std::string CrashRecordPath(const std::tm& tm);

// Runs the handler's steps as if a crash with this cause had happened; the
// process is not ended. Returns the record's path. Used by the handler and
// by tests.
std::string HandleCrash(const char* cause);

}  // namespace kv
