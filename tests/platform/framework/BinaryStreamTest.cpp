// The checked binary stream: little-endian numbers, and reads past the end refused before anything
// is taken or allocated, on a buffer, a file on disk and a pipe.
#include "platform/framework/BinaryStream.h"
#include "tests/support/FileSystemCalls.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

namespace {

// The message of the StreamError `read` throws, "" when it throws none.
template <typename F> std::string StreamErrorOf(F read) {
    try {
        read();
    } catch (const core::StreamError& e) {
        return e.what();
    }
    return {};
}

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

// A file on disk is read field by field to its end, and a file cut short is refused at the field
// it cuts, with nothing of that field taken.
TEST(BinaryStream, AFileCutShortIsRefusedAtTheFieldItCuts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("cut.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 10000 Int32 fields, then 3 bytes of an eleventh thousand and first.
    QByteArray bytes;
    for (int32_t i = 0; i < 10000; ++i) bytes.append(reinterpret_cast<const char*>(&i), 4);
    bytes.append("\x01\x02\x03", 3);
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    core::BinaryStream stream(file);
    EXPECT_EQ(stream.BytesLeft(), 40003);
    for (int32_t i = 0; i < 10000; ++i) ASSERT_EQ(stream.ReadInt32(), i);
    EXPECT_EQ(StreamErrorOf([&] { stream.ReadInt32(); }), "the data ends early");
    EXPECT_EQ(stream.Position(), 40000);
    EXPECT_EQ(StreamErrorOf([&] { stream.Read(4); }), "the data ends early");
    EXPECT_EQ(StreamErrorOf([&] { stream.Skip(4); }), "the data ends early");
    EXPECT_EQ(stream.Read(3), QByteArray("\x01\x02\x03", 3));
    EXPECT_TRUE(stream.AtEnd());
    EXPECT_EQ(StreamErrorOf([&] { stream.ReadUInt8(); }), "the data ends early");
}

// A file of `size` bytes, byte i holding i modulo 251, in `dir`; open for reading.
void WriteCounting(const QString& path, qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) bytes[i] = char(i % 251);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), size);
}

// A skip lands where it says, whether it stays within the file's buffer, ends at its edge, crosses
// it or passes over several buffers; a short one costs no seek.
TEST(BinaryStream, ASkipLandsWhereItSaysAcrossTheFilesBuffer) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("numbers.bin"));
    WriteCounting(path, 100000);
    constexpr qint64 kBuffer = 16 * 1024;  // Qt's buffer of a file
    const struct {
        qint64 from, count;
        bool seeks;
    } table[] = {
        {0, 0, false},
        {0, 1, false},
        {10, 4, false},
        {kBuffer - 5, 4, false},          // ends right before the buffer's edge
        {kBuffer - 5, 5, false},          // ends at the edge
        {kBuffer - 5, 9, false},          // crosses it
        {kBuffer, 3, false},              // starts at it
        {100, kBuffer, false},            // the longest skip read through
        {100, kBuffer + 1, true},         // the shortest that seeks
        {kBuffer - 1, 3 * kBuffer, true}, // over several buffers
        {0, 99999, true},                 // to the last byte
    };
    for (const auto& c : table) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " skipping " << c.count);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        core::BinaryStream stream(file);
        if (c.from > 0) {
            ASSERT_EQ(stream.Read(c.from).size(), c.from);
        }
        const testsupport::FileSystemCalls calls;
        stream.Skip(c.count);
        EXPECT_EQ(calls.Seeks() > 0, c.seeks);
        EXPECT_EQ(stream.Position(), c.from + c.count);
        EXPECT_EQ(stream.ReadUInt8(), uint8_t((c.from + c.count) % 251));
    }
}

// Reading a file of small fields and gaps, as the project reader does, moves its position only
// by reading.
TEST(BinaryStream, FieldsPassedOverCostNoSeek) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("fields.bin"));
    WriteCounting(path, 100000);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    core::BinaryStream stream(file);
    const testsupport::FileSystemCalls calls;
    for (qint64 at = 0; at + 8 <= 100000; at += 8) {
        stream.Skip(7);
        ASSERT_EQ(stream.ReadUInt8(), uint8_t((at + 7) % 251)) << at;
    }
    EXPECT_EQ(calls.Seeks(), 0);
    EXPECT_EQ(StreamErrorOf([&] { stream.Skip(1); }), "the data ends early");
}

// What the stream writes counts in what is left to read after it.
TEST(BinaryStream, WritesAfterReadsAreThereToRead) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    core::BinaryStream stream(buffer);
    stream.WriteInt16(7);
    buffer.seek(0);
    EXPECT_EQ(stream.ReadInt16(), 7);
    EXPECT_TRUE(stream.AtEnd());
    stream.WriteInt32(-9);
    buffer.seek(2);
    EXPECT_EQ(stream.BytesLeft(), 4);
    EXPECT_EQ(stream.ReadInt32(), -9);
}

// A pipe: read as its writer delivers, past its own buffer's size; its end is where the data ends,
// and a count it never delivers is refused without allocating the count.
TEST(BinaryStream, APipeIsReadAsItDelivers) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    QByteArray payload(300 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < payload.size(); ++i) payload[i] = char(i * 7);
    std::thread writer([&] {
        const int32_t count = int32_t(payload.size());
        bool ok = ::write(ends[1], &count, 4) == 4;
        for (qsizetype at = 0; ok && at < payload.size();) {
            const ssize_t put = ::write(ends[1], payload.constData() + at, size_t(payload.size() - at));
            ok = put > 0;
            at += put;
        }
        ok = ok && ::write(ends[1], "\xAB", 1) == 1;
        ::close(ends[1]);
    });
    QFile pipe;
    ASSERT_TRUE(pipe.open(ends[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    ASSERT_TRUE(pipe.isSequential());
    core::BinaryStream stream(pipe);
    const int32_t count = stream.ReadInt32();
    EXPECT_EQ(count, payload.size());
    EXPECT_EQ(stream.Read(count), payload);
    EXPECT_FALSE(stream.AtEnd());
    EXPECT_EQ(StreamErrorOf([&] { stream.Read(int64_t(1) << 40); }), "the data ends early");
    EXPECT_TRUE(stream.AtEnd());
    EXPECT_EQ(StreamErrorOf([&] { stream.ReadInt16(); }), "the data ends early");
    EXPECT_EQ(StreamErrorOf([&] { stream.Read(-1); }), "the data ends early");
    writer.join();
}

TEST(BinaryStream, AWriteTheDeviceRefusesThrows) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    core::BinaryStream stream(buffer);
    EXPECT_THROW(stream.WriteInt32(1), core::StreamError);
}

}  // namespace
