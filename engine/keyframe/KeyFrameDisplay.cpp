// KeyFrame drawn on the editor's pictures: a region of the frame with its grid, triangles, connect
// lines and dots for the edit views, the thumbnail, and regions of the source picture or the frame
// for the face tools.
#include "engine/draw/Graph.h"
#include "engine/geometry/Triangle.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/keyframe/TexturePictures.h"
#include "platform/imageio/PixelSurface.h"
#include "platform/threads/Aside.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {

// Minor grid lines: one unit drawn, one left out.
constexpr double DashStyleDot[2] = {1.0, 1.0};

// A float truncated toward zero, held inside the int32 range (no number counts as 0).
int32_t Trunc(float v) {
    if (!(v == v)) return 0;
    return int32_t(std::clamp(v, -2147483520.0f, 2147483520.0f));
}

// Strokes a closed path through three points in the context's current coordinates.
void StrokeTriangle(gfx::Context& context, uint32_t colour, const double (&x)[3], const double (&y)[3]) {
    cairo_t* cr = context.Cairo();
    cairo_surface_mark_dirty(cairo_get_target(cr));
    cairo_new_path(cr);
    cairo_move_to(cr, x[0], y[0]);
    cairo_line_to(cr, x[1], y[1]);
    cairo_line_to(cr, x[2], y[2]);
    cairo_close_path(cr);
    const gfx::RGBA c = gfx::ColourFromWord(colour);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_stroke(cr);
}

}  // namespace

