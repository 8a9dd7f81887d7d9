// The overlay layers composed with the frame in the frame buffer, premultiplied: the mask cuts it,
// the trail of earlier frames and the glow around the subject come from frame read-backs, the colour
// and background fill what it leaves transparent, the foreground and light lie on top.
#pragma once

#include "engine/image/MemImage.h"
#include "engine/overlays/LayerSlots.h"

#include <cstdint>
#include <functional>
#include <memory>

// The frame the layers are composed with: its size, the size of the target drawn on (the render
// target or the preview buffer; 0 without either), its cameras pushed on or popped off, and its
// projection set again after drawing straight into the target.
struct EffectFrame {
    int32_t frameWidth = 0, frameHeight = 0;
    int32_t targetWidth = 0, targetHeight = 0;
    std::function<void(int32_t kind, float position, bool on)> turnCamera;
    std::function<void()> restoreProjection;
};

class OverlayEffects {
public:
    // The layers of a level (0 movie, 1 sequence) composed with the frame in the frame buffer at a
    // position, the colour, background, foreground and light layers scaled by fade: mask, glow
    // silhouette, trail, glow rings, colour, background, foreground, light. The trail and glow need a
    // target and are skipped without one.
    void RenderEffects(LayerSlots& slots, const EffectFrame& frame, float position, int32_t level, float fade);
    // Movie slots (0 to 5) are drawn with the identity modelview, pushed on and popped off.
    static void TurnStuffGlobal(int32_t slot, bool on);
    // Reads the w x h frame in the frame buffer into mEffectScratch (bottom row first), making it
    // at that size first; false when it cannot be made.
    bool ReadBackScratch(int32_t w, int32_t h);

    std::unique_ptr<MemImage> mEffectScratch;  // the frame read back for the trail, glow and layer morph
};
