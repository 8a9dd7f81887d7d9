// zorImageTransform: resampling of one-byte images through a similarity or an affine map, resizing,
// mirroring and the corners of an image.
#include "engine/zor/zorFloatToInt.h"
#include "engine/zor/zorImage.h"
#include "engine/zor/zorPixels.h"

#include <algorithm>
#include <cstring>

using zor::Bilinear;
using zor::Row8;
using zor::RowF;
using zor::TruncInt;

int32_t zorImageSRT(const ZORarr* source, ZORarr* target, const float* similarity, int32_t clear) {
    if (!source || !target || !similarity) return ZOR_NULL_ARG;
    // Clearing comes before the format checks, so a call that ends in ZOR_UNSUPPORTED may already
    // have zeroed the target. Without clear, pixels that map outside the source keep their old
    // values.
    if (clear && target->height > 0) std::memset(target->data, 0, size_t(target->stride) * size_t(target->height));
    if (source->code != ZOR_C1B8) return ZOR_UNSUPPORTED;
    bool floats = target->code == ZOR_C1F32;
    if (!floats && target->code != ZOR_C1B8) return ZOR_UNSUPPORTED;
    float a = similarity[0], b = similarity[1], tx = similarity[2], ty = similarity[3];
    int32_t W = source->width, H = source->height;
    for (int32_t r = 0; r < target->height; ++r) {
        // Each row starts afresh from r, so rounding errors from stepping x and y along one row do
        // not carry into the next.
        float x = tx + b * float(r), y = ty + a * float(r);
        int64_t c = 0;
        while (c < target->width) {
            int32_t xi = TruncInt(x), yi = TruncInt(y);
            int32_t k;
            if (xi < 0) {
                // Outside the left edge, a step that does not increase x can never bring the row
                // back in, so the rest of it is abandoned. The other three edges follow the same
                // pattern with their own direction of travel.
                if (!(a > 0)) break;
                // Estimates how many columns lie before the edge, so they need not be visited one
                // by one. With x = -10 and a = 3, k is 3 and the skip is 4, which moves x to 2.
                // For a tiny step TruncInt saturates, and the skip simply runs past the end of the
                // row.
                k = TruncInt(-x / a);
            } else if (xi > W - 2) {
                if (!(a < 0)) break;
                k = TruncInt((x - float(W - 2)) / -a);
            } else if (yi < 0) {
                if (!(b < 0)) break;
                k = TruncInt(y / b);
            } else if (yi > H - 2) {
                if (!(b > 0)) break;
                k = TruncInt((y - float(H - 2)) / b);
            } else {
                float v = Bilinear(source, xi, yi, x, y);
                if (floats) RowF(target, r)[c] = v;
                else Row8(target, r)[c] = zor::ClampByte(v);
                ++c;
                x += a;
                y -= b;
                continue;
            }
            // The added 1 guarantees progress even when k is 0, without which the loop could stay
            // on one column forever. The count is 64-bit because k may be INT32_MAX.
            int64_t skip = int64_t(std::max(k, 0)) + 1;
            c += skip;
            x += float(skip) * a;
            y -= float(skip) * b;
        }
    }
    return ZOR_OK;
}

namespace {

// Walks the target, giving each inside pixel's source position; outside pixels get `outside`.
template <typename Inside, typename Outside>
void WalkAffine(const ZORarr* target, const ZORarr* source, const float* m, Inside inside, Outside outside) {
    int32_t W = source->width, H = source->height;
    for (int32_t r = 0; r < target->height; ++r)
        for (int32_t c = 0; c < target->width; ++c) {
            float x = m[0] * float(c) + m[2] * float(r) + m[4];
            float y = m[1] * float(c) + m[3] * float(r) + m[5];
            int32_t xi = TruncInt(x), yi = TruncInt(y);
            // The last column and row count as outside, so an inside position has a neighbour to
            // its right and below. The NaN tests are needed because TruncInt turns NaN into 0,
            // which would pass the range tests.
            if (xi < 0 || yi < 0 || xi >= W - 1 || yi >= H - 1 || x != x || y != y) outside(r, c);
            else inside(r, c, xi, yi, x, y);
        }
}

}  // namespace

void zorImageAffine6C1B8NoAlpha(ZORarr* target, const ZORarr* source, const float* affine) {
    if (!zor::Holds(target, ZOR_C1B8, 0, 0) || !zor::Holds(source, ZOR_C1B8, 0, 0) || !affine) return;
    WalkAffine(
        target, source, affine,
        [&](int32_t r, int32_t c, int32_t xi, int32_t yi, float x, float y) {
            Row8(target, r)[c] = zor::ClampByte(Bilinear(source, xi, yi, x, y));
        },
        [](int32_t, int32_t) {});
}

