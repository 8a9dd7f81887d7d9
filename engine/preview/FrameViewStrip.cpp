// The frame read back from off-screen rendering shown on a caller's context, and the frame-view
// strip: every frame of the sequence rendered once at thumbnail size, kept as pixel copies and
// drawn as rows of thumbnails.
#include "engine/draw/Graph.h"
#include "engine/morph/MorphView.h"

#include <algorithm>
#include <cstring>
#include <new>

void MorphView::ShowRenderDIB(gfx::Context* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!context || !mRenderImage) return;
    context->DrawImage({double(x), double(CurrentViewHeight) - y - h, double(w), double(h)},
                       mRenderImage->FreshHandle());
}

void MorphView::ShowRender(gfx::Context* context) {
    if (!context || !mRenderImage) return;
    DrawAlphaBack(context, 0, 0, mFrameWidth, mFrameHeight);
    context->SaveGState();
    context->SetInterpolationQuality(gfx::Interpolation::High);
    context->DrawImage({0, 0, double(mFrameWidth), double(mFrameHeight)}, mRenderImage->FreshHandle());
    context->RestoreGState();
}

void MorphView::ShowRenderDirect(gfx::Context* context) {
    if (!context || !mRenderImage) return;
    const gfx::Rect area{0, 0, double(mFrameWidth), double(mFrameHeight)};
    cairo_t* cr = context->Cairo();
    cairo_surface_mark_dirty(cairo_get_target(cr));
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    context->DrawImage(area, mRenderImage->FreshHandle());
}

void MorphView::SetFrames(int32_t count) {
    ClearFrameView(true);
    try {
        mFrameView.resize(size_t(std::max(count, 0)));
    } catch (const std::bad_alloc&) {
        mFrameView.clear();
    }
}

bool MorphView::CreateFrameViewStart(int32_t w, int32_t h) {
    if (!RenderStart(w, h)) return false;
    SetDepth(32);
    SetSize(0, 0, w, h, w, h, w, h, 0);
    ClearFrameView(false);
    mFrameViewWidth = w;
    mFrameViewHeight = h;
    return true;
}

void MorphView::CreateFrameViewFrame(int32_t index) {
    if (!mRenderImage || !mRenderImage->mBits || index < 0 || size_t(index) >= mFrameView.size()) return;
    // Every entry is read back as mFrameViewWidth x mFrameViewHeight; a target of another size
    // (rendering restarted since the strip's start) would not fit it.
    if (mRenderImage->mWidth != mFrameViewWidth || mRenderImage->mHeight != mFrameViewHeight) return;
    auto& entry = mFrameView[size_t(index)];
    entry.reset();
    const size_t bytes = size_t(mRenderImage->mSize);
    entry.reset(new (std::nothrow) uint8_t[bytes]);
    if (!entry) return;
    GetImage();
    std::memcpy(entry.get(), mRenderImage->mBits, bytes);
}

void MorphView::DrawFrameView(gfx::Context* context, int32_t columns, int32_t columnStep, int32_t rowStep,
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
        if (y + rowHeight <= 0 || y >= viewHeight) continue;
        const uint8_t* pixels = mFrameView[size_t(i)].get();
        if (!pixels) continue;
        gfx::ImageRef image =
            gfx::ImageCreateCopy(pixels, mFrameViewWidth, mFrameViewHeight, mFrameViewWidth * 4, false);
        const int64_t x = xOrigin + (i % columns) * columnStep + xOffset;
        context->DrawImage({double(x), double(y + yOffset), double(mFrameViewWidth), double(mFrameViewHeight)},
                           image);
        gfx::ImageRelease(image);
    }
    context->RestoreGState();
}
