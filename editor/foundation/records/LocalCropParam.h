// The crop of a key frame's source picture (Local.CROP_PARAM, 24 bytes): the crop dialog's aspect
// preset and orientation, the rotation and mirroring of the source, and the crop rectangle.
#pragma once

#include "editor/foundation/records/LocalRects.h"

#include <QByteArray>

#include <cstdint>

namespace Local {

#pragma pack(push, 1)

struct CROP_PARAM {
    int16_t Aspect = 0;   // aspect-ratio preset, 0 free
    int16_t Scape = 0;    // 0 landscape, 1 portrait (the preset ratio inverted)
    int16_t Rotate = 0;   // degrees, positive clockwise on screen
    int16_t Flip = 0;     // bits: 1 horizontal, 2 vertical
    EDITRECT Zone;        // in pixels of the source after rotation and mirroring

    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

#pragma pack(pop)

static_assert(sizeof(CROP_PARAM) == 24);

}  // namespace Local
