// KeyFrame: one still picture of a morph as the engine holds it. The source picture, the crop that
// turns it into the frame, the filter chain and caption laid over it, its dots and connect lines, and
// what is built from them: the texture picture, the thumbnail and the dots' texture coordinates.
#pragma once

#include "engine/Blendivore.h"
#include "engine/captions/Caption.h"
#include "engine/filters/FilterPreview.h"
#include "engine/image/MemImage.h"
#include "engine/image/PowerImage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The most dots a key frame holds: with the four frame corners, the mesh's 2048 points.
constexpr int32_t kMaxKeyFrameDots = 2044;
// The most connect lines: the project file counts them in 16 bits.
constexpr int32_t kMaxConnectLines = 32767;
constexpr int32_t kThumbSide = 64;

class KeyFrame {
public:
    KeyFrame() = default;
    ~KeyFrame();
    KeyFrame(const KeyFrame&) = delete;
    KeyFrame& operator=(const KeyFrame&) = delete;

    // The source picture: loading a new one resets crop, rotation, mirroring and filters; reloading
    // brings the picture back from the stored path when it was let go.
    bool LoadSourceFile(const char* url);
    bool ReloadSourceFile();

    // The crop (rectangle in the turned and mirrored picture, kept when null), rotation and mirror bits;
    // the frame size follows from the rectangle.
    void SetFramePos(int32_t rotation, int32_t flip, const FRECT* crop);
    // Maps the source picture, drawn into (0, 0, source width, source height), onto the frame.
    void SetCropTransform(gfx::Context& context) const;
    // Sets mHasAlpha when the crop reaches outside the turned picture.
    void CalcCropHasAlpha();

    // Building the frame: crop, filters and caption into a picture of the frame size, then the
    // thumbnail and the texture picture.
    bool CreateFrameCropImage(MemImage& image);
    void CreateFrameFilterImage(MemImage& image);
    bool CreateFrameCaptionImage(MemImage& image);
    bool CreateFrameImage();
    // What a build of the frame depends on, for FrameShare; "" for a frame it does not share.
    std::string BuildKey();
    // Takes the pictures another key frame built the same way; false when none holds them.
    bool TakeSharedBuild(const std::string& build);
    void CreateFrameThumb();
    bool CreateTexture();

    // OpenGL: upload the texture picture to a texture name (kept in mTexture), upload it again, bind it.
    bool SetTextureParam(uint32_t name);
    // SetTextureParam done while a load waits for its pictures (comingpictures::WhileWaiting).
    void UploadWhileWaiting(uint32_t name);
    // Whether texture `name` holds this very texture picture, as the upload to it last noted.
    bool TextureHolds(uint32_t name) const;
    bool ResetTextureParam();
    bool UseTexture();
    bool HasAlphaPlane() const { return mHasAlpha; }

    // False when refused: more than kMaxKeyFrameDots dots or more than kMaxConnectLines lines. Lines
    // are kept as given; one whose end is not one of the dots is passed over where lines are used.
    // A negative count counts as 0.
    bool SetPoints(int32_t count, const KEYPOINT* points);
    bool SetLines(int32_t count, const CONNECTLINE* lines);
    // The first connect line within `tolerance` of (x, y), frame pixels; -1 for none.
    int32_t SelectLineCheck(float x, float y, float tolerance) const;

    void SetFilter(const FILTER* filter);
    void SetCaption(const char* text, float x, float y, const char* fontName, const CaptionStyle& style);

    // Lets the texture picture go (the OpenGL texture keeps its contents); it is built again from the
    // source file when next needed.
    void DeleteTexture();
    void DeleteSourceImage() {
        mSource.reset();
        mReducedSource.reset();
    }
    void DeleteFrameImage() { mFrameImage.reset(); }