bool KeyFrame::ShowFrameImage(gfx::Context* context, int32_t clipX, int32_t clipY, int32_t clipW, int32_t clipH,
                              int32_t dx, int32_t dy, int32_t dw, int32_t dh, float sx, float sy, float sw, float sh,
                              bool grid, bool dots, bool lines, bool triangles) {
    if (!context) return false;
    if (!mTextureImage && !CreateFrameImage()) return false;
    if (!mTextureImage || !(sw > 0) || !(sh > 0) || mFrameWidth <= 0 || mFrameHeight <= 0) return false;
    texturepictures::Used(this);
    const float fw = float(mFrameWidth), fh = float(mFrameHeight);
    const float kx = float(dw) / sw, ky = float(dh) / sh;
    const float viewHeight = float(CurrentViewHeight);
    gfx::Context& c = *context;

    const gfx::Rect clip{double(clipX), double(viewHeight) - (double(clipY) + clipH), double(clipW), double(clipH)};
    if (mHasAlpha) {
        // The checkerboard under the whole frame at the view's scale.
        c.SaveGState();
        c.ClipToRect(clip);
        const float top = float(dy) - ky * sy;
        DrawAlphaBack(&c, Trunc(float(dx) - kx * sx), Trunc(viewHeight - (top + fh * ky)), Trunc(fw * kx),
                      Trunc(fh * ky));
        c.RestoreGState();
    }
    const float tx = float(mTextureWidth) / fw, ty = float(mTextureHeight) / fh;
    if (float(dw) < 0.75f * sw && float(dh) < 0.75f * sh) {
        // Scaled down with the wide filter, which weighs many of the picture's pixels for each of
        // the view's: from the texture picture halved while both sides stay at or above the view's
        // size (the halvings kept for the next draws), on all cores. A view at 1:2 or larger draws
        // from the texture picture itself.
        const double scale = std::max(double(dw) / (double(tx) * sw), double(dh) / (double(ty) * sh));
        const int32_t times = HalvingsFor(scale);
        MemImage& picture = TextureHalved(times);
        // Each halving maps a texture pixel to half a pixel (an odd side's last pixel is doubled).
        const float k = std::ldexp(1.0f, -int(std::min(size_t(times), mTextureHalves.size())));
        CGContextDrawSubImageInBands(c, clip, gfx::Interpolation::High, picture.Handle(), float(dx),
                                     viewHeight - float(dy + dh), float(dw), float(dh), k * tx * sx, k * ty * sy,
                                     k * tx * sw, k * ty * sh);
    } else {
        c.SaveGState();
        c.ClipToRect(clip);
        CGContextDrawSubImage(&c, mTextureImage->Handle(), float(dx), viewHeight - float(dy + dh), float(dw),
                              float(dh), tx * sx, ty * sy, tx * sw, ty * sh);
        c.RestoreGState();
    }

    // The overlays, in view coordinates (y downward).
    c.SaveGState();
    c.TranslateCTM(0, viewHeight);
    c.ScaleCTM(1, -1);
    c.ClipToRect({double(clipX), double(clipY), double(clipW), double(clipH)});
    c.SetLineWidth(1);
    auto viewX = [&](float px) { return double(dx) + double((px - sx) * kx); };
    auto viewY = [&](float py) { return double(dy) + double((py - sy) * ky); };

    if (grid && GridEvery > 0 && GridSubdivisions > 0) {
        const float step = float(GridEvery) / float(GridSubdivisions);
        cairo_set_antialias(c.Cairo(), CAIRO_ANTIALIAS_NONE);
        CGContextSetLineColor(&c, TrackColor[5]);
        // Lines outside the clip would leave no mark; they are not stroked.
        const int64_t left = int64_t(clipX) - 1, right = int64_t(clipX) + clipW + 1;
        const int64_t top = int64_t(clipY) - 1, bottom = int64_t(clipY) + clipH + 1;
        auto pattern = [&c](int64_t i) {
            const bool solid = i % GridSubdivisions == 0;
            c.SetLineDash(0, solid ? nullptr : DashStyleDot, solid ? 0 : 2);
        };
        const int64_t columns = int64_t(Trunc(fw / step)) + 1;
        const double lineBottom = double(dy) + Trunc((fh - sy) * ky);
        for (int64_t i = 1; i < columns; ++i) {
            const int64_t x = int64_t(dx) + Trunc((float(i) * step - sx) * kx);
            if (x < left || x > right) continue;
            pattern(i);
            c.StrokeLineSegment(double(x), double(dy), double(x), lineBottom);
        }
        const int64_t rows = int64_t(Trunc(fh / step)) + 1;
        const double lineRight = double(dx) + Trunc((fw - sx) * kx);
        for (int64_t i = 1; i < rows; ++i) {
            const int64_t y = int64_t(dy) + Trunc((float(i) * step - sy) * ky);
            if (y < top || y > bottom) continue;
            pattern(i);
            c.StrokeLineSegment(double(dx), double(y), lineRight, double(y));
        }
        c.SetLineDash(0, nullptr, 0);
        cairo_set_antialias(c.Cairo(), CAIRO_ANTIALIAS_DEFAULT);
    }

    if (triangles && mTotalPT > 4 && mPT) {
        ForEachTriangle(mTotalPT, [&](const TRIANGLE& tri) {
            double x[3], y[3];
            for (int v = 0; v < 3; ++v) {
                x[v] = viewX(mPT[tri.p[v]].x);
                y[v] = viewY(mPT[tri.p[v]].y);
            }
            StrokeTriangle(c, TrackColor[2], x, y);
        });
    }

    if (lines && mTotalCL > 0 && mCL && mPT) {
        for (int32_t l = 0; l < mTotalCL; ++l) {
            const int32_t a = mCL[l].dot0 + 4, b = mCL[l].dot1 + 4;
            if (a < 4 || b < 4 || a >= mTotalPT || b >= mTotalPT) continue;
            const KEYPOINT &p = mPT[a], &q = mPT[b];
            if (p.status == 2 || q.status == 2) continue;
            CGContextSetLineColor(&c, mCL[l].selected != 0 ? TrackColor[1] : TrackColor[0]);
            c.StrokeLineSegment(viewX(p.x), viewY(p.y), viewX(q.x), viewY(q.y));
        }
    }

    if (dots && mTotalPT > 4 && mPT) {
        const double w = DotSize.width, h = DotSize.height;
        for (int32_t i = 4; i < mTotalPT; ++i) {
            const KEYPOINT& p = mPT[i];
            gfx::ImageRef picture = nullptr;
            if (p.selected && p.status != 2)
                picture = DotStyle[2];
            else if (p.status == 0)
                picture = DotMultiColor ? DotMultiColorStyle[(i - 4) % 8] : DotStyle[0];
            else if (p.status == 1)
                picture = DotStyle[1];
            if (picture) c.DrawImage({viewX(p.x) - w / 2, viewY(p.y) - h / 2, w, h}, picture);
        }
    }
    c.RestoreGState();
    return true;
}

void KeyFrame::ShowFrameThumb(gfx::Context* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!context || !mThumb) return;
    context->DrawImage({double(x), double(CurrentViewHeight) - (double(y) + h), double(w), double(h)},
                       mThumb->Handle());
}

