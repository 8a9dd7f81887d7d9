// Frames drawn from more than one segment: the layer morph lays the visible sequences one over the
// other through a saved copy of the frame, and the multi-source morph mixes one face from several
// key frames warped onto their weighted mean shape.
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

namespace {

// Both ways of mixing segments work in steps that must keep their order. For the layer morph,
// LayerMorphStart prepares this texture, LayerMorphRead saves the frame in it before Morph clears
// the target, and LayerMorphBlend puts it back behind the new layer. For the multi-source morph,
// InitMidPointDirect zeroes the points, MultiMorphCalcMidPoint adds each key frame's share and
// MultiMorphCalcTri builds the mesh on the sums. MultiMorph then runs once per key frame, and the
// call with `last` set finishes the frame.
constexpr int32_t kLayerTexture = 20;

// The size of the target the layers are drawn on: the render target while off-screen rendering runs,
// else the preview.
void TargetSize(const MorphView& view, int32_t& w, int32_t& h) {
    const bool offScreen = view.mRenderImage != nullptr;
    w = offScreen ? view.mFrameWidth : view.mPreviewWidth;
    h = offScreen ? view.mFrameHeight : view.mPreviewHeight;
}

}  // namespace

bool MorphView::LayerMorphStart() {
    int32_t w, h;
    TargetSize(*this, w, h);
    if (w <= 0 || h <= 0) return false;
    if (HardwareSupportTextureAnySize) {
        // The frame so far, read back at the target size (bottom row first) and uploaded as texture 20.
        if (!mEffects.ReadBackScratch(w, h)) return false;
        return SetTextureKernel(textureID[kLayerTexture], w, h, mEffects.mEffectScratch->mBits, GL_LINEAR, GL_MODULATE);
    }
    const int32_t pw = PowerOfTwoTextureSide(w, MaxTextureSize), ph = PowerOfTwoTextureSide(h, MaxTextureSize);
    // An image of the right size is reused: it is only zeroed, and the texture is not uploaded
    // again, since LayerMorphRead replaces its content.
    if (mLayerImage && mLayerImage->mBits && mLayerImage->mWidth == pw && mLayerImage->mHeight == ph) {
        mLayerImage->Zero();
        return true;
    }
    mLayerImage = std::make_unique<MemImage>(pw, ph, 32);
    if (!mLayerImage->mContext) {
        mLayerImage.reset();
        return false;
    }
    return SetTextureKernel(textureID[kLayerTexture], pw, ph, mLayerImage->mBits, GL_LINEAR, GL_MODULATE);
}

void MorphView::LayerMorphRead() {
    int32_t w, h;
    TargetSize(*this, w, h);
    if (w <= 0 || h <= 0) return;
    glBindTexture(GL_TEXTURE_2D, textureID[kLayerTexture]);
    if (HardwareSupportTextureAnySize) {
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 0, 0, w, h, 0);
        return;
    }
    if (!mLayerImage || !mLayerImage->mContext || !mEffects.ReadBackScratch(w, h)) return;
    // Bound again so that the upload reaches this texture, whatever ReadBackScratch left bound.
    glBindTexture(GL_TEXTURE_2D, textureID[kLayerTexture]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (mLayerImage->mWidth == w && mLayerImage->mHeight == h) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, mEffects.mEffectScratch->mBits);
        return;
    }
    // The frame is stretched over the whole image, so texture coordinates 0 to 1 still span it.
    // Zeroing first keeps the previous frame from showing through where this one is transparent.
    mLayerImage->Zero();
    mLayerImage->mContext->SetInterpolationQuality(gfx::Interpolation::High);
    mLayerImage->mContext->DrawImage({0, 0, double(mLayerImage->mWidth), double(mLayerImage->mHeight)},
                                     mEffects.mEffectScratch->FreshHandle());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, mLayerImage->mWidth, mLayerImage->mHeight, GL_BGRA, GL_UNSIGNED_BYTE,
                    mLayerImage->mBits);
}

void MorphView::LayerMorphBlend() {
    int32_t w, h;
    TargetSize(*this, w, h);
    if (w <= 0 || h <= 0) return;
    OverlayEffects::TurnStuffGlobal(0, true);
    TargetProjection(w, h);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    // The saved frame fills only what the new layer leaves open: where the target's alpha is 0.25,
    // 0.75 of the saved pixel is added. This needs a target that stores alpha.
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    glBindTexture(GL_TEXTURE_2D, textureID[kLayerTexture]);
    glColor4f(1, 1, 1, 1);
    PictureQuadFlipped(float(w), float(h));
    RestoreProjection();
    OverlayEffects::TurnStuffGlobal(0, false);
}

