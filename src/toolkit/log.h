// A trace for finding faults after the fact. Each operation notes its name
// here as it begins; a clean exit throws the day's trace away, so what is
// left behind (and moved to Res/Log/Err/ by the next start) is always the
// story of a run that went wrong.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

// Levels: 1 a step, 2 a fault, 3 an index check gone wrong; 5 opens a run
// (it first moves an earlier run's leftover trace aside, then writes as 1).
// Other levels are ignored.
void WriteLog(int level, const char* where, const char* text, int32_t value);

// Called on every clean exit: today's trace is not needed any more. Its
// name is gone on return; a long file's space is given back by a thread.
// `exiting`: the process ends straight after (a signal's handler, where no
// thread may be started), so the last close is left to the process's end.
void CloseLog(bool exiting = false);

// The guard before a table access: an index outside 0..limit-1 leaves three
// lines in the trace (where, the limit, the index) and answers false, so the
// caller can log and skip in a single test.
bool OverflowCheck(const char* fileStem, int line, int32_t limit, int32_t index);

namespace kv {
// While a LogBatch lives, the lines are gathered in memory and go out in one
// write when the last batch ends, before any wait on the player or the clock
// (canvas Wait), and from the crash handler. A batch is for a burst of work
// that waits on nothing, such as a month end: a crash there still leaves
// every line; only a kill of the process in the midst of the burst loses the
// lines gathered since the last write.
class LogBatch {
public:
    LogBatch();
    ~LogBatch();
    LogBatch(const LogBatch&) = delete;
    LogBatch& operator=(const LogBatch&) = delete;
};

// Writes the gathered lines now (nothing when none are waiting).
void FlushLog();

// For the crash handler: writes the gathered lines and makes every later
// line go out at once, whatever batches are still open.
void EndLogBatches();

// Tests replace the wall clock to make file names predictable.
void SetLogClock(std::function<std::tm()> clock);
std::tm LogNow();
}  // namespace kv

// "开始" in GBK: the text of every operation's opening log line.
inline constexpr char kLogBegin[] = "\xBF\xAA\xCA\xBC";

// The opening line of an operation: WriteLog(1, where, "开始", value).
inline void LogBegin(const char* where, int32_t value = 0) { WriteLog(1, where, kLogBegin, value); }
