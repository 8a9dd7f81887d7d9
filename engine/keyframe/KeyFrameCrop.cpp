// KeyFrame: crop editing. The dots taken into source-picture coordinates and back through a new
// crop, and the crop dialog's previews of the whole turned picture: plain, tinted outside the crop,
// and the other key frame laid faintly over the crop.
#include "engine/draw/Graph.h"
#include "engine/geometry/Transform.h"
#include "engine/keyframe/KeyFrame.h"
#include "platform/imageio/PixelSurface.h"
#include "platform/threads/Slices.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// Maps source-picture positions (origin top left, y down) to positions on a preview of the turned
// picture (origin top left, y down): centred, turned clockwise, scaled, mirrored, placed at the
// centre of the image rectangle.
Affine PreviewMapping(const KeyFrame& k, float s, float x0, float y0, float w0, float h0) {
    Affine t = Affine::Translation(-(k.mSourceWidth / 2), -(k.mSourceHeight / 2));
    if (k.mRotate != 0) t = t.Then(Affine::Rotation(k.mRotate * std::numbers::pi / 180.0));
    t = t.Then(Affine::Scale(s, s));
    if (k.mFlip & 1) t = t.Then(Affine::Scale(-1, 1));
    if (k.mFlip & 2) t = t.Then(Affine::Scale(1, -1));
    return t.Then(Affine::Translation(double(x0) + double(w0) / 2, double(y0) + double(h0) / 2));
}

// The drawing contexts have y upward: the same mapping for a picture drawn upright into
// (0, 0, source width, source height), onto a context of the given height.
Affine ContextMapping(const KeyFrame& k, const Affine& preview, int32_t height) {
    const Affine upward = Affine::Scale(1, -1).Then(Affine::Translation(0, k.mSourceHeight));
    const Affine downward = Affine::Scale(1, -1).Then(Affine::Translation(0, height));
    return upward.Then(preview).Then(downward);
}

// The rows [top, bottom) of the tinted preview: inside the integral rectangle nearest to
// (x0, y0, w0, h0) the words of `from` with red and green halved and blue kept, the opaque colour
// `back` around it.
void TintRows(const MemImage& from, MemImage& to, int top, int bottom, float x0, float y0, float w0, float h0,
              uint32_t back) {
    const int64_t left = int64_t(std::floor(double(x0) + 0.5)), upper = int64_t(std::floor(double(y0) + 0.5));
    const int64_t width = int64_t(double(w0) + 0.5), height = int64_t(double(h0) + 0.5);
    const int64_t x1 = std::clamp<int64_t>(left + width, 0, to.mWidth), y1 = std::clamp<int64_t>(upper + height, 0, to.mHeight);
    const int64_t xa = std::clamp<int64_t>(left, 0, x1);
    for (int64_t y = top; y < bottom; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(from.mBits + y * from.mPitch);
        auto* dst = reinterpret_cast<uint32_t*>(to.mBits + y * to.mPitch);
        if (y < upper || y >= y1) {
            std::fill(dst, dst + to.mWidth, back);
            continue;
        }
        std::fill(dst, dst + xa, back);
        for (int64_t x = xa; x < x1; ++x) {
            const uint32_t p = src[x];
            dst[x] = 0xFF000000u | ((p >> 1) & 0x7F0000u) | ((p >> 1) & 0x7F00u) | (p & 0xFFu);
        }
        std::fill(dst + x1, dst + to.mWidth, back);
    }
}

// A piece of the preview's work: the rows [top, bottom) and [top2, bottom2), with or without the
// turned picture drawn in them.
struct Band {
    int top = 0, bottom = 0, top2 = 0, bottom2 = 0;
    bool picture = false;
};

