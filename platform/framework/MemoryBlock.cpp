// Memory blocks over QByteArray: bounds-checked numbers in either byte order.
#include "platform/framework/MemoryBlock.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <utility>

namespace core {

namespace {

// The unsigned word of a number's size, which the byte order is swapped on.
template <typename T>
using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, std::conditional_t<sizeof(T) == 2, uint16_t, uint8_t>>;

}  // namespace

MemoryBlock::MemoryBlock(qsizetype size) : mBytes(size > 0 ? size : 0, '\0') {}

MemoryBlock::MemoryBlock(QByteArray bytes) : mBytes(std::move(bytes)) {}

// Subtracting from the size, rather than adding offset and length, cannot overflow on huge
// arguments. In a block of 8 bytes, offset 6 with length 4 fails as 4 > 2, while offset 8 with
// length 0 holds.
bool MemoryBlock::Holds(qsizetype offset, qsizetype length) const {
    return offset >= 0 && length >= 0 && offset <= mBytes.size() && length <= mBytes.size() - offset;
}

// The memcpy allows offsets that are not aligned for T. The bytes 01 02 read as an int16_t give
// 513 in little-endian order and 258 in big-endian.
template <typename T> T MemoryBlock::Read(qsizetype offset) const {
    if (!Holds(offset, sizeof(T))) return T{};
    Bits<T> bits;
    std::memcpy(&bits, mBytes.constData() + offset, sizeof bits);
    bits = mLittleEndian ? qFromLittleEndian(bits) : qFromBigEndian(bits);
    return std::bit_cast<T>(bits);
}

template <typename T> bool MemoryBlock::Write(qsizetype offset, T value) {
    if (!Holds(offset, sizeof(T))) return false;
    // A float is swapped as an integer word, as its swapped bytes need not form a valid float.
    Bits<T> bits = std::bit_cast<Bits<T>>(value);
    bits = mLittleEndian ? qToLittleEndian(bits) : qToBigEndian(bits);
    // data() detaches a shared array first, so copies taken of Bytes() keep their old content.
    std::memcpy(mBytes.data() + offset, &bits, sizeof bits);
    return true;
}

// The getters name T, while the setters deduce it from `value`, so the parameter's type fixes how
// many bytes are written.
uint8_t MemoryBlock::UInt8Value(qsizetype offset) const { return Read<uint8_t>(offset); }
bool MemoryBlock::UInt8Value(qsizetype offset, uint8_t value) { return Write(offset, value); }
int16_t MemoryBlock::Int16Value(qsizetype offset) const { return Read<int16_t>(offset); }
bool MemoryBlock::Int16Value(qsizetype offset, int16_t value) { return Write(offset, value); }
int32_t MemoryBlock::Int32Value(qsizetype offset) const { return Read<int32_t>(offset); }
bool MemoryBlock::Int32Value(qsizetype offset, int32_t value) { return Write(offset, value); }
float MemoryBlock::SingleValue(qsizetype offset) const { return Read<float>(offset); }
bool MemoryBlock::SingleValue(qsizetype offset, float value) { return Write(offset, value); }

// Unlike the numbers, a range running past the end is shortened: offset 8 with length 5 in a block
// of 10 bytes gives 2 bytes.
QByteArray MemoryBlock::StringValue(qsizetype offset, qsizetype length) const {
    if (offset < 0 || offset >= mBytes.size() || length <= 0) return {};
    return mBytes.mid(offset, std::min(length, mBytes.size() - offset));
}

bool MemoryBlock::StringValue(qsizetype offset, const QByteArray& bytes) {
    // An empty array fits at any offset up to and including the size, and then answers true.
    if (!Holds(offset, bytes.size())) return false;
    std::memcpy(mBytes.data() + offset, bytes.constData(), size_t(bytes.size()));
    return true;
}

}  // namespace core
