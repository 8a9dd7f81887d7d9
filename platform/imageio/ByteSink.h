// Where the picture and movie writers put their bytes: a file being written, or memory. A sink
// remembers its first failure, so a writer may check once at the end as well as after each write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // False when the bytes could not all be written; every later write fails too.
    virtual bool Write(const void* data, size_t size) = 0;
    bool Failed() const { return mFailed; }

protected:
    bool mFailed = false;
};

// Bytes gathered in memory (a frame encoded for a movie, a picture built before it is written).
class MemorySink : public ByteSink {
public:
    explicit MemorySink(std::vector<uint8_t>& out) : mOut(out) {}
    bool Write(const void* data, size_t size) override;

private:
    std::vector<uint8_t>& mOut;
};
