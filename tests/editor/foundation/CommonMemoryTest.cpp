// Free memory: the page arithmetic of the examples, the figures taken from /proc/meminfo, texts
// that lack them, and this machine's own figure; what a kept reading still vouches for as the
// process grows and time passes, and the guard's answer over and under this machine's memory.
#include "editor/foundation/CommonMemory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include <unistd.h>

namespace {

TEST(CommonMemory, PageArithmetic) {
    EXPECT_EQ(Common::MemoryFromPages(4096, 100000, 28000), 500);
    EXPECT_EQ(Common::MemoryFromPages(16384, 1000, 24), 16);
    EXPECT_EQ(Common::MemoryFromPages(4096, 0, 0), 0);
    EXPECT_EQ(Common::MemoryFromPages(4096, 255, 0), 0);  // 1020 KB: truncated
    // More pages than an Int32 holds still count (16 TiB of 4 KiB pages).
    EXPECT_EQ(Common::MemoryFromPages(4096, int64_t(1) << 32, 0), int64_t(1) << 24);
}

TEST(CommonMemory, FromMeminfo) {
    const QString meminfo = QStringLiteral(
        "MemTotal:       16000000 kB\n"
        "MemFree:          400000 kB\n"
        "MemAvailable:     512000 kB\n"
        "Buffers:           10000 kB\n");
    EXPECT_EQ(Common::MemoryFromMeminfo(meminfo, 4096), 500);
    EXPECT_EQ(Common::MemoryFromMeminfo(meminfo, 16384), 500);
    // Only MemFree (an old kernel): the free pages alone.
    EXPECT_EQ(Common::MemoryFromMeminfo(QStringLiteral("MemFree: 102400 kB\n"), 4096), 100);
    // Only MemAvailable.
    EXPECT_EQ(Common::MemoryFromMeminfo(QStringLiteral("MemAvailable: 204800 kB\n"), 4096), 200);
    // Neither figure, or a field whose name merely ends the same way.
    EXPECT_EQ(Common::MemoryFromMeminfo(QStringLiteral("MemTotal: 1000 kB\nSwapFree: 999999 kB\n"), 4096), 0);
    EXPECT_EQ(Common::MemoryFromMeminfo(QString(), 4096), 0);
    EXPECT_EQ(Common::MemoryFromMeminfo(meminfo, 0), 0);
}

TEST(CommonMemory, ThisMachineHasSomeFreeMemory) {
    const int64_t mb = Common::MemoryAvail();
    EXPECT_GT(mb, 0);
    const int64_t totalMb = int64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
    EXPECT_LE(mb, totalMb);
}

TEST(CommonMemory, AReadingVouchesForWhatTheProcessCannotHaveTakenSince) {
    using namespace std::chrono_literals;
    const auto then = std::chrono::steady_clock::time_point(10s);
    const Common::MemoryReading reading{1000, 500 * 1024, then};
    const struct {
        const char* what;
        int64_t peakKb;
        std::chrono::steady_clock::duration after;
        std::optional<int64_t> free;
    } table[] = {
        {"nothing taken", 400 * 1024, 0ms, 1000},
        {"peak at the size then", 500 * 1024, 50ms, 1000},
        {"grown by 300 MB", 800 * 1024, 50ms, 700},
        {"a part of a megabyte counts whole", 500 * 1024 + 1, 50ms, 999},
        {"grown beyond the free memory", 2000 * 1024, 50ms, -500},
        {"at the end of its life", 500 * 1024, Common::kMemoryReadingLife, 1000},
        {"older", 500 * 1024, Common::kMemoryReadingLife + 1ms, std::nullopt},
        {"a clock before the reading", 500 * 1024, -1ms, std::nullopt},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Common::MemoryStillFree(reading, c.peakKb, then + c.after), c.free);
    }
}

TEST(CommonMemory, TheGuardSeesMemoryRunShortAtEveryAsk) {
    const int64_t totalMb = int64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
    // A reserve beyond the machine's memory is never free, however recently memory was read; one of
    // nothing always is.
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(Common::MemoryAbove(totalMb + 1)) << round;
        EXPECT_TRUE(Common::MemoryAbove(0)) << round;
    }
    EXPECT_FALSE(Common::MemoryAbove(totalMb + 1));
}

}  // namespace