    int32_t mSourceWidth = 0, mSourceHeight = 0;
    int32_t mFrameWidth = 0, mFrameHeight = 0;
    // The frame corners (0, 0), (0, h), (w, h), (w, 0), then the dots: frame pixels from the top left.
    int32_t mTotalPT = 0;
    std::unique_ptr<KEYPOINT[]> mPT;
    // Each point of mPT divided by the frame size.
    std::unique_ptr<FPOINT[]> mTexCoord;
    std::unique_ptr<PowerImage> mSource;
    std::string mSourcePath;
    std::string mSourceIdentity;  // FrameShare's identity of the file as loaded; "" for none
    // The boundary's records (FRECT, FILTER) are packed: they follow members of their own size, so
    // that their numbers stay on whole words.
    FRECT mCrop{};
    int32_t mRotate = 0;  // degrees, clockwise on screen
    int32_t mFlip = 0;    // 1 horizontal, 2 vertical
    FILTER mFilter{};
    char mCaptionName[kFontNameSize] = {};
    CaptionStyle mCaption;
    std::string mCaptionText;  // empty: no caption
    float mCaptionXPos = 0, mCaptionYPos = 0;  // fractions of the frame size
    bool mSourceAlpha = false;                  // whether the source picture carries alpha
    std::unique_ptr<MemImage> mFrameImage;  // only while a frame is built
    // Built from the source; shared with the key frames that build the same (FrameShare), and so
    // never drawn into once made: a new build makes new pictures.
    std::shared_ptr<MemImage> mTextureImage;
    std::shared_ptr<MemImage> mThumb;
    int32_t mTextureWidth = 0, mTextureHeight = 0;
    uint32_t mTexture = 0;  // a name of the morph view's, not the key frame's
    uint64_t mTextureSerial = 0;  // new for every texture picture made, never used twice
    bool mHasAlpha = false;
    int32_t mTotalCL = 0;
    std::unique_ptr<CONNECTLINE[]> mCL;  // dot k is mPT entry k + 4

    // ---- Crop editing, and the filter and caption previews of the editing dialogs ----
    // Crop editing. The preview is W x H with its origin at the top left; the turned picture's
    // bounding box sits in it at (x0, y0, w0, h0), scaled by s. PrepareCropSourceDots takes the dots
    // into source-picture coordinates through the crop they were set on (rotatedWidth x
    // rotatedHeight: the turned picture's box); CalcCropNewDots maps them back through the crop as it
    // is now into x and y of the caller's records (record i - 4 for point i), at most `capacity` of
    // them, and writes nothing without prepared dots. CreateCropBlueImage builds the plain preview
    // (picture over the checkerboard) and the tinted one (background colour around, red and green
    // halved inside, dots as selection marks); ShowCropFrame draws the tinted preview with the crop
    // untinted and, given another key frame, its picture faintly over the crop.
    void PrepareCropSourceDots(float rotatedWidth, float rotatedHeight);
    void CalcCropNewDots(KEYPOINT* points, int32_t capacity) const;
    void CreateCropBlueImage(int32_t W, int32_t H, float s, float x0, float y0, float w0, float h0, uint32_t colour);
    void ShowCropFrame(gfx::Context* context, int32_t W, int32_t H, float s, float x0, float y0,
                       KeyFrame* other) const;
    void ShowFrameGhost(gfx::Context* context, float x, float y, float w, float h);
    void ClearCropBlueImage();
    // The filter preview: the cropped frame kept unfiltered, the chain applied afresh to a copy at
    // every redraw, at the size it is shown when that is smaller (FilterPreview). The caption preview: the cropped and filtered frame, into which ending with
    // `apply` renders the caption and from which it rebuilds the thumbnail and texture picture.
    // The starts answer false (and keep no images) when the picture or an image cannot be made.
    bool CreateFilterImage();
    void ShowFilterFrame(gfx::Context* context, int32_t x, int32_t y, int32_t w, int32_t h);
    void ClearFilterImage();
    bool CreateCaptionImage();
    void ShowCaptionFrame(gfx::Context* context, int32_t x, int32_t y, int32_t w, int32_t h);
    void ClearCaptionImage(bool apply);

    std::unique_ptr<FPOINT[]> mCropDots;  // source-picture positions of points 4 on; 0 to 3 unused
    int32_t mCropDotCount = 0;            // entries of mCropDots: mTotalPT when they were prepared
    std::unique_ptr<MemImage> mCropBlueImage;    // tinted crop preview, 24-bit, the preview's size
    std::unique_ptr<MemImage> mCropSourceImage;  // plain crop preview, 24-bit, the preview's size
    // The source picture at a preview's scale (the crop dialog's, the face tools' views), kept while
    // that scale holds, so that each step of a turn or a drag resamples the copy instead of the
    // whole picture; none at larger scales (the source itself is answered). It goes with the source.
    std::unique_ptr<MemImage> mReducedSource;
    double mReducedFactor = 0;
    gfx::ImageRef ReducedSource(float scale);
    // The checkerboard of a W x H plain preview, drawn once a size and colour and kept until
    // KeyFrameEndCrop; false when it cannot be made.
    std::unique_ptr<MemImage> mCropBackImage;
    uint32_t mCropBackColour = 0;
    bool CropBack(int32_t W, int32_t H);
    std::unique_ptr<MemImage> mFilterSource;     // cropped unfiltered frame, 32-bit, the frame size
    std::unique_ptr<MemImage> mFilterImage;      // its filtered copy shown at the frame size or larger
    FilterPreview mFilterPreview;                // its filtered copies shown smaller
    std::unique_ptr<MemImage> mCaptionImage;     // cropped and filtered frame, 32-bit, the frame size
    // ---- end of crop editing and previews ----

