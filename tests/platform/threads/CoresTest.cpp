// The cores counted are those the thread may run on: a thread held to fewer processors than the
// machine has (as `taskset` holds a whole program) counts those, and so does the slice count that
// sizes work for the pool, while the machine's own count stays what it is.
#include "platform/threads/Cores.h"
#include "platform/threads/Slices.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <thread>
#include <vector>

namespace {

// The processors of the calling thread's affinity, lowest first.
std::vector<int> AllowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
    return cpus;
}

TEST(Cores, CountsTheProcessorsOfTheAffinity) {
    const std::vector<int> allowed = AllowedCpus();
    ASSERT_FALSE(allowed.empty());
    EXPECT_EQ(threads::Cores(), allowed.size());
    EXPECT_LE(threads::Cores(), std::thread::hardware_concurrency());
}

TEST(Cores, AThreadHeldToFewerProcessorsCountsThoseAndSizesItsSlicesByThem) {
    const std::vector<int> allowed = AllowedCpus();
    for (size_t keep : {size_t(1), size_t(2)}) {
        if (keep > allowed.size()) continue;
        SCOPED_TRACE(keep);
        unsigned counted = 0, counter = 0;
        int slices = 0;
        bool held = false;
        std::thread([&] {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (size_t i = 0; i < keep; ++i) CPU_SET(allowed[i], &set);
            held = sched_setaffinity(0, sizeof set, &set) == 0;
            counted = threads::Cores();
            // A thread started from there inherits the mask, and counts the same.
            std::thread([&] { counter = threads::Cores(); }).join();
            slices = threads::SliceCount(1 << 20, 1);
        }).join();
        ASSERT_TRUE(held);
        EXPECT_EQ(counted, keep);
        EXPECT_EQ(counter, keep);
        EXPECT_EQ(slices, int(keep));
    }
    // The calling thread's own mask is left as it was.
    EXPECT_EQ(threads::Cores(), allowed.size());
}

}  // namespace
