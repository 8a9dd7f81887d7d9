// zorHaarFeature: the rectangles of each feature type built from a feature's box, mirroring, and the
// number of features of some types that fit a square window.
#include "engine/zor/zorHaar.h"

#include <algorithm>

const int32_t ZOR_HAAR_HBLOCKS[ZOR_HAAR_TYPES] = {0, 2, 1, 3, 2, 1, 2, 2, 3, 0, 3, 1};
const int32_t ZOR_HAAR_VBLOCKS[ZOR_HAAR_TYPES] = {0, 1, 2, 1, 2, 3, 2, 2, 3, 0, 1, 3};

namespace {

// Rectangle coordinates are worked out in 64 bits and held to the int32 range, so no box, however
// large, overflows; such a box never fits a window and is refused by the cascade's readers.
int32_t Held(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

void Put(ZORhaar* f, int64_t x, int64_t y, int64_t wm1, int64_t hm1, int32_t weight) {
    int32_t* r = f->rects[f->count++];
    r[0] = Held(x);
    r[1] = Held(y);
    r[2] = Held(wm1);
    r[3] = Held(hm1);
    r[4] = weight;
}

}  // namespace

void zorSpecHaarFeature2(ZORhaar* f) {
    if (!f) return;
    f->count = 0;
    const int64_t x = f->spec[1], y = f->spec[2], wm1 = f->spec[3], hm1 = f->spec[4];
    const int64_t w = wm1 + 1, h = hm1 + 1;
    const int64_t hw = w / 2, hh = h / 2, tw = w / 3, th = h / 3;
    switch (f->spec[0]) {
    case ZOR_HAAR_EDGE_H:
        Put(f, x, y, hw - 1, hm1, 1);
        Put(f, x + hw, y, hw - 1, hm1, -1);
        break;
    case ZOR_HAAR_EDGE_V:
        Put(f, x, y, wm1, hh - 1, -1);
        Put(f, x, y + hh, wm1, hh - 1, 1);
        break;
    case ZOR_HAAR_LINE3_H:
        Put(f, x, y, wm1, hm1, 1);
        Put(f, x + tw, y, tw - 1, hm1, -2);
        break;
    case ZOR_HAAR_DIAG:
        Put(f, x, y, hw - 1, hh - 1, 1);
        Put(f, x + hw, y, hw - 1, hh - 1, -1);
        Put(f, x, y + hh, hw - 1, hh - 1, -1);
        Put(f, x + hw, y + hh, hw - 1, hh - 1, 1);
        break;
    case ZOR_HAAR_LINE3_V:
        Put(f, x, y, wm1, hm1, 1);
        Put(f, x, y + th, wm1, th - 1, -2);
        break;
    case ZOR_HAAR_DIAG_UP:
        Put(f, x + hw, y, hw - 1, hh - 1, 1);
        Put(f, x, y + hh, hw - 1, hh - 1, -1);
        break;
    case ZOR_HAAR_DIAG_DOWN:
        Put(f, x, y, hw - 1, hh - 1, -1);
        Put(f, x + hw, y + hh, hw - 1, hh - 1, 1);
        break;
    case ZOR_HAAR_CENTRE:
        Put(f, x, y, wm1, hm1, 1);
        Put(f, x + tw, y + th, tw - 1, th - 1, -2);
        break;
    // Three rectangles of a third each, rather than the whole box and its middle: the sum is the
    // same, and the thirds keep equal widths when a cascade scales them one by one.
    case ZOR_HAAR_LINE_H:
        Put(f, x, y, tw - 1, hm1, -1);
        Put(f, x + tw, y, tw - 1, hm1, 2);
        Put(f, x + 2 * tw, y, tw - 1, hm1, -1);
        break;
    case ZOR_HAAR_LINE_V:
        Put(f, x, y, wm1, th - 1, -1);
        Put(f, x, y + th, wm1, th - 1, 2);
        Put(f, x, y + 2 * th, wm1, th - 1, -1);
        break;
    default: break;
    }
}

void zorSpecHaarFeature(ZORhaar* f, int32_t type, int32_t x, int32_t y, int32_t wm1, int32_t hm1) {
    if (!f) return;
    f->spec[0] = type;
    f->spec[1] = x;
    f->spec[2] = y;
    f->spec[3] = wm1;
    f->spec[4] = hm1;
    zorSpecHaarFeature2(f);
}

void zorMirrHaarFeature(ZORhaar* f, int32_t width, int32_t height, int32_t mode) {
    if (!f || f->count <= 0 || (mode != 1 && mode != 2)) return;
    for (int32_t i = 0; i < f->count && i < 4; ++i) {
        int32_t* r = f->rects[i];
        if (mode == 1) r[0] = Held(int64_t(width) - r[0] - r[2] - 1);
        else r[1] = Held(int64_t(height) - r[1] - r[3] - 1);
    }
}

int32_t zorCountHaarFeatures(int32_t side, int32_t n, const int32_t* types) {
    if (!types || side <= 0) return 0;
    int64_t total = 0;
    for (int32_t i = 0; i < n; ++i) {
        int32_t t = types[i];
        if (t <= 0 || t >= ZOR_HAAR_TYPES) continue;
        int64_t h = ZOR_HAAR_HBLOCKS[t], v = ZOR_HAAR_VBLOCKS[t];
        if (h == 0 || v == 0 || h > side || v > side) continue;
        // Boxes of width k*h and height j*v placed anywhere in the window.
        for (int64_t y = 0; y <= side - v; ++y)
            for (int64_t x = 0; x <= side - h; ++x) total += ((side - y) / v) * ((side - x) / h);
    }
    return int32_t(std::min<int64_t>(total, INT32_MAX));
}
