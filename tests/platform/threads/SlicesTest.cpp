// Work cut into slices on the shared workers: every item is done once whatever the cut, a slice's
// exception reaches the caller, and a thread that gives way to rendering, or a slice that cuts work of
// its own, keeps it on its own thread.
#include "platform/threads/GiveWay.h"
#include "platform/threads/Slices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct CutCase {
    int count, grain;
};

class SliceCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(SliceCut, DoesEveryItemOnceInSlicesOfTheGrain) {
    const auto [count, grain] = GetParam();
    std::vector<std::atomic<int>> done(size_t(std::max(count, 0)));
    std::atomic<int> tooLong{0};
    threads::ForEachSlice(count, grain, [&](int first, int end) {
        if (end - first > std::max(1, grain) || first >= end) ++tooLong;
        for (int i = first; i < end; ++i) ++done[size_t(i)];
    });
    EXPECT_EQ(tooLong, 0);
    for (int i = 0; i < count; ++i) ASSERT_EQ(done[size_t(i)], 1) << "item " << i;
}

INSTANTIATE_TEST_SUITE_P(Cuts, SliceCut,
                         ::testing::Values(CutCase{0, 4}, CutCase{1, 4}, CutCase{4, 4}, CutCase{5, 4},
                                           CutCase{1000, 1}, CutCase{1000, 7}, CutCase{999, 0}, CutCase{-3, 2}),
                         [](const auto& test) {
                             return "Count" + std::to_string(test.param.count < 0 ? 0 : test.param.count) + "Grain" +
                                    std::to_string(test.param.grain) + (test.param.count < 0 ? "Negative" : "");
                         });

TEST(Slices, RunOnSeveralThreadsWhenTheMachineHasThem) {
    if (threads::SliceThreads() < 2) GTEST_SKIP() << "one core";
    std::mutex m;
    std::set<std::thread::id> seen;
    threads::ForEachSlice(4000, 1, [&](int, int) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::lock_guard<std::mutex> lock(m);
        seen.insert(std::this_thread::get_id());
    });
    EXPECT_GT(seen.size(), 1u);
}

TEST(Slices, AnExceptionOfASliceReachesTheCaller) {
    EXPECT_THROW(threads::ForEachSlice(100, 1,
                                       [](int first, int) {
                                           if (first == 37) throw std::runtime_error("slice 37");
                                       }),
                 std::runtime_error);
    // The workers are all still there.
    std::atomic<int> items{0};
    threads::ForEachSlice(100, 3, [&](int first, int end) { items += end - first; });
    EXPECT_EQ(items, 100);
}

// A worker's slice that cuts work of its own does all of it on its own thread, so that no worker
// waits for the others; the caller's own slices may hand theirs out.
TEST(Slices, AWorkersSliceThatCutsWorkOfItsOwnDoesItOnItsThread) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> items{0}, leftItsWorker{0};
    threads::ForEachSlice(64, 1, [&](int, int) {
        const std::thread::id here = std::this_thread::get_id();
        threads::ForEachSlice(50, 1, [&](int first, int end) {
            items += end - first;
            if (here != caller && std::this_thread::get_id() != here) ++leftItsWorker;
        });
    });
    EXPECT_EQ(items, 64 * 50);
    EXPECT_EQ(leftItsWorker, 0);
}

TEST(Slices, AThreadThatGivesWayKeepsItsSlices) {
    std::atomic<int> items{0}, otherThread{0};
    std::thread([&] {
        ASSERT_TRUE(threads::GiveWayToRendering());
        const std::thread::id here = std::this_thread::get_id();
        threads::ForEachSlice(200, 1, [&](int first, int end) {
            items += end - first;
            if (std::this_thread::get_id() != here) ++otherThread;
        });
    }).join();
    EXPECT_EQ(items, 200);
    EXPECT_EQ(otherThread, 0);
}

}  // namespace
