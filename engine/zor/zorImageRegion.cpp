// zorImageRegion: copying rectangular regions out of and back into one-byte images, alpha blending
// over a rectangle and the mean of two images.
#include "engine/zor/zorImage.h"
#include "engine/zor/zorPixels.h"

#include <algorithm>
#include <cstring>

using zor::Row8;

// The region's own size sets the rectangle, which must lie wholly inside the source; nothing is
// clipped. With a source 100 wide and a region 20 wide, x = 80 is copied and x = 81 is refused.
// The sums are 64-bit so a huge x cannot wrap.
void zorGetoutROIC1B8(const ZORarr* source, ZORarr* region, int32_t x, int32_t y) {
    if (!source || !region || x < 0 || y < 0 || int64_t(x) + region->width > source->width ||
        int64_t(y) + region->height > source->height || region->width <= 0)
        return;
    for (int32_t i = 0; i < region->height; ++i) std::memcpy(Row8(region, i), Row8(source, y + i) + x, size_t(region->width));
}

void zorPutbackROIC1B8(const ZORarr* region, int32_t x, int32_t y, ZORarr* target) {
    if (!region || !target || x < 0 || y < 0 || int64_t(x) + region->width > target->width ||
        int64_t(y) + region->height > target->height || region->width <= 0)
        return;
    // The width was checked to be positive, as a negative one would turn into an enormous size_t.
    for (int32_t i = 0; i < region->height; ++i) std::memcpy(Row8(target, y + i) + x, Row8(region, i), size_t(region->width));
}

void zorImageAlphaBlend(const ZORarr* source, ZORarr* target, const ZORarr* alpha, int32_t invert, const ZORrect* rect) {
    if (!source || !target || !alpha) return;
    int64_t x0 = rect ? rect->x : 0, y0 = rect ? rect->y : 0;
    // Both ends are inclusive: a rectangle with x = 10 and width = 4 covers columns 10 to 14.
    int64_t x1 = rect ? x0 + rect->width : source->width - 1, y1 = rect ? y0 + rect->height : source->height - 1;
    // Only pixels that all three images hold.
    x0 = std::max<int64_t>(x0, 0);
    y0 = std::max<int64_t>(y0, 0);
    x1 = std::min<int64_t>({x1, source->width - 1, target->width - 1, alpha->width - 1});
    y1 = std::min<int64_t>({y1, source->height - 1, target->height - 1, alpha->height - 1});
    // Only the low byte of invert counts, so 256 acts as 0.
    bool inverted = (invert & 0xFF) != 0;
    for (int64_t r = y0; r <= y1; ++r) {
        const uint8_t* s = Row8(source, int32_t(r));
        const uint8_t* a = Row8(alpha, int32_t(r));
        uint8_t* t = Row8(target, int32_t(r));
        for (int64_t c = x0; c <= x1; ++c) {
            int32_t al = a[c], sv = s[c], tv = t[c];
            // The weights sum to 255, so the result fits a byte. Source 200 over target 100 at
            // alpha 128 gives 38300 / 255 = 150, or 149 inverted.
            t[c] = uint8_t(inverted ? (tv * al + sv * (255 - al)) / 255 : (sv * al + tv * (255 - al)) / 255);
        }
    }
}

// The output's size decides the area, so larger inputs contribute their top-left part. Halves
// round down: 10 and 13 give 11.
int32_t zorMeanImage(const ZORarr* a, const ZORarr* b, ZORarr* out) {
    if (!a || !b || !out) return ZOR_NULL_ARG;
    if (a->width < out->width || b->width < out->width || a->height < out->height || b->height < out->height)
        return ZOR_SIZE_MISMATCH;
    for (int32_t r = 0; r < out->height; ++r)
        for (int32_t c = 0; c < out->width; ++c) Row8(out, r)[c] = uint8_t((Row8(a, r)[c] + Row8(b, r)[c]) >> 1);
    return ZOR_OK;
}
