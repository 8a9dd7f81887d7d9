// Linux scheduling: SCHED_IDLE for the calling thread, which needs no privilege, or a nice value of 10.
#include "platform/threads/GiveWay.h"

#include <cerrno>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace threads {

namespace {

constexpr int kNiceness = 10;

}  // namespace

bool GiveWayToRendering() {
    if (GivesWay()) return true;
    sched_param parameters{};
    parameters.sched_priority = 0;
    // pid 0: the calling thread alone.
    if (sched_setscheduler(0, SCHED_IDLE, &parameters) == 0) return true;
    const auto thread = id_t(gettid());
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, thread);
    if (errno != 0) return false;
    return now >= kNiceness || setpriority(PRIO_PROCESS, thread, kNiceness) == 0;
}

bool GivesWay() { return sched_getscheduler(0) == SCHED_IDLE; }

}  // namespace threads
