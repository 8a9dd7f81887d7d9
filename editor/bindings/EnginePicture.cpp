// Editor pictures as engine drawing targets.
#include "editor/bindings/EnginePicture.h"

#include "editor/bindings/DeclaresBinding.h"

namespace Declares {

EnginePicture::EnginePicture(int width, int height)
    : mImage(width, height, QImage::Format_ARGB32_Premultiplied) {
    mImage.fill(Qt::transparent);
}

EnginePicture::EnginePicture(const QImage& image)
    : mImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {}

EnginePicture::EnginePicture(uint8_t* pixels, int width, int height, int bytesPerRow)
    : mImage(pixels, width, height, bytesPerRow, QImage::Format_ARGB32_Premultiplied) {}

EnginePicture::~EnginePicture() {
    if (mTarget.engineState == nullptr) return;
    try {
        BV_BIND(DrawTargetRelease)(&mTarget);
    } catch (const BindingFailure&) {
        // The library went away: its drawing state went with it.
    }
}

BVDrawTarget* EnginePicture::Target() {
    uint8_t* pixels = mImage.bits();  // detaches a shared image before the engine writes
    if (pixels != mTarget.pixels || mImage.width() != mTarget.width || mImage.height() != mTarget.height ||
        mImage.bytesPerLine() != mTarget.bytesPerRow) {
        if (mTarget.engineState != nullptr) BV_BIND(DrawTargetRelease)(&mTarget);
        mTarget = BVDrawTarget{pixels, mImage.width(), mImage.height(), static_cast<int32_t>(mImage.bytesPerLine()),
                               nullptr};
    }
    return &mTarget;
}

}  // namespace Declares
