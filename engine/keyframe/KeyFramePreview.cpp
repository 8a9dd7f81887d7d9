// KeyFrame: the previews of the filter and caption dialogs. The filter preview keeps the cropped
// frame unfiltered and runs the chain afresh on a copy at every redraw, at the shown size; the caption preview keeps
// the cropped, filtered frame and can end by rendering the caption into it and rebuilding the
// thumbnail and texture picture from it.
#include "engine/draw/Graph.h"
#include "engine/keyframe/KeyFrame.h"
#include "platform/imageio/PixelSurface.h"


namespace {

// A 32-bit picture of the frame size with a drawing context, or none.
std::unique_ptr<MemImage> FramePicture(const KeyFrame& k) {
    if (!imageio::FitsPixelLimit(k.mFrameWidth, k.mFrameHeight)) return nullptr;
    auto image = std::make_unique<MemImage>(k.mFrameWidth, k.mFrameHeight, 32);
    if (!image->mContext) return nullptr;
    return image;
}

void ShowPicture(gfx::Context* context, MemImage& picture, bool hasAlpha, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (hasAlpha) DrawAlphaBack(context, x, y, w, h);
    context->DrawImage({double(x), double(y), double(w), double(h)}, picture.Handle());
}

}  // namespace

bool KeyFrame::CreateFilterImage() {
    mFilterPreview.Clear();
    mFilterSource.reset();
    mFilterImage.reset();
    auto source = FramePicture(*this);
    if (!source || !CreateFrameCropImage(*source)) return false;
    auto work = FramePicture(*this);
    if (!work) {
        DeleteSourceImage();
        return false;
    }
    mFilterSource = std::move(source);
    mFilterImage = std::move(work);
    return true;
}

void KeyFrame::ShowFilterFrame(gfx::Context* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!context || !mFilterSource || !mFilterImage) return;
    // A copy is all the chain ever starts from.
    if (MemImage* shown = mFilterPreview.Filtered(*mFilterSource, *mFilterImage, mFilter, w, h))
        ShowPicture(context, *shown, mHasAlpha, x, y, w, h);
}

void KeyFrame::ClearFilterImage() {
    mFilterPreview.Clear();
    mFilterSource.reset();
    mFilterImage.reset();
    DeleteSourceImage();
}

bool KeyFrame::CreateCaptionImage() {
    mCaptionImage.reset();
    auto image = FramePicture(*this);
    if (!image || !CreateFrameCropImage(*image)) return false;
    CreateFrameFilterImage(*image);
    mCaptionImage = std::move(image);
    return true;
}

void KeyFrame::ShowCaptionFrame(gfx::Context* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (context && mCaptionImage) ShowPicture(context, *mCaptionImage, mHasAlpha, x, y, w, h);
}

void KeyFrame::ClearCaptionImage(bool apply) {
    if (apply && mCaptionImage) {
        DeleteFrameImage();
        mFrameImage = std::move(mCaptionImage);
        CreateFrameCaptionImage(*mFrameImage);
        CreateFrameThumb();
        if (!CreateTexture()) {
            // The source picture stays for the next build; the full-size frame does not.
            DeleteFrameImage();
            return;
        }
    }
    mCaptionImage.reset();
    DeleteSourceImage();
}
