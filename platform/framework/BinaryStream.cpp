// Little-endian numbers and byte runs on a device, with every read and write checked.
#include "platform/framework/BinaryStream.h"

#include <QtEndian>

#include <bit>
#include <cstring>

namespace core {

qint64 BinaryStream::BytesLeft() const {
    const qint64 left = mDevice.size() - mDevice.pos();
    return left > 0 ? left : 0;
}

void BinaryStream::ReadExactly(char* data, qint64 count) {
    if (count < 0 || count > BytesLeft()) throw StreamError("the data ends early");
    qint64 done = 0;
    while (done < count) {
        const qint64 got = mDevice.read(data + done, count - done);
        if (got <= 0) throw StreamError("the data cannot be read");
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
    if (count < 0 || count > BytesLeft()) throw StreamError("the data ends early");
    QByteArray bytes(count, Qt::Uninitialized);
    ReadExactly(bytes.data(), count);
    return bytes;
}

void BinaryStream::Skip(qint64 count) {
    if (count < 0 || count > BytesLeft()) throw StreamError("the data ends early");
    if (!mDevice.isSequential()) {
        if (!mDevice.seek(mDevice.pos() + count)) throw StreamError("the data cannot be read");
        return;
    }
    Read(count);
}

void BinaryStream::WriteUInt8(uint8_t value) { WriteNumber(value); }
void BinaryStream::WriteInt16(int16_t value) { WriteNumber(value); }
void BinaryStream::WriteInt32(int32_t value) { WriteNumber(value); }
void BinaryStream::WriteInt64(int64_t value) { WriteNumber(value); }
void BinaryStream::WriteSingle(float value) { WriteNumber(std::bit_cast<uint32_t>(value)); }

void BinaryStream::Write(const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 put = mDevice.write(bytes.constData() + done, bytes.size() - done);
        if (put <= 0) throw StreamError("the data cannot be written");
        done += put;
    }
}

}  // namespace core
