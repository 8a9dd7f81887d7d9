// Images: counted Cairo surfaces, cut-outs and copies.
#include "platform/graphics/Image.h"

#include "platform/imageio/PixelSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace gfx {

Rect Rect::Standardized() const {
    Rect r = *this;
    // The origin moves while w is still negative: x 10, w -4 becomes x 6, w 4.
    if (r.w < 0) { r.x += r.w; r.w = -r.w; }
    if (r.h < 0) { r.y += r.h; r.h = -r.h; }
    return r;
}

// Edges are rounded, not the size: x 1.5, w 2 ends at 3.5 and becomes 1 to 4, three wide. A zero
// width at a fractional x therefore grows to 1.
Rect Rect::Integral() const {
    Rect r = Standardized();
    double x0 = std::floor(r.x), y0 = std::floor(r.y);
    double x1 = std::ceil(r.x + r.w), y1 = std::ceil(r.y + r.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Rect::Intersection(const Rect& other) const {
    Rect a = Standardized(), b = other.Standardized();
    double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    double x1 = std::min(a.MaxX(), b.MaxX()), y1 = std::min(a.MaxY(), b.MaxY());
    // Rectangles that only touch have no area in common and give the all-zero rectangle.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Shared edges count as inside, so a rectangle contains itself.
bool Rect::Contains(const Rect& other) const {
    Rect a = Standardized(), b = other.Standardized();
    return b.x >= a.x && b.y >= a.y && b.MaxX() <= a.MaxX() && b.MaxY() <= a.MaxY();
}

// Returns the same surface with one more reference, to be matched by one ImageRelease.
ImageRef ImageRetain(ImageRef image) { return image ? cairo_surface_reference(image) : nullptr; }

void ImageRelease(ImageRef image) {
    if (image) cairo_surface_destroy(image);
}

int ImageWidth(ImageRef image) { return image ? cairo_image_surface_get_width(image) : 0; }
int ImageHeight(ImageRef image) { return image ? cairo_image_surface_get_height(image) : 0; }

ImageRef ImageOverPixels(unsigned char* data, int width, int height, int bytesPerRow, bool opaque) {
    // The product is taken in 64 bits, as width * 4 may not fit an int.
    if (!data || width <= 0 || height <= 0 || int64_t(bytesPerRow) < int64_t(width) * 4 || bytesPerRow % 4)
        return nullptr;
    cairo_surface_t* s = cairo_image_surface_create_for_data(data, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                                             width, height, bytesPerRow);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

ImageRef ImageSharingPixels(ImageRef image) {
    if (!image) return nullptr;
    // Pending drawing must be in the pixels before a second surface reads them; neither surface's
    // reference count knows of the other.
    cairo_surface_flush(image);
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(image), cairo_image_surface_get_format(image), ImageWidth(image),
        ImageHeight(image), cairo_image_surface_get_stride(image));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

ImageRef ImageCreateWithImageInRect(ImageRef image, Rect r) {
    if (!image) return nullptr;
    Rect bounds{0, 0, double(ImageWidth(image)), double(ImageHeight(image))};
    // On an 8 by 8 image, {-5, 0, 10, 10} is cut to {0, 0, 5, 8}. The sides are whole numbers from
    // here on, so the casts below lose nothing.
    Rect cut = r.Integral().Intersection(bounds);
    if (cut.IsEmpty()) return nullptr;
    cairo_surface_flush(image);
    int stride = cairo_image_surface_get_stride(image);
    // With a stride of 400, a cut at x 3, y 2 starts 2 * 400 + 3 * 4 = 812 bytes in. The full
    // stride is passed on, since the cut's rows are still that far apart.
    const unsigned char* src = cairo_image_surface_get_data(image) + int64_t(cut.y) * stride + int64_t(cut.x) * 4;
    bool opaque = cairo_image_surface_get_format(image) == CAIRO_FORMAT_RGB24;
    return ImageCreateCopy(src, int(cut.w), int(cut.h), stride, opaque);
}

namespace {

// Four pixel words, worked on together.
typedef uint32_t Words4 __attribute__((vector_size(16)));

// Goes row by row because the two strides may differ. The flush before and the dirty mark after
// are what Cairo requires around direct writes to a surface.
void CopyPixels(cairo_surface_t* s, const unsigned char* data, int width, int height, int bytesPerRow, bool opaque) {
    cairo_surface_flush(s);
    unsigned char* dst = cairo_image_surface_get_data(s);
    int dstStride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y) {
        const unsigned char* from = data + int64_t(y) * bytesPerRow;
        auto* to = reinterpret_cast<uint32_t*>(dst + int64_t(y) * dstStride);
        if (!opaque) {
            // Only the pixels are copied, never the padding, so the last source row may end right
            // after its last pixel.
            std::memcpy(to, from, size_t(width) * 4);
            continue;
        }
        // One pass over the row, four words at a time (unaligned rows allowed): read, alpha set, written.
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            Words4 w;
            std::memcpy(&w, from + int64_t(x) * 4, sizeof w);
            // Alpha is the top byte of the native word: 0x00123456 becomes 0xFF123456 in each of
            // the four.
            w |= 0xFF000000u;
            std::memcpy(to + x, &w, sizeof w);
        }
        // Takes the up to three pixels left over: at width 10 the loop above does 0 to 7 and this
        // one 8 and 9.
        for (; x < width; ++x) {
            uint32_t w;
            std::memcpy(&w, from + int64_t(x) * 4, 4);
            to[x] = w | 0xFF000000u;
        }
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace

// The caller must make sure that each row holds width * 4 bytes; bytesPerRow is not checked here.
ImageRef ImageCreateCopy(const unsigned char* data, int width, int height, int bytesPerRow, bool opaque) {
    if (!data || width <= 0 || height <= 0) return nullptr;
    // Every pixel is copied over: a large copy takes a pooled block as it stands.
    cairo_surface_t* s = imageio::NewArgbSurfaceToFill(width, height).release();
    // release() has passed ownership out of the smart pointer, so the caller now holds the one
    // reference and ends it with ImageRelease.
    if (!s) return nullptr;
    CopyPixels(s, data, width, height, bytesPerRow, opaque);
    return s;
}

bool ImageRefill(ImageRef image, const unsigned char* data, int width, int height, int bytesPerRow, bool opaque) {
    // A count of 1 means the caller is the only holder, so nobody else sees a supposedly fixed
    // picture change. The format test also turns away RGB24 surfaces, as ImageCreateCopy makes
    // ARGB32 even from opaque pixels.
    if (!image || !data || width <= 0 || height <= 0 || cairo_surface_get_reference_count(image) != 1 ||
        cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32 || cairo_image_surface_get_width(image) != width ||
        cairo_image_surface_get_height(image) != height)
        return false;
    CopyPixels(image, data, width, height, bytesPerRow, opaque);
    return true;
}

}  // namespace gfx
