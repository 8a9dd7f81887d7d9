// The building blocks of the SWF file format: little-endian numbers, bit fields read from the most
// significant bit, rectangles, matrices and tag headers, collected into byte buffers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SwfBuffer {
public:
    void U8(uint32_t v) { mBytes.push_back(uint8_t(v)); }
    void U16(uint32_t v);
    void U32(uint32_t v);
    // A NUL-terminated string.
    void String(const std::string& s);
    void Bytes(const std::vector<uint8_t>& b) { mBytes.insert(mBytes.end(), b.begin(), b.end()); }
    void Bytes(const uint8_t* p, size_t n) { mBytes.insert(mBytes.end(), p, p + n); }

    // Bit fields, most significant bit first; Align pads the last byte with zero bits.
    void Bits(uint32_t value, int count);
    void SignedBits(int32_t value, int count) { Bits(uint32_t(value), count); }
    void Align();

    // A RECT record (twips), a MATRIX with scale (16.16 fixed) and translation (twips).
    void Rect(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax);
    void Matrix(int32_t scaleX, int32_t scaleY, int32_t translateX, int32_t translateY);
    void IdentityMatrix() { Matrix(0x10000, 0x10000, 0, 0); }

    const std::vector<uint8_t>& Data() const { return mBytes; }
    size_t Size() const { return mBytes.size(); }

private:
    std::vector<uint8_t> mBytes;
    uint32_t mPending = 0;
    int mPendingBits = 0;
};

// The number of bits a signed field needs for every value given.
int SwfSignedBitCount(std::initializer_list<int32_t> values);

// Tag codes of the tags the writer uses.
enum SwfTagCode : uint16_t {
    kSwfEnd = 0,
    kSwfShowFrame = 1,
    kSwfDefineShape = 2,
    kSwfSetBackgroundColor = 9,
    kSwfDoAction = 12,
    kSwfDefineSound = 14,
    kSwfStartSound = 15,
    kSwfDefineBitsJPEG2 = 21,
    kSwfPlaceObject2 = 26,
    kSwfRemoveObject2 = 28,
    kSwfDefineShape3 = 32,
    kSwfDefineButton2 = 34,
};

// A tag header: the short form for bodies under 63 bytes unless `longForm`.
void SwfTagHeader(SwfBuffer& out, uint16_t code, uint32_t length, bool longForm = false);
