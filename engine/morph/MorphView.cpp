// MorphView: construction, clearing, the key-frame pair and the size settings; the engine globals.
#include "engine/morph/MorphView.h"

#include "engine/keyframe/TexturePictures.h"

#include <GL/gl.h>

MorphView* MV = nullptr;
KeyFrame* kf[2] = {nullptr, nullptr};

namespace {

// The key frames in the engine's two slots and in the morph view's segment.
bool Shown(const KeyFrame* k) {
    return k && (k == kf[0] || k == kf[1] || (MV && (k == MV->mKeyFrame[0] || k == MV->mKeyFrame[1])));
}

}  // namespace

// No OpenGL call here: the view may be made before anything is known of the context.
MorphView::MorphView() {
    HardwareSupportTextureAnySize = false;
    for (uint32_t& name : textureID) name = 0;
    TextureNamesLive = true;
    texturepictures::SetShownTest(&Shown);
}

MorphView::~MorphView() {
    TextureNamesLive = false;
    Clear();
    // Clear keeps every name; the view's end gives them all back.
    for (uint32_t& name : textureID)
        if (name) {
            glDeleteTextures(1, &name);
            name = 0;
        }
}

void MorphView::Clear() {
    MultiMorphReleaseTextures(false);
    mPreviewImage.reset();
    mFilters.mFilter[0] = mFilters.mFilter[1] = FILTER{};
    mFilters.ClearFilterImage();
    mMidCount = 0;
    mStrip.ClearFrameView(true);
    mKeyFrame[0] = mKeyFrame[1] = nullptr;
    for (LayerSlots::StuffSlot& slot : mOverlays.mStuff) slot.mImage.reset();
    for (ViewCaptions::MorphCaption& caption : mCaptions.mCaption) caption.mImage.reset();
    mEffects.mEffectScratch.reset();
    mLayerImage.reset();
    // The pictures of textures 2 to 20 go, their names stay ours: a context shared with the
    // editor's toolkit must not hand them to anyone else while the view lives.
    for (int i = 2; i < 21; ++i)
        if (textureID[i]) {
            glBindTexture(GL_TEXTURE_2D, textureID[i]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 0, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
    ForgetTextureContents();
}

void MorphView::SetKeyFrame(int32_t which, KeyFrame* keyFrame) { mKeyFrame[which == 0 ? 0 : 1] = keyFrame; }

void MorphView::SetSize(int32_t l, int32_t t, int32_t r, int32_t b, int32_t fw, int32_t fh, int32_t vw, int32_t vh,
                        int32_t flip) {
    TargetChanges();
    mFrameWidth = fw;
    mFrameHeight = fh;
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, vw, vh);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // y grows downward from t at the top of the viewport.
    if (l != r && t != b) glOrtho(l, r, b, t, -1, 1);
    mFlipReadback = flip;
    glMatrixMode(GL_MODELVIEW);
}

void MorphView::RestoreProjection() {
    if (mRenderImage)
        SetSize(0, 0, mFrameWidth, mFrameHeight, mFrameWidth, mFrameHeight, mFrameWidth, mFrameHeight, mFlipReadback);
    else
        SetSize(mPreviewLeft, mPreviewTop, mPreviewRight, mPreviewBottom, mFrameWidth, mFrameHeight, mPreviewWidth,
                mPreviewHeight, 0);
}

void MorphView::SetPreviewSize(int32_t l, int32_t t, int32_t r, int32_t b, int32_t fw, int32_t fh, int32_t vw,
                               int32_t vh) {
    mPreviewWidth = vw;
    mPreviewHeight = vh;
    mPreviewLeft = l;
    mPreviewTop = t;
    mPreviewRight = r;
    mPreviewBottom = b;
    mPreviewFrameWidth = fw;
    mPreviewFrameHeight = fh;
    if (mPreviewImage && mPreviewImage->mWidth == vw && mPreviewImage->mHeight == vh) return;
    mPreviewImage = std::make_unique<MemImage>();
    if (!mPreviewImage->Alloc(vw, vh)) mPreviewImage.reset();
}

void MorphView::SetType(int32_t typeWord) {
    mMorphFlags = typeWord;
    mMorphType = typeWord & 0xFF;
}
