// The frame renderer's hooks into the parts not built yet: each does nothing for now.
#include "MorphFrameHooks.h"

void HookPrepareStuffForML(MorphView&) {}

void HookRenderEffects(MorphView&, float, int32_t, float) {}

void HookRenderFilters(MorphView&, int32_t) {}

void HookRenderCaption(MorphView&, int32_t) {}

void HookLayerMorphRead(MorphView&) {}

void HookLayerMorphBlend(MorphView&) {}
