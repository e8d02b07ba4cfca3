// Writing a file so that it is always whole: the new text goes into a side
// file of this process's own (never a name another running game could use),
// is flushed to the disk, and only then renamed over the old file, and the
// folder is flushed too. A write that fails at any step leaves the old file
// as it was; one killed at any step leaves the old file or the new one.
//
// Two files that belong together (a save and its chronicle) are staged
// first and renamed one after the other: StageFile, StageFile, CommitStaged,
// CommitStaged.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kv {

// The steps of a write, in order, as the fault hook sees them.
enum class WriteStep { kOpen, kWrite, kSync, kClose, kRename, kSyncFolder };
const char* WriteStepName(WriteStep step);

// For tests: called before every step with the file the step works on (the
// side file, or for kRename and kSyncFolder the file being replaced). A
// non-zero result is an errno the step then fails with. An empty function
// (the default) lets every step run.
using WriteFault = std::function<int(WriteStep step, const std::string& path)>;
void SetWriteFault(WriteFault fault);

// A side file written and flushed, waiting to be renamed over `path`.
struct StagedFile {
    std::string path;  // the file it will replace (a link's target, for a link)
    std::string temp;  // empty once committed or discarded
};

// Writes `bytes` into a fresh side file beside `path`. On failure the side
// file is gone and `error` says what failed ("fsync save0.ssv: No space left").
bool StageFile(const std::string& path, std::string_view bytes, StagedFile& staged, std::string& error);
// Renames the side file over its file and flushes the folder. On failure the
// side file is removed and the old file stays.
bool CommitStaged(StagedFile& staged, std::string& error);
// Removes a side file that will not be used (nothing when already done).
void DiscardStaged(StagedFile& staged);

// StageFile and CommitStaged in one.
bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error);

// The side-file name for `path` in this process: path.<pid>.<count>.tmp.
std::string SideFileName(const std::string& path);
// True for a side file name of this scheme, of any process.
bool IsSideFileName(const std::string& fileName);

// A game that found its folder in use by another runs read-only: it writes
// no save and no settings (the callers that write them ask this first).
void SetReadOnlyRun(bool readOnly);
bool ReadOnlyRun();

}  // namespace kv
