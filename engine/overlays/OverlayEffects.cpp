// The overlay layers composed with the frame in the frame buffer, premultiplied: the mask cuts it,
// the trail of earlier frames and the glow around the subject come from frame read-backs, the colour
// and background fill what it leaves transparent, the foreground and light lie on top.
#include "engine/overlays/OverlayEffects.h"

#include "engine/gl/Drawing.h"
#include "engine/gl/Textures.h"
#include "engine/overlays/OverlayLayers.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

namespace {

// A glow or tint colour 0xAARRGGBB as its alpha (0 to 1) and its colour scaled by that alpha.
struct ScaledColour {
    float a;
    int32_t r, g, b;
};

ScaledColour Scaled(uint32_t c) {
    const float a = float(c >> 24) / 255.0f;
    auto part = [a](uint32_t v) { return int32_t(std::trunc(float(v & 0xFF) / 255.0f * 255.0f * a)); };
    return {a, part(c >> 16), part(c >> 8), part(c)};
}

void ForEachPixel(MemImage& image, auto&& f) {
    for (int32_t y = 0; y < image.mHeight; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.mBits + int64_t(y) * image.mPitch);
        for (int32_t x = 0; x < image.mWidth; ++x) f(row[x]);
    }
}

}  // namespace

bool OverlayEffects::ReadBackScratch(int32_t w, int32_t h) {
    if (!mEffectScratch || mEffectScratch->mWidth != w || mEffectScratch->mHeight != h)
        mEffectScratch = std::make_unique<MemImage>(w, h, 32);
    if (!mEffectScratch->mBits) {
        mEffectScratch.reset();
        return false;
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, mEffectScratch->mBits);  // bottom row first
    return true;
}

void OverlayEffects::TurnStuffGlobal(int32_t slot, bool on) {
    if (slot < 0 || slot > 5) return;
    glMatrixMode(GL_MODELVIEW);
    if (on) {
        glPushMatrix();
        glLoadIdentity();
    } else {
        glPopMatrix();
    }
}