bool KeyFrame::ShowSourceImage(gfx::Context* context, int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t sx,
                               int32_t sy, int32_t sw, int32_t sh) {
    if (!context) return false;
    const bool hadAlpha = mHasAlpha;
    const FRECT crop = mCrop;
    if (!ReloadSourceFile()) return false;
    mCrop = {float(sx), float(sy), float(sx) + float(sw), float(sy) + float(sh)};
    CalcCropHasAlpha();
    // A view smaller than the region draws from a copy of the source at the next power of two at or
    // above the view's scale: the copy is made once while a drag changes the region a little at
    // each step, and each step resamples at most twice its size.
    const double need = sw > 0 && sh > 0 ? std::max(double(dw) / sw, double(dh) / sh) : 1.0;
    const double factor = need > 0 && need < 0.5 ? std::exp2(std::ceil(std::log2(need))) : 1.0;
    const gfx::ImageRef picture = ReducedSource(float(factor));
    const bool reduced = mReducedSource && picture == mReducedSource->Handle();
    const double kx = reduced ? double(mReducedSource->mWidth) / mSourceWidth : 1.0;
    const double ky = reduced ? double(mReducedSource->mHeight) / mSourceHeight : 1.0;
    gfx::Context& c = *context;
    const gfx::Rect dest{double(dx), double(CurrentViewHeight) - (double(dy) + dh), double(dw), double(dh)};
    c.SaveGState();
    if (mHasAlpha) DrawAlphaBack(&c, int32_t(dest.x), int32_t(dest.y), dw, dh);
    // The reduced copy stands within twice the view's scale, so a smooth sample of it is enough.
    const gfx::Interpolation quality = reduced ? gfx::Interpolation::Medium : gfx::Interpolation::High;
    c.SetInterpolationQuality(quality);
    if (mRotate == 0 && (mFlip & 3) == 0) {
        CGContextDrawSubImage(&c, picture, float(dest.x), float(dest.y), float(dw), float(dh), float(sx * kx),
                              float(sy * ky), float(sw * kx), float(sh * ky));
    } else {
        // The turned picture is cut through a picture of the region's size (at the copy's scale), the
        // crop transform's work.
        const int32_t rw = std::max(1, int32_t(std::ceil(sw * kx))), rh = std::max(1, int32_t(std::ceil(sh * ky)));
        if (sw > 0 && sh > 0 && imageio::FitsPixelLimit(rw, rh)) {
            MemImage region(rw, rh, mHasAlpha ? 32 : 24);
            if (region.mContext) {
                region.mContext->SetInterpolationQuality(quality);
                region.mContext->SaveGState();
                region.mContext->ScaleCTM(double(rw) / sw, double(rh) / sh);
                SetCropTransform(*region.mContext);
                region.mContext->DrawImage({0, 0, double(mSourceWidth), double(mSourceHeight)}, picture);
                region.mContext->RestoreGState();
                c.DrawImage(dest, region.FreshHandle());
            }
        }
    }
    c.RestoreGState();
    mHasAlpha = hadAlpha;
    mCrop = crop;
    return true;
}

bool KeyFrame::ShowSourceImageTurned(int32_t rotation, gfx::Context* context, int32_t dx, int32_t dy, int32_t dw,
                                     int32_t dh, int32_t sx, int32_t sy, int32_t sw, int32_t sh) {
    const int32_t own = mRotate;
    mRotate = rotation;
    const bool shown = ShowSourceImage(context, dx, dy, dw, dh, sx, sy, sw, sh);
    mRotate = own;
    return shown;
}

void KeyFrame::DrawSourceImage(gfx::Context* context, int32_t dx, int32_t dy, int32_t dw, int32_t dh, float sx,
                               float sy, float sw, float sh) {
    if (!context) return;
    if (!mTextureImage && !CreateFrameImage()) return;
    if (!mTextureImage || mFrameWidth <= 0 || mFrameHeight <= 0) return;
    texturepictures::Used(this);
    const float tx = float(mTextureWidth) / float(mFrameWidth), ty = float(mTextureHeight) / float(mFrameHeight);
    // The view's pixels per texture pixel; each halving of the picture doubles it, up to at least 1/2.
    const double scale = std::min(double(dw) / (double(tx) * sw), double(dh) / (double(ty) * sh));
    const int32_t times = HalvingsFor(scale);
    MemImage& picture = TextureHalved(times);
    const float kx = float(picture.mWidth) / float(mTextureWidth), ky = float(picture.mHeight) / float(mTextureHeight);
    context->SaveGState();
    // A halved copy stands within twice the view's scale, so a smooth sample of it is enough.
    context->SetInterpolationQuality(times > 0 ? gfx::Interpolation::Medium : gfx::Interpolation::High);
    CGContextDrawSubImage(context, picture.Handle(), float(dx), float(dy), float(dw), float(dh), kx * tx * sx,
                          ky * ty * sy, kx * tx * sw, ky * ty * sh);
    context->RestoreGState();
}

