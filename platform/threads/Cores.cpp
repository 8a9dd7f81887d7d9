// Linux: the affinity mask of the calling thread, read in a set large enough for any machine.
#include "platform/threads/Cores.h"

#include <algorithm>
#include <thread>

#include <sched.h>

namespace threads {

unsigned Cores() {
    // Up to 4096 processors: the size glibc's own cpu_set_t is grown to when the kernel has more.
    constexpr int kMostCpus = 4096;
    cpu_set_t* set = CPU_ALLOC(kMostCpus);
    unsigned count = 0;
    if (set) {
        const size_t bytes = CPU_ALLOC_SIZE(kMostCpus);
        CPU_ZERO_S(bytes, set);
        if (sched_getaffinity(0, bytes, set) == 0) count = unsigned(CPU_COUNT_S(bytes, set));
        CPU_FREE(set);
    }
    return count > 0 ? count : std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace threads
