// The frame-view strip's entries, and their drawing as rows of thumbnails.
#include "engine/morph/FrameStrip.h"

#include <algorithm>
#include <new>

// SetFrames sizes the strip with null entries, and DrawFrameView later shows the entries that hold
// pixels as a grid of thumbnails. Passing false here frees the pixels but keeps the entries, so
// Frames() still gives the same count; passing true drops the count as well.
void FrameStrip::ClearFrameView(bool freeArray) {
    if (mFrameView.empty()) return;
    for (auto& entry : mFrameView) entry.reset();
    if (freeArray) mFrameView.clear();
}

void FrameStrip::SetFrames(int32_t count) {
    ClearFrameView(true);
    try {
        // The list is already empty here, so every new entry starts null. If memory runs out, the
        // strip ends with no frames and no exception leaves the method.
        mFrameView.resize(size_t(std::max(count, 0)));
    } catch (const std::bad_alloc&) {
        mFrameView.clear();
    }
}

void FrameStrip::DrawFrameView(gfx::Context* context, int32_t columns, int32_t columnStep, int32_t rowStep,
                               int32_t xOffset, int32_t yOffset, int32_t xOrigin, int32_t scroll, int32_t rowHeight,
                               int32_t viewHeight) {
    if (!context || columns <= 0 || mFrameViewWidth <= 0 || mFrameViewHeight <= 0) return;
    context->SaveGState();
    // Top-left coordinates inside, y downward from the top of the view.
    context->TranslateCTM(0, viewHeight);
    context->ScaleCTM(1, -1);
    context->SetInterpolationQuality(gfx::Interpolation::High);
    const int64_t count = int64_t(mFrameView.size());
    for (int64_t i = 0; i < count; ++i) {
        // Rows start 12 pixels below the top of the view.
        const int64_t y = (i / columns) * rowStep + 12 - scroll;
        // With 4 columns, a row step of 100 and a scroll of 150, entry 5 is in row 1 at y = 100 +
        // 12 - 150 = -38. A row height of 90 leaves 52 pixels in view, so it is drawn; entry 0, at
        // -138, is skipped.
        if (y + rowHeight <= 0 || y >= viewHeight) continue;
        const uint8_t* pixels = mFrameView[size_t(i)].get();
        if (!pixels) continue;
        gfx::ImageRef image =
            gfx::ImageCreateCopy(pixels, mFrameViewWidth, mFrameViewHeight, mFrameViewWidth * 4, false);
        const int64_t x = xOrigin + (i % columns) * columnStep + xOffset;
        context->DrawImage({double(x), double(y + yOffset), double(mFrameViewWidth), double(mFrameViewHeight)}, image);
        gfx::ImageRelease(image);
    }
    context->RestoreGState();
}