// The four extra points are the frame's corners, which come before the dots. The sums must start
// from zero because MultiMorphCalcMidPoint only adds to them.
int32_t MorphView::InitMidPointDirect(int32_t dots) {
    if (dots < 0 || dots > kMaxKeyFrameDots) {
        mMidCount = 0;
        return 0;
    }
    std::fill(mMidPoint, mMidPoint + dots + 4, FPOINT{0, 0});
    mMidCount = dots + 4;
    return dots + 4;
}

void MorphView::MultiMorphCalcMidPoint(KeyFrame* keyFrame, int32_t dots, float weight) {
    if (dots < 0 || dots > kMaxKeyFrameDots) return;
    // A key frame is never read past its own points.
    if (!keyFrame || !keyFrame->mTexCoord || keyFrame->mTotalPT < dots + 4) return;
    const FPOINT* tex = keyFrame->mTexCoord.get();
    for (int32_t i = 0; i < dots + 4; ++i) {
        // Texture coordinates become frame pixels here. In a frame 800 wide, x = 0.4 at weight
        // 0.25 adds 80 and x = 0.8 at weight 0.75 adds 480, giving 560. The sum is a mean only
        // when the weights add up to 1.
        mMidPoint[i].x += weight * tex[i].x * float(mFrameWidth);
        mMidPoint[i].y += weight * tex[i].y * float(mFrameHeight);
    }
    mMidCount = dots + 4;
}

void MorphView::MultiMorphCalcTri(int32_t dots) {
    if (dots < 0 || dots > kMaxKeyFrameDots) return;
    // Every point takes part, so the triangles index mMidPoint directly, without the remapping
    // that BuildMesh does.
    TotalTri = Triangulate(dots + 4, mMidPoint, Tri, (mMorphFlags & 512) ? 1 : 0);
    mMidCount = dots + 4;
}

bool MorphView::MultiMorphAccumAvailable() {
    GLint r = 0, g = 0, b = 0;
    glGetIntegerv(GL_ACCUM_RED_BITS, &r);
    glGetIntegerv(GL_ACCUM_GREEN_BITS, &g);
    glGetIntegerv(GL_ACCUM_BLUE_BITS, &b);
    mAccumAvailable = r >= 8 && g >= 8 && b >= 8;
    if (mAccumAvailable) {
        // The buffer is cleared here because MultiMorph only adds to it; the answer is kept in
        // mAccumAvailable and selects its path.
        glClearAccum(0, 0, 0, 0);
        glClear(GL_ACCUM_BUFFER_BIT);
    }
    return mAccumAvailable;
}

void MorphView::MultiMorphAdd(KeyFrame* keyFrame, float weight) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    // The weight scales alpha along with colour, so pictures added with weights that sum to 1 also
    // build up full alpha.
    glColor4f(weight, weight, weight, weight);
    if (keyFrame) keyFrame->SetTextureParam(textureID[2]);
    DrawKeyFrame(keyFrame);
}

bool MorphView::MultiMorph(KeyFrame* keyFrame, float weight, bool last) {
    TargetChanges();
    glEnable(GL_TEXTURE_2D);
    if (mAccumAvailable) {
        // Each key frame is drawn unblended at full strength, and glAccum applies its weight to
        // the finished picture.
        glDisable(GL_BLEND);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glColor4f(1, 1, 1, 1);
        if (keyFrame) keyFrame->SetTextureParam(textureID[2]);
        DrawKeyFrame(keyFrame);
        glPopMatrix();
        glAccum(GL_ACCUM, weight);
    } else if (!mRenderImage && mHasCombine3) {
        // Key frames wait here until the last one arrives, so that MultiMorphPreviewDraw can work
        // on all of them; if it fails, they are added one by one. The queue holds plain pointers,
        // so the key frames must live until then.
        mMultiPending.emplace_back(keyFrame, weight);
        if (last && !MultiMorphPreviewDraw()) {
            for (const auto& [k, w] : mMultiPending) MultiMorphAdd(k, w);
        }
        if (last) mMultiPending.clear();
    } else {
        MultiMorphAdd(keyFrame, weight);
    }
    if (last) {
        // The accumulated sum goes back to the colour buffer before the movie's layers, filter and
        // caption are drawn over it.
        if (mAccumAvailable) glAccum(GL_RETURN, 1.0f);
        RenderMovieEffects(0, true, true, true);
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    return true;
}
