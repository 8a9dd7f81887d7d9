// Work run in slices at once: every index in exactly one slice, slices in order and of nearly equal
// size, no more slices than there is work, the slices truly at once, and a slice's exception thrown
// again to the caller after every slice has ended.
#include "platform/threads/Cores.h"
#include "platform/threads/Slices.h"

#include "platform/threads/GiveWay.h"
#include "tests/support/ProcessThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Runs RunInSlices over `count` and returns the [begin, end) pairs it handed out. Slices may end
// in any order on several threads, so the list is filled under a lock and sorted by begin
// afterwards; it stays empty when no slice is run.
std::vector<std::pair<int, int>> Parts(int count, int slices) {
    std::mutex lock;
    std::vector<std::pair<int, int>> parts;
    threads::RunInSlices(count, slices, [&](int begin, int end) {
        const std::lock_guard<std::mutex> hold(lock);
        parts.emplace_back(begin, end);
    });
    std::sort(parts.begin(), parts.end());
    return parts;
}

TEST(RunInSlices, CutsTheRangeIntoConsecutiveNearlyEqualParts) {
    // Asking for more slices than there are indexes gives one index each (3 in 8 makes 3 parts),
    // and zero or fewer slices count as one. Uneven ranges differ by one at most: 359 in 7 makes
    // parts of 51 and 52.
    struct {
        int count, slices, parts;
    } cases[] = {{1080, 15, 15}, {359, 7, 7}, {3, 8, 3}, {1, 64, 1}, {10, 1, 1}, {10, 0, 1}, {10, -3, 1}, {17, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " in " << c.slices);
        const auto parts = Parts(c.count, c.slices);
        // An assertion that stops the test, since front() and back() below need at least one part.
        ASSERT_EQ(int(parts.size()), c.parts);
        EXPECT_EQ(parts.front().first, 0);
        EXPECT_EQ(parts.back().second, c.count);
        int least = c.count, most = 0;
        for (size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                // Together with the first begin of 0 and the last end of `count`, this rules out
                // gaps and overlaps.
                EXPECT_EQ(parts[i].first, parts[i - 1].second);
            }
            least = std::min(least, parts[i].second - parts[i].first);
            most = std::max(most, parts[i].second - parts[i].first);
        }
        EXPECT_GE(least, 1);
        EXPECT_LE(most - least, 1);
    }
    EXPECT_TRUE(Parts(0, 4).empty());
    EXPECT_TRUE(Parts(-5, 4).empty());
}

TEST(RunInSlices, RunsTheSlicesAtOnce) {
    // Every slice waits until all have started: one after another, this would never end.
    const int n = int(std::min(4u, threads::Cores()));
    if (n < 2) GTEST_SKIP() << "one core";
    std::mutex lock;
    std::condition_variable changed;
    int started = 0;
    // As many indexes as slices, so each slice holds one index and `started` can reach n.
    threads::RunInSlices(n, n, [&](int, int) {
        std::unique_lock<std::mutex> hold(lock);
        ++started;
        changed.notify_all();
        // The wait lets go of the lock so that the other slices can count themselves; the last to
        // arrive finds the condition true already and goes straight on.
        changed.wait(hold, [&] { return started == n; });
    });
    EXPECT_EQ(started, n);
}

TEST(RunInSlices, SlicesInsideSlicesAndCallersOnSeveralThreadsAllGetDone) {
    // Four callers at once, each of whose 8 slices cuts its range again: every index once.
    std::vector<std::vector<std::atomic<int>>> seen(4);
    // Atomics can be neither copied nor moved, so each row is built at its full size, 8 outer
    // indexes times 10 inner ones, and moved in whole.
    for (auto& s : seen) s = std::vector<std::atomic<int>>(80);
    std::vector<std::thread> callers;
    for (int c = 0; c < 4; ++c)
        callers.emplace_back([&seen, c] {
            threads::RunInSlices(8, 8, [&](int begin, int end) {
                for (int outer = begin; outer < end; ++outer)
                    threads::RunInSlices(10, 3, [&](int b, int e) {
                        // Outer index 7 with inner index 9 lands on 79, the last counter, so no
                        // two pairs share one.
                        for (int i = b; i < e; ++i) ++seen[size_t(c)][size_t(outer * 10 + i)];
                    });
            });
        });
    for (std::thread& t : callers) t.join();
    for (const auto& s : seen)
        for (const std::atomic<int>& count : s) EXPECT_EQ(count.load(), 1);
}

