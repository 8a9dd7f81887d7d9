// zorPixels: pixel access and the bilinear sample shared by the image functions of the library.
#pragma once

#include "engine/zor/zorBase.h"

namespace zor {

inline uint8_t* Row8(const ZORarr* a, int32_t r) { return a->data + size_t(r) * size_t(a->stride); }
inline float* RowF(const ZORarr* a, int32_t r) { return reinterpret_cast<float*>(Row8(a, r)); }

// An array of the code at least w x h.
inline bool Holds(const ZORarr* a, int32_t code, int32_t w, int32_t h) {
    return a && a->code == code && a->width >= w && a->height >= h && a->data;
}

// The bilinear sample of a one-byte image at (x, y) with xi, yi the truncated coordinates; the +1
// neighbours are held to the last column and row, so no read leaves the image.
inline float Bilinear(const ZORarr* img, int32_t xi, int32_t yi, float x, float y) {
    float fx = x - float(xi), fy = y - float(yi);
    int32_t x1 = xi + 1 < img->width ? xi + 1 : img->width - 1;
    int32_t y1 = yi + 1 < img->height ? yi + 1 : img->height - 1;
    const uint8_t* r0 = Row8(img, yi);
    const uint8_t* r1 = Row8(img, y1);
    return (float(r1[x1]) * fx + float(r1[xi]) * (1 - fx)) * fy + (float(r0[x1]) * fx + float(r0[xi]) * (1 - fx)) * (1 - fy);
}

}  // namespace zor
