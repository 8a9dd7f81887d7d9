// KeyFrame: loading the source picture, the crop with rotation and mirroring, the alpha test, and
// building the frame into its thumbnail and texture picture.
#include "engine/keyframe/KeyFrame.h"

#include "engine/draw/Graph.h"
#include "engine/filters/Filter.h"
#include "engine/geometry/Transform.h"
#include "engine/gl/Capabilities.h"
#include "engine/gl/Textures.h"
#include "engine/keyframe/ComingPictures.h"
#include "engine/keyframe/FrameShare.h"
#include "engine/keyframe/TexturePictures.h"
#include "platform/imageio/PixelSurface.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace {

// A frame side from two crop edges, rounded; 0 for edges that are not numbers.
int32_t FrameSide(float from, float to) {
    float side = (to - from) + 0.5f;
    if (!std::isfinite(side)) return 0;
    return int32_t(std::clamp(side, -2147483520.0f, 2147483520.0f));
}

// How far a crop corner may stray over an edge of the turned picture and still count as inside it.
constexpr double kEdgeSlack = 0.01;

// The largest texture side: the context's, and never below what every context offers.
int32_t TextureSideLimit() { return std::max(MaxTextureSize, 2048); }

}  // namespace

KeyFrame::~KeyFrame() {
    comingpictures::DropWork(this);
    texturepictures::Dropped(this);
}

void KeyFrame::DeleteTexture() {
    comingpictures::DropWork(this);
    mHalvingAhead.reset();
    mTextureImage.reset();
    mTextureHalves.clear();
    texturepictures::Dropped(this);
}

bool KeyFrame::LoadSourceFile(const char* url) {
    DeleteTexture();
    DeleteSourceImage();
    DeleteFrameImage();
    // A file another key frame built from is not decoded again until a build needs its pixels.
    std::string identity = frameshare::FileIdentity(url);
    std::unique_ptr<PowerImage> picture = frameshare::TakeStashed(identity);
    frameshare::Facts facts;
    if (!picture && !frameshare::FindFacts(identity, facts)) {
        picture = comingpictures::TakeOrRead(identity, url);
        if (picture->mFailed) return false;
    }
    if (picture) facts = {picture->mWidth, picture->mHeight, picture->mHasAlpha};
    mSource = std::move(picture);
    mSourcePath = url;
    mSourceIdentity = std::move(identity);
    mSourceWidth = facts.width;
    mSourceHeight = facts.height;
    mSourceAlpha = facts.alpha;
    mHasAlpha = facts.alpha;
    mCrop = {0, 0, float(mSourceWidth), float(mSourceHeight)};
    mRotate = 0;
    mFlip = 0;
    mFilter = {};
    return true;
}

bool KeyFrame::ReloadSourceFile() {
    if (!mSource) {
        if (mSourcePath.empty()) return false;
        auto picture = std::make_unique<PowerImage>(mSourcePath.c_str());
        if (picture->mFailed) return false;
        mSource = std::move(picture);
    }
    mSourceAlpha = mHasAlpha = mSource->mHasAlpha;
    return true;
}

void KeyFrame::SetFramePos(int32_t rotation, int32_t flip, const FRECT* crop) {
    if (crop) mCrop = *crop;
    mRotate = rotation;
    mFlip = flip;
    mFrameWidth = FrameSide(mCrop.left, mCrop.right);
    mFrameHeight = FrameSide(mCrop.top, mCrop.bottom);
}

void KeyFrame::SetCropTransform(gfx::Context& context) const {
    float rw, rh;
    CalcRotateSize(float(mSourceWidth), float(mSourceHeight), mRotate, &rw, &rh);
    // The context's y runs upward, so a clockwise turn on screen is a turn by -theta here.
    Affine t = Affine::Translation(-(mSourceWidth / 2), -(mSourceHeight / 2));
    if (mRotate != 0) t = t.Then(Affine::Rotation(-mRotate * std::numbers::pi / 180.0));
    if (mFlip & 1) t = t.Then(Affine::Scale(-1, 1));
    if (mFlip & 2) t = t.Then(Affine::Scale(1, -1));
    t = t.Then(Affine::Translation(rw / 2 - mCrop.left, rh / 2 - (rh - mCrop.bottom)));
    ConcatCTM(context, t);
}