// The preview's rows cut into pieces of about `rows` rows for the rows without the picture, and of
// twice that for the rows [first, end) that it covers. Cairo fits its sampling of a turned picture
// to the middle of the pixels it is asked to draw, so each piece of the picture's rows is a pair of
// bands lying evenly about the middle of [first, end): every pixel is sampled as in one drawing of
// the whole picture, and only the smoothing of the picture's edge may differ by a step next to where
// a band begins or ends. The pieces depend on the sizes alone, never on the number of cores, so a
// preview comes out the same on every machine. The pieces with the picture, each many times the
// work of one without, come first, so that they are shared out before the light ones fill in.
std::vector<Band> Bands(int height, int rows, int first, int end) {
    std::vector<Band> bands;
    int a = first, b = end;
    for (; b - a > 2 * rows; a += rows, b -= rows) bands.push_back({a, a + rows, b - rows, b, true});
    if (b > a) bands.push_back({a, b, b, b, true});
    for (int t = 0; t < first; t += rows) bands.push_back({t, std::min(first, t + rows), 0, 0, false});
    for (int t = end; t < height; t += rows) bands.push_back({t, std::min(height, t + rows), 0, 0, false});
    return bands;
}

// Preview pixels a piece of the work is worth.
constexpr int kPixelsABand = 1 << 13;

}  // namespace

void KeyFrame::PrepareCropSourceDots(float rotatedWidth, float rotatedHeight) {
    mCropDots.reset();
    mCropDotCount = 0;
    if (mTotalPT <= 0 || !mPT) return;
    auto dots = std::make_unique<FPOINT[]>(size_t(mTotalPT));
    const double theta = -mRotate * std::numbers::pi / 180.0;
    const float c = float(std::cos(theta)), d = float(std::sin(theta));
    const float hw = float(mSourceWidth / 2), hh = float(mSourceHeight / 2);
    for (int32_t i = 4; i < mTotalPT; ++i) {
        float e = mCrop.left + mPT[i].x - rotatedWidth / 2, f = mCrop.top + mPT[i].y - rotatedHeight / 2;
        if (mFlip & 1) e = -e;
        if (mFlip & 2) f = -f;
        dots[i] = {e * c - f * d + hw, e * d + f * c + hh};
    }
    mCropDots = std::move(dots);
    mCropDotCount = mTotalPT;
}

void KeyFrame::CalcCropNewDots(KEYPOINT* points, int32_t capacity) const {
    if (!mCropDots || !points || capacity <= 0) return;
    float rw, rh;
    CalcRotateSize(float(mSourceWidth), float(mSourceHeight), mRotate, &rw, &rh);
    const double theta = mRotate * std::numbers::pi / 180.0;
    const float c = float(std::cos(theta)), s = float(std::sin(theta));
    const float hw = float(mSourceWidth / 2), hh = float(mSourceHeight / 2);
    // Never past the prepared dots, the key frame's own or the caller's records.
    const int32_t end = int32_t(std::min<int64_t>({mCropDotCount, mTotalPT, int64_t(capacity) + 4}));
    for (int32_t i = 4; i < end; ++i) {
        float a = mCropDots[i].x - hw, b = mCropDots[i].y - hh;
        if (mRotate != 0) {
            const float ra = a * c - b * s;
            b = a * s + b * c;
            a = ra;
        }
        if (mFlip & 1) a = -a;
        if (mFlip & 2) b = -b;
        points[i - 4].x = a + rw / 2 - mCrop.left;
        points[i - 4].y = b + rh / 2 - mCrop.top;
    }
}

