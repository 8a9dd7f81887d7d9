// Free memory: the page arithmetic of the examples, the figures taken from /proc/meminfo, texts
// that lack them, and this machine's own figure.
#include "editor/foundation/CommonMemory.h"

#include <gtest/gtest.h>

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

}  // namespace
