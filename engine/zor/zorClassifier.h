// zorClassifier: what the two runners of weak classifiers share: box sums on an integral image of
// either integer width, and the binning of a value into a classifier's table.
#pragma once

#include "engine/zor/zorBase.h"
#include "engine/zor/zorFloatToInt.h"

#include <cstddef>
#include <type_traits>

namespace zor {

// An integral image's elements seen from a window's top-left corner (X, Y).
template <typename Sum>
struct IntegralAt {
    const Sum* origin;
    size_t stride;  // elements per row

    IntegralAt(const ZORarr* integral, int32_t x, int32_t y)
        : origin(reinterpret_cast<const Sum*>(integral->data + size_t(y) * size_t(integral->stride)) + x),
          stride(size_t(integral->stride) / sizeof(Sum)) {}

    // The sum of the pixels of the rectangle x, y, wm1, hm1 of the window, in the image's integer
    // width (32-bit sums wrap as that width does).
    int64_t Box(const int32_t* r) const {
        const Sum* top = origin + size_t(r[1]) * stride + r[0];
        const Sum* bottom = top + size_t(r[3] + 1) * stride;
        const size_t w = size_t(r[2] + 1);
        using Unsigned = std::make_unsigned_t<Sum>;
        return int64_t(Sum(Unsigned(bottom[w]) - Unsigned(bottom[0]) - Unsigned(top[w]) + Unsigned(top[0])));
    }
};

// The bin of a value: B-1 at or above max, 0 at or below min, else (v - min) * scale truncated and
// held to 0..B-1. A value that is not a number lands in bin 0.
template <typename Value>
inline int32_t Bin(Value v, float min, float max, float scale, int32_t bins) {
    if (Value(max) <= v) return bins - 1;
    if (v <= Value(min)) return 0;
    int32_t b = TruncInt(double((v - Value(min)) * Value(scale)));
    return b < 0 ? 0 : b >= bins ? bins - 1 : b;
}

// The weighted sum of a feature's rectangles.
template <typename Sum>
inline int64_t FeatureSum(const IntegralAt<Sum>& at, const int32_t (*rects)[5], int32_t count) {
    int64_t s = 0;
    for (int32_t r = 0; r < count; ++r) s += int64_t(rects[r][4]) * at.Box(rects[r]);
    return s;
}

}  // namespace zor