void KeyFrame::CreateCropBlueImage(int32_t W, int32_t H, float s, float x0, float y0, float w0, float h0,
                                   uint32_t colour) {
    const bool hadAlpha = mHasAlpha;
    // The previews are drawn afresh, into the pictures of the last step when the size holds; the
    // decoded source stays until KeyFrameEndCrop, so a dialog that restarts the preview at every step
    // of a turn does not read the picture file again each time.
    std::unique_ptr<MemImage> plain = std::move(mCropSourceImage), tinted = std::move(mCropBlueImage);
    if (!ReloadSourceFile() || !imageio::FitsPixelLimit(W, H)) {
        mHasAlpha = hadAlpha;
        return;
    }
    const auto fresh = [W, H](std::unique_ptr<MemImage>& image) {
        if (!image || !image->mContext || image->mWidth != W || image->mHeight != H)
            image = std::make_unique<MemImage>(W, H, 24);
        return image->mContext != nullptr;
    };
    if (!fresh(plain) || !fresh(tinted) || !CropBack(W, H)) {
        mHasAlpha = hadAlpha;
        return;
    }
    const Affine mapping = ContextMapping(*this, PreviewMapping(*this, s, x0, y0, w0, h0), H);
    const gfx::ImageRef picture = ReducedSource(s);
    // The reduced copy stands at the preview's own scale, so a smooth sample of it is enough.
    const gfx::Interpolation quality = mReducedSource ? gfx::Interpolation::Medium : gfx::Interpolation::High;
    const uint32_t back = colour | 0xFF000000u;
    gfx::Context& pc = *plain->mContext;
    gfx::Context& tc = *tinted->mContext;
    pc.SaveGState();
    ConcatCTM(pc, mapping);
    const gfx::Rect covered = pc.PixelBox({0, 0, double(mSourceWidth), double(mSourceHeight)});
    pc.RestoreGState();
    const int first = covered.IsEmpty() ? H : int(covered.MinY()), end = covered.IsEmpty() ? H : int(covered.MaxY());
    const std::vector<Band> bands = Bands(H, std::max(1, kPixelsABand / W), first, end);
    // Piece by piece on all cores: the checkerboard copied from the one drawn for this size (only
    // the turned picture changes from one step of a turn to the next), the turned picture drawn over
    // it through a context and an image of the piece's own, cut to its rows, and the rows tinted.
    // Each piece is taken on its own by the next free thread: slices of several pieces in a row
    // would leave the heavy pieces to a few threads.
    const auto row = [W, H](int top, int bottom) {
        return gfx::Rect{0, double(H - bottom), double(W), double(bottom - top)};
    };
    const auto draw = [&](const Band& band) {
        for (auto [top, bottom] : {std::pair{band.top, band.bottom}, std::pair{band.top2, band.bottom2}}) {
            const size_t from = size_t(top) * size_t(plain->mPitch);
            if (bottom > top)
                std::memcpy(plain->mBits + from, mCropBackImage->mBits + from,
                            size_t(bottom - top) * size_t(plain->mPitch));
        }
        if (band.picture) {
            const std::unique_ptr<gfx::Context> context =
                gfx::Context::CreateBitmap(plain->mBits, W, H, plain->mPitch, plain->GetDepth() == 24);
            const gfx::ImageRef own = gfx::ImageSharingPixels(picture);
            if (context && own) {
                if (band.bottom2 > band.top2)
                    context->ClipToRects(row(band.top, band.bottom), row(band.top2, band.bottom2));
                else
                    context->ClipToRect(row(band.top, band.bottom));
                context->SetInterpolationQuality(quality);
                ConcatCTM(*context, mapping);
                context->DrawImage({0, 0, double(mSourceWidth), double(mSourceHeight)}, own);
            }
            gfx::ImageRelease(own);
        }
        TintRows(*plain, *tinted, band.top, band.bottom, x0, y0, w0, h0, back);
        TintRows(*plain, *tinted, band.top2, band.bottom2, x0, y0, w0, h0, back);
    };
    threads::RunInSlices(int(bands.size()), int(bands.size()), [&](int from, int to) {
        for (int b = from; b < to; ++b) draw(bands[size_t(b)]);
    });
    cairo_surface_mark_dirty(cairo_get_target(pc.Cairo()));
    cairo_surface_mark_dirty(cairo_get_target(tc.Cairo()));

    if (mTotalPT > 4 && mCropDots) {
        // Points of the picture drawn upright into (0, 0, source width, source height).
        const int32_t dots = std::min(mTotalPT, mCropDotCount);
        auto at = [&](int32_t i) { return std::pair<double, double>{mCropDots[i].x, mSourceHeight - mCropDots[i].y}; };
        for (gfx::Context* context : {&pc, &tc}) {
            context->SaveGState();
            ConcatCTM(*context, mapping);
            CGContextSetLineColor(context, TrackColor[0]);
            for (int32_t l = 0; l < mTotalCL; ++l) {
                const int32_t a = mCL[l].dot0 + 4, b = mCL[l].dot1 + 4;
                if (a < 4 || b < 4 || a >= dots || b >= dots || mPT[a].status == 2 || mPT[b].status == 2) continue;
                const auto [ax, ay] = at(a);
                const auto [bx, by] = at(b);
                context->StrokeLineSegment(ax, ay, bx, by);
            }
            for (int32_t i = 4; i < dots; ++i) {
                gfx::ImageRef mark = nullptr;
                const uint8_t status = mPT[i].status;
                if (context == &tc)
                    mark = status != 2 ? DotStyle[2] : nullptr;
                else if (status == 0)
                    mark = DotMultiColor ? DotMultiColorStyle[(i - 4) % 8] : DotStyle[0];
                else if (status == 1)
                    mark = DotStyle[1];
                if (!mark) continue;
                const auto [x, y] = at(i);
                context->DrawImage({x - DotSize.width / 2, y - DotSize.height / 2, DotSize.width, DotSize.height},
                                   mark);
            }
            context->RestoreGState();
        }
    }
    mCropSourceImage = std::move(plain);
    mCropBlueImage = std::move(tinted);
    mHasAlpha = hadAlpha;
}

