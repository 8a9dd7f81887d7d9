// The calls the test process makes that ask the file system about a path (stat and its kin) or move
// an open file's position (lseek), counted as they pass to the C library. They are defined in the
// test program, which exports them (bv_count_file_system_calls in tests/CMakeLists.txt), so they
// come before the C library's for Qt and for the engine library alike; they count only while a
// FileSystemCalls lives.
#pragma once

#include <string>

namespace testsupport {

class FileSystemCalls {
public:
    FileSystemCalls();
    ~FileSystemCalls();
    FileSystemCalls(const FileSystemCalls&) = delete;
    FileSystemCalls& operator=(const FileSystemCalls&) = delete;

    // The stat, lstat, fstatat and statx calls on this path (as it was passed) since construction.
    int StatsOf(const std::string& path) const;
    // The lseek calls since construction, and those on a file open as `path` (its full path).
    int Seeks() const;
    int SeeksOn(const std::string& path) const;
};

}  // namespace testsupport
