// The day log: every operation writes one line when it starts. A run that
// ends normally deletes the day's log; one that dies leaves it, and the next
// start files it away under Res/Log/Err/.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

// level 1 normal, 2 error, 3 check report, 5 start of a run (archives the
// day log first, then writes as level 1); any other level writes nothing.
void WriteLog(int level, const char* where, const char* text, int32_t value);

// Deletes the day log of the current date (every normal end).
void CloseLog();

// Reports a table index out of range (index < 0 or >= limit) with three
// level-3 lines; otherwise nothing. Returns true when the index is in range,
// so callers can skip the access in one step.
bool OverflowCheck(const char* fileStem, int line, int32_t limit, int32_t index);

namespace kv {
// Tests replace the wall clock to make file names predictable.
void SetLogClock(std::function<std::tm()> clock);
std::tm LogNow();
}  // namespace kv

// "开始" in GBK: the text of every operation's opening log line.
inline constexpr char kLogBegin[] = "\xBF\xAA\xCA\xBC";

// The opening line of an operation: WriteLog(1, where, "开始", value).
inline void LogBegin(const char* where, int32_t value = 0) { WriteLog(1, where, kLogBegin, value); }
