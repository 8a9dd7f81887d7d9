// The frame renderer's hooks into the overlay layers, effects, captions and layer morph; those not
// built yet do nothing.
#include "MorphFrameHooks.h"

#include "MorphView.h"

void HookPrepareStuffForML(MorphView& view) { view.PrepareStuffForML(); }

void HookRenderEffects(MorphView& view, float position, int32_t level, float fade) {
    view.RenderEffects(position, level, fade);
}

void HookRenderFilters(MorphView& view, int32_t which) { view.RenderFilters(which); }

void HookRenderCaption(MorphView& view, int32_t which) { view.RenderCaption(which); }

void HookLayerMorphRead(MorphView& view) { view.LayerMorphRead(); }

void HookLayerMorphBlend(MorphView& view) { view.LayerMorphBlend(); }
