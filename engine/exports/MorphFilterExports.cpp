// The morph view's filter exports: setting the sequence and movie chains, and the filter preview of
// a rendered frame. Without a morph view they do nothing and answer 0.
#include "engine/Blendivore.h"
#include "engine/draw/DrawTarget.h"
#include "engine/morph/MorphView.h"

extern "C" void MorphSetFilter(int32_t which, const FILTER* chain) {
    if (MV) MV->mFilters.SetFilter(which, chain);
}

extern "C" int32_t MorphStartFilter(void) { return MV && MV->CreateFilterImage() ? 1 : 0; }

extern "C" void MorphShowFilter(int32_t which, BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (MV) MV->mFilters.ShowFilterFrame(which, ContextForTarget(context), x, y, w, h);
}

extern "C" void MorphEndFilter(void) {
    if (MV) MV->mFilters.ClearFilterImage();
}
