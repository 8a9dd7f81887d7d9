// A file written whole or not at all: the bytes go to a temporary file beside the destination, which
// takes the destination's name only when every write, the flush and the close have succeeded.
// A file that is dropped, or that failed, leaves no trace and the destination untouched.
#pragma once

#include "platform/imageio/ByteSink.h"

#include <string>

// `head + name + tail` as one file name within the file system's 255 bytes: as much of the end of
// the name's stem (before its extension) cut off, in whole UTF-8 characters, as that takes.
std::string NameWithin(const std::string& head, const std::string& name, const std::string& tail);

class OutputFile : public ByteSink {
public:
    OutputFile() = default;
    ~OutputFile() override;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens a temporary file in the destination's folder; false when it cannot be made.
    bool Open(const std::string& path);
    bool IsOpen() const { return mFd >= 0; }
    bool Write(const void* data, size_t size) override;
    // Writes out what is buffered, closes and renames; false (and nothing left behind) on any failure.
    bool Commit();
    // Closes and removes the temporary file.
    void Discard();

private:
    bool Flush();

    int mFd = -1;
    std::string mPath;
    std::string mTempPath;
    std::vector<uint8_t> mBuffer;
};
