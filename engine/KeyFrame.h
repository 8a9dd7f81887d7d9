// KeyFrame: one still picture of a morph as the engine holds it. The source picture, the crop that
// turns it into the frame, the filter chain and caption laid over it, its dots and connect lines, and
// what is built from them: the texture picture, the thumbnail and the dots' texture coordinates.
#pragma once

#include "Blendivore.h"
#include "Caption.h"
#include "MemImage.h"
#include "PowerImage.h"

#include <cstdint>
#include <memory>
#include <string>

// The most dots a key frame holds: with the four frame corners, the mesh's 2048 points.
constexpr int32_t kMaxKeyFrameDots = 2044;
// The most connect lines: the project file counts them in 16 bits.
constexpr int32_t kMaxConnectLines = 32767;
constexpr int32_t kThumbSide = 64;
// The smallest texture side where textures must be powers of two.
constexpr int32_t kSmallestTextureSide = 16;

class KeyFrame {
public:
    KeyFrame() = default;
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
    void CreateFrameThumb();
    bool CreateTexture();

    // OpenGL: upload the texture picture to a texture name (kept in mTexture), upload it again, bind it.
    bool SetTextureParam(uint32_t name);
    bool ResetTextureParam();
    bool UseTexture();
    bool HasAlphaPlane() const { return mHasAlpha; }

    // False when refused: more than kMaxKeyFrameDots dots, more than kMaxConnectLines lines, or a line
    // whose end is not one of the dots. A negative count counts as 0.
    bool SetPoints(int32_t count, const KEYPOINT* points);
    bool SetLines(int32_t count, const CONNECTLINE* lines);
    // The first connect line within `tolerance` of (x, y), frame pixels; -1 for none.
    int32_t SelectLineCheck(float x, float y, float tolerance) const;

    void SetFilter(const FILTER* filter);
    void SetCaption(const char* text, float x, float y, const char* fontName, const CaptionStyle& style);

    void DeleteTexture() { mTextureImage.reset(); }
    void DeleteSourceImage() { mSource.reset(); }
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
    FRECT mCrop{};
    int32_t mRotate = 0;  // degrees, clockwise on screen
    int32_t mFlip = 0;    // 1 horizontal, 2 vertical
    FILTER mFilter{};
    char mCaptionName[32] = {};
    CaptionStyle mCaption;
    std::string mCaptionText;  // empty: no caption
    float mCaptionXPos = 0, mCaptionYPos = 0;  // fractions of the frame size
    std::unique_ptr<MemImage> mFrameImage;  // only while a frame is built
    std::unique_ptr<MemImage> mTextureImage;
    std::unique_ptr<MemImage> mThumb;
    int32_t mTextureWidth = 0, mTextureHeight = 0;
    uint32_t mTexture = 0;  // a name of the morph view's, not the key frame's
    bool mHasAlpha = false;
    int32_t mTotalCL = 0;
    std::unique_ptr<CONNECTLINE[]> mCL;  // dot k is mPT entry k + 4
};

// A key frame crosses the engine boundary as its address in a 64-bit handle.
inline KeyFrame* KeyFrameFromHandle(int64_t handle) { return reinterpret_cast<KeyFrame*>(static_cast<intptr_t>(handle)); }
inline int64_t KeyFrameHandle(KeyFrame* keyFrame) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(keyFrame)); }
