// Cairo image surfaces as the engine's decoded pictures: allocation within the pixel limit,
// ownership, and packing of premultiplied ARGB words.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace imageio {

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// A picture must hold fewer than 2^31 bytes at 4 bytes a pixel, with both sides positive and no
// longer than Cairo can draw.
constexpr int64_t kMaxPictureBytes = (int64_t(1) << 31) - 1;
constexpr int kMaxPictureSide = 32767;
bool FitsPixelLimit(int64_t width, int64_t height);

// A zeroed (fully transparent) ARGB32 surface; null when the size is outside the limit or memory runs out.
// A large one lies in a pooled pixel block (PixelBlocks.h), given back when the surface is destroyed.
SurfacePtr NewArgbSurface(int width, int height);
// The same for a decoder that writes every pixel itself: a reused block is not cleared first.
SurfacePtr NewArgbSurfaceToFill(int width, int height);
// True when the surface's pixels lie in memory that is in RAM already (a pooled block reused), so
// that faulting its pages in ahead of the decoder would repeat work done.
bool SurfaceResident(cairo_surface_t* s);

// Row r of a surface as 32-bit words (the surface must be ARGB32 or RGB24 and flushed).
inline uint32_t* SurfaceRow(cairo_surface_t* s, int r) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + int64_t(r) * cairo_image_surface_get_stride(s));
}

// Straight 8-bit components to one premultiplied ARGB word (rounded like Cairo does).
inline uint32_t PremultipliedArgb(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a == 255) return 0xFF000000u | (r << 16) | (g << 8) | b;
    if (a == 0) return 0;
    auto mul = [a](uint32_t c) {
        uint32_t t = c * a + 0x80;
        return ((t >> 8) + t) >> 8;
    };
    return (a << 24) | (mul(r) << 16) | (mul(g) << 8) | mul(b);
}

// Turns `width` ink pixels of one row (bytes cyan, magenta, yellow, black), in place, into opaque
// ARGB words by plain ink arithmetic, for pictures without a usable ink profile. `inverted`: the inks
// are stored as 255 less the ink, as Adobe's programs store them.
void InkRowToArgb(uint8_t* row, int width, bool inverted);

// Turns a surface holding straight ARGB words into Cairo's form: premultiplied when keepAlpha,
// else made opaque.
void PremultiplyOrMakeOpaque(cairo_surface_t* s, bool keepAlpha);

}  // namespace imageio
