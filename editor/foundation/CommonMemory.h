// Common's free-memory probe, in megabytes of 1,048,576 bytes.
#pragma once

#include <QString>

#include <cstdint>

namespace Common {

// (pageSize / 1024) x (freePages + speculativePages) / 1024, truncated toward zero.
int64_t MemoryFromPages(int64_t pageSize, int64_t freePages, int64_t speculativePages);
// The free memory that a /proc/meminfo text gives: the free pages (MemFree) and the pages the
// system can take back at once (MemAvailable beyond MemFree), of `pageSize` bytes; 0 when the text
// gives neither figure.
int64_t MemoryFromMeminfo(const QString& meminfo, int64_t pageSize);
// The free memory of this machine, from /proc/meminfo; 0 when it cannot be read.
int64_t MemoryAvail();

}  // namespace Common
