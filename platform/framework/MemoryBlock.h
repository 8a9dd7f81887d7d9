// A block of bytes with numbers read and written at byte offsets, little-endian unless told
// otherwise. Access outside the block reads 0 and writes nothing, so a bad offset never touches
// memory beyond the block.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace core {

class MemoryBlock {
public:
    MemoryBlock() = default;
    // A block of `size` zero bytes (none for a negative size).
    explicit MemoryBlock(qsizetype size);
    explicit MemoryBlock(QByteArray bytes);

    qsizetype Size() const { return mBytes.size(); }
    const QByteArray& Bytes() const { return mBytes; }

    // The byte order of the numbers read and written from now on.
    bool LittleEndian() const { return mLittleEndian; }
    void LittleEndian(bool little) { mLittleEndian = little; }

    uint8_t UInt8Value(qsizetype offset) const;
    bool UInt8Value(qsizetype offset, uint8_t value);
    int16_t Int16Value(qsizetype offset) const;
    bool Int16Value(qsizetype offset, int16_t value);
    int32_t Int32Value(qsizetype offset) const;
    bool Int32Value(qsizetype offset, int32_t value);
    float SingleValue(qsizetype offset) const;
    bool SingleValue(qsizetype offset, float value);

    // Up to `length` bytes from `offset`, fewer where the block ends first.
    QByteArray StringValue(qsizetype offset, qsizetype length) const;
    // Copies the bytes in at `offset`; false, and nothing written, when they do not all fit.
    bool StringValue(qsizetype offset, const QByteArray& bytes);

    // Whether `length` bytes from `offset` lie inside the block.
    bool Holds(qsizetype offset, qsizetype length) const;

private:
    template <typename T> T Read(qsizetype offset) const;
    template <typename T> bool Write(qsizetype offset, T value);

    QByteArray mBytes;
    bool mLittleEndian = true;
};

}  // namespace core
