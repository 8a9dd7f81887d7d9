// The filter preview at the shown size: a scaled copy of the source kept, the chain with its reach
// scaled run afresh on a copy of it at every show.
#include "engine/filters/FilterPreview.h"

#include "engine/filters/Filter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

FILTER ScaledFilterChain(const FILTER& chain, double scale) {
    FILTER scaled = chain;
    for (int32_t i = 0; i < FilterChainCount(&chain); ++i) {
        FILTER_BLOCK& b = scaled.block[i];
        // Box blur, Gaussian blur, mosaic, oil paint and splash work in pixels of the picture.
        const bool inPixels = b.kind == 11 || b.kind == 12 || b.kind == 17 || b.kind == 18 || b.kind == 19;
        if (inPixels && b.param > 0) b.param = int16_t(std::max(1L, std::lround(b.param * scale)));
    }
    return scaled;
}

MemImage* FilterPreview::Filtered(MemImage& source, MemImage& whole, const FILTER& chain, int32_t w, int32_t h) {
    if (!source.mBits || !whole.mBits) return nullptr;
    if (w >= source.mWidth || h >= source.mHeight || w <= 0 || h <= 0) {
        if (whole.mSize != source.mSize) return nullptr;
        std::memcpy(whole.mBits, source.mBits, size_t(whole.mSize));
        whole.PixelsForUpload();
        FilterHub(whole.mBits, whole.mWidth, whole.mHeight, &chain);
        whole.RefreshHandle();
        return &whole;
    }
    if (!mScaled || mScaledFrom != &source || mScaled->mWidth != w || mScaled->mHeight != h) {
        Clear();
        mScaled = ScaledCopy(source.Handle(), w, h, 32);
        mShown = std::make_unique<MemImage>(w, h, 32);
        if (!mScaled || !mShown->mBits || mShown->mSize != mScaled->mSize) {
            Clear();
            return nullptr;
        }
        mScaledFrom = &source;
    }
    std::memcpy(mShown->mBits, mScaled->mBits, size_t(mShown->mSize));
    const double scale = std::sqrt(double(w) * h / (double(source.mWidth) * source.mHeight));
    const FILTER scaled = ScaledFilterChain(chain, scale);
    FilterHub(mShown->mBits, w, h, &scaled);
    mShown->RefreshHandle();
    return mShown.get();
}

void FilterPreview::Clear() {
    mScaled.reset();
    mShown.reset();
    mScaledFrom = nullptr;
}
