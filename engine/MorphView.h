// MorphView: the one morph renderer of the process (reached through MV). It warps and blends the
// two key frames of the current segment on the OpenGL context that is current, shows frames in the
// editor's preview or renders them off screen into a framebuffer object for saving.
#pragma once

#include "Blendivore.h"
#include "MemImage.h"

#include <cstdint>
#include <memory>
#include <vector>

class KeyFrame;

// Entry points of framebuffer objects, from GL_EXT_framebuffer_object or the core/ARB functions.
struct FramebufferApi {
    void (*GenFramebuffers)(int, unsigned*) = nullptr;
    void (*BindFramebuffer)(unsigned, unsigned) = nullptr;
    void (*DeleteFramebuffers)(int, const unsigned*) = nullptr;
    void (*GenRenderbuffers)(int, unsigned*) = nullptr;
    void (*BindRenderbuffer)(unsigned, unsigned) = nullptr;
    void (*DeleteRenderbuffers)(int, const unsigned*) = nullptr;
    void (*RenderbufferStorage)(unsigned, unsigned, int, int) = nullptr;
    void (*FramebufferRenderbuffer)(unsigned, unsigned, unsigned, unsigned) = nullptr;
    unsigned (*CheckFramebufferStatus)(unsigned) = nullptr;

    bool Complete() const;
};

class MorphView {
public:
    MorphView();
    ~MorphView();
    MorphView(const MorphView&) = delete;
    MorphView& operator=(const MorphView&) = delete;

    // Life cycle and sizes.
    void Clear();
    void ClearFrameView(bool freeArray);
    void SetKeyFrame(int32_t which, KeyFrame* keyFrame);
    void SetSize(int32_t l, int32_t t, int32_t r, int32_t b, int32_t fw, int32_t fh, int32_t vw, int32_t vh,
                 int32_t flip);
    void SetPreviewSize(int32_t l, int32_t t, int32_t r, int32_t b, int32_t fw, int32_t fh, int32_t vw, int32_t vh);
    void SetType(int32_t typeWord);

    // The OpenGL context, textures and off-screen rendering.
    int32_t Init(int64_t context, int32_t* maxViewportWidth, int32_t* maxViewportHeight);
    bool CheckOpenGLComp();
    bool CreatePreviewBack();
    bool SetPreviewBackTexture();
    void RenderPreviewBack();
    bool RenderToFrameBuffer(int32_t width, int32_t height);
    bool RenderStart(int32_t width, int32_t height);
    void RenderEnd();
    void SetDepth(int32_t depth);
    void GetImage();
    // Uploads pixels in the engine's picture layout (premultiplied ARGB words) to a texture name.
    bool SetTextureKernel(uint32_t name, int32_t width, int32_t height, const void* pixels, int32_t filter,
                          int32_t mode);

    bool mAccelerated = false;
    float mCameraScaleX;  // set when a camera is switched on
    float mCameraScaleY;
    int32_t mFrameWidth = 0;
    int32_t mFrameHeight = 0;
    int32_t mPendingPrepare = 0;
    uint32_t mFramebuffer = 0;
    uint32_t mRenderbuffer = 0;
    bool mHasFramebufferObject = false;
    std::unique_ptr<MemImage> mRenderImage;
    std::unique_ptr<MemImage> mPreviewImage;
    KeyFrame* mKeyFrame[2] = {nullptr, nullptr};
    int32_t mDepth = 32;
    int32_t mFlipReadback = 0;
    int32_t mMorphType = 0;
    int32_t mMorphFlags = 0;
    // Mesh points of the frame being drawn: the four corners, the dots, and room for the three
    // points of an enclosing triangle.
    FPOINT mMidPoint[2048 + 3] = {};
    int32_t mMidCount = 0;
    float mJPEGQuality = 0.75f;
    std::unique_ptr<MemImage> mPreviewBack;
    int32_t mPreviewWidth = 0, mPreviewHeight = 0;
    int32_t mPreviewLeft = 0, mPreviewTop = 0, mPreviewRight = 0, mPreviewBottom = 0;
    int32_t mPreviewFrameWidth = 0, mPreviewFrameHeight = 0;
    // The frame-view strip: each entry absent or one thumbnail's pixels.
    std::vector<std::unique_ptr<uint8_t[]>> mFrameView;
    int32_t mFrameViewWidth = 0, mFrameViewHeight = 0;

    // Key frames of the segment.

    // Timing curves, track curve and camera tracks.

    // What framebuffer and viewport were in use when off-screen rendering started, to go back to.
    int32_t mOuterFramebuffer = 0;
    int32_t mOuterViewport[4] = {0, 0, 0, 0};
    FramebufferApi mFramebufferApi;
    bool mHasPackInvert = false;  // GL_MESA_pack_invert: read-back can turn the rows itself
};

extern MorphView* MV;
extern KeyFrame* kf[2];
extern uint32_t textureID[21];
extern int32_t MaxTextureSize;
extern int32_t TEX_CLAMP_MODE;
extern bool HardwareSupportTextureAnySize;
extern TRIANGLE Tri[4096];
extern int32_t TotalTri;
