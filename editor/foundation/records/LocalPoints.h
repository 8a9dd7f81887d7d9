// The point records of Local: dots and connect lines of key frames, float and integer points,
// and the byte points of timing curves. Packed, little-endian in their byte images.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace Local {

#pragma pack(push, 1)

// One dot of a key frame (12 bytes), the layout of the engine's KEYPOINT.
struct KEYPOINT {
    float x = 0;             // pixels of the key frame's frame image, origin top left
    float y = 0;             // downward
    uint8_t Status = 0;      // the key frame model's dot state; the engine leaves state 2 out
    uint8_t LineGroup = 0;
    uint8_t LineIndex = 0;
    uint8_t Selected = 0;    // 1 while selected in an edit view

    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

// One connect line between two dots of a key frame (5 bytes; the engine's record is 6).
struct CONNECTLINE {
    int16_t Dot0 = 0;        // dot indices from 0
    int16_t Dot1 = 0;
    uint8_t Selected = 0;

    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

// A point of two Singles (8 bytes), the layout of the engine's FPOINT.
struct FLOATPOINT {
    float x = 0;
    float y = 0;

    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

// A point or a size of two Int32 (8 bytes).
struct POINTAPI {
    int32_t x = 0;
    int32_t y = 0;

    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

// A point of a timing curve, 0 to 255 each (2 bytes); single bytes, so it has no byte order.
struct BYTEPOINT {
    uint8_t x = 0;
    uint8_t y = 0;
};

#pragma pack(pop)

static_assert(sizeof(KEYPOINT) == 12 && sizeof(CONNECTLINE) == 5 && sizeof(FLOATPOINT) == 8 && sizeof(POINTAPI) == 8 &&
              sizeof(BYTEPOINT) == 2);

}  // namespace Local
