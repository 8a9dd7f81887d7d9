// MorphView: the one morph renderer of the process (reached through MV). It warps and blends the
// two key frames of the current segment on the OpenGL context that is current, shows frames in the
// editor's preview or renders them off screen into a framebuffer object for saving.
#pragma once

#include "engine/Blendivore.h"
#include "engine/captions/Caption.h"
#include "engine/captions/ViewCaptions.h"
#include "engine/filters/MorphFilters.h"
#include "engine/geometry/Triangle.h"
#include "engine/gl/Capabilities.h"
#include "engine/gl/Drawing.h"
#include "engine/gl/Textures.h"
#include "engine/image/MemImage.h"
#include "engine/morph/FrameStrip.h"
#include "engine/overlays/LayerSlots.h"
#include "engine/overlays/OverlayEffects.h"
#include "engine/timing/Timing.h"
#include "platform/imageio/PictureWriters.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class KeyFrame;

class MorphView {
public:
    MorphView();
    ~MorphView();
    MorphView(const MorphView&) = delete;
    MorphView& operator=(const MorphView&) = delete;

    // Life cycle and sizes.
    void Clear();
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
    // Gives the framebuffer object being made a depth and stencil buffer; leaves it without when the
    // driver refuses one.
    void AttachStencil(int32_t width, int32_t height);
    bool RenderStart(int32_t width, int32_t height);
    void RenderEnd();
    void SetDepth(int32_t depth);
    // Reads the frame last rendered into mRenderImage (top row first when the rendering was started
    // flipped).
    void GetImage();
    // Reads the frame last rendered straight into width x height words at `pixels`, rows bytesPerRow
    // apart, as GetImage would into mRenderImage (alpha 255 when the output image is opaque), leaving
    // mRenderImage as it was; false, the pixels untouched, unless the picture has the frame's size.
    // A frame GetImage has read already is copied from mRenderImage, not read from OpenGL again.
    bool ReadFrameInto(uint8_t* pixels, int32_t width, int32_t height, int32_t bytesPerRow);
    // Says that the render target or the way it is read changes: mRenderImage no longer holds it.
    void TargetChanges() { ++mTargetSerial; }
    // The output image made safe to draw in: while a still-frame queue still writes the frame it holds,
    // a picture of the same size and depth takes its place, holding a copy of its pixels when
    // `keepPixels` is set. None without an output image.
    MemImage* WritableRenderImage(bool keepPixels);
    // Uploads pixels in the engine's picture layout (premultiplied ARGB words) to a texture name.
    bool SetTextureKernel(uint32_t name, int32_t width, int32_t height, const void* pixels, int32_t filter,
                          int32_t mode) {
        return ::SetTextureKernel(name, width, height, pixels, filter, mode);
    }

    // glReadPixels of the w x h frame into `bits`, rows rowPixels words apart, turned top row first
    // when the rendering was started flipped (the first turnBytes of each row, at least the frame's
    // width and at most the row).
    void ReadPixels(uint8_t* bits, int32_t rowPixels, int32_t w, int32_t h, size_t turnBytes);

    bool mAccelerated = false;
    float mCameraScaleX;  // set when a camera is switched on
    float mCameraScaleY;
    int32_t mFrameWidth = 0;
    int32_t mFrameHeight = 0;
    uint32_t mFramebuffer = 0;
    uint32_t mRenderbuffer = 0;
    uint32_t mStencilbuffer = 0;  // depth and stencil of the framebuffer object, when it could have them
    // Counts the changes to the render target (TargetChanges); mRenderImage holds the target as it is
    // while mImageSerial, set by GetImage, equals it.
    uint64_t mTargetSerial = 0;
    uint64_t mImageSerial = ~uint64_t(0);
    bool mHasFramebufferObject = false;
    // Shared with the still-frame queue while it writes the frame; draw in it through WritableRenderImage.
    // Made with new: the control blocks of make_shared and of a converted unique_ptr compare type
    // information, and in unoptimized builds the standard library's helpers for that would be
    // exported from the engine library beside its own functions.
    std::shared_ptr<MemImage> mRenderImage;
    std::unique_ptr<MemImage> mPreviewImage;
    // The output image reduced for showing it much smaller (ShowRenderDIB), kept from frame to frame.
    std::unique_ptr<MemImage> mShownReduced;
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
    // The frame-view strip.
    FrameStrip mStrip;

    // Key frames of the segment.
    // Uploads the segment's key frames again into textures 2 and 3, after work that used those textures.
    void LoadKeyFramesToGLTexture();

