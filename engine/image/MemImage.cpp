// MemImage: allocation, drawing contexts and snapshots of the engine's memory bitmaps.
#include "engine/image/MemImage.h"

#include "platform/imageio/PixelBlocks.h"
#include "platform/imageio/PixelSurface.h"
#include "platform/threads/Slices.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

MemImage::MemImage() = default;

MemImage::MemImage(int width, int height, int depth) : mDepth(depth) {
    if (Alloc(width, height)) mContext = GetContext();
}

MemImage::~MemImage() {
    gfx::ImageRelease(mHandle);
    mContext.reset();
    if (!mAdopted) imageio::GivePixelBlock(mBits);
}

bool MemImage::Alloc(int width, int height) {
    if (mBits || width < 0 || height < 0) return false;
    // Compared by division first: the product of two large sides does not fit even 64 bits.
    if (width > 0 && height > imageio::kMaxPictureBytes / 4 / width) return false;
    int64_t size = int64_t(width) * height * 4;
    // A byte for a zero-area image keeps it distinct from a failed one; a large image takes a pooled
    // block, one let go before it when one fits (cleared here), so its memory is not mapped anew.
    mBits = imageio::TakePixelBlock(size ? size_t(size) : 1, true).data;
    if (!mBits) return false;
    mWidth = width;
    mHeight = height;
    mPitch = width * 4;
    mSize = int32_t(size);
    return true;
}

bool MemImage::Adopt(imageio::SurfacePtr picture) {
    cairo_surface_t* s = picture.get();
    if (mBits || !s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE || cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
        return false;
    const int width = cairo_image_surface_get_width(s), height = cairo_image_surface_get_height(s);
    if (width <= 0 || height <= 0 || int64_t(cairo_image_surface_get_stride(s)) != int64_t(width) * 4 ||
        height > imageio::kMaxPictureBytes / 4 / width)
        return false;
    cairo_surface_flush(s);
    mBits = cairo_image_surface_get_data(s);
    if (!mBits) return false;
    mAdopted = std::move(picture);
    mWidth = width;
    mHeight = height;
    mPitch = width * 4;
    mSize = int32_t(int64_t(width) * height * 4);
    mContext = GetContext();
    return true;
}

std::unique_ptr<gfx::Context> MemImage::GetContext() const {
    if (!mBits || mWidth <= 0 || mHeight <= 0) return nullptr;
    return gfx::Context::CreateBitmap(mBits, mWidth, mHeight, mPitch, mDepth == 24);
}

gfx::ImageRef MemImage::Handle() {
    if (!mHandle) {
        if (!mContext) mContext = GetContext();
        if (mContext) mHandle = mContext->CreateImage();
    }
    return mHandle;
}

void MemImage::RefreshHandle() {
    gfx::ImageRelease(mHandle);
    mHandle = nullptr;
}

gfx::ImageRef MemImage::FreshHandle() {
    // A snapshot no one else holds is refilled where it lies rather than made anew.
    if (mHandle && mContext && mContext->RefillImage(mHandle)) return mHandle;
    RefreshHandle();
    return Handle();
}

void MemImage::Zero() {
    if (mBits) std::memset(mBits, 0, size_t(mSize));
}

const uint8_t* MemImage::PixelsForUpload() {
    bool opaque = mContext ? mContext->IsOpaque() : mDepth == 24;
    if (mBits && opaque)
        for (int32_t i = 3; i < mSize; i += 4) mBits[i] = 255;
    return mBits;
}

std::unique_ptr<MemImage> HalvedCopy(const MemImage& picture) {
    if (!picture.mBits || picture.mWidth <= 0 || picture.mHeight <= 0) return nullptr;
    const int w = (picture.mWidth + 1) / 2, h = (picture.mHeight + 1) / 2;
    auto copy = std::make_unique<MemImage>(w, h, picture.GetDepth());
    if (!copy->mBits) return nullptr;
    // Bands of rows on all cores: each output row depends only on its two input rows.
    threads::RunInSlices(h, threads::SliceCount(int64_t(w) * h, 1 << 16), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const uint8_t* r0 = picture.mBits + size_t(2 * y) * size_t(picture.mPitch);
            const uint8_t* r1 = 2 * y + 1 < picture.mHeight ? r0 + picture.mPitch : r0;
            uint8_t* out = copy->mBits + size_t(y) * size_t(copy->mPitch);
            for (int x = 0; x < w; ++x) {
                const int a = 8 * x, b = 2 * x + 1 < picture.mWidth ? a + 4 : a;
                for (int c = 0; c < 4; ++c)
                    out[4 * x + c] = uint8_t((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) / 4);
            }
        }
    });
    copy->FreshHandle();
    return copy;
}

bool BoxReduceInto(const MemImage& picture, int factor, std::unique_ptr<MemImage>& into) {
    if (!picture.mBits || picture.mWidth <= 0 || picture.mHeight <= 0 || factor < 1) return false;
    const int w = (picture.mWidth + factor - 1) / factor, h = (picture.mHeight + factor - 1) / factor;
    if (!into || !into->mBits || into->mWidth != w || into->mHeight != h || into->GetDepth() != picture.GetDepth()) {
        auto made = std::make_unique<MemImage>(w, h, picture.GetDepth());
        if (!made->mBits) return false;
        into = std::move(made);
    }
    MemImage& out = *into;
    threads::RunInSlices(h, threads::SliceCount(int64_t(picture.mWidth) * picture.mHeight, 1 << 17),
                         [&](int first, int end) {
        std::vector<uint32_t> sums(size_t(w) * 4);
        for (int y = first; y < end; ++y) {
            std::fill(sums.begin(), sums.end(), 0u);
            const int top = y * factor, rows = std::min(factor, picture.mHeight - top);
            for (int r = 0; r < rows; ++r) {
                const uint8_t* in = picture.mBits + size_t(top + r) * size_t(picture.mPitch);
                for (int x = 0; x < picture.mWidth; ++x) {
                    uint32_t* sum = &sums[size_t(x / factor) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += in[4 * x + c];
                }
            }
            uint8_t* row = out.mBits + size_t(y) * size_t(out.mPitch);
            for (int x = 0; x < w; ++x) {
                const uint32_t count = uint32_t(rows * std::min(factor, picture.mWidth - x * factor));
                for (int c = 0; c < 4; ++c) row[4 * x + c] = uint8_t((sums[size_t(x) * 4 + c] + count / 2) / count);
            }
        }
    });
    return true;
}

std::unique_ptr<MemImage> ScaledCopy(gfx::ImageRef picture, int width, int height, int depth) {
    if (!picture || width <= 0 || height <= 0) return nullptr;
    auto copy = std::make_unique<MemImage>(width, height, depth);
    if (!copy->mContext) return nullptr;
    copy->mContext->SetInterpolationQuality(gfx::Interpolation::High);
    copy->mContext->DrawImage({0, 0, double(width), double(height)}, picture);
    copy->FreshHandle();
    return copy;
}
