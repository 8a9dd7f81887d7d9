// The places where a rendered frame will pass through the parts of the morph view that come later:
// overlay layers and their effects, filters, morph-view captions and the layer morph. Each does
// nothing yet; when its part is built, its hook calls it.
#pragma once

#include <cstdint>

class MorphView;

// The pending re-upload of one overlay layer's texture, once per frame after the key frames.
void HookPrepareStuffForML(MorphView& view);
// The overlay layers of a level (0 movie, 1 sequence) at a position, their colours scaled by fade.
void HookRenderEffects(MorphView& view, float position, int32_t level, float fade);
// The filter chain of the sequence (0) or the movie (1) over the frame in the frame buffer.
void HookRenderFilters(MorphView& view, int32_t which);
// The caption of the sequence (0) or the movie (1) over the frame.
void HookRenderCaption(MorphView& view, int32_t which);
// The layer morph: save the picture so far, and lay it under the new layer.
void HookLayerMorphRead(MorphView& view);
void HookLayerMorphBlend(MorphView& view);
