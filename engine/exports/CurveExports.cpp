// The exports of the timing curves and the track curve: setting them, the editors' drawing and hit
// tests. Without a morph view those that work on it do nothing and answer 0.
#include "engine/Blendivore.h"
#include "engine/draw/DrawTarget.h"
#include "engine/morph/MorphView.h"
#include "engine/timing/CurveDrawing.h"

// Hands the editor's timing curves and its track curve to the morph view's timing, which the later
// drawing and hit tests then ask. Curves are picked by number, while the track calls name none.
// Drawing first turns the caller's target into a context, and the full-size drawings also pass on
// the strip's frames. The thumbnails and the grid work from their arguments alone, so they need no
// view.
extern "C" void CurveSetPoint(int32_t curve, int32_t count, const BYTEPOINT* points, int32_t linear, int32_t skip) {
    if (MV) MV->mTiming.SetCurvePoint(curve, count, points, linear, skip);
}

extern "C" void CurveDraw(int32_t curve, BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height,
                          int32_t xRange, int32_t yRange, int32_t selected) {
    if (MV)
        MV->mTiming.DrawCurve(curve, ContextForTarget(context), x, y, width, height, xRange, yRange, selected,
                              MV->mStrip.Frames());
}

// A static call whose points come from the caller, so a curve can be pictured without being set in
// the timing first.
extern "C" void CurveDrawThumb(BVDrawTarget* context, int32_t width, int32_t height, int32_t count,
                               const BYTEPOINT* points, int32_t linear) {
    Timing::DrawCurveThumb(ContextForTarget(context), width, height, count, points, linear);
}

extern "C" void TrackSetPoint(int32_t count, const FPOINT* points, int32_t tension) {
    if (MV) MV->mTiming.SetTrackPoint(count, points, tension);
}

extern "C" void TrackDraw(BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height, float originX,
                          float originY, float xRange, float yRange, int32_t selected) {
    if (MV)
        MV->mTiming.DrawTrack(ContextForTarget(context), x, y, width, height, originX, originY, xRange, yRange,
                              selected, MV->mStrip.Frames());
}

extern "C" void TrackDrawThumb(BVDrawTarget* context, int32_t width, int32_t height, int32_t count,
                               const FPOINT* points, int32_t tension) {
    Timing::DrawTrackThumb(ContextForTarget(context), width, height, count, points, tension);
}

extern "C" int32_t TrackCheck(float x, float y, float tolerance) {
    return MV && MV->mTiming.TrackLineCheck(x, y, tolerance) ? 1 : 0;
}

extern "C" int32_t TrackCatch(float x, float y) { return MV ? MV->mTiming.TrackPointCatch(x, y) : 0; }

extern "C" void TrackDrawEditGrid(BVDrawTarget* context, int32_t x, int32_t y, int32_t originX, int32_t originY,
                                  int32_t size, int32_t /*unused*/, int32_t width, int32_t height) {
    gfx::Context* c = ContextForTarget(context);
    if (!c || size <= 0) return;
    // Divided as float, so a size of 25 gives 2.5 and not 2; the one step serves both axes.
    const float step = float(size) / 10.0f;
    c->SaveGState();
    SetAntialias(c, false);
    c->SetLineWidth(1);
    DrawEditGrid(c, x, y, originX, originY, step, step, width, height);
    c->RestoreGState();
    // The restore brings back the width the context had before, so 1 is set again to stay on it
    // after the call.
    c->SetLineWidth(1);
    FinishDrawing(c);
}
