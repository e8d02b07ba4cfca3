// Files, program folder and process start on POSIX systems.
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "platform.h"

namespace plat {

std::string ProgramFolder() {
    char buf[PATH_MAX + 1];
    const ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0) return ".";
    buf[n] = '\0';
    std::string path(buf);
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // The child must not inherit our crash handlers' blocked state.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    return rc == 0;
}

namespace {
constexpr size_t kLargePage = 2u << 20;
}  // namespace

size_t LargeSize(size_t bytes) { return (bytes + kLargePage - 1) / kLargePage * kLargePage; }

void* AllocateLarge(size_t bytes) {
    if (bytes == 0 || bytes > (size_t{1} << 40)) return nullptr;
    // Mapped one large page longer, then trimmed to a large-page boundary
    // at both ends so that the whole buffer can sit in large pages.
    const size_t len = LargeSize(bytes);
    void* raw = mmap(nullptr, len + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kLargePage - 1) & ~(uintptr_t{kLargePage} - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const uintptr_t end = start + len + kLargePage;
    if (end > aligned + len) munmap(reinterpret_cast<void*>(aligned + len), end - (aligned + len));
    void* p = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(p, len, MADV_HUGEPAGE);  // a hint; small pages serve as well
#endif
    return p;
}

void FreeLarge(void* p, size_t bytes) {
    if (p && bytes) munmap(p, LargeSize(bytes));
}

namespace {

// Buffers for the files that are read rather than mapped. A small file
// gets memory of its own from the heap; a big one (a screen's picture) a
// buffer of kReadBytes in large pages, and the last one given back is kept
// for the next: memory already touched costs nothing to fill again, where
// fresh memory faults on every page.
struct BufferPool {
    static constexpr size_t kSmall = 256u << 10;

    struct Buffer {
        uint8_t* data = nullptr;
        bool large = false;  // from AllocateLarge, and kReadBytes long
    };

    std::mutex lock;
    Buffer spare;

    Buffer Take(size_t size) {
        if (size <= kSmall) return {static_cast<uint8_t*>(std::malloc(size)), false};
        {
            std::lock_guard<std::mutex> hold(lock);
            if (spare.data) return std::exchange(spare, Buffer{});
        }
        if (void* p = AllocateLarge(MappedFile::kReadBytes)) return {static_cast<uint8_t*>(p), true};
        return {static_cast<uint8_t*>(std::malloc(size)), false};
    }
    void Give(const Buffer& buf) {
        if (!buf.large) {
            std::free(buf.data);
            return;
        }
        std::lock_guard<std::mutex> hold(lock);
        if (spare.data)
            FreeLarge(buf.data, MappedFile::kReadBytes);
        else
            spare = buf;
    }
};

BufferPool& Pool() {
    static auto* pool = new BufferPool();  // outlives every file
    return *pool;
}

}  // namespace

bool ReadFilePart(const std::string& path, size_t offset, size_t size, std::vector<uint8_t>& out, size_t& fileSize) {
    out.clear();
    fileSize = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        fileSize = static_cast<size_t>(st.st_size);
        const size_t want = offset < fileSize ? std::min(size, fileSize - offset) : 0;
        out.resize(want);
        size_t got = 0;
        while (got < want) {
            const ssize_t r = ::pread(fd, out.data() + got, want - got, static_cast<off_t>(offset + got));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            got += static_cast<size_t>(r);
        }
        ok = got == want;
        if (!ok) out.clear();
    }
    ::close(fd);
    return ok;
}

MappedFile::MappedFile(const std::string& path) {
    // Not blocking on open: a pipe or a device in place of a game file is
    // refused below instead of hanging the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        const auto size = static_cast<size_t>(st.st_size);
        if (size <= kReadBytes) {
            // A small file is read: copying it is cheaper than mapping it.
            const BufferPool::Buffer buf = Pool().Take(size);
            size_t got = 0;
            while (buf.data && got < size) {
                const ssize_t r = ::pread(fd, buf.data + got, size - got, static_cast<off_t>(got));
                if (r < 0 && errno == EINTR) continue;
                if (r <= 0) break;
                got += static_cast<size_t>(r);
            }
            if (buf.data && got == size) {
                data_ = buf.data;
                size_ = size;
                read_ = true;
                large_ = buf.large;
            } else if (buf.data) {
                Pool().Give(buf);
            }
        } else {
            void* p = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data_ = static_cast<const uint8_t*>(p);
                size_ = size;
            }
        }
    }
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (!data_) return;
    if (read_)
        Pool().Give({const_cast<uint8_t*>(data_), large_});
    else
        munmap(const_cast<uint8_t*>(data_), size_);
}

}  // namespace plat
