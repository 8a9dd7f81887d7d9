// FilterHub: one filter chain over a picture, straight colour for the whole chain, each enabled
// block handed to the routine of its kind.
#include "engine/filters/Filter.h"

#include <algorithm>

namespace {

using KindRoutine = void (*)(int value, uint8_t* pixels, int width, int height);

// The routine of each kind, kind k at index k - 1.
const KindRoutine kKinds[kFilterKinds] = {
    FT_Bright,
    FT_Contrast,
    [](int v, uint8_t* p, int w, int h) { FT_Balance(v, 0, 0, p, w, h); },
    [](int v, uint8_t* p, int w, int h) { FT_Balance(0, v, 0, p, w, h); },
    [](int v, uint8_t* p, int w, int h) { FT_Balance(0, 0, v, p, w, h); },
    FT_Hue,
    FT_Saturation,
    [](int, uint8_t* p, int w, int h) { FT_Negative(p, w, h); },
    [](int, uint8_t* p, int w, int h) { FT_Gray(p, w, h); },
    [](int, uint8_t* p, int w, int h) { FT_Smooth(p, w, h); },
    FT_Blur,
    FT_GaussBlur,
    FT_ZoomBlur,
    FT_RadialBlur,
    FT_Sharpen,
    FT_Emboss,
    FT_Mosaic,
    FT_OilPaint,
    FT_Splash,
    [](int, uint8_t* p, int w, int h) { FT_Cylinder(p, w, h); },
    FT_Whirl,
    FT_Pinch,
};

}  // namespace

bool FilterSizeOK(int width, int height) {
    return width > 0 && height > 0 && int64_t(width) * height * 4 <= INT32_MAX;
}

int32_t FilterChainCount(const FILTER* chain) { return chain ? std::clamp(chain->count, 0, kFilterBlocks) : 0; }

void FilterHub(uint8_t* pixels, int width, int height, const FILTER* chain) {
    const int32_t n = FilterChainCount(chain);
    if (n == 0 || !pixels || !FilterSizeOK(width, height)) return;
    const int32_t count = width * height;
    ConvertPRGBAtoRGBA(pixels, count);
    for (int32_t i = 0; i < n; ++i) {
        const FILTER_BLOCK& b = chain->block[i];
        if (b.enabled == 0 || b.kind < 1 || b.kind > kFilterKinds) continue;
        kKinds[b.kind - 1](b.param, pixels, width, height);
    }
    ConvertRGBAtoPRGBA(pixels, count);
}
