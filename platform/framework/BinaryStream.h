// A little-endian binary stream over an open device (a file or a byte buffer), the form in which the
// editor's binary files are read and written. A read past the end of the data or a write the device
// does not take whole throws StreamError, so a short file never yields invented values.
// The size of a device that seeks is asked once, and again only after the stream writes, so reading
// a file costs no system call per field; its data is to change only through this stream. A
// sequential device (a pipe) is read until it ends, waiting for what it has yet to deliver.
#pragma once

#include <QByteArray>
#include <QIODevice>

#include <cstdint>
#include <stdexcept>

namespace core {

class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BinaryStream {
public:
    // The device stays the caller's and must stay open while the stream is used.
    explicit BinaryStream(QIODevice& device) : mDevice(device) {}

    uint8_t ReadUInt8();
    int16_t ReadInt16();
    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadSingle();
    // Exactly `count` bytes; a count larger than what is left throws before anything is allocated
    // (on a sequential device, before more is allocated than the device delivers).
    QByteArray Read(qint64 count);
    // Passes over `count` bytes, which must be there.
    void Skip(qint64 count);

    void WriteUInt8(uint8_t value);
    void WriteInt16(int16_t value);
    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);
    void WriteSingle(float value);
    void Write(const QByteArray& bytes);

    qint64 Position() const { return mDevice.pos(); }
    // The bytes from the position to the end of the data; on a sequential device, those it holds
    // ready (none only at its end).
    qint64 BytesLeft() const;
    bool AtEnd() const { return BytesLeft() <= 0; }

private:
    template <typename T> T ReadNumber();
    template <typename T> void WriteNumber(T value);
    void ReadExactly(char* data, qint64 count);
    void CheckLeft(qint64 count) const;

    QIODevice& mDevice;
    mutable qint64 mSize = -1;  // the seekable device's size once asked, else -1
};

}  // namespace core
