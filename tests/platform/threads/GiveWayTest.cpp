// A worker that gives way to rendering runs niced in the normal class, not in the class of idle work,
// and so do the threads it starts afterwards (the encoders' own), while the thread that started the
// worker keeps its priority; giving way twice nices no further.
#include "platform/threads/GiveWay.h"
#include "tests/support/ProcessThreads.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace {

TEST(GiveWay, TheWorkerAndTheThreadsItStartsGiveWayAndTheCallerDoesNot) {
    if (!testsupport::CanGiveWay()) GTEST_SKIP() << "the process runs at the nicest priority already";
    bool took = false, tookAgain = false, workerGivesWay = false, childGivesWay = false, childOfAPlainThread = true;
    int policy = -1, once = 0, twice = 0;
    std::thread([&] {
        took = threads::GiveWayToRendering();
        once = getpriority(PRIO_PROCESS, id_t(gettid()));
        tookAgain = threads::GiveWayToRendering();
        twice = getpriority(PRIO_PROCESS, id_t(gettid()));
        policy = sched_getscheduler(0);
        workerGivesWay = testsupport::ThreadGivesWay(gettid()) && threads::GivesWay();
        std::thread([&] { childGivesWay = testsupport::ThreadGivesWay(gettid()) && threads::GivesWay(); }).join();
    }).join();
    std::thread([&] { childOfAPlainThread = threads::GivesWay(); }).join();
    EXPECT_TRUE(took);
    EXPECT_TRUE(tookAgain);
    EXPECT_EQ(policy, SCHED_OTHER);
    EXPECT_EQ(once, std::min(getpriority(PRIO_PROCESS, id_t(getpid())) + threads::kGiveWayNiceness, 19));
    EXPECT_EQ(twice, once);
    EXPECT_TRUE(workerGivesWay);
    EXPECT_TRUE(childGivesWay);
    EXPECT_FALSE(childOfAPlainThread);
    EXPECT_FALSE(threads::GivesWay());
    EXPECT_FALSE(testsupport::ThreadGivesWay(gettid()));
}

}  // namespace
