// A task run beside the thread that started it: on a thread of its own while the starter goes on,
// its results there once the starter has waited, its failure thrown to the one who waits, a task
// started before waited for, the thread's end waiting for a task still running, and the slice pool
// spreading a task's own slices as it would the starter's.
#include "platform/threads/Aside.h"
#include "platform/threads/Cores.h"

#include "platform/threads/Slices.h"
#include "tests/platform/threads/ThreadsSeen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Waits up to two seconds for the flag; whether it was set.
bool WaitFor(const std::atomic<bool>& flag) {
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (!flag.load() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(100us);
    return flag.load();
}

TEST(Aside, RunsTheTaskWhileTheStarterGoesOnAndHandsItsResultsOverOnTheWait) {
    threads::Aside aside;
    std::atomic<bool> starterWentOn{false}, taskSawIt{false};
    std::thread::id taskThread;
    aside.Start([&] {
        taskThread = std::this_thread::get_id();
        taskSawIt = WaitFor(starterWentOn);
    });
    starterWentOn = true;
    aside.Wait();
    EXPECT_TRUE(taskSawIt) << "the task did not run while its starter went on";
    EXPECT_NE(taskThread, std::this_thread::get_id());

    // Plain data written by one task after another, each read by the starter between them.
    std::vector<int> written;
    for (int i = 0; i < 500; ++i) {
        aside.Start([&written, i] { written.push_back(i * 3); });
        aside.Wait();
        ASSERT_EQ(int(written.size()), i + 1);
        ASSERT_EQ(written.back(), i * 3);
    }
    aside.Wait();  // none running: at once
}

TEST(Aside, ATasksFailureIsThrownToWhoeverWaitsForItNext) {
    threads::Aside aside;
    aside.Start([] { throw std::runtime_error("laid badly"); });
    try {
        aside.Wait();
        FAIL() << "the wait did not throw the task's failure";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "laid badly");
    }
    EXPECT_NO_THROW(aside.Wait()) << "a failure is thrown once";

    // Not waited for: the next start waits for it, throws it instead, and runs nothing new.
    aside.Start([] { throw std::logic_error("first"); });
    bool ran = false;
    EXPECT_THROW(aside.Start([&] { ran = true; }), std::logic_error);
    aside.Wait();
    EXPECT_FALSE(ran);
    aside.Start([&] { ran = true; });
    aside.Wait();
    EXPECT_TRUE(ran);
}

TEST(Aside, StartingWaitsForTheTaskBefore) {
    threads::Aside aside;
    std::atomic<int> running{0}, most{0}, done{0};
    const auto task = [&] {
        most = std::max(most.load(), ++running);
        std::this_thread::sleep_for(2ms);
        --running;
        ++done;
    };
    for (int i = 0; i < 5; ++i) aside.Start(task);
    aside.Wait();
    EXPECT_EQ(done, 5);
    EXPECT_EQ(most, 1);
}

TEST(Aside, EndingWaitsForTheTaskStillRunning) {
    std::atomic<bool> ended{false};
    {
        threads::Aside aside;
        aside.Start([&] {
            std::this_thread::sleep_for(30ms);
            ended = true;
        });
    }
    EXPECT_TRUE(ended);
    {
        threads::Aside aside;  // a failure nobody waited for ends with it
        aside.Start([] { throw std::runtime_error("unheard"); });
    }
    threads::Aside never;  // never started: no thread to end
}

TEST(Aside, ATaskSpreadsItsSlicesOverThePool) {
    threads::Aside aside;
    bool spread = false;
    std::atomic<int> threadsSeen{0};
    aside.Start([&] {
        spread = threads::SlicesSpread();
        testthreads::ThreadsSeen seen;
        threads::RunInSlices(64, 64, [&](int, int) { seen.NoteAndWaitForASecond(); });
        threadsSeen = int(seen.Count());
    });
    aside.Wait();
    EXPECT_TRUE(spread);
    if (threads::Cores() > 1) {
        EXPECT_GT(threadsSeen, 1);
    }
}

}  // namespace