void KeyFrame::CalcCropHasAlpha() {
    if (mHasAlpha) return;
    const double theta = mRotate * std::numbers::pi / 180.0;
    const float c = float(std::cos(theta)), s = float(std::sin(theta));
    const float w = float(mSourceWidth), h = float(mSourceHeight);
    const float hw = float(mSourceWidth / 2), hh = float(mSourceHeight / 2);
    FPOINT corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (FPOINT& p : corners) {
        float a = p.x - hw, b = p.y - hh;
        if (mRotate != 0) {
            float ra = a * c - b * s;
            b = a * s + b * c;
            a = ra;
        }
        if (mFlip & 1) a = -a;
        if (mFlip & 2) b = -b;
        p = {a, b};
        minX = std::min(minX, a);
        maxX = std::max(maxX, a);
        minY = std::min(minY, b);
        maxY = std::max(maxY, b);
    }
    // The turned picture contains its centre, the origin here, so the extremes are the corners' own.
    const float shiftX = (maxX - minX) / 2, shiftY = (maxY - minY) / 2;
    for (FPOINT& p : corners) p = {p.x + shiftX, p.y + shiftY};
    const float loX = minX + shiftX, hiX = maxX + shiftX, loY = minY + shiftY, hiY = maxY + shiftY;
    const FPOINT crop[4] = {{mCrop.left, mCrop.top}, {mCrop.right, mCrop.top}, {mCrop.right, mCrop.bottom},
                            {mCrop.left, mCrop.bottom}};
    for (const FPOINT& q : crop) {
        bool outside = mRotate == 0 ? q.x < loX || q.x > hiX || q.y < loY || q.y > hiY
                                    : !PointInQuad(corners, q.x, q.y, kEdgeSlack);
        if (outside) {
            mHasAlpha = true;
            return;
        }
    }
}

bool KeyFrame::CreateFrameCropImage(MemImage& image) {
    if (!ReloadSourceFile()) return false;
    CalcCropHasAlpha();
    gfx::Context* context = image.mContext.get();
    if (!context) return false;
    context->SetInterpolationQuality(gfx::Interpolation::High);
    const float fw = float(mFrameWidth), fh = float(mFrameHeight);
    if (mRotate == 0 && (mFlip & 3) == 0) {
        // Parts of the crop outside the picture stay untouched.
        CGContextDrawSubImage(context, mSource->mImage, 0, 0, fw, fh, mCrop.left, mCrop.top, fw, fh);
    } else {
        context->SaveGState();
        SetCropTransform(*context);
        context->DrawImage({0, 0, double(mSourceWidth), double(mSourceHeight)}, mSource->mImage);
        context->RestoreGState();
    }
    image.RefreshHandle();
    return true;
}

void KeyFrame::SetFilter(const FILTER* filter) {
    if (filter) mFilter = *filter;
}

void KeyFrame::CreateFrameFilterImage(MemImage& image) {
    if (FilterChainCount(&mFilter) == 0 || !image.mBits) return;
    // A 24-bit picture is opaque whatever its fourth bytes hold; the chain reads them as alpha.
    image.PixelsForUpload();
    FilterHub(image.mBits, image.mWidth, image.mHeight, &mFilter);
    image.RefreshHandle();
}

std::string KeyFrame::BuildKey() {
    if (mSourceIdentity.empty() || !mCaptionText.empty()) return {};
    mHasAlpha = mSourceAlpha;
    CalcCropHasAlpha();
    // The checkerboard behind a thumbnail with alpha follows the settings: not shared.
    if (mHasAlpha) return {};
    std::string key;
    const auto add = [&key](const void* bytes, size_t size) { key.append(static_cast<const char*>(bytes), size); };
    add(&mCrop, sizeof mCrop);
    add(&mRotate, sizeof mRotate);
    add(&mFlip, sizeof mFlip);
    add(&mFrameWidth, sizeof mFrameWidth);
    add(&mFrameHeight, sizeof mFrameHeight);
    const int32_t blocks = FilterChainCount(&mFilter);
    add(&blocks, sizeof blocks);
    add(mFilter.block, sizeof(FILTER_BLOCK) * size_t(std::clamp(blocks, 0, 10)));
    const int32_t side = TextureSideLimit();
    const bool anySize = HardwareSupportTextureAnySize;
    add(&side, sizeof side);
    add(&anySize, sizeof anySize);
    return key;
}

bool KeyFrame::TakeSharedBuild(const std::string& build) {
    frameshare::Built built;
    if (build.empty() || !frameshare::FindBuilt(mSourceIdentity, build, built)) return false;
    DeleteTexture();
    mThumb = std::move(built.thumb);
    mTextureImage = std::move(built.texture);
    mTextureWidth = built.textureWidth;
    mTextureHeight = built.textureHeight;
    mTextureSerial = built.serial;
    texturepictures::Held(this, mTextureImage.get(), int64_t(mTextureImage->mPitch) * mTextureImage->mHeight);
    texturepictures::KeepWithin(texturepictures::kBudget, this);
    DeleteSourceImage();
    return true;
}

