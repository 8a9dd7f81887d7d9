// The rectangle records of Local: by corner and size (RECTWH), by integer edges (RECTPOS), by
// Single edges (EDITRECT, FRECT). Packed, little-endian in their byte images.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace Local {

#pragma pack(push, 1)

// Left, top, width and height as Int32 (16 bytes), held in memory and in every byte image in the
// order y, x, w, h. Settings lists and XML give them as x, y, w, h.
struct RECTWH {
    int32_t y = 0;
    int32_t x = 0;
    int32_t w = 0;
    int32_t h = 0;

    bool operator==(const RECTWH&) const = default;
    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

// Four Int32 edges (16 bytes); the union of two takes the smaller left and top and the larger
// right and bottom.
struct RECTPOS {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

// Left, top, right and bottom as Singles (16 bytes): crop and selection zones of key frames; the
// layout of the engine's FRECT.
struct EDITRECT {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;

    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

// Four Singles (16 bytes) in the layout of the engine's FRECT (left, top, right, bottom); the face
// locator keeps its view rectangle in it as left, top, width and height.
struct FRECT {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

#pragma pack(pop)

static_assert(sizeof(RECTWH) == 16 && sizeof(RECTPOS) == 16 && sizeof(EDITRECT) == 16 && sizeof(FRECT) == 16);

}  // namespace Local