    // ---- Key-frame display: the frame drawn on the editor's pictures ----
    // View rectangles are in top-left coordinates of a context CurrentViewHeight high; source
    // rectangles in frame pixels (ShowSourceImage: pixels of the turned and mirrored source picture).
    // ShowFrameImage draws the source rectangle scaled into the destination, cut by the clip, with the
    // chosen overlays (grid, dots, connect lines, the mesh's triangles); it builds the frame first when
    // there is no texture picture and answers false (nothing drawn) when that fails or the source
    // rectangle is empty; a view under half the source rectangle's size draws from the halved texture
    // pictures DrawSourceImage keeps. ShowFrameThumb draws the thumbnail into a view rectangle.
    // ShowSourceImage draws a region of the source picture regardless of the crop and leaves the
    // picture loaded (a view under half the region's size from the reduced copy, kept with it for the
    // next steps).
    // DrawSourceImage copies a region of the frame into a rectangle in the context's own coordinates.
    // None of them leaves the caller's context state changed.
    bool ShowFrameImage(gfx::Context* context, int32_t clipX, int32_t clipY, int32_t clipW, int32_t clipH,
                        int32_t dx, int32_t dy, int32_t dw, int32_t dh, float sx, float sy, float sw, float sh,
                        bool grid, bool dots, bool lines, bool triangles);
    void ShowFrameThumb(gfx::Context* context, int32_t x, int32_t y, int32_t w, int32_t h);
    bool ShowSourceImage(gfx::Context* context, int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t sx,
                         int32_t sy, int32_t sw, int32_t sh);
    // ShowSourceImage as the key frame would show it turned by `rotation` degrees in place of its own turn
    // (its flips kept): a crop about to be turned previewed before the key frame takes it.
    bool ShowSourceImageTurned(int32_t rotation, gfx::Context* context, int32_t dx, int32_t dy, int32_t dw,
                               int32_t dh, int32_t sx, int32_t sy, int32_t sw, int32_t sh);
    // A view under half the region's size is drawn from the texture picture halved as often as keeps
    // it above the view's size (the halvings kept with the texture picture they were made from).
    void DrawSourceImage(gfx::Context* context, int32_t dx, int32_t dy, int32_t dw, int32_t dh, float sx, float sy,
                         float sw, float sh);
    std::vector<std::unique_ptr<MemImage>> mTextureHalves;  // halved 1, 2, ... times
    uint64_t mTextureHalvesSerial = 0;                      // the texture picture they were made from
    // The texture picture halved `times` times (itself for 0), or halved as often as could be made.
    MemImage& TextureHalved(int32_t times);
    // Starts the halvings a draw of the whole frame at `scale` view pixels a frame pixel draws from, on
    // a thread beside the caller (spreading over the slice pool): a window about to show the key
    // frame has them made while it does other work. The draw that needs them waits for them, and
    // takes them if the texture picture is still the one they were made of.
    void HalveAhead(double scale);
    // How often a draw at `scale` view pixels a texture pixel halves the texture picture: while the
    // halving stays at or above the view's size.
    static int32_t HalvingsFor(double scale);
    struct HalvingAhead;
    std::shared_ptr<HalvingAhead> mHalvingAhead;  // the halvings started ahead, until a draw takes them
    void TakeHalvingAhead();
    // ---- end of key-frame display ----
};

// A key frame crosses the engine boundary as its address in a 64-bit handle.
inline KeyFrame* KeyFrameFromHandle(int64_t handle) { return reinterpret_cast<KeyFrame*>(static_cast<intptr_t>(handle)); }
inline int64_t KeyFrameHandle(KeyFrame* keyFrame) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(keyFrame)); }
