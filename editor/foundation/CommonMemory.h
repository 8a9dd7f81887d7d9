// Common's free-memory probe, in megabytes of 1,048,576 bytes, and the memory guard's reading of it.
#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

namespace Common {

// (pageSize / 1024) x (freePages + speculativePages) / 1024, truncated toward zero.
int64_t MemoryFromPages(int64_t pageSize, int64_t freePages, int64_t speculativePages);
// The free memory that a /proc/meminfo text gives: the free pages (MemFree) and the pages the
// system can take back at once (MemAvailable beyond MemFree), of `pageSize` bytes; 0 when the text
// gives neither figure.
int64_t MemoryFromMeminfo(const QString& meminfo, int64_t pageSize);
// The free memory of this machine, from /proc/meminfo; 0 when it cannot be read.
int64_t MemoryAvail();

// The free memory as read at one moment, with the resident size of this process then.
struct MemoryReading {
    int64_t freeMb = 0;
    int64_t residentKb = 0;
    std::chrono::steady_clock::time_point at;
};

// How long a reading is trusted for what other processes may take meanwhile.
constexpr std::chrono::milliseconds kMemoryReadingLife{1000};

// The free memory a reading still vouches for at `now`, when this process's resident size has
// peaked at `peakResidentKb` since: the free memory then less all the process may have taken since
// (its peak over its size then). None once the reading is older than kMemoryReadingLife.
std::optional<int64_t> MemoryStillFree(const MemoryReading& reading, int64_t peakResidentKb,
                                       std::chrono::steady_clock::time_point now);

// Whether more than `reserveMb` megabytes are free. The last reading answers while it vouches for
// more than that; otherwise /proc/meminfo is read again, so a guard that asks for every sequence
// it loads reads the kernel's figures at most once a second while memory is plentiful, and at
// every ask only while it may have run short (when what was let go must be seen).
bool MemoryAbove(int64_t reserveMb);

}  // namespace Common
