// The exports that show rendered frames: the preview with its overlays, the read-back frame on a
// caller's picture, and the frame-view strip. Without a morph view they do nothing and answer 0.
#include "engine/Blendivore.h"
#include "engine/draw/DrawTarget.h"
#include "engine/morph/MorphView.h"

// Reaches the one morph view through the global MV, and each call tests it before use. The preview
// call morphs at the given places and then shows the result. The strip is filled by setting its
// frame count, starting it with a size and creating frames by index, after which
// MorphDrawFrameView draws what it holds. The render calls need a rendered image too and fetch it
// with GetImage before they show it.
extern "C" int32_t MorphPreviewPercent(float segment, float sequence, float movie, int32_t grid, int32_t mesh,
                                       int32_t tracks, int32_t filter) {
    if (!MV) return 0;
    // Only the lowest bit counts: filter 3 filters, filter 2 does not.
    const bool filtered = filter & 1;
    MV->Morph(segment, sequence, movie, filtered, true, true, filtered, true, false, false);
    MV->ShowPreview(segment, sequence, grid & 1, mesh & 1, tracks & 1);
    return 1;
}

extern "C" int32_t MorphInitFrameView(int32_t count) {
    if (!MV) return 0;
    MV->mStrip.SetFrames(count);
    // Read back from the strip after the set, not echoed from count.
    return MV->mStrip.Frames();
}

extern "C" int32_t MorphCreateFrameViewStart(int32_t width, int32_t height) {
    return MV && MV->CreateFrameViewStart(width, height) ? 1 : 0;
}

extern "C" void MorphCreateFrameViewFrame(int32_t index) {
    if (MV) MV->CreateFrameViewFrame(index);
}

extern "C" void MorphDrawFrameView(BVDrawTarget* context, int32_t columns, int32_t columnStep, int32_t rowStep,
                                   int32_t xOffset, int32_t yOffset, int32_t xOrigin, int32_t scroll,
                                   int32_t rowHeight, int32_t viewHeight) {
    if (MV)
        MV->mStrip.DrawFrameView(ContextForTarget(context), columns, columnStep, rowStep, xOffset, yOffset, xOrigin,
                                 scroll, rowHeight, viewHeight);
}

extern "C" void MorphShowRender(BVDrawTarget* context) {
    if (!MV || !MV->mRenderImage) return;
    // The depth has to be set before GetImage fetches the picture. It stays at 32 afterwards,
    // whereas MorphRenderFrameShow takes whatever depth is set.
    MV->SetDepth(32);
    MV->GetImage();
    MV->ShowRender(ContextForTarget(context));
}

extern "C" void MorphRenderFrameShow(BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!MV || !MV->mRenderImage) return;
    MV->GetImage();
    MV->ShowRenderDIB(ContextForTarget(context), x, y, width, height);
}

extern "C" int32_t MorphRenderFrameRead(BVDrawTarget* target) {
    if (!MV || !target) return 0;
    return MV->ReadFrameInto(target->pixels, target->width, target->height, target->bytesPerRow) ? 1 : 0;
}
