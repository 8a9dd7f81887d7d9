// The counting stand-ins of the C library's stat and lseek calls; each passes the call on to the
// C library's own.
#include "tests/support/FileSystemCalls.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Defines stat, lseek and their variants in the program itself, so that calls from its libraries
// arrive here, are counted and go on to the C library. Counting happens only while a
// FileSystemCalls object lives; the object holds no numbers itself, and all share the one Counts.
// The maps need the lock, since calls may come from any thread, while the two atomics do not.
struct Counts {
    std::atomic<int> counting{0};
    std::atomic<int> seeks{0};
    std::mutex lock;
    std::map<std::string, int> stats;
    std::map<std::string, int> seeksOn;  // by the path of the file the descriptor is open on
};

// Built at first use, so a call made during static initialisation already finds it ready.
Counts& Counted() {
    static Counts counts;
    return counts;
}

void CountStat(const char* path) {
    Counts& c = Counted();
    // An empty path names no file: with statx it can stand for the descriptor itself.
    if (c.counting.load() == 0 || path == nullptr || *path == '\0') return;
    const std::lock_guard<std::mutex> hold(c.lock);
    ++c.stats[path];
}

void CountSeek(int fd) {
    Counts& c = Counted();
    if (c.counting.load() == 0) return;
    // Counted before the path is looked up, so Seeks() includes descriptors whose path cannot be
    // read.
    ++c.seeks;
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return;
    // readlink adds no terminator, which is why one byte was held back above.
    path[n] = '\0';
    const std::lock_guard<std::mutex> hold(c.lock);
    ++c.seeksOn[path];
}

template <typename F> F Next(const char* name) {
    static_assert(sizeof(F) == sizeof(void*));
    // RTLD_NEXT searches after this program; a plain lookup could find the function here and call
    // itself forever.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

namespace testsupport {

FileSystemCalls::FileSystemCalls() {
    Counts& c = Counted();
    {
        const std::lock_guard<std::mutex> hold(c.lock);
        c.stats.clear();
        c.seeksOn.clear();
    }
    c.seeks = 0;
    // Raised last, so the first object counts nothing until the old numbers are gone.
    ++c.counting;
}

FileSystemCalls::~FileSystemCalls() { --Counted().counting; }

// The path must be spelled as the caller passed it; relative and absolute forms are counted apart.
int FileSystemCalls::StatsOf(const std::string& path) const {
    Counts& c = Counted();
    const std::lock_guard<std::mutex> hold(c.lock);
    const auto at = c.stats.find(path);
    return at == c.stats.end() ? 0 : at->second;
}

int FileSystemCalls::Seeks() const { return Counted().seeks.load(); }

// Here the path is the kernel's: absolute, with links resolved.
int FileSystemCalls::SeeksOn(const std::string& path) const {
    Counts& c = Counted();
    const std::lock_guard<std::mutex> hold(c.lock);
    const auto at = c.seeksOn.find(path);
    return at == c.seeksOn.end() ? 0 : at->second;
}

}  // namespace testsupport

// Seen by the libraries of the process, whatever the build's default visibility.
#define BV_SEEN __attribute__((visibility("default")))

extern "C" {

BV_SEEN int stat(const char* path, struct stat* buf) noexcept {
    static const auto next = Next<int (*)(const char*, struct stat*)>("stat");
    // Counting comes before the real call, so an errno set by that call is what the caller sees.
    CountStat(path);
    return next(path, buf);
}

BV_SEEN int stat64(const char* path, struct stat64* buf) noexcept {
    static const auto next = Next<int (*)(const char*, struct stat64*)>("stat64");
    CountStat(path);
    return next(path, buf);
}

BV_SEEN int lstat(const char* path, struct stat* buf) noexcept {
    static const auto next = Next<int (*)(const char*, struct stat*)>("lstat");
    CountStat(path);
    return next(path, buf);
}

BV_SEEN int lstat64(const char* path, struct stat64* buf) noexcept {
    static const auto next = Next<int (*)(const char*, struct stat64*)>("lstat64");
    CountStat(path);
    return next(path, buf);
}

BV_SEEN int fstatat(int dir, const char* path, struct stat* buf, int flags) noexcept {
    static const auto next = Next<int (*)(int, const char*, struct stat*, int)>("fstatat");
    // A path relative to dir is counted as written, without the folder.
    CountStat(path);
    return next(dir, path, buf, flags);
}

BV_SEEN int fstatat64(int dir, const char* path, struct stat64* buf, int flags) noexcept {
    static const auto next = Next<int (*)(int, const char*, struct stat64*, int)>("fstatat64");
    CountStat(path);
    return next(dir, path, buf, flags);
}

BV_SEEN int statx(int dir, const char* path, int flags, unsigned int mask, struct statx* buf) noexcept {
    static const auto next = Next<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
    CountStat(path);
    return next(dir, path, flags, mask, buf);
}

BV_SEEN off_t lseek(int fd, off_t offset, int whence) noexcept {
    static const auto next = Next<off_t (*)(int, off_t, int)>("lseek");
    CountSeek(fd);
    return next(fd, offset, whence);
}

BV_SEEN off64_t lseek64(int fd, off64_t offset, int whence) noexcept {
    static const auto next = Next<off64_t (*)(int, off64_t, int)>("lseek64");
    CountSeek(fd);
    return next(fd, offset, whence);
}

}  // extern "C"
