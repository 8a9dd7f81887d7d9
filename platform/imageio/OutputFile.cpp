// Files written through a temporary name and renamed into place once complete.
#include "platform/imageio/OutputFile.h"

#include "platform/imageio/SystemErrorText.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Gathers bytes in a 64 KiB buffer, writes them to a uniquely named file beside the destination
// and renames that file into place. Open comes first, Write fills the buffer, Flush empties it
// through the descriptor, and Commit or Discard ends the round, after which Open can start
// another. The failure state of ByteSink steers it all: once set, writes are refused and Commit
// removes the file instead of renaming it.
constexpr size_t kBufferSize = size_t(1) << 16;

// Atomic and shared by every OutputFile of the process, so threads opening at once draw different
// numbers; the process id in the name keeps other processes apart.
std::atomic<unsigned> gTempCounter{0};

}  // namespace

void ByteSink::Fail(int errorNumber, const std::string& reason) {
    // The first failure that carries a number or a text stays; a bare one (0 and no text) can
    // still be given its reason later.
    if (mFailed && (mErrorNumber != 0 || !mReason.empty())) return;
    mFailed = true;
    mErrorNumber = errorNumber;
    mReason = reason;
}

void ByteSink::FailWithSystemError(int errorNumber) { Fail(errorNumber, imageio::SystemErrorText(errorNumber)); }

void ByteSink::Reset() {
    mFailed = false;
    mErrorNumber = 0;
    mReason.clear();
}

bool MemorySink::Write(const void* data, size_t size) {
    if (mFailed) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    try {
        mOut.insert(mOut.end(), p, p + size);
    } catch (...) {
        FailWithSystemError(ENOMEM);
    }
    return !mFailed;
}

std::string NameWithin(const std::string& head, const std::string& name, const std::string& tail) {
    constexpr size_t kNameMax = 255;
    if (head.size() + name.size() + tail.size() <= kNameMax) return head + name + tail;
    // The extension stays, so that names of one stem and different kinds stay apart.
    const size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
    const std::string stem = name.substr(0, name.size() - extension.size());
    const size_t fixed = head.size() + extension.size() + tail.size();
    // With a 12-byte tail and a 250-byte name ending in ".jpg", fixed is 16 and 239 of the stem's
    // 246 bytes stay: 239 + 4 + 12 = 255.
    size_t keep = fixed < kNameMax ? std::min(stem.size(), kNameMax - fixed) : 0;
    // Not inside a character: continuation bytes are 10xxxxxx.
    while (keep > 0 && keep < stem.size() && (uint8_t(stem[keep]) & 0xC0) == 0x80) --keep;
    return head + stem.substr(0, keep) + extension + tail;
}

OutputFile::~OutputFile() { Discard(); }

bool OutputFile::Open(const std::string& path) {
    Discard();
    Reset();
    if (path.empty() || path.back() == '/') {
        FailWithSystemError(EISDIR);
        return false;
    }
    // Made with the usual mode (0666 less the umask), so the renamed file gets the permissions a
    // directly created one would have.
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, ".part-%ld-%u", long(getpid()), gTempCounter.fetch_add(1));
        // The temporary name stays within the file system's limit on a name however long the
        // destination's own is.
        const size_t slash = path.rfind('/');
        const size_t start = slash == std::string::npos ? 0 : slash + 1;
        std::string temp = path.substr(0, start) + NameWithin("", path.substr(start), suffix);
        // O_EXCL refuses a name that already exists, so another writer's file is never opened;
        // only that case is tried again, with the next number.
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            mFd = fd;
            mPath = path;
            mTempPath = temp;
            mBuffer.reserve(kBufferSize);
            return true;
        }
        if (errno != EEXIST) {
            FailWithSystemError(errno);
            return false;
        }
    }
    FailWithSystemError(EEXIST);
    return false;
}

bool OutputFile::Flush() {
    size_t done = 0;
    while (done < mBuffer.size()) {
        // write may take fewer bytes than offered, so each turn goes on from `done`.
        ssize_t n = ::write(mFd, mBuffer.data() + done, mBuffer.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that takes nothing has found the disk full.
            FailWithSystemError(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += size_t(n);
    }
    mBuffer.clear();
    return true;
}

bool OutputFile::Write(const void* data, size_t size) {
    if (mFd < 0) FailWithSystemError(EBADF);
    if (mFailed) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        // At least 1 here, since a full buffer is flushed before the loop goes round: 70000 bytes
        // into an empty buffer write out 65536 and leave 4464.
        size_t room = kBufferSize - mBuffer.size();
        size_t n = size < room ? size : room;
        mBuffer.insert(mBuffer.end(), p, p + n);
        p += n;
        size -= n;
        if (mBuffer.size() == kBufferSize && !Flush()) return false;
    }
    return true;
}

bool OutputFile::Commit() {
    if (mFd < 0) return false;
    bool ok = !mFailed && Flush();
    int fd = mFd;
    // Given up before the close, so that a later Discard cannot close the same number again.
    mFd = -1;
    // close can report a delayed write error, so the rename waits for it; an earlier failure keeps
    // its own reason.
    if (::close(fd) != 0 && ok) {
        FailWithSystemError(errno);
        ok = false;
    }
    if (ok && ::rename(mTempPath.c_str(), mPath.c_str()) != 0) {
        FailWithSystemError(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(mTempPath.c_str());
        mFailed = true;
    }
    mTempPath.clear();
    mBuffer.clear();
    return ok;
}

// Does nothing more when repeated or called after Commit, and leaves the failure state alone, so
// the reason can still be read.
void OutputFile::Discard() {
    if (mFd >= 0) {
        ::close(mFd);
        mFd = -1;
    }
    if (!mTempPath.empty()) {
        ::unlink(mTempPath.c_str());
        mTempPath.clear();
    }
    mBuffer.clear();
}
