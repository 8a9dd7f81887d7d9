// The exports that build the segment's mesh, hand out its in-between dots and render a frame.
// Without a morph view they do nothing and answer 0.
#include "engine/Blendivore.h"
#include "engine/morph/MorphView.h"
#include "engine/morph/RenderTargetScope.h"

#include <algorithm>

extern "C" int32_t MorphGen(void) { return MV ? MV->InitMidPoint() : 0; }

extern "C" int32_t MorphGetMidPoint(FPOINT* points) {
    if (!MV || MV->mMidCount < 5) return 0;
    const int32_t n = MV->mMidCount - 4;
    if (points) std::copy(MV->mMidPoint + 4, MV->mMidPoint + 4 + n, points);
    return n;
}

extern "C" int32_t MorphRenderFrame(float segment, float sequence, float movie) {
    if (!MV) return 0;
    const RenderTargetScope target(MV);
    return MV->Morph(segment, sequence, movie, true, true, true, true, true, false, false) ? 1 : 0;
}

extern "C" int32_t MorphRenderFrameEx(float segment, float sequence, float movie, int32_t sequenceFilter,
                                      int32_t sequenceCaption, int32_t movieLayers, int32_t movieFilter,
                                      int32_t movieCaption) {
    if (!MV) return 0;
    const RenderTargetScope target(MV);
    return MV->Morph(segment, sequence, movie, sequenceFilter & 1, sequenceCaption & 1, movieLayers & 1,
                     movieFilter & 1, movieCaption & 1, false, false)
               ? 1
               : 0;
}