int32_t KeyFrame::HalvingsFor(double scale) {
    int32_t times = 0;
    while (scale > 0 && scale * double(int64_t(1) << (times + 1)) <= 1.0 && times < 16) ++times;
    return times;
}

// Halvings made on a thread of their own from the texture picture as it was when they started.
struct KeyFrame::HalvingAhead {
    std::shared_ptr<const MemImage> source;
    uint64_t serial = 0;
    std::vector<std::unique_ptr<MemImage>> halves;
    threads::Aside thread;  // last: it ends, waiting for the halvings, before they go
};

void KeyFrame::HalveAhead(double scale) {
    TakeHalvingAhead();
    if (!mTextureImage && !CreateFrameImage()) return;
    if (!mTextureImage || mFrameWidth <= 0 || !(scale > 0) || !(scale < 0.75)) return;
    // The view pixels a texture pixel as the draw reckons them (ShowFrameImage).
    const int32_t times = HalvingsFor(scale * double(mFrameWidth) / double(mTextureWidth));
    if (mTextureHalvesSerial == mTextureSerial && int32_t(mTextureHalves.size()) >= times) return;
    if (times == 0) return;
    // An upload makes an opaque picture's fourth bytes opaque where they stand, and a key frame that
    // shares this picture may upload it while the halvings read it: it is made so here, before they
    // start, and later uploads only read it.
    mTextureImage->PixelsForUpload();
    auto ahead = std::make_shared<HalvingAhead>();
    ahead->source = mTextureImage;
    ahead->serial = mTextureSerial;
    HalvingAhead& job = *ahead;
    try {
        job.thread.Start([&job, times] {
            while (int32_t(job.halves.size()) < times) {
                const MemImage& last = job.halves.empty() ? *job.source : *job.halves.back();
                if (last.mWidth <= 1 && last.mHeight <= 1) break;
                std::unique_ptr<MemImage> half = HalvedCopy(last);
                if (!half) break;
                job.halves.push_back(std::move(half));
            }
        });
    } catch (const std::system_error&) {
        return;  // no thread: the draw halves on its own
    }
    mHalvingAhead = std::move(ahead);
}

void KeyFrame::TakeHalvingAhead() {
    if (!mHalvingAhead) return;
    const std::shared_ptr<HalvingAhead> ahead = std::move(mHalvingAhead);
    try {
        ahead->thread.Wait();
    } catch (const std::exception&) {
        return;  // what was made is dropped: the draw halves again
    }
    // Taken only for the picture they were made of, and when they go further than those kept.
    if (ahead->serial != mTextureSerial || ahead->source != mTextureImage) return;
    if (mTextureHalvesSerial == mTextureSerial && mTextureHalves.size() >= ahead->halves.size()) return;
    mTextureHalves = std::move(ahead->halves);
    mTextureHalvesSerial = mTextureSerial;
}

MemImage& KeyFrame::TextureHalved(int32_t times) {
    TakeHalvingAhead();
    if (mTextureHalvesSerial != mTextureSerial) {
        mTextureHalves.clear();
        mTextureHalvesSerial = mTextureSerial;
    }
    while (int32_t(mTextureHalves.size()) < times) {
        const MemImage& last = mTextureHalves.empty() ? *mTextureImage : *mTextureHalves.back();
        if (last.mWidth <= 1 && last.mHeight <= 1) break;
        std::unique_ptr<MemImage> half = HalvedCopy(last);
        if (!half) break;
        mTextureHalves.push_back(std::move(half));
    }
    const size_t n = std::min(size_t(std::max(times, 0)), mTextureHalves.size());
    return n == 0 ? *mTextureImage : *mTextureHalves[n - 1];
}
