// Stretched copies of pictures through the drawing layer.
#include "engine/image/StretchedImage.h"

// Draws a picture over the whole of a new image, so its proportions follow the requested size and
// not the source. The overload for raw pixels wraps them in a temporary picture and goes through
// this one.
std::unique_ptr<MemImage> StretchedImage(gfx::ImageRef picture, int32_t width, int32_t height, int32_t depth,
                                         gfx::Interpolation quality) {
    if (!picture) return nullptr;
    auto image = std::make_unique<MemImage>(width, height, depth);
    if (!image->mContext) return nullptr;
    image->mContext->SetInterpolationQuality(quality);
    image->mContext->DrawImage({0, 0, double(width), double(height)}, picture);
    // Completes pending drawing, since callers may read mBits directly.
    cairo_surface_flush(cairo_get_target(image->mContext->Cairo()));
    return image;
}

std::unique_ptr<MemImage> StretchedImage(const PixelView& picture, int32_t width, int32_t height, int32_t depth) {
    if (!picture.Valid()) return nullptr;
    gfx::ImageRef source = gfx::ImageCreateCopy(picture.bits, picture.width, picture.height, picture.pitch,
                                                !picture.hasAlpha);
    auto image = StretchedImage(source, width, height, depth);
    // Released whether or not the stretched image could be made.
    gfx::ImageRelease(source);
    return image;
}