void OverlayEffects::RenderEffects(LayerSlots& slots, const EffectFrame& frame, float position, int32_t level,
                                   float fade) {
    if (level != 0 && level != 1) return;
    const int32_t base = 6 * level;
    const float fw = float(frame.frameWidth), fh = float(frame.frameHeight);
    auto picture = [&](int32_t slot, int32_t camera, float r, float g, float b, float a) {
        // A layer whose picture never loaded (its file gone or unreadable) has nothing to show: its
        // texture holds no picture of it.
        if (!slots.mStuff[slot].mImage) return;
        TurnStuffGlobal(slot, true);
        frame.turnCamera(camera, position, true);
        glBindTexture(GL_TEXTURE_2D, textureID[4 + slot]);
        glColor4f(r, g, b, a);
        PictureQuad(fw, fh);
        frame.turnCamera(camera, position, false);
        TurnStuffGlobal(slot, false);
    };

    // 1. The mask cuts every channel by its alpha, further for a negative strength.
    const LayerSlots::StuffSlot& mask = slots.mStuff[base + 1];
    if (mask.mOn) {
        glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
        const float v = float(mask.Para1) / 100.0f;
        const float k = v < 0 ? std::max(1 + v, 0.0f) : 1.0f;
        picture(base + 1, base + 2, k, k, k, k);
    }

    // The read-back layers of the sequence: the target's size, the frame read into a scratch picture.
    const int32_t W = frame.targetWidth, H = frame.targetHeight;
    const bool target = level == 1 && W > 0 && H > 0;
    // Copies the frame read back into a slot's image, scaled to it; false when nothing could be read.
    auto readInto = [&](LayerSlots::StuffSlot& slot) -> bool {
        if (!slot.mImage || !slot.mImage->mContext || !ReadBackScratch(W, H)) return false;
        slot.mImage->Zero();
        slot.mImage->mContext->DrawImage({0, 0, double(slot.mImage->mWidth), double(slot.mImage->mHeight)},
                                         mEffectScratch->FreshHandle());
        return true;
    };
    auto frameStuff = [&](int32_t s) -> bool {
        int32_t w = W, h = H;
        slots.GetFrameStuffSize(w, h, 1);
        LayerSlots::StuffSlot& slot = slots.mStuff[s];
        if (!slot.mImage || slot.mImage->mWidth != w || slot.mImage->mHeight != h) slots.CreateFrameStuff(s, W, H);
        return slot.mImage && slot.mImage->mBits;
    };
    auto layerBlend = [](int16_t para2) {
        if ((para2 & 0xFF00) != 0)
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else
            glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    };

    // 2. The glow's silhouette: the frame's alpha in the glow colour, premultiplied.
    LayerSlots::StuffSlot& glow = slots.mStuff[13];
    bool glowReady = false;
    if (target && glow.mOn && frameStuff(13) && readInto(glow)) {
        const ScaledColour c = Scaled(uint32_t(glow.Para1));
        ForEachPixel(*glow.mImage, [&c](uint32_t& p) {
            const uint32_t A = p >> 24;
            if (!A) return;
            // Colour and alpha both scaled by the pixel's alpha, so the silhouette stays premultiplied.
            const uint32_t a = uint32_t(std::trunc(float(A) * c.a));
            const uint32_t r = uint32_t(c.r) * A / 255, g = uint32_t(c.g) * A / 255, b = uint32_t(c.b) * A / 255;
            p = a << 24 | std::min(r, a) << 16 | std::min(g, a) << 8 | std::min(b, a);
        });
        glowReady = true;
    }

    // 3. The trail: the previous composite faded and moved by its camera, and the new one kept.
    LayerSlots::StuffSlot& trail = slots.mStuff[12];
    if (target && trail.mOn && frameStuff(12)) {
        TurnStuffGlobal(0, true);
        TargetProjection(W, H);
        frame.turnCamera(14, position, true);
        layerBlend(trail.Para2);
        const float v = float(trail.Para2 & 0xFF) / 100.0f;
        glBindTexture(GL_TEXTURE_2D, textureID[4 + 12]);
        glColor4f(v, v, v, v);
        PictureQuadFlipped(float(W), float(H));
        if (readInto(trail)) {
            const ScaledColour c = Scaled(uint32_t(trail.Para1));
            if (c.a > 0)
                ForEachPixel(*trail.mImage, [&c](uint32_t& p) {
                    const int32_t A = int32_t(p >> 24);
                    if (!A) return;
                    const uint32_t r = uint32_t(std::min(A, int32_t((p >> 16) & 0xFF) + c.r));
                    const uint32_t g = uint32_t(std::min(A, int32_t((p >> 8) & 0xFF) + c.g));
                    const uint32_t b = uint32_t(std::min(A, int32_t(p & 0xFF) + c.b));
                    p = (p & 0xFF000000u) | r << 16 | g << 8 | b;
                });
            slots.SetStuffTexture(12);
        }
        frame.restoreProjection();
        frame.turnCamera(14, position, false);
        TurnStuffGlobal(0, false);
    }

    // 4. The glow: its silhouette in rings, each a little larger and fainter.
    if (glowReady) {
        TurnStuffGlobal(0, true);
        TargetProjection(W, H);
        slots.SetStuffTexture(13);
        glBindTexture(GL_TEXTURE_2D, textureID[4 + 13]);
        const int32_t n = std::max(glow.Para2 & 0xFF, 1);
        layerBlend(glow.Para2);
        float t = 0, a = float(uint32_t(glow.Para1) >> 24) / 255.0f;
        const float d = a / float(n);
        glBegin(GL_QUADS);
        for (int32_t i = 0; i < n; ++i) {
            glColor4f(a, a, a, a);
            glTexCoord2f(t, 1 - t);
            glVertex2f(0, 0);
            glTexCoord2f(t, t);
            glVertex2f(0, float(H));
            glTexCoord2f(1 - t, t);
            glVertex2f(float(W), float(H));
            glTexCoord2f(1 - t, 1 - t);
            glVertex2f(float(W), 0);
            t += 0.005f;
            a -= d;
        }
        glEnd();
        frame.restoreProjection();
        TurnStuffGlobal(0, false);
    }

    // 5. The colour fills what the frame leaves transparent.
    const LayerSlots::StuffSlot& colour = slots.mStuff[base + 5];
    const uint32_t c = uint32_t(colour.Para1);
    const float ca = float(c >> 24) / 255.0f;
    if (ca > 0 && colour.mOn) {
        glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
        glDisable(GL_TEXTURE_2D);
        const float k = ca * fade / 255.0f;
        glColor4f(float((c >> 16) & 0xFF) * k, float((c >> 8) & 0xFF) * k, float(c & 0xFF) * k, ca * fade);
        glBegin(GL_QUADS);
        glVertex2i(0, 0);
        glVertex2i(0, frame.frameHeight);
        glVertex2i(frame.frameWidth, frame.frameHeight);
        glVertex2i(frame.frameWidth, 0);
        glEnd();
        glEnable(GL_TEXTURE_2D);
    }

    // 6. The background, behind everything so far.
    const LayerSlots::StuffSlot& background = slots.mStuff[base];
    if (background.Para1 != 0 && background.mOn) {
        glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
        const float v = float(background.Para1) / 100.0f * fade;
        picture(base, base + 1, v, v, v, v);
    }

    // 7. The foreground, over everything.
    const LayerSlots::StuffSlot& foreground = slots.mStuff[base + 2];
    if (foreground.Para1 != 0 && foreground.mOn) {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const float v = float(foreground.Para1) / 100.0f * fade;
        picture(base + 2, base + 3, v, v, v, v);
    }

    // 8. The light adds where its picture was bright and darkens where it was dark.
    if (slots.mStuff[base + 4].mOn) {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        picture(base + 4, base + 5, fade, fade, fade, fade);
    }
}