    // Timing curves, track curve and camera tracks.
    Timing mTiming;

    // Mesh building and morph frame rendering.
    // The segment's mesh from the dots of its key frames, dots of status 2 left out; the point count.
    int32_t InitMidPoint();
    // The mesh points at shape position s (0 the source's dots, 1 the target's), in frame pixels;
    // the mesh is built again from them when the type word asks for it.
    void CalcShapePoint(float s);
    static void ScaleRotateTranslateBasic(float& x, float& y, float scale, float angle, float dx, float dy);
    // The key frame warped over the mesh, weighted by the colour set before the call.
    void DrawKeyFrame(KeyFrame* keyFrame);
    // The key frame unwarped over the whole frame, at a weight.
    void DrawKeyFrameSource(KeyFrame* keyFrame, float weight);
    // Pushes (on) or pops (off) the camera of a kind at a position; nothing for a camera that is the identity.
    void TurnCamera(int32_t kind, float position, bool on);
    static void ClearFrameBuffer() { ::ClearFrameBuffer(); }
    // Viewport and a y-down projection over a w x h target, for drawing straight into its pixels.
    static void TargetProjection(int32_t w, int32_t h) { ::TargetProjection(w, h); }
    // The projection of the current target again: the render target's while off-screen rendering
    // runs, else the preview's.
    void RestoreProjection();
    // One frame at segment position a, sequence position b and movie position c.
    bool Morph(float a, float b, float c, bool sequenceFilter, bool sequenceCaption, bool movieLayers,
               bool movieFilter, bool movieCaption, bool layer, bool layerBlend);
    // Points of the segment: the smaller of the key frames' counts, so that neither list is read past its end.
    int32_t MeshPointCount() const;
    // Point i takes part in the mesh: its status is not 2 in either key frame.
    bool TakesPart(int32_t i) const;
    // The track bends the dots' paths: it is set and is not the straight line from source to target.
    bool HasTrackCurve() const;
    // Triangulates the first n entries of mMeshPoint into Tri and turns their indices into mesh point
    // indices through mMeshIndex; triangles left on an enclosing triangle by an overflow are dropped.
    void BuildMesh(int32_t n);

    // Working room of the mesh builders: the points that take part, with room for an enclosing
    // triangle, and each one's index among the mesh points.
    FPOINT mMeshPoint[2048 + 3] = {};
    uint16_t mMeshIndex[2048] = {};

    // Still frames, animated GIF, SWF movies and picture files.
    // The JPEG quality of saved frames, 0 to 100; any other value gives 75.
    void SetJPEGQuality(int32_t quality);
    int32_t JPEGQuality() const { return int32_t(mJPEGQuality * 100.0f + 0.5f); }
    // Writes the output image (the frame last read back into mRenderImage) as format 0 BMP, 1 JPEG,
    // 2 TIFF, 3 PNG, 4 TGA or 5 GIF: to the file of a "file://" URL, or without one into `data`.
    // Alpha is kept at output depth 32; resolution in dots per inch, 0 or less for none. False for
    // another format, no output image, or a file that was not written completely (it is then not there).
    bool SaveFrameKernel(const char* url, std::vector<uint8_t>* data, int32_t format, int32_t resolution);
    bool SaveFrameToFile(const char* url, int32_t format, int32_t resolution);
    // The output image as a JPEG at mJPEGQuality, for a movie frame.
    bool SaveFrameToMemory(std::vector<uint8_t>& data);
    // The output image for a GIF, after the transparency pass when GIFTrans is on (in place).
    PixelView GIFHandle();

    // Overlay layers, overlay effects, morph-view captions, layer and multi-source morphs.
    // The overlay layer slots.
    LayerSlots mOverlays;

    // The overlay effects, and the layers of a level (0 movie, 1 sequence) composed by them with this
    // frame at a position (see OverlayEffects::RenderEffects).
    OverlayEffects mEffects;
    void RenderEffects(float position, int32_t level, float fade);
    // The movie's layers, filter and caption as asked, then the preview background.
    void RenderMovieEffects(float position, bool effects, bool filter, bool caption);

