// Pictures drawn stretched over a whole new image, for writers whose frames must all have one size
// (animated GIF, SWF movies, resized copies).
#pragma once

#include "engine/image/MemImage.h"
#include "platform/imageio/PictureWriters.h"

#include <memory>

// A new image of width x height at depth 24 or 32 with the picture drawn over all of it; null when
// the image cannot be made.
std::unique_ptr<MemImage> StretchedImage(gfx::ImageRef picture, int32_t width, int32_t height, int32_t depth,
                                         gfx::Interpolation quality = gfx::Interpolation::Default);
// The same from pixels in the engine's layout.
std::unique_ptr<MemImage> StretchedImage(const PixelView& picture, int32_t width, int32_t height, int32_t depth);

// The pixels of an image, read as opaque or with alpha.
inline PixelView ViewOf(const MemImage& image, bool hasAlpha) {
    return {image.mBits, image.mWidth, image.mHeight, image.mPitch, hasAlpha};
}
