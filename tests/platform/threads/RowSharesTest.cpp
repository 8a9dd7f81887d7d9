// Items laid over bands of rows, a band's lower rows taken by a thread left without work: every row
// gets every item once and in order whatever is taken, a slow band's rows are taken over by others,
// work asked for from inside a slice runs where it is asked for, and a failure reaches the caller.
#include "platform/threads/Cores.h"
#include "platform/threads/RowShares.h"

#include "platform/threads/Slices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// What each row was given: the items in the order they were laid on it, and the thread of each. No
// lock: a row is held by one thread at a time, and handing it over orders the writes, as a picture's
// rows are written.
struct Laid {
    explicit Laid(int rows) : items(size_t(rows)), threads(size_t(rows)) {}
    std::vector<std::vector<int>> items;
    std::vector<std::vector<std::thread::id>> threads;

    void Lay(int top, int bottom, int item) {
        for (int row = top; row < bottom; ++row) {
            items[size_t(row)].push_back(item);
            threads[size_t(row)].push_back(std::this_thread::get_id());
        }
    }
};

// Lays `items` over rows [0, rows) cut at `cuts`, every item of the rows in `slow` taking `pause`.
void LayAll(Laid& laid, const std::vector<int>& cuts, int rows, int items, int slowTop, int slowBottom,
            std::chrono::microseconds pause) {
    const std::vector<double> costs(static_cast<size_t>(rows), double(items));
    threads::LayInRowShares(cuts, costs, items, 1, [&](int top, int bottom, int from, threads::RowShare& share) {
        for (int i = from; i < items; ++i) {
            if (share.Asked()) bottom = share.Give(i);
            laid.Lay(top, bottom, i);
            if (top < slowBottom && bottom > slowTop) std::this_thread::sleep_for(pause);
            share.Reached(i + 1);
        }
    });
}

// Rows from `first` on got every item once and in order.
void ExpectEveryItemOnceInOrder(const Laid& laid, int items, int first = 0) {
    for (size_t row = size_t(first); row < laid.items.size(); ++row) {
        ASSERT_EQ(int(laid.items[row].size()), items) << "row " << row;
        for (int i = 0; i < items; ++i) ASSERT_EQ(laid.items[row][size_t(i)], i) << "row " << row;
    }
}

TEST(LayInRowShares, EveryRowGetsEveryItemOnceAndInOrder) {
    struct Case {
        std::string name;
        std::vector<int> cuts;
        int items, slowTop, slowBottom;
    };
    const std::vector<Case> cases = {
        {"one band, slow", {0, 40}, 200, 0, 40},
        {"even bands, the first slow", {0, 10, 20, 30, 40}, 200, 0, 10},
        {"uneven bands, the last slow", {5, 6, 30, 31, 64}, 150, 31, 64},
        {"all slow", {0, 16, 32}, 100, 0, 32},
        {"none slow", {0, 3, 7, 12, 20, 33}, 300, 0, 0},
        {"one row a band", {0, 1, 2, 3}, 50, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int rows = c.cuts.back();
        Laid laid(rows);
        LayAll(laid, c.cuts, rows, c.items, c.slowTop, c.slowBottom, std::chrono::microseconds(50));
        ExpectEveryItemOnceInOrder(laid, c.items, c.cuts.front());
        for (int row = 0; row < c.cuts.front(); ++row) EXPECT_TRUE(laid.items[size_t(row)].empty()) << row;
    }
}

// A band far slower than the rest is not left to its one thread: others take its lower rows and lay
// the items its thread has not reached. The slow band's holder stops a quarter of the way in until it
// is asked for rows (or a minute has passed), so that a machine busy enough to run the other threads
// late still sees them take over, however long that takes.
TEST(LayInRowShares, ASlowBandsRowsAreTakenOverByOtherThreads) {
    if (threads::Cores() < 2) GTEST_SKIP() << "one core: nobody to take rows over";
    const int rows = 32, items = 200, slowBottom = 16;
    Laid laid(rows);
    const std::vector<double> costs(static_cast<size_t>(rows), double(items));
    threads::LayInRowShares({0, slowBottom, rows}, costs, items, 1,
                            [&](int top, int bottom, int from, threads::RowShare& share) {
                                for (int i = from; i < items; ++i) {
                                    if (top == 0 && bottom == slowBottom && i == items / 4) {
                                        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
                                        while (!share.Asked() && std::chrono::steady_clock::now() < until)
                                            std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                    }
                                    if (share.Asked()) bottom = share.Give(i);
                                    laid.Lay(top, bottom, i);
                                    if (top < slowBottom) std::this_thread::sleep_for(std::chrono::microseconds(100));
                                    share.Reached(i + 1);
                                }
                            });
    ExpectEveryItemOnceInOrder(laid, items);
    // The band's top row stays with the thread that began the band; its bottom row changed hands.
    const std::thread::id holder = laid.threads[0][0];
    for (const std::thread::id& id : laid.threads[0]) ASSERT_EQ(id, holder);
    const std::set<std::thread::id> bottomRow(laid.threads[slowBottom - 1].begin(), laid.threads[slowBottom - 1].end());
    EXPECT_GE(bottomRow.size(), 2u);
}

// Inside the slices of callers on several threads at once, each with rows of its own.
TEST(LayInRowShares, RowSharesInsideSlicesOnSeveralThreadsAllGetDone) {
    const int rows = 24, items = 60;
    std::deque<Laid> laid;
    for (int i = 0; i < 8; ++i) laid.emplace_back(rows);
    std::vector<std::thread> callers;
    for (int c = 0; c < 2; ++c)
        callers.emplace_back([&, c] {
            threads::RunInSlices(4, 4, [&](int begin, int end) {
                for (int part = begin; part < end; ++part)
                    LayAll(laid[size_t(c * 4 + part)], {0, 8, 16, 24}, rows, items, 0, 8, std::chrono::microseconds(20));
            });
        });
    for (std::thread& t : callers) t.join();
    for (const Laid& l : laid) ExpectEveryItemOnceInOrder(l, items);
}

TEST(LayInRowShares, AFailureReachesTheCallerOnceEveryThreadHasEnded) {
    const int rows = 40, items = 100;
    Laid laid(rows);
    const std::vector<double> costs(static_cast<size_t>(rows), double(items));
    EXPECT_THROW(threads::LayInRowShares({0, 10, 20, 30, 40}, costs, items, 1,
                                         [&](int top, int bottom, int from, threads::RowShare& share) {
                                             for (int i = from; i < items; ++i) {
                                                 if (share.Asked()) bottom = share.Give(i);
                                                 if (top == 10 && i == 50) throw std::runtime_error("band failed");
                                                 laid.Lay(top, bottom, i);
                                                 share.Reached(i + 1);
                                             }
                                         }),
                 std::runtime_error);
    // The other bands still laid every item.
    for (int row : {0, 25, 39}) EXPECT_EQ(int(laid.items[size_t(row)].size()), items) << row;
}

TEST(LayInRowShares, NothingToLayCallsNothing) {
    bool called = false;
    const auto lay = [&](int, int, int, threads::RowShare&) { called = true; };
    threads::LayInRowShares({0, 10}, std::vector<double>(10, 1.0), 0, 1, lay);
    threads::LayInRowShares({5}, {}, 10, 1, lay);
    threads::LayInRowShares({}, {}, 10, 1, lay);
    EXPECT_FALSE(called);
}

}  // namespace
