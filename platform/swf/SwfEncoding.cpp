// SWF records: bit fields, rectangles, matrices and tag headers.
#include "platform/swf/SwfEncoding.h"

#include <algorithm>

// Appends SWF values to a growing byte vector. Whole bytes go straight to its end, while bit
// fields gather in mPending and reach the vector only when eight are complete. Align must
// therefore run between a bit field and a following byte write, or the pending bits would land
// after those bytes. Rect and Matrix align when they end, not when they begin.
void SwfBuffer::U16(uint32_t v) {
    U8(v & 0xFF);
    U8((v >> 8) & 0xFF);
}

void SwfBuffer::U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
}

void SwfBuffer::String(const std::string& s) {
    mBytes.insert(mBytes.end(), s.begin(), s.end());
    mBytes.push_back(0);
}

// Bits of `value` above `count` are ignored, and a count of 0 writes nothing. Bits(5, 3) and then
// Align give 101 and five zeros, the byte 0xA0.
void SwfBuffer::Bits(uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        mPending = (mPending << 1) | ((value >> i) & 1);
        if (++mPendingBits == 8) {
            mBytes.push_back(uint8_t(mPending));
            mPending = 0;
            mPendingBits = 0;
        }
    }
}

void SwfBuffer::Align() {
    if (mPendingBits) Bits(0, 8 - mPendingBits);
}

int SwfSignedBitCount(std::initializer_list<int32_t> values) {
    int bits = 1;
    for (int32_t v : values) {
        // Complementing a negative value leaves the bits that differ from its sign; n starts at 1
        // for the sign bit itself. So 4 needs 4 bits, -4 needs 3, and 0 or -1 just 1.
        int64_t m = v < 0 ? ~int64_t(v) : int64_t(v);
        int n = 1;
        while (m) {
            ++n;
            m >>= 1;
        }
        bits = std::max(bits, n);
    }
    return bits;
}

void SwfBuffer::Rect(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax) {
    int n = SwfSignedBitCount({xMin, xMax, yMin, yMax});
    // The width is stored in 5 bits, so no coordinate may need more than 31.
    Bits(uint32_t(n), 5);
    SignedBits(xMin, n);
    SignedBits(xMax, n);
    SignedBits(yMin, n);
    SignedBits(yMax, n);
    Align();
}

void SwfBuffer::Matrix(int32_t scaleX, int32_t scaleY, int32_t translateX, int32_t translateY) {
    const bool scaled = scaleX != 0x10000 || scaleY != 0x10000;
    Bits(scaled ? 1 : 0, 1);
    if (scaled) {
        int n = SwfSignedBitCount({scaleX, scaleY});
        Bits(uint32_t(n), 5);
        SignedBits(scaleX, n);
        SignedBits(scaleY, n);
    }
    Bits(0, 1);  // no rotation or skew
    // Without a translation the width is 0 and no values follow.
    int n = translateX || translateY ? SwfSignedBitCount({translateX, translateY}) : 0;
    Bits(uint32_t(n), 5);
    if (n) {
        SignedBits(translateX, n);
        SignedBits(translateY, n);
    }
    Align();
}

void SwfTagHeader(SwfBuffer& out, uint16_t code, uint32_t length, bool longForm) {
    if (!longForm && length < 63) {
        out.U16(uint32_t(code) << 6 | length);
    } else {
        // A length field of 63 marks the long form, which is why the short one stops at 62. Code 9
        // with 3 bytes gives 0x0243, stored as 43 02.
        out.U16(uint32_t(code) << 6 | 0x3F);
        out.U32(length);
    }
}
