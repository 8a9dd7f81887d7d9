// The frame-view strip: mFrameView holds one entry per frame of the sequence (its size is the frame
// count), each absent or mFrameViewWidth x mFrameViewHeight pixels read back from the render target.
// SetFrames makes `count` absent entries (a negative count makes none); DrawFrameView draws the
// entries as rows of thumbnails, rows wholly outside the view skipped.
#pragma once

#include "platform/graphics/GraphicsContext.h"

#include <cstdint>
#include <memory>
#include <vector>

class FrameStrip {
public:
    void ClearFrameView(bool freeArray);
    void SetFrames(int32_t count);
    void DrawFrameView(gfx::Context* context, int32_t columns, int32_t columnStep, int32_t rowStep, int32_t xOffset,
                       int32_t yOffset, int32_t xOrigin, int32_t scroll, int32_t rowHeight, int32_t viewHeight);
    // The strip's frame count, as the timing editors mark it.
    int32_t Frames() const { return int32_t(mFrameView.size()); }

    std::vector<std::unique_ptr<uint8_t[]>> mFrameView;
    int32_t mFrameViewWidth = 0, mFrameViewHeight = 0;
};