void zorImageAffine6NoAlpha_C1B8_TO_C1F32(ZORarr* target, const ZORarr* source, const float* affine) {
    if (!zor::Holds(target, ZOR_C1F32, 0, 0) || !zor::Holds(source, ZOR_C1B8, 0, 0) || !affine) return;
    WalkAffine(
        target, source, affine,
        [&](int32_t r, int32_t c, int32_t xi, int32_t yi, float x, float y) {
            RowF(target, r)[c] = Bilinear(source, xi, yi, x, y);
        },
        [&](int32_t r, int32_t c) { RowF(target, r)[c] = 0; });
}

void zorImageAffine6C1B8(ZORarr* target, const ZORarr* source, const ZORarr* alpha, const float* affine) {
    if (!zor::Holds(target, ZOR_C1B8, 0, 0) || !zor::Holds(source, ZOR_C1B8, 0, 0) || !affine ||
        !zor::Holds(alpha, ZOR_C1B8, source->width, source->height))
        return;
    WalkAffine(
        target, source, affine,
        [&](int32_t r, int32_t c, int32_t xi, int32_t yi, float x, float y) {
            float w = Bilinear(alpha, xi, yi, x, y), v = Bilinear(source, xi, yi, x, y);
            float old = Row8(target, r)[c];
            // The sampled alpha weighs the source against what the target already holds: w = 51, v
            // = 200 and old = 100 give (20400 + 10200) / 255 = 120.
            Row8(target, r)[c] = zor::ClampByte(((255 - w) * old + v * w) / 255);
        },
        [](int32_t, int32_t) {});
}

int32_t zorResize(const ZORarr* source, ZORarr* target, int32_t method) {
    if (!source || !target) return ZOR_NULL_ARG;
    if (source->code != target->code) return ZOR_SIZE_MISMATCH;
    if (source->code != ZOR_C1B8) return ZOR_UNSUPPORTED;
    if (source->width <= 0 || source->height <= 0) return ZOR_NULL_ARG;
    // Equal sizes are copied before method is looked at, so any method value is accepted here. The
    // smaller stride keeps the copy inside both rows.
    if (source->width == target->width && source->height == target->height) {
        int32_t bytes = std::min(source->stride, target->stride);
        for (int32_t r = 0; r < source->height; ++r) std::memmove(Row8(target, r), Row8(source, r), size_t(bytes));
        return ZOR_OK;
    }
    if (method != 1 && method != 2) return ZOR_UNSUPPORTED;
    if (target->width <= 0 || target->height <= 0) return ZOR_OK;
    float sx = float(source->width) / float(target->width), sy = float(source->height) / float(target->height);
    int32_t lastX = source->width - 1, lastY = source->height - 1;
    for (int32_t r = 0; r < target->height; ++r)
        for (int32_t c = 0; c < target->width; ++c) {
            float x = float(c) * sx + 0.5f, y = float(r) * sy + 0.5f;
            // The added half can carry the position past the end. Enlarging 4 columns to 8 makes
            // sx 0.5, so c = 7 gives x = 4.0, which is held to the last column, 3.
            int32_t xi = std::min(TruncInt(x), lastX), yi = std::min(TruncInt(y), lastY);
            if (method == 1) Row8(target, r)[c] = Row8(source, yi)[xi];
            else Row8(target, r)[c] = zor::ClampByte(Bilinear(source, xi, yi, x, y));
        }
    return ZOR_OK;
}

int32_t zorImageMir(const ZORarr* source, ZORarr* target) {
    if (!source || !target) return ZOR_NULL_ARG;
    if (source->width != target->width || source->height != target->height || source->channels != target->channels ||
        source->code != target->code)
        return ZOR_SIZE_MISMATCH;
    if (source->code != ZOR_C1B8) return ZOR_UNSUPPORTED;
    int32_t w = source->width;
    for (int32_t r = 0; r < source->height; ++r) {
        const uint8_t* s = Row8(source, r);
        uint8_t* t = Row8(target, r);
        // The copying loop would fail on a shared row, because its first write replaces the last
        // pixel before it is read: 1, 2, 3 would become 1, 2, 1 instead of 3, 2, 1.
        if (s == t) std::reverse(t, t + w);  // in place: the same result as from a copy
        else
            for (int32_t c = 0; c < w; ++c) t[w - 1 - c] = s[c];
    }
    return ZOR_OK;
}

int32_t zorImageMir2(ZORarr* image) {
    if (!image) return ZOR_NULL_ARG;
    if (image->code != ZOR_C1B8) return ZOR_UNSUPPORTED;
    // Passing the image as both arguments makes every row take the in-place branch of zorImageMir.
    return zorImageMir(image, image);
}

// Both pointers must be valid and corners needs room for eight floats. The x, y pairs run from the
// top-left through top-right and bottom-right to bottom-left, at the last pixel and not one past
// it: a 640 x 480 image has its bottom-right corner at 639, 479.
void zorGetImageCorners(const ZORarr* image, float* corners) {
    float w = float(image->width - 1), h = float(image->height - 1);
    const float values[8] = {0, 0, w, 0, w, h, 0, h};
    std::memcpy(corners, values, sizeof(values));
}
