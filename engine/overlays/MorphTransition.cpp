// The sequence's transition layer: a grey mask picture whose alpha, worked out at each sequence
// position, lets the target in where the mask is dark first; and the upload of a layer's texture.
#include "engine/gl/Capabilities.h"
#include "engine/gl/Textures.h"
#include "engine/overlays/LayerSlots.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

void LayerSlots::SetTransition(float position) {
    StuffSlot& slot = mStuff[kTransitionSlot];
    const int32_t e = slot.Para1 & 0xFF;  // softness in grey levels
    const bool reversed = (slot.Para1 & 0xFF00) != 0;
    position = position >= 0 ? std::min(position, 1.0f) : 0.0f;  // NaN goes to 0 too
    const int32_t t = int32_t(std::trunc(float(e + 256) * position - float(e) - 1.0f));
    if (!slot.mImage || !slot.mImage->mBits) return;
    MemImage& image = *slot.mImage;
    const int32_t w = std::min(slot.mWidth, image.mWidth), h = std::min(slot.mHeight, image.mHeight);
    for (int32_t y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.mBits + int64_t(y) * image.mPitch);
        for (int32_t x = 0; x < w; ++x) {
            const int32_t red = int32_t((row[x] >> 16) & 0xFF);
            const int32_t g = reversed ? 255 - red : red;
            int32_t alpha = 0;
            if (g <= t)
                alpha = 255;
            else if (g <= t + e)
                alpha = (t + e - g) * 255 / e;  // e > 0 here: with e = 0, g <= t + e was caught above
            row[x] = (row[x] & 0x00FFFFFFu) | uint32_t(alpha) << 24;
        }
    }
}

bool LayerSlots::SetStuffTexture(int32_t slot) {
    if (slot < 0 || slot >= kStuffSlots) return false;
    StuffSlot& s = mStuff[slot];
    if (!s.mImage || !s.mImage->mBits) return false;
    // The slot's size is its picture's; never upload more than the picture holds.
    if (s.mWidth <= 0 || s.mHeight <= 0 || s.mWidth != s.mImage->mWidth || s.mHeight > s.mImage->mHeight)
        return false;
    return SetTextureKernel(textureID[4 + slot], s.mWidth, s.mHeight, s.mImage->mBits, GL_LINEAR, GL_MODULATE);
}
