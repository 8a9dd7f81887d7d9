// How an edited key frame was shown (Local.FrameView, 24 bytes), stored with an edit-frame file:
// the edit view's rectangle, the frame's view scale and its view mode.
#pragma once

#include "editor/foundation/records/LocalRects.h"

#include <QByteArray>

#include <cstdint>

namespace Local {

#pragma pack(push, 1)

struct FrameView {
    RECTWH ViewRect;
    float ViewScale = 0;
    int32_t ViewMode = 0;

    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

#pragma pack(pop)

static_assert(sizeof(FrameView) == 24);

}  // namespace Local
