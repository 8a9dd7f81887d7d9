// Turning decoded pictures upright: flips in place, quarter turns into a new surface, in square
// tiles so that both pictures are read and written a few cache lines at a time, on all cores.
#include "platform/imageio/PictureOrientation.h"

#include "platform/threads/Slices.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace imageio {
namespace {

// A tile's side in pixels: 32 rows of 32 words on either side stay in the first-level cache.
constexpr int kTile = 32;
// Pixels a slice of the work is worth.
constexpr int64_t kPixelsASlice = int64_t(1) << 18;

int Width(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
int Height(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }

// Orientation 2: each row mirrored.
void MirrorRows(cairo_surface_t* s) {
    const int w = Width(s), h = Height(s);
    threads::RunInSlices(h, threads::SliceCount(int64_t(w) * h, kPixelsASlice), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) std::reverse(SurfaceRow(s, y), SurfaceRow(s, y) + w);
    });
}

// Orientations 3 and 4: row y changes places with row h - 1 - y, its pixels mirrored for 3.
void SwapRows(cairo_surface_t* s, bool mirrored) {
    const int w = Width(s), h = Height(s);
    const int pairs = (h + 1) / 2;  // the middle row of an odd height pairs with itself
    threads::RunInSlices(pairs, threads::SliceCount(int64_t(w) * h, kPixelsASlice), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uint32_t* top = SurfaceRow(s, y);
            uint32_t* bottom = SurfaceRow(s, h - 1 - y);
            if (!mirrored) {
                if (top != bottom) std::swap_ranges(top, top + w, bottom);
                continue;
            }
            if (top == bottom) {
                std::reverse(top, top + w);
                continue;
            }
            for (int x = 0; x < w; ++x) std::swap(top[x], bottom[w - 1 - x]);
        }
    });
}

// Orientations 5 to 8 into `to` (the swapped size): to(x, y) = from(sx, sy) with sx = y or
// W - 1 - y and sy = x or H - 1 - x, W and H the stored size. Slices are bands of whole tile rows of
// `to`, so each thread writes (and faults in) a part of the new picture of its own.
void Transpose(cairo_surface_t* from, cairo_surface_t* to, bool mirrorX, bool mirrorY) {
    const int W = Width(from), H = Height(from);
    const int tw = Width(to), th = Height(to);  // H x W
    const uint8_t* base = cairo_image_surface_get_data(from);
    const int64_t stride = cairo_image_surface_get_stride(from);
    const int bands = (th + kTile - 1) / kTile;
    threads::RunInSlices(bands, threads::SliceCount(int64_t(tw) * th, kPixelsASlice), [&](int begin, int end) {
        for (int band = begin; band < end; ++band) {
            const int y0 = band * kTile, y1 = std::min(th, y0 + kTile);
            for (int x0 = 0; x0 < tw; x0 += kTile) {
                const int x1 = std::min(tw, x0 + kTile);
                for (int y = y0; y < y1; ++y) {
                    uint32_t* row = SurfaceRow(to, y);
                    const int sx = mirrorX ? W - 1 - y : y;
                    for (int x = x0; x < x1; ++x) {
                        const int sy = mirrorY ? H - 1 - x : x;
                        row[x] = reinterpret_cast<const uint32_t*>(base + sy * stride)[sx];
                    }
                }
            }
        }
    });
}

}  // namespace

SurfacePtr TurnUpright(SurfacePtr s, int orientation) {
    if (!s || orientation <= 1 || orientation > 8) return s;
    cairo_surface_t* from = s.get();
    cairo_surface_flush(from);
    switch (orientation) {
        case 2: MirrorRows(from); break;
        case 3: SwapRows(from, true); break;
        case 4: SwapRows(from, false); break;
        default: {
            SurfacePtr to = NewArgbSurfaceToFill(Height(from), Width(from));
            if (!to) return nullptr;
            cairo_surface_flush(to.get());
            // 5 transposes; 6 turns a quarter clockwise, 8 a quarter the other way; 7 transposes
            // across the other diagonal.
            Transpose(from, to.get(), orientation == 7 || orientation == 8, orientation == 6 || orientation == 7);
            cairo_surface_mark_dirty(to.get());
            return to;
        }
    }
    cairo_surface_mark_dirty(from);
    return s;
}

}  // namespace imageio
