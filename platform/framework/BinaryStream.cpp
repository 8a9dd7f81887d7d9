// Little-endian numbers and byte runs on a device, with every read and write checked.
#include "platform/framework/BinaryStream.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace core {

namespace {

// The most a read from a sequential device allocates ahead of the bytes it has been given.
constexpr qint64 kSequentialChunk = 64 * 1024;
// A skip up to this size is read through the device's buffer (Qt's is 16 KiB), which takes no system
// call within the buffer and one read past it; a longer one seeks.
constexpr qint64 kSkipByReading = 16 * 1024;

}  // namespace

qint64 BinaryStream::BytesLeft() const {
    if (mDevice.isSequential()) {
        // Filling the device's buffer waits for the next bytes or the end.
        if (mDevice.bytesAvailable() <= 0) {
            char ignored;
            mDevice.peek(&ignored, 1);
        }
        return std::max<qint64>(mDevice.bytesAvailable(), 0);
    }
    if (mSize < 0) mSize = mDevice.size();
    const qint64 left = mSize - mDevice.pos();
    return left > 0 ? left : 0;
}

// What is left is known only on a device that seeks; a sequential one is found short as it is read.
void BinaryStream::CheckLeft(qint64 count) const {
    if (count < 0 || (!mDevice.isSequential() && count > BytesLeft())) throw StreamError("the data ends early");
}

void BinaryStream::ReadExactly(char* data, qint64 count) {
    CheckLeft(count);
    qint64 done = 0;
    while (done < count) {
        const qint64 got = mDevice.read(data + done, count - done);
        if (got < 0 || (got == 0 && !mDevice.isSequential())) throw StreamError("the data cannot be read");
        if (got == 0 && !mDevice.waitForReadyRead(-1) && BytesLeft() == 0) throw StreamError("the data ends early");
        done += got;
    }
}

template <typename T> T BinaryStream::ReadNumber() {
    char bytes[sizeof(T)];
    ReadExactly(bytes, sizeof(T));
    return qFromLittleEndian<T>(bytes);
}

template <typename T> void BinaryStream::WriteNumber(T value) {
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    Write(QByteArray::fromRawData(bytes, sizeof(T)));
}

uint8_t BinaryStream::ReadUInt8() { return ReadNumber<uint8_t>(); }
int16_t BinaryStream::ReadInt16() { return ReadNumber<int16_t>(); }
int32_t BinaryStream::ReadInt32() { return ReadNumber<int32_t>(); }
int64_t BinaryStream::ReadInt64() { return ReadNumber<int64_t>(); }
float BinaryStream::ReadSingle() { return std::bit_cast<float>(ReadNumber<uint32_t>()); }

QByteArray BinaryStream::Read(qint64 count) {
    CheckLeft(count);
    if (!mDevice.isSequential()) {
        QByteArray bytes(count, Qt::Uninitialized);
        ReadExactly(bytes.data(), count);
        return bytes;
    }
    // Grown as the bytes come, so a count the device never delivers allocates no more than it gave.
    QByteArray bytes;
    while (bytes.size() < count) {
        const qint64 part = std::min(count - bytes.size(), kSequentialChunk);
        const qsizetype at = bytes.size();
        bytes.resize(at + part);
        ReadExactly(bytes.data() + at, part);
    }
    return bytes;
}

void BinaryStream::Skip(qint64 count) {
    CheckLeft(count);
    if (!mDevice.isSequential() && count > kSkipByReading) {
        if (!mDevice.seek(mDevice.pos() + count)) throw StreamError("the data cannot be read");
        return;
    }
    // A seek of a file, however short, asks the system to move its position and throws the buffer
    // away: a field passed over is read through the buffer instead.
    char passed[4096];
    for (qint64 left = count; left > 0;) {
        const qint64 part = std::min<qint64>(left, sizeof passed);
        ReadExactly(passed, part);
        left -= part;
    }
}

void BinaryStream::WriteUInt8(uint8_t value) { WriteNumber(value); }
void BinaryStream::WriteInt16(int16_t value) { WriteNumber(value); }
void BinaryStream::WriteInt32(int32_t value) { WriteNumber(value); }
void BinaryStream::WriteInt64(int64_t value) { WriteNumber(value); }
void BinaryStream::WriteSingle(float value) { WriteNumber(std::bit_cast<uint32_t>(value)); }

void BinaryStream::Write(const QByteArray& bytes) {
    // The size changes with what is written.
    mSize = -1;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 put = mDevice.write(bytes.constData() + done, bytes.size() - done);
        if (put <= 0) throw StreamError("the data cannot be written");
        done += put;
    }
}

}  // namespace core
