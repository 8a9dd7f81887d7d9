// FilterHub: one filter chain over a picture, straight colour for the whole chain, each enabled
// block handed to the routine of its kind, the work shared out over threads.
#include "engine/filters/Filter.h"

#include "engine/filters/processors/PixelProcessor.h"

#include <algorithm>

namespace {

using KindRoutine = void (*)(int value, uint8_t* pixels, int width, int height, int slices);

// The routine of each kind, kind k at index k - 1.
const KindRoutine kKinds[kFilterKinds] = {
    FT_Bright,
    FT_Contrast,
    [](int v, uint8_t* p, int w, int h, int s) { FT_Balance(v, 0, 0, p, w, h, s); },
    [](int v, uint8_t* p, int w, int h, int s) { FT_Balance(0, v, 0, p, w, h, s); },
    [](int v, uint8_t* p, int w, int h, int s) { FT_Balance(0, 0, v, p, w, h, s); },
    FT_Hue,
    FT_Saturation,
    [](int, uint8_t* p, int w, int h, int s) { FT_Negative(p, w, h, s); },
    [](int, uint8_t* p, int w, int h, int s) { FT_Gray(p, w, h, s); },
    [](int, uint8_t* p, int w, int h, int s) { FT_Smooth(p, w, h, s); },
    FT_Blur,
    FT_GaussBlur,
    FT_ZoomBlur,
    FT_RadialBlur,
    FT_Sharpen,
    FT_Emboss,
    FT_Mosaic,
    FT_OilPaint,
    FT_Splash,
    [](int, uint8_t* p, int w, int h, int s) { FT_Cylinder(p, w, h, s); },
    FT_Whirl,
    FT_Pinch,
};

}  // namespace

bool FilterSizeOK(int width, int height) {
    return width > 0 && height > 0 && int64_t(width) * height * 4 <= INT32_MAX;
}

int32_t FilterChainCount(const FILTER* chain) { return chain ? std::clamp(chain->count, 0, kFilterBlocks) : 0; }

int FilterSlices(int width, int height) { return filters::SliceCountFor(width, height, 0); }

void FilterHub(uint8_t* pixels, int width, int height, const FILTER* chain, int slices) {
    const int32_t n = FilterChainCount(chain);
    if (n == 0 || !pixels || !FilterSizeOK(width, height)) return;
    slices = filters::SliceCountFor(width, height, slices);
    const size_t pitch = size_t(width) * 4;
    auto runs = [&](int32_t i) {
        const FILTER_BLOCK& b = chain->block[i];
        return b.enabled != 0 && b.kind >= 1 && b.kind <= kFilterKinds;
    };
    // Kinds 1 to 9 change each pixel on its own: a stretch of them runs band by band in one go,
    // with the premultiplication undone before the first block and redone after the last.
    auto pixelByPixel = [&](int32_t i) { return chain->block[i].kind <= 9; };
    int32_t i = 0;  // the next block
    bool straight = false;
    for (;;) {
        // A stretch [i, end) of blocks that work pixel by pixel (or do not run at all).
        int32_t end = i;
        while (end < n && (!runs(end) || pixelByPixel(end))) ++end;
        const bool first = !straight, last = end == n;
        if (first || last || end > i) {
            threads::RunInSlices(height, slices, [&](int top, int bottom) {
                uint8_t* band = pixels + size_t(top) * pitch;
                const int rows = bottom - top;
                if (first) ConvertPRGBAtoRGBA(band, int32_t(rows) * width);
                for (int32_t k = i; k < end; ++k)
                    if (runs(k)) kKinds[chain->block[k].kind - 1](chain->block[k].param, band, width, rows, 1);
                if (last) ConvertRGBAtoPRGBA(band, int32_t(rows) * width);
            });
            straight = true;
        }
        if (last) return;
        // Block `end` reads its neighbours: it shares its work out itself.
        kKinds[chain->block[end].kind - 1](chain->block[end].param, pixels, width, height, slices);
        i = end + 1;
    }
}
