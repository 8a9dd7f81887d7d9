// One key of a camera track (Local.CAMERAPOINT, 22 bytes): move, scale and rotation of the picture
// and the camera editor's aspect flag. The engine's record widens the flag to Int32 (24 bytes).
#pragma once

#include <QByteArray>

#include <cstdint>

namespace Local {

#pragma pack(push, 1)

struct CAMERAPOINT {
    float OffsetX = 0;   // move of the picture's centre, fraction of the frame width
    float OffsetY = 0;   // fraction of the frame height
    float ScaleX = 0;    // 1 = the picture's own size
    float ScaleY = 0;
    float Rotate = 0;    // degrees
    int16_t Aspect = 0;  // kept by the camera editor; the engine's interpolation ignores it

    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

#pragma pack(pop)

static_assert(sizeof(CAMERAPOINT) == 22);

}  // namespace Local
