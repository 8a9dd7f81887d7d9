// The threads of this process as the kernel lists them, and whether one gives way to rendering (the
// normal scheduling class, niced against the process): for tests of the threads a writer starts.
#pragma once

#include "platform/threads/GiveWay.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>
#include <thread>

namespace testsupport {

inline std::set<pid_t> ThreadIds() {
    std::set<pid_t> ids;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/task"))
        ids.insert(pid_t(std::atoi(e.path().filename().c_str())));
    return ids;
}

// The threads listed now that were not in `before`.
inline std::set<pid_t> ThreadsStartedSince(const std::set<pid_t>& before) {
    std::set<pid_t> started;
    for (pid_t id : ThreadIds())
        if (!before.count(id)) started.insert(id);
    return started;
}

// Whether a thread of this process can run nicer than the process at all: not when the process runs
// at the nicest value already (as under `nice -n 19`).
inline bool CanGiveWay() {
    errno = 0;
    const int process = getpriority(PRIO_PROCESS, id_t(getpid()));
    return errno == 0 && process < 19;
}

// In the normal class (never that of idle work, where any busy program starves it) and niced by the
// step threads::GiveWayToRendering takes against the process. False also for a thread that has ended.
inline bool ThreadGivesWay(pid_t thread) {
    if (sched_getscheduler(thread) != SCHED_OTHER) return false;
    errno = 0;
    const int own = getpriority(PRIO_PROCESS, id_t(thread));
    const int process = getpriority(PRIO_PROCESS, id_t(getpid()));
    return errno == 0 && own >= std::min(process + threads::kGiveWayNiceness, 19);
}

// The threads of `threads` that still run and, within a few seconds, have not come to give way: a
// thread changes its own class once it runs, a moment after it is listed.
inline std::set<pid_t> ThreadsNotGivingWay(const std::set<pid_t>& threads) {
    std::set<pid_t> left = threads;
    for (int wait = 0; wait < 500 && !left.empty(); ++wait) {
        if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::set<pid_t> running = ThreadIds();
        for (auto i = left.begin(); i != left.end();)
            i = !running.count(*i) || ThreadGivesWay(*i) ? left.erase(i) : std::next(i);
    }
    return left;
}

}  // namespace testsupport
