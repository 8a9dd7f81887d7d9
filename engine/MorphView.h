// MorphView: the one morph renderer of the process (reached through MV). It warps and blends the
// two key frames of the current segment on the OpenGL context that is current, shows frames in the
// editor's preview or renders them off screen into a framebuffer object for saving.
#pragma once

#include "Blendivore.h"
#include "Camera.h"
#include "Curve.h"
#include "MemImage.h"
#include "Track.h"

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
    // Uploads the segment's key frames again into textures 2 and 3, after work that used those textures.
    void LoadKeyFramesToGLTexture();

    // Timing curves, track curve and camera tracks. Curve numbers 0 to 17 and camera kinds 0 to 14;
    // counts above 100, indexes out of range and points that are not finite are refused (false, 0 or
    // nothing drawn) and change nothing. Positions outside 0..1 (0..255 for curves) are clamped.
    bool SetCurvePoint(int32_t curve, int32_t count, const BYTEPOINT* points, int32_t linear, int32_t skip);
    static int32_t Paraboic_V2(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x);
    // The curve's value (0 to 1) at a position from 0 to 255; 0 for a curve number out of range.
    float CalcCurveFramePos(int32_t curve, float position) const;
    void DrawCurve(int32_t curve, gfx::Context* context, int32_t x, int32_t y, int32_t width, int32_t height,
                   int32_t xRange, int32_t yRange, int32_t selected) const;
    static void DrawCurveThumb(gfx::Context* context, int32_t width, int32_t height, int32_t count,
                               const BYTEPOINT* points, int32_t linear);
    bool SetTrackPoint(int32_t count, const FPOINT* points, int32_t tension);
    void DrawTrack(gfx::Context* context, int32_t x, int32_t y, int32_t width, int32_t height, float originX,
                   float originY, float xRange, float yRange, int32_t selected) const;
    static void DrawTrackThumb(gfx::Context* context, int32_t width, int32_t height, int32_t count,
                               const FPOINT* points, int32_t tension);
    bool TrackLineCheck(float x, float y, float tolerance) const;
    int32_t TrackPointCatch(float x, float y) const;
    bool SetCameraTrack(int32_t kind, int32_t count, const CAMERAPOINT* keys, int32_t tension);
    // The camera of a kind at a position 0 to 1, through its speed curve unless raw; false (outputs
    // untouched) for a kind out of range.
    bool CalcCameraPos(int32_t kind, float position, float& offsetX, float& offsetY, float& scaleX, float& scaleY,
                       float& rotation, bool raw) const;
    void DrawCameraTrack(int32_t kind, gfx::Context* context, int32_t x, int32_t y, int32_t width, int32_t height,
                         float originX, float originY, float xRange, float yRange, int32_t selected) const;
    int32_t CameraTrackLineCheck(int32_t kind, int32_t width, int32_t height, float originX, float originY,
                                 float xRange, float yRange, float x, float y, float tolerance) const;
    int32_t CameraTrackPointCatch(int32_t kind, float x, float y) const;
    float CameraTrackPercentCatch(int32_t kind, int32_t index) const;
    bool CameraTrackPercentLocate(int32_t kind, float position, float& x, float& y) const;
    // Every curve, the track and every camera in their default state (what fewer than two points give).
    void ResetCurves();
    void ResetCameras();

    CURVEDATA mCurve[kCurveCount];
    TRACKDATA mTrack;
    CAMERADATA mCamera[kCameraKinds];
    uint8_t mCameraSegment[kCameraKinds][256] = {};
    float mCameraKeyPos[kCameraKinds][kCurveMaxPoints] = {};

    // Mesh building and morph frame rendering.

    // Still frames, animated GIF, SWF movies and picture files.

    // Filters, crop editing and the key frame's previews.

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