    // The layer morph: the frame so far is saved into texture 20 before a further layer is drawn and
    // laid behind it afterwards. The target is the render target while rendering off screen, else the
    // preview; without textures of any size the saved frame is scaled into mLayerImage's power-of-two size.
    bool LayerMorphStart();
    void LayerMorphRead();
    void LayerMorphBlend();
    std::unique_ptr<MemImage> mLayerImage;
    // The multi-source morph: mesh points as the weighted mean of several key frames' points and the
    // pictures warped onto it summed by weight, in the accumulation buffer when there is one with
    // 8 bits of colour, else by additive blending. A dot count outside 0..2044, or a key frame with
    // fewer points than the count asks for, is refused (0 points, nothing added).
    int32_t InitMidPointDirect(int32_t dots);
    void MultiMorphCalcMidPoint(KeyFrame* keyFrame, int32_t dots, float weight);
    void MultiMorphCalcTri(int32_t dots);
    bool MultiMorphAccumAvailable();
    bool MultiMorph(KeyFrame* keyFrame, float weight, bool last);
    bool mAccumAvailable = false;
    // The preview's multi-source morph (no render target, no accumulation buffer): the sources are
    // gathered and drawn on `last` in one pass per group of texture units, each unit adding its
    // picture by its weight, from textures kept uploaded while the sources' pictures stay (a slider
    // step uploads nothing). Without texture units enough, or a source that cannot take part, each
    // is added by blending as in a render. The textures of sources not in a composite, and all of
    // them at the next morph or clear, are given back.
    // While the mesh, the sources and the preview's size stay, each source's warped picture is kept
    // too, at the preview's size (a layer), and a step of the feature weights adds the layers.
    struct MultiSourceTexture {
        const KeyFrame* keyFrame = nullptr;
        uint64_t serial = 0;  // the key frame's texture picture it holds
        uint32_t name = 0;
        uint32_t layer = 0;  // its warped picture, as the preview showed it alone
        bool used = false;
    };
    std::vector<MultiSourceTexture> mMultiTextures;
    std::vector<float> mMultiLayerKey;  // what the layers were made from
    std::vector<std::pair<KeyFrame*, float>> mMultiPending;
    bool mHasCombine3 = false;  // GL_ATI_texture_env_combine3: a unit adds texture x constant to the previous
    void MultiMorphAdd(KeyFrame* keyFrame, float weight);
    bool MultiMorphPreviewDraw();
    uint32_t MultiSourceTextureOf(KeyFrame* keyFrame);
    void MultiMorphReleaseTextures(bool unusedOnly);

    // Captions over the frame: 0 the sequence's, 1 the movie's.
    ViewCaptions mCaptions;

    // Preview display and frame-view strip.
    // Overlays on the frame just rendered, in frame coordinates: the edit grid, the mesh and the
    // dots' tracks at segment position a and sequence position b (mesh and tracks need both key
    // frames and at least one dot).
    void ShowPreview(float a, float b, bool grid, bool mesh, bool tracks);
    // The frame last read back into mRenderImage, drawn on a caller's context: into a rectangle given
    // in top-left coordinates (flipped with CurrentViewHeight), over the checkerboard at its own size
    // from the context's origin, or at its own size over cleared pixels. Nothing without a render image.
    void ShowRenderDIB(gfx::Context* context, int32_t x, int32_t y, int32_t w, int32_t h);
    void ShowRender(gfx::Context* context);
    void ShowRenderDirect(gfx::Context* context);
    // Filling the strip (mStrip): CreateFrameViewStart starts off-screen rendering at the thumbnail
    // size and empties the entries (false, strip left alone, when rendering cannot start);
    // CreateFrameViewFrame copies the frame just rendered into entry `index` (nothing for an index
    // outside the strip or a render target of another size).
    bool CreateFrameViewStart(int32_t w, int32_t h);
    void CreateFrameViewFrame(int32_t index);

    // Filters: the chains, 0 the current sequence's, 1 the movie's (a `which` of any other value is
    // ignored), and the filter preview. RenderFilters runs one over the frame in the current OpenGL
    // target (the render target while off-screen rendering runs, else the preview) and draws it back;
    // nothing for an empty chain. CreateFilterImage takes the frame rendered off screen as the filter
    // preview's source and ends the off-screen rendering.
    MorphFilters mFilters;
    void RenderFilters(int32_t which);
    bool CreateFilterImage();

    // What framebuffer and viewport were in use when off-screen rendering started, to go back to.
    int32_t mOuterFramebuffer = 0;
    int32_t mOuterViewport[4] = {0, 0, 0, 0};
    FramebufferApi mFramebufferApi;
    bool mHasPackInvert = false;  // GL_MESA_pack_invert: read-back can turn the rows itself
};

extern MorphView* MV;
extern KeyFrame* kf[2];
// The key frame in slot 0 or 1; null for an empty slot or any other index.
inline KeyFrame* KeyFrameInSlot(int32_t index) { return index == 0 || index == 1 ? kf[index] : nullptr; }