bool KeyFrame::CreateFrameImage() {
    DeleteFrameImage();
    SetFramePos(mRotate, mFlip, nullptr);
    const std::string build = BuildKey();
    if (TakeSharedBuild(build)) return true;
    if (!ReloadSourceFile()) return false;
    CalcCropHasAlpha();
    if (!imageio::FitsPixelLimit(mFrameWidth, mFrameHeight)) return false;
    bool built = false;
    if (mRotate == 0 && (mFlip & 3) == 0 && mCrop.left == 0 && mCrop.top == 0 && mCrop.right == float(mSourceWidth) &&
        mCrop.bottom == float(mSourceHeight) && mFrameWidth == mSourceWidth && mFrameHeight == mSourceHeight &&
        mSource->mWidth == mSourceWidth && mSource->mHeight == mSourceHeight) {
        // The whole picture upright is the frame: its pixels are taken over, since the source goes
        // once the frame is built.
        mFrameImage = mSource->TakeImage(mHasAlpha ? 32 : 24);
        mSource.reset();
        built = mFrameImage && mFrameImage->mContext;
    }
    if (!built) {
        if (!mSource) {
            if (!ReloadSourceFile()) return false;
            CalcCropHasAlpha();
        }
        mFrameImage = std::make_unique<MemImage>(mFrameWidth, mFrameHeight, mHasAlpha ? 32 : 24);
        built = mFrameImage->mContext && CreateFrameCropImage(*mFrameImage);
    }
    if (built) {
        CreateFrameFilterImage(*mFrameImage);
        built = CreateFrameCaptionImage(*mFrameImage);
    }
    if (built) {
        CreateFrameThumb();
        built = CreateTexture();
    }
    DeleteFrameImage();
    if (built) {
        DeleteSourceImage();
        if (!build.empty() && !mHasAlpha)
            frameshare::Keep(mSourceIdentity, {mSourceWidth, mSourceHeight, mSourceAlpha}, build,
                             {mTextureImage, mThumb, mTextureWidth, mTextureHeight, mTextureSerial});
    }
    return built;
}

void KeyFrame::CreateFrameThumb() {
    mThumb.reset();
    if (!mFrameImage) return;
    int32_t w = mFrameWidth, h = mFrameHeight;
    CalcBestWH(&w, &h, kThumbSide, kThumbSide);
    auto thumb = std::make_unique<MemImage>(w, h, 24);
    if (!thumb->mContext) return;
    if (mHasAlpha) DrawAlphaBack(thumb->mContext.get(), 0, 0, w, h);
    cairo_surface_flush(cairo_get_target(thumb->mContext->Cairo()));
    // Drawn from the frame's pixels where they lie: no snapshot of the whole frame for a thumbnail.
    const gfx::ImageRef frame = gfx::ImageOverPixels(mFrameImage->mBits, mFrameImage->mWidth, mFrameImage->mHeight,
                                                     mFrameImage->mPitch,
                                                     mFrameImage->mContext ? mFrameImage->mContext->IsOpaque()
                                                                           : mFrameImage->GetDepth() == 24);
    if (!frame) return;
    // Each thumbnail pixel filters hundreds of the frame's, so its rows are drawn in bands at once
    // on all cores.
    const bool drawn = CGContextDrawSubImageInBands(*thumb->mContext, {0, 0, double(w), double(h)},
                                                    gfx::Interpolation::High, frame, 0, 0, float(w), float(h), 0, 0,
                                                    float(mFrameImage->mWidth), float(mFrameImage->mHeight));
    gfx::ImageRelease(frame);
    if (!drawn) return;
    thumb->RefreshHandle();
    mThumb = std::move(thumb);
}

bool KeyFrame::CreateTexture() {
    if (!mFrameImage) return false;
    const int32_t limit = TextureSideLimit();
    int32_t tw = mFrameWidth, th = mFrameHeight;
    if (HardwareSupportTextureAnySize) {
        if (tw > limit || th > limit) CalcBestWH(&tw, &th, limit, limit);
    } else {
        tw = PowerOfTwoTextureSide(tw, limit);
        th = PowerOfTwoTextureSide(th, limit);
    }
    mTextureWidth = tw;
    mTextureHeight = th;
    DeleteTexture();
    if (tw == mFrameWidth && th == mFrameHeight && mFrameImage->mWidth == tw && mFrameImage->mHeight == th) {
        // At the frame size the texture picture is the frame itself, which is let go after this.
        mTextureImage = std::move(mFrameImage);
        // Without the thumbnail's snapshot of the frame: the views make their own when they draw.
        mTextureImage->RefreshHandle();
    } else {
        auto texture = std::make_unique<MemImage>(tw, th, mHasAlpha ? 32 : 24);
        if (!texture->mContext) return false;
        // Stretched to the texture size: texture coordinates are relative to the frame size.
        texture->mContext->SetInterpolationQuality(gfx::Interpolation::High);
        texture->mContext->DrawImage({0, 0, double(tw), double(th)}, mFrameImage->FreshHandle());
        texture->RefreshHandle();
        mTextureImage = std::move(texture);
    }
    static std::atomic<uint64_t> serials{0};
    mTextureSerial = ++serials;
    DeleteFrameImage();
    texturepictures::Held(this, mTextureImage.get(), int64_t(mTextureImage->mPitch) * mTextureImage->mHeight);
    texturepictures::KeepWithin(texturepictures::kBudget, this);
    return true;
}
