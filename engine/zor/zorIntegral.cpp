// zorIntegral: integral and squared integral images of an 8-bit image, in 32-bit or 64-bit sums:
// element (X, Y) holds the sum over columns 0..X-1 and rows 0..Y-1.
#include "engine/zor/zorHaar.h"
#include "engine/zor/zorPixels.h"

#include <type_traits>

namespace {

template <typename Sum, bool Squared>
int32_t Integrate(const ZORarr* image, ZORarr* target, int32_t targetCode) {
    if (!image || !target || !image->data || !target->data) return ZOR_NULL_ARG;
    if (image->code != ZOR_C1B8 || target->code != targetCode) return ZOR_BAD_TYPE;
    const int32_t w = image->width, h = image->height;
    if (w < 0 || h < 0 || int64_t(target->width) != int64_t(w) + 1 || int64_t(target->height) != int64_t(h) + 1)
        return ZOR_SIZE_MISMATCH;
    for (int32_t y = 0; y <= h; ++y) reinterpret_cast<Sum*>(zor::Row8(target, y))[0] = 0;
    // Column by column: the running sum of source column x carried down the rows. Unsigned
    // arithmetic wraps where the 32-bit sums overflow, as their width implies.
    using Unsigned = std::make_unsigned_t<Sum>;
    for (int32_t x = 0; x < w; ++x) {
        reinterpret_cast<Sum*>(zor::Row8(target, 0))[x + 1] = 0;
        Unsigned column = 0;
        for (int32_t y = 0; y < h; ++y) {
            Unsigned p = zor::Row8(image, y)[x];
            column += Squared ? p * p : p;
            const Sum left = reinterpret_cast<const Sum*>(zor::Row8(target, y + 1))[x];
            reinterpret_cast<Sum*>(zor::Row8(target, y + 1))[x + 1] = Sum(Unsigned(left) + column);
        }
    }
    return ZOR_OK;
}

}  // namespace

int32_t zorIntegImageC1I32(const ZORarr* image, ZORarr* integral) {
    return Integrate<int32_t, false>(image, integral, ZOR_C1I32);
}
int32_t zorIntegImageC1I32SQ(const ZORarr* image, ZORarr* integral) {
    return Integrate<int32_t, true>(image, integral, ZOR_C1I32);
}
int32_t zorIntegImageC1I64(const ZORarr* image, ZORarr* integral) {
    return Integrate<int64_t, false>(image, integral, ZOR_C1I64);
}
int32_t zorIntegImageC1I64SQ(const ZORarr* image, ZORarr* integral) {
    return Integrate<int64_t, true>(image, integral, ZOR_C1I64);
}
