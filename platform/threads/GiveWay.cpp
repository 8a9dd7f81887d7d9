// Linux scheduling: the niceness of the calling thread alone (on Linux, setpriority with a thread id),
// which may be raised without privilege.
#include "platform/threads/GiveWay.h"

#include <algorithm>
#include <cerrno>

#include <sys/resource.h>
#include <unistd.h>

namespace threads {

namespace {

constexpr int kNicest = 19;

// The niceness of a thread, or of the process for its id; false when it cannot be read.
bool Niceness(id_t who, int& value) {
    errno = 0;
    value = getpriority(PRIO_PROCESS, who);
    return errno == 0;
}

// The niceness a thread that gives way runs at, in a process at niceness `process`.
int Target(int process) { return std::min(process + kGiveWayNiceness, kNicest); }

// A process started at the nicest value leaves its threads no step to give way by: only those that
// asked to give way count as giving way then, not every thread of the program.
thread_local bool tAsked = false;

}  // namespace

bool GiveWayToRendering() {
    if (GivesWay()) return true;
    int process = 0;
    if (!Niceness(id_t(getpid()), process) || setpriority(PRIO_PROCESS, id_t(gettid()), Target(process)) != 0)
        return false;
    tAsked = true;
    return true;
}

bool GivesWay() {
    int own = 0, process = 0;
    if (!Niceness(id_t(gettid()), own) || !Niceness(id_t(getpid()), process)) return false;
    return own >= Target(process) && (own > process || tAsked);
}

}  // namespace threads
