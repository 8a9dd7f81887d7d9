// Memory blocks: numbers in either byte order at any offset, and access outside the block that
// reads 0 and writes nothing.
#include "platform/framework/MemoryBlock.h"

#include <gtest/gtest.h>

namespace {

// The fields sit at odd offsets and end exactly at the last byte: 1 to 4, 5 to 6 and 7 to 10.
TEST(MemoryBlock, NumbersInBothByteOrders) {
    core::MemoryBlock block(11);
    EXPECT_TRUE(block.Int32Value(1, -2));
    EXPECT_TRUE(block.Int16Value(5, 0x0102));
    EXPECT_TRUE(block.SingleValue(7, 1.0f));
    EXPECT_EQ(block.Bytes().toHex(), QByteArray("00feffffff0201" "0000803f"));
    // Changing the order leaves the stored bytes alone: 02 01, written as 0x0102, now reads as
    // 0x0201.
    block.LittleEndian(false);
    EXPECT_EQ(block.Int16Value(5), 0x0201);
    EXPECT_TRUE(block.Int32Value(1, 0x11223344));
    EXPECT_EQ(block.StringValue(1, 4).toHex(), QByteArray("11223344"));
    EXPECT_EQ(block.UInt8Value(4), 0x44);
}

TEST(MemoryBlock, OutsideTheBlockReadsZeroAndWritesNothing) {
    core::MemoryBlock block(QByteArray("\x01\x02\x03\x04\x05", 5));
    // Four bytes from offset 2 would need six, so the whole number reads as 0, not its three
    // available bytes.
    EXPECT_EQ(block.Int32Value(2), 0);
    EXPECT_EQ(block.Int32Value(-1), 0);
    EXPECT_EQ(block.UInt8Value(5), 0);
    EXPECT_FALSE(block.Int32Value(2, 7));
    EXPECT_FALSE(block.Int16Value(-1, 7));
    EXPECT_FALSE(block.StringValue(3, QByteArray("abc")));
    EXPECT_EQ(block.Bytes(), QByteArray("\x01\x02\x03\x04\x05", 5));
    // Unlike numbers, a string read is cut to the bytes that remain.
    EXPECT_EQ(block.StringValue(3, 10), QByteArray("\x04\x05", 2));
    EXPECT_EQ(block.StringValue(5, 1), QByteArray());
    EXPECT_EQ(block.Int32Value(1), 0x05040302);
    EXPECT_EQ(core::MemoryBlock(-4).Size(), 0);
}

}  // namespace
