// The overlay exports: layer slots, morph-view captions, the layer morph and the multi-source morph,
// each forwarded to the morph view when there is one.
#include "engine/Blendivore.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"
#include "engine/morph/RenderTargetScope.h"

// Forwards overlay, caption and composing calls to the morph view MV, and does nothing or answers
// 0 when there is none. Calls that render open a RenderTargetScope first, a named local that lasts
// until the function returns, so the work and its result fall inside it. The layer morph starts by
// clearing the frame buffer, then adds segments and finishes with the movie effects. The
// multi-source morph starts by emptying its pending list, then gathers weighted dots, makes the
// triangles and composes each key frame.
extern "C" void MorphStuff(int32_t slot, const char* url) {
    if (MV) MV->mOverlays.CreateStuff(slot, url);
}

extern "C" void MorphTurnOnStuff(int32_t slot, int32_t on) {
    if (MV) MV->mOverlays.TurnStuff(slot, (on & 1) != 0);
}

extern "C" void MorphStuffParam(int32_t slot, int32_t para1, int32_t para2) {
    // Keeps the low 16 bits of para2 and reads them as signed: 65535 becomes -1, 40000 becomes
    // -25536 and 65541 becomes 5.
    if (MV) MV->mOverlays.SetStuffParam(slot, para1, int16_t(uint16_t(uint32_t(para2) & 0xFFFFu)));
}

extern "C" void MorphPrepareStuffForML(int32_t slot) {
    if (MV) MV->mOverlays.StartPrepareStuffForML(slot);
}

extern "C" void MorphSetCaption(int32_t slot, const char* text, int32_t width, int32_t height, const char* fontName,
                                int32_t TSize, float xPos, float yPos, uint32_t TColor, int32_t BSize, uint32_t BColor,
                                int32_t Style, int32_t Alignment, int32_t SDAngle, uint32_t SDColor,
                                int32_t SDDistance, int32_t SDSize) {
    if (MV)
        MV->mCaptions.SetCaption(slot, text, xPos, yPos, width, height, fontName, TSize, TColor, BSize, BColor, Style,
                                 Alignment, SDAngle, SDColor, SDDistance, SDSize);
}

extern "C" void MorphReCreateCaption(int32_t slot, float xPos, float yPos, int32_t width, int32_t height) {
    if (MV) MV->mCaptions.ReCreateCaption(slot, xPos, yPos, width, height);
}

extern "C" void MorphLayerStart(void) {
    if (!MV) return;
    const RenderTargetScope target(MV);
    MV->LayerMorphStart();
    // Clearing comes after the scope is opened, so it happens while the render target is in place.
    MorphView::ClearFrameBuffer();
}

extern "C" int32_t MorphLayerPercent(float segment, float sequence, float movie, int32_t sequenceFilter,
                                     int32_t sequenceCaption, int32_t layerBlend) {
    if (!MV) return 0;
    const RenderTargetScope target(MV);
    // The movie's layers, filter and caption are switched off here because MorphLayerRender
    // applies them separately. Morph's own result is dropped, so 1 says only that a morph view
    // exists.
    MV->Morph(segment, sequence, movie, sequenceFilter & 1, sequenceCaption & 1, false, false, false, true,
              layerBlend & 1);
    return 1;
}

extern "C" void MorphLayerPreview(float segment, float sequence, float movie, int32_t grid, int32_t mesh,
                                  int32_t tracks, int32_t filter) {
    if (!MV) return;
    // Layers and caption are fixed on for the preview; only the filter follows the caller. No
    // RenderTargetScope is opened here.
    MV->RenderMovieEffects(movie, true, filter & 1, true);
    // The segment position is scaled by 255 before the curve is applied, so 0.5 goes in as 127.5.
    // The shape points must be worked out before ShowPreview draws with them.
    MV->CalcShapePoint(MV->mTiming.CalcCurveFramePos(2, 255 * segment));
    MV->ShowPreview(segment, sequence, grid & 1, mesh & 1, tracks & 1);
}

extern "C" void MorphLayerRender(float movie, int32_t movieLayers, int32_t movieFilter, int32_t movieCaption) {
    if (!MV) return;
    const RenderTargetScope target(MV);
    MV->RenderMovieEffects(movie, movieLayers & 1, movieFilter & 1, movieCaption & 1);
}

extern "C" int32_t MorphMultiComposeStart(int32_t dots) {
    if (!MV) return 0;
    const RenderTargetScope target(MV);
    MV->MultiMorphAccumAvailable();
    // Leftovers from an earlier composition would otherwise be carried into this one.
    MV->mMultiPending.clear();
    MorphView::ClearFrameBuffer();
    return MV->InitMidPointDirect(dots);
}

extern "C" void MorphMultiCalc(int64_t keyFrame, int32_t dots, float weight) {
    if (MV) MV->MultiMorphCalcMidPoint(KeyFrameFromHandle(keyFrame), dots, weight);
}

extern "C" void MorphMultiCalcTri(int32_t dots) {
    if (MV) MV->MultiMorphCalcTri(dots);
}

extern "C" int32_t MorphMultiCompose(int64_t keyFrame, float weight, int32_t last) {
    if (!MV) return 0;
    const RenderTargetScope target(MV);
    return MV->MultiMorph(KeyFrameFromHandle(keyFrame), weight, last & 1) ? 1 : 0;
}
