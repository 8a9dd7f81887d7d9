// Still frames: the morph view's output image saved as BMP, JPEG, TIFF, PNG, TGA or GIF with its
// resolution, JPEG quality and output depth (on the worker threads of the frame queue while one is
// open, which share the output image instead of copying it), or encoded as JPEG in memory for a movie
// frame.
#include "engine/image/StretchedImage.h"
#include "engine/morph/MorphView.h"
#include "engine/output/FrameFileQueue.h"
#include "engine/output/GifTransparency.h"
#include "platform/imageio/PictureDecoder.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

void MorphView::SetJPEGQuality(int32_t quality) {
    if (quality < 0 || quality > 100) quality = 75;
    mJPEGQuality = float(quality) / 100.0f;
}

bool MorphView::SaveFrameKernel(const char* url, std::vector<uint8_t>* data, int32_t format, int32_t resolution) {
    if (format < 0 || format > 5 || (!url && !data)) return false;
    if (!mRenderImage || !mRenderImage->mBits || mRenderImage->mWidth <= 0 || mRenderImage->mHeight <= 0) return false;
    std::string path;
    if (url && !imageio::PathFromFileURL(url, path)) return false;
    // Has-alpha follows the output depth; the GIF gets the transparency pass first.
    PixelView picture = format == 5 ? GIFHandle() : ViewOf(*mRenderImage, mDepth == 32);
    const int dpi = resolution > 0 ? resolution : 0;
    const int quality = int(std::lround(mJPEGQuality * 100.0f));
    try {
        if (!url) {
            data->clear();
            MemorySink sink(*data);
            return WriteStillPicture(picture, format, 0, quality, sink);
        }
        if (StillFrameQueue) return StillFrameQueue->Share(path, mRenderImage, picture, format, dpi, quality);
        return WriteStillFile(path, picture, format, dpi, quality);
    } catch (...) {
        return false;
    }
}

MemImage* MorphView::WritableRenderImage(bool keepPixels) {
    // The image when nobody else holds it; the queue's last reads of its pixels happen before its
    // hold ends.
    auto unshared = [this]() -> MemImage* {
        if (mRenderImage.use_count() != 1) return nullptr;
        std::atomic_thread_fence(std::memory_order_acquire);
        return mRenderImage.get();
    };
    if (!mRenderImage) return nullptr;
    if (MemImage* own = unshared()) return own;
    const MemImage& held = *mRenderImage;
    std::shared_ptr<MemImage> fresh = StillFrameQueue ? StillFrameQueue->Spare(held.mWidth, held.mHeight) : nullptr;
    try {
        if (!fresh) {
            fresh.reset(new MemImage());  // see MorphView::mRenderImage
            if (!fresh->Alloc(held.mWidth, held.mHeight)) fresh.reset();
        }
    } catch (...) {
        fresh.reset();
    }
    if (!fresh) {
        // No memory for a second picture: wait until the queue has written this one, then draw in it.
        if (StillFrameQueue) StillFrameQueue->Finish();
        return unshared();
    }
    if (keepPixels && held.mBits && fresh->mBits) std::memcpy(fresh->mBits, held.mBits, size_t(held.mSize));
    fresh->SetDepth(held.GetDepth());
    mRenderImage = std::move(fresh);
    TargetChanges();
    return mRenderImage.get();
}

bool MorphView::SaveFrameToFile(const char* url, int32_t format, int32_t resolution) {
    return url && SaveFrameKernel(url, nullptr, format, resolution);
}

bool MorphView::SaveFrameToMemory(std::vector<uint8_t>& data) { return SaveFrameKernel(nullptr, &data, 1, 0); }

PixelView MorphView::GIFHandle() {
    if (!mRenderImage || !mRenderImage->mBits) return {};
    if (GIFTrans) {
        if (!WritableRenderImage(true)) return {};
        GIFTransparencyPass(mRenderImage->mBits, mRenderImage->mWidth, mRenderImage->mHeight, mRenderImage->mPitch);
        mRenderImage->RefreshHandle();
        TargetChanges();  // the image no longer holds the frame as rendered
    }
    return ViewOf(*mRenderImage, mDepth == 32);
}
