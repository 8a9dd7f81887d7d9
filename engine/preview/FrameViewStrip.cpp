// The frame read back from off-screen rendering shown on a caller's context, and the frame-view
// strip filled: every frame of the sequence rendered once at thumbnail size and kept as a pixel copy.
#include "engine/draw/Graph.h"
#include "engine/morph/MorphView.h"

#include <algorithm>
#include <cstring>
#include <new>

void MorphView::ShowRenderDIB(gfx::Context* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    // An empty rectangle shows nothing: no snapshot of the frame is made for it.
    if (!context || !mRenderImage || w == 0 || h == 0) return;
    const gfx::Rect box{double(x), double(CurrentViewHeight) - y - h, double(w), double(h)};
    // A frame shown much smaller (an export's frame view, every frame) is reduced to the box on all
    // cores, into a picture kept for the next frame, and laid on the box as it is: the drawing's
    // filter would read every pixel of the frame on this thread for a picture nearly the same.
    const MemImage& frame = *mRenderImage;
    if (w > 0 && h > 0 && frame.mWidth >= 4 * w && frame.mHeight >= 4 * h &&
        AreaReduceInto(frame, w, h, mShownReduced)) {
        context->DrawImage(box, mShownReduced->FreshHandle());
        return;
    }
    context->DrawImage(box, mRenderImage->FreshHandle());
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

bool MorphView::CreateFrameViewStart(int32_t w, int32_t h) {
    if (!RenderStart(w, h)) return false;
    SetDepth(32);
    SetSize(0, 0, w, h, w, h, w, h, 0);
    mStrip.ClearFrameView(false);
    mStrip.mFrameViewWidth = w;
    mStrip.mFrameViewHeight = h;
    return true;
}

void MorphView::CreateFrameViewFrame(int32_t index) {
    if (!mRenderImage || !mRenderImage->mBits || index < 0 || size_t(index) >= mStrip.mFrameView.size()) return;
    // Every entry is read back at the strip's thumbnail size; a target of another size (rendering
    // restarted since the strip's start) would not fit it.
    if (mRenderImage->mWidth != mStrip.mFrameViewWidth || mRenderImage->mHeight != mStrip.mFrameViewHeight) return;
    auto& entry = mStrip.mFrameView[size_t(index)];
    entry.reset();
    const size_t bytes = size_t(mRenderImage->mSize);
    entry.reset(new (std::nothrow) uint8_t[bytes]);
    if (!entry) return;
    GetImage();
    std::memcpy(entry.get(), mRenderImage->mBits, bytes);
}
