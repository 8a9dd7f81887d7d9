// Where the picture and movie writers put their bytes: a file being written, or memory. A sink
// remembers its first failure and why, so a writer may check once at the end as well as after each
// write, and the caller can say what went wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // False when the bytes could not all be written; every later write fails too.
    virtual bool Write(const void* data, size_t size) = 0;
    bool Failed() const { return mFailed; }
    // The first failure's system error number (0 when it was not the system's, a library's own) and
    // its words: the system's (strerror) or the library's.
    int ErrorNumber() const { return mErrorNumber; }
    const std::string& Reason() const { return mReason; }
    // Fails the sink for this reason, unless it failed already (the first reason is kept).
    void Fail(int errorNumber, const std::string& reason);
    void FailWithSystemError(int errorNumber);

protected:
    // Clean again, for a sink used anew.
    void Reset();

    bool mFailed = false;
    int mErrorNumber = 0;
    std::string mReason;
};

// Bytes gathered in memory (a frame encoded for a movie, a picture built before it is written).
class MemorySink : public ByteSink {
public:
    explicit MemorySink(std::vector<uint8_t>& out) : mOut(out) {}
    bool Write(const void* data, size_t size) override;

private:
    std::vector<uint8_t>& mOut;
};
