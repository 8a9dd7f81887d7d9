// A worker that gives way to rendering runs niced in the normal class, not in the class of idle work,
// and so do the threads it starts afterwards (the encoders' own), while the thread that started the
// worker keeps its priority; giving way twice nices no further. A program started at the nicest value
// still spreads its work over the cores: only a thread that asks gives way there.
#include "platform/threads/Cores.h"
#include "platform/threads/GiveWay.h"
#include "platform/threads/Slices.h"
#include "tests/platform/threads/ThreadsSeen.h"
#include "tests/support/ProcessThreads.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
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

// Exits with 0 when, in a process at the nicest value, the caller and a plain thread do not give way,
// slices asked for by the caller run on more than one thread, and a thread that asks gives way.
[[noreturn]] void CheckAtTheNicestValue() {
    if (setpriority(PRIO_PROCESS, id_t(getpid()), 19) != 0) std::_Exit(2);
    bool plain = true, asked = false;
    std::thread([&] { plain = threads::GivesWay(); }).join();
    std::thread([&] { asked = threads::GiveWayToRendering() && threads::GivesWay(); }).join();
    testthreads::ThreadsSeen ran;
    threads::RunInSlices(8, 8, [&](int, int) { ran.NoteAndWaitForASecond(); });
    const bool spread = threads::Cores() < 2 || ran.Count() > 1;
    std::_Exit(!threads::GivesWay() && !plain && asked && spread ? 0 : 1);
}

TEST(GiveWay, AProgramStartedAtTheNicestValueStillSpreadsItsSlices) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CheckAtTheNicestValue(), testing::ExitedWithCode(0), "");
}

}  // namespace
