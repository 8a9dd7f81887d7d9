// The process's resident memory, as the player reads it for its budget: memory touched is counted.
#include "player/ResidentMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

TEST(ResidentMemoryTest, TouchedMemoryIsCounted) {
    const int64_t before = player::ResidentBytes();
    ASSERT_GT(before, 0);
    constexpr size_t kBytes = size_t(64) << 20;
    const std::unique_ptr<char[]> block(new char[kBytes]);
    std::memset(block.get(), 1, kBytes);
    const int64_t after = player::ResidentBytes();
    EXPECT_GE(after - before, int64_t(kBytes) * 15 / 16);
    EXPECT_EQ(block[kBytes / 2], 1);
}

}  // namespace
