// The threads of this process as the kernel lists them, and whether one runs in the scheduling class
// of idle work: for tests of the threads a writer starts.
#pragma once

#include <sched.h>
#include <sys/types.h>

#include <cstdlib>
#include <filesystem>
#include <set>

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

// False also for a thread that has ended.
inline bool ThreadGivesWay(pid_t thread) { return sched_getscheduler(thread) == SCHED_IDLE; }

}  // namespace testsupport
