// The resident size from /proc/self/statm: its second field, in pages.
#include "player/ResidentMemory.h"

#include <cstdio>

#include <unistd.h>

namespace player {

int64_t ResidentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long long size = 0, resident = 0;
    const bool read = std::fscanf(f, "%lld %lld", &size, &resident) == 2;
    std::fclose(f);
    const long page = sysconf(_SC_PAGESIZE);
    return read && page > 0 ? int64_t(resident) * page : 0;
}

}  // namespace player