TEST(RunInSlices, ManyShortJobsFromSeveralCallersEachGetTheirOwnSlicesOnce) {
    // Jobs that end about as fast as threads take them, so that a thread still letting go of one job
    // meets the next: each job's slices run once, and only while its caller waits for them.
    constexpr int kCallers = 6, kJobs = 400, kCount = 24;
    std::atomic<int> wrong{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < kCallers; ++c)
        callers.emplace_back([&wrong] {
            for (int job = 0; job < kJobs; ++job) {
                // The counters live for one job only: they are read as soon as RunInSlices returns
                // and then destroyed, so no slice may still be running by then.
                std::vector<std::atomic<int>> seen(kCount);
                threads::RunInSlices(kCount, kCount, [&](int begin, int end) {
                    for (int i = begin; i < end; ++i) ++seen[size_t(i)];
                });
                for (const std::atomic<int>& count : seen)
                    if (count.load() != 1) ++wrong;
            }
        });
    for (std::thread& t : callers) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(RunInSlices, ThrowsASlicesFailureAfterAllSlicesEnded) {
    std::atomic<int> ended{0};
    EXPECT_THROW(threads::RunInSlices(6, 6,
                                      [&](int begin, int) {
                                          if (begin == 3) throw std::runtime_error("slice 3");
                                          // Keeps the other slices busy past the throw, so that a
                                          // count of 5 shows the call waited for them before
                                          // throwing.
                                          std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                          ++ended;
                                      }),
                 std::runtime_error);
    EXPECT_EQ(ended.load(), 5);
    // A single slice passes its exception on with its type kept, too.
    EXPECT_THROW(threads::RunInSlices(1, 1, [](int, int) { throw std::logic_error("alone"); }), std::logic_error);
}

TEST(SliceCount, OneSliceForEachShareUpToTheCores) {
    const int cores = int(threads::Cores());
    EXPECT_EQ(threads::SliceCount(0, 100), 1);
    EXPECT_EQ(threads::SliceCount(99, 100), 1);
    // Only whole shares count: 250 holds two of 100, while 99 holds none and is raised to one
    // slice.
    EXPECT_EQ(threads::SliceCount(250, 100), std::min(2, cores));
    // 2^40 / 100 is about 11 billion, more than an int holds, so the limit of the cores has to
    // apply before the result is narrowed.
    EXPECT_EQ(threads::SliceCount(int64_t(1) << 40, 100), cores);
    // A share of 0 is taken as 1, giving 50 shares rather than a division by zero.
    EXPECT_EQ(threads::SliceCount(50, 0), std::min(50, cores));
}

TEST(RunInSlices, AThreadThatGivesWayToTheRendererRunsItsSlicesItself) {
    if (!testsupport::CanGiveWay()) GTEST_SKIP() << "the process runs at the nicest priority already";
    std::vector<std::thread::id> ran;
    std::thread::id caller;
    // Giving way stays with the thread that asked, so it is done on one that ends with the test
    // and the test's own thread keeps its priority.
    std::thread worker([&] {
        // Inside the lambda a failed assertion leaves only the lambda; `ran` then stays empty and
        // the size check after the join stops the test.
        ASSERT_TRUE(threads::GiveWayToRendering());
        caller = std::this_thread::get_id();
        std::mutex lock;
        threads::RunInSlices(64, 16, [&](int, int) {
            const std::lock_guard<std::mutex> hold(lock);
            ran.push_back(std::this_thread::get_id());
        });
    });
    worker.join();
    ASSERT_EQ(ran.size(), 16u);
    for (const std::thread::id& id : ran) EXPECT_EQ(id, caller);
}

TEST(RunInSlices, SlicesRunOnTheCallerAllEndBeforeTheFirstFailureIsThrown) {
    if (!testsupport::CanGiveWay()) GTEST_SKIP() << "the process runs at the nicest priority already";
    // Filled without a lock, which holds only because every slice runs on the worker itself; the
    // join makes it readable here.
    std::vector<int> ran;
    bool threw = false;
    std::thread worker([&] {
        ASSERT_TRUE(threads::GiveWayToRendering());
        try {
            threads::RunInSlices(6, 6, [&](int begin, int) {
                ran.push_back(begin);
                // Two slices fail, and the caller gets the one from begin 1; the failure from
                // begin 3 is dropped.
                if (begin == 1 || begin == 3) throw std::runtime_error(begin == 1 ? "first" : "second");
            });
        } catch (const std::runtime_error& e) {
            threw = std::string(e.what()) == "first";
        }
    });
    worker.join();
    EXPECT_TRUE(threw);
    // Compared unsorted: the slices ran in order, and 2 to 5 still ran after 1 had thrown.
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
