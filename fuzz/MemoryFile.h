// MemoryFile: fuzz input handed to a reader that takes a path, through an anonymous in-memory file.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

class MemoryFile {
public:
    MemoryFile(const uint8_t* data, size_t size) {
        mFd = memfd_create("fuzz-input", 0);
        if (mFd < 0) return;
        size_t done = 0;
        while (done < size) {
            ssize_t n = write(mFd, data + done, size - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        mPath = "/proc/self/fd/" + std::to_string(mFd);
    }
    ~MemoryFile() {
        if (mFd >= 0) close(mFd);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    const char* Path() const { return mPath.c_str(); }

private:
    int mFd = -1;
    std::string mPath;
};
