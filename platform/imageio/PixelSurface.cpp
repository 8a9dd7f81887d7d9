// Allocation of decoded pictures within the engine's pixel limit.
#include "platform/imageio/PixelSurface.h"

namespace imageio {

bool FitsPixelLimit(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0) return false;
    if (width > kMaxPictureSide || height > kMaxPictureSide) return false;
    return width * height <= kMaxPictureBytes / 4;
}

SurfacePtr NewArgbSurface(int width, int height) {
    if (!FitsPixelLimit(width, height)) return nullptr;
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return s;
}

void PremultiplyOrMakeOpaque(cairo_surface_t* s, bool keepAlpha) {
    const int width = cairo_image_surface_get_width(s), height = cairo_image_surface_get_height(s);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = SurfaceRow(s, y);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            row[x] = keepAlpha ? PremultipliedArgb(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF, p >> 24) : p | 0xFF000000u;
        }
    }
}

}  // namespace imageio
