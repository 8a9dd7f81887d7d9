// The checked binary stream: little-endian numbers, and reads past the end refused before anything
// is taken or allocated.
#include "platform/framework/BinaryStream.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

TEST(BinaryStream, NumbersAreLittleEndian) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    core::BinaryStream stream(buffer);
    stream.WriteUInt8(0xAB);
    stream.WriteInt16(-2);
    stream.WriteInt32(0x01020304);
    stream.WriteInt64(-1);
    stream.WriteSingle(255.0f);
    stream.Write("xy");
    EXPECT_EQ(bytes.toHex(' '), QByteArray("ab fe ff 04 03 02 01 ff ff ff ff ff ff ff ff 00 00 7f 43 78 79"));
    buffer.seek(0);
    EXPECT_EQ(stream.ReadUInt8(), 0xAB);
    EXPECT_EQ(stream.ReadInt16(), -2);
    EXPECT_EQ(stream.ReadInt32(), 0x01020304);
    EXPECT_EQ(stream.ReadInt64(), -1);
    EXPECT_EQ(stream.ReadSingle(), 255.0f);
    EXPECT_EQ(stream.BytesLeft(), 2);
    EXPECT_EQ(stream.Read(2), QByteArray("xy"));
    EXPECT_TRUE(stream.AtEnd());
}

TEST(BinaryStream, ReadsPastTheEndThrow) {
    QByteArray bytes("\x01\x02\x03", 3);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    core::BinaryStream stream(buffer);
    EXPECT_THROW(stream.ReadInt32(), core::StreamError);
    EXPECT_EQ(stream.Position(), 0);  // nothing was taken
    EXPECT_THROW(stream.Read(int64_t(1) << 40), core::StreamError);
    EXPECT_THROW(stream.Read(-1), core::StreamError);
    EXPECT_THROW(stream.Skip(4), core::StreamError);
    stream.Skip(2);
    EXPECT_EQ(stream.ReadUInt8(), 3);
    EXPECT_THROW(stream.ReadUInt8(), core::StreamError);
}

TEST(BinaryStream, AWriteTheDeviceRefusesThrows) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    core::BinaryStream stream(buffer);
    EXPECT_THROW(stream.WriteInt32(1), core::StreamError);
}

}  // namespace