bool KeyFrame::CropBack(int32_t W, int32_t H) {
    if (mCropBackImage && mCropBackImage->mWidth == W && mCropBackImage->mHeight == H &&
        mCropBackColour == TrackColor[6])
        return true;
    mCropBackImage.reset();
    auto back = std::make_unique<MemImage>(W, H, 24);
    if (!back->mContext) return false;
    DrawAlphaBack(back->mContext.get(), 0, 0, W, H);
    mCropBackImage = std::move(back);
    mCropBackColour = TrackColor[6];
    return true;
}

gfx::ImageRef KeyFrame::ReducedSource(float scale) {
    const double factor = double(scale);
    if (!(factor > 0) || factor >= 1.0) {
        mReducedSource.reset();
        return mSource->mImage;
    }
    if (!mReducedSource || mReducedFactor != factor) {
        mReducedSource.reset();
        const int32_t w = std::max(1, int32_t(std::ceil(double(mSourceWidth) * factor)));
        const int32_t h = std::max(1, int32_t(std::ceil(double(mSourceHeight) * factor)));
        auto copy = ScaledCopy(mSource->mImage, w, h, mHasAlpha ? 32 : 24);
        if (!copy) return mSource->mImage;
        mReducedSource = std::move(copy);
        mReducedFactor = factor;
    }
    return mReducedSource->Handle();
}

void KeyFrame::ShowCropFrame(gfx::Context* context, int32_t W, int32_t H, float s, float x0, float y0,
                             KeyFrame* other) const {
    if (!context || !mCropBlueImage || !mCropSourceImage) return;
    // The previews are read where they lie: they change only when they are made again.
    const auto view = [](const MemImage& m) {
        return gfx::ImageOverPixels(m.mBits, m.mWidth, m.mHeight, m.mPitch, m.GetDepth() == 24);
    };
    const gfx::ImageRef tinted = view(*mCropBlueImage), plain = view(*mCropSourceImage);
    context->DrawImage({0, 0, double(W), double(H)}, tinted);
    const float dx = x0 + mCrop.left * s, dy = y0 + mCrop.top * s;
    const float dw = float(mFrameWidth) * s, dh = float(mFrameHeight) * s;
    const float bottom = float(H) - (dy + dh);
    if (dw > 0 && dh > 0) {
        CGContextDrawSubImage(context, plain, dx, bottom, dw, dh, dx, dy, dw, dh);
        if (other) other->ShowFrameGhost(context, dx, bottom, dw, dh);
    }
    gfx::ImageRelease(tinted);
    gfx::ImageRelease(plain);
}

void KeyFrame::ShowFrameGhost(gfx::Context* context, float x, float y, float w, float h) {
    if (!context || !mTextureImage) return;
    context->SetAlpha(0.25);
    context->DrawImage({x, y, w, h}, mTextureImage->Handle());
    context->SetAlpha(1.0);
}

void KeyFrame::ClearCropBlueImage() {
    mCropBlueImage.reset();
    mCropSourceImage.reset();
    mCropBackImage.reset();
    DeleteSourceImage();
}
