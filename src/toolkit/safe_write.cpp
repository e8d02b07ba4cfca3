/*
 * Replaces a file whole: StageFile writes and syncs the bytes to a side file beside the target,
 * then CommitStaged renames that over the target and syncs the folder. StagedFile carries both
 * paths between the two; an empty temp means there is nothing to commit or discard. Before each
 * step a hook set through SetWriteFault is asked, and can make that step fail with an errno of its
 * choice.
 */
#include "safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace kv {

namespace {

WriteFault& Fault() {
    static WriteFault fault;
    return fault;
}

bool g_readOnly = false;

// What the hook says of a step: 0 to go on, else the errno to fail with.
int Injected(WriteStep step, const std::string& path) {
    const WriteFault& f = Fault();
    return f ? f(step, path) : 0;
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Returns false so that a caller can return the call itself; the text reads like "rename app.ini:
// Permission denied".
bool Fail(std::string& error, WriteStep step, const std::string& path, int err) {
    error = std::string(WriteStepName(step)) + " " + FileNameOf(path) + ": " + std::strerror(err);
    return false;
}

// A settings file kept behind a link is replaced where the link points, so
// that the link stays.
std::string RealTarget(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A missing path is no link, so a new file keeps the path it was given.
    if (!fs::is_symlink(path, ec)) return path;
    const fs::path target = fs::weakly_canonical(path, ec);
    return ec ? path : target.string();
}

bool SyncFolder(const std::string& path, std::string& error) {
    const std::string folder = FolderOf(path);
    if (const int e = Injected(WriteStep::kSyncFolder, path)) return Fail(error, WriteStep::kSyncFolder, folder, e);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(error, WriteStep::kSyncFolder, folder, errno);
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
    // Taken before close, which may change errno.
    const int err = errno;
    ::close(fd);
    return ok || Fail(error, WriteStep::kSyncFolder, folder, err);
}

}  // namespace

const char* WriteStepName(WriteStep step) {
    switch (step) {
        case WriteStep::kOpen: return "open";
        case WriteStep::kWrite: return "write";
        case WriteStep::kSync: return "fsync";
        case WriteStep::kClose: return "close";
        case WriteStep::kRename: return "rename";
        case WriteStep::kSyncFolder: return "fsync folder";
    }
    return "?";
}

void SetWriteFault(WriteFault fault) { Fault() = std::move(fault); }

std::string SideFileName(const std::string& path) {
    static unsigned count = 0;
    // The process id keeps two processes apart and the count two writes of one process. Staying in
    // the target's folder lets the rename work, as it cannot cross file systems.
    return path + "." + std::to_string(static_cast<long>(::getpid())) + "." + std::to_string(++count) + ".tmp";
}

bool IsSideFileName(const std::string& name) {
    // <file>.<pid>.<count>.tmp
    if (name.size() < 9 || name.compare(name.size() - 4, 4, ".tmp") != 0) return false;
    // Read from the right, as the file's own name may hold dots: in "a.ini.812.1.tmp" end goes
    // from 11 to 9 to 5, the length of "a.ini".
    size_t end = name.size() - 4, dots = 0;
    for (size_t i = end; i > 0 && dots < 2; --i) {
        const char c = name[i - 1];
        if (c == '.') {
            if (i == end) return false;  // an empty number
            ++dots;
            end = i - 1;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return dots == 2 && end > 0;
}

bool StageFile(const std::string& path, std::string_view bytes, StagedFile& staged, std::string& error) {
    staged.path = RealTarget(path);
    staged.temp = SideFileName(staged.path);
    const std::string temp = staged.temp;
    // The new file keeps the old one's permissions.
    mode_t mode = 0644;
    struct stat old {};
    if (::stat(staged.path.c_str(), &old) == 0) mode = old.st_mode & 07777;
    if (const int e = Injected(WriteStep::kOpen, temp)) {
        staged.temp.clear();
        return Fail(error, WriteStep::kOpen, temp, e);
    }
    // O_EXCL makes the open fail when the name is already there, so no existing file is
    // overwritten.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        const int err = errno;
        staged.temp.clear();
        return Fail(error, WriteStep::kOpen, temp, err);
    }
    // For failures while fd is open; err comes by value, so close and unlink cannot change it.
    auto give_up = [&](WriteStep step, int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        staged.temp.clear();
        return Fail(error, step, temp, err);
    };
    if (const int e = Injected(WriteStep::kWrite, temp)) return give_up(WriteStep::kWrite, e);
    // A write may take only some of the bytes, so the loop goes on from done. A return of 0 counts
    // as a full disk, or the loop might never end.
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return give_up(WriteStep::kWrite, n < 0 ? errno : ENOSPC);
        done += static_cast<size_t>(n);
    }
    if (const int e = Injected(WriteStep::kSync, temp)) return give_up(WriteStep::kSync, e);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(fd) != 0) return give_up(WriteStep::kSync, errno);
    if (const int e = Injected(WriteStep::kClose, temp)) return give_up(WriteStep::kClose, e);
    // Not through give_up, which would close fd a second time.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        staged.temp.clear();
        return Fail(error, WriteStep::kClose, temp, err);
    }
    return true;
}

bool CommitStaged(StagedFile& staged, std::string& error) {
    if (staged.temp.empty()) {
        error = "nothing staged for " + FileNameOf(staged.path);
        return false;
    }
    const int injected = Injected(WriteStep::kRename, staged.path);
    if (injected != 0 || ::rename(staged.temp.c_str(), staged.path.c_str()) != 0) {
        // Saved first, since the unlink in DiscardStaged may change errno.
        const int err = injected ? injected : errno;
        DiscardStaged(staged);
        return Fail(error, WriteStep::kRename, staged.path, err);
    }
    // The side file is gone once renamed. If the folder sync then fails, the result is false
    // although the new content is already in place.
    staged.temp.clear();
    return SyncFolder(staged.path, error);
}

void DiscardStaged(StagedFile& staged) {
    if (!staged.temp.empty()) ::unlink(staged.temp.c_str());
    staged.temp.clear();
}

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error) {
    StagedFile staged;
    // A failed StageFile has removed its own side file, so nothing is left to discard.
    return StageFile(path, bytes, staged, error) && CommitStaged(staged, error);
}

void SetReadOnlyRun(bool readOnly) { g_readOnly = readOnly; }
bool ReadOnlyRun() { return g_readOnly; }

}  // namespace kv
