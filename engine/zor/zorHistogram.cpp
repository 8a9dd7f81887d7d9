// zorHistogram: 256-bin histograms of masked one-byte images, equalisation and histogram matching.
#include "engine/zor/zorFloatToInt.h"
#include "engine/zor/zorMask.h"
#include "engine/zor/zorPixels.h"

using zor::Holds;
using zor::Row8;

namespace {

// Adds the masked pixels to the bins, scales them to shares and writes the running sums; the count of
// pixels counted. Without any, the bins are not scaled (there is nothing to divide by).
int64_t Histogram(const ZORarr* image, const ZORarr* mask, double* hist, double* cumulative) {
    int64_t n = 0;
    for (int32_t r = 0; r < image->height; ++r)
        for (int32_t c = 0; c < image->width; ++c)
            if (!mask || Row8(mask, r)[c]) {
                hist[Row8(image, r)[c]] += 1;
                ++n;
            }
    if (n > 0) {
        double inv = 1.0 / double(n);
        for (int32_t i = 0; i < 256; ++i) hist[i] *= inv;
    }
    cumulative[0] = hist[0];
    for (int32_t i = 1; i < 256; ++i) cumulative[i] = cumulative[i - 1] + hist[i];
    return n;
}

bool Fits(const ZORarr* image, const ZORarr* mask) {
    return Holds(image, ZOR_C1B8, 0, 0) && (!mask || Holds(mask, ZOR_C1B8, image->width, image->height));
}

void Apply(ZORarr* image, const uint8_t* map) {
    for (int32_t r = 0; r < image->height; ++r)
        for (int32_t c = 0; c < image->width; ++c) Row8(image, r)[c] = map[Row8(image, r)[c]];
}

}  // namespace

void zorGetHistC1B8(const ZORarr* image, const ZORarr* mask, double* histogram, double* cumulative) {
    if (!Fits(image, mask) || !histogram || !cumulative) return;
    Histogram(image, mask, histogram, cumulative);
}

void zorHistEqualC1B8(ZORarr* image, const ZORarr* mask) {
    if (!Fits(image, mask)) return;
    double hist[256] = {}, cumulative[256];
    if (Histogram(image, mask, hist, cumulative) == 0) return;
    // Each grey value takes its cumulative share of the masked pixels, scaled to 0..255.
    uint8_t map[256];
    for (int32_t i = 0; i < 256; ++i) map[i] = zor::ClampByte(cumulative[i] * 255.0 + 0.5);
    Apply(image, map);
}

void zorHistMatchingC1B8(ZORarr* image, const ZORarr* imageMask, const ZORarr* reference, const ZORarr* referenceMask) {
    if (!Fits(image, imageMask) || !Fits(reference, referenceMask)) return;
    double hi[256] = {}, ci[256], hr[256] = {}, cr[256];
    if (Histogram(image, imageMask, hi, ci) == 0 || Histogram(reference, referenceMask, hr, cr) == 0) return;
    uint8_t map[256];
    int32_t g = 0;
    for (int32_t i = 0; i < 256; ++i) {
        map[i] = 255;
        for (int32_t j = g; j < 256; ++j)
            if (float(ci[i]) <= float(cr[j])) {
                map[i] = uint8_t(j);
                g = j;
                break;
            }
    }
    Apply(image, map);
}
