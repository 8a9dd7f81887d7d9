// zorFilter: window filters of one-byte images (box mean, mask dilation and erosion), the Gaussian
// kernel and blur, the Laplacian of float images, relighting and float-to-byte rescaling.
#include "engine/zor/zorFloatToInt.h"
#include "engine/zor/zorMask.h"
#include "engine/zor/zorPixels.h"
#include "engine/zor/zorVector.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using zor::Holds;
using zor::Row8;
using zor::RowF;

namespace {

// Adds the (2r + 1) by (2r + 1) bytes around (c, y) with no bounds test, so the caller must keep
// the whole window inside the image, as WindowPass does with its loop limits.
int64_t WindowSum(const ZORarr* s, int32_t c, int32_t y, int32_t r) {
    int64_t sum = 0;
    for (int32_t i = y - r; i <= y + r; ++i) {
        const uint8_t* row = Row8(s, i);
        for (int32_t j = c - r; j <= c + r; ++j) sum += row[j];
    }
    return sum;
}

// The interior pass of the window family: every pixel whose window lies inside the source gets
// write(target pixel, integer window mean).
template <typename Write>
void WindowPass(ZORarr* target, const ZORarr* source, int32_t r, Write write) {
    int32_t W = source->width, H = source->height;
    // A window fits only when 2r + 1 is no more than either side: height 5 takes r = 2, leaving
    // the single row y = 2, and refuses r = 3. The product is taken in 64 bits because a large r
    // would overflow 32. On refusal the target is left untouched.
    if (r < 0 || 2 * int64_t(r) >= H || 2 * int64_t(r) >= W) return;
    int64_t n = (2 * int64_t(r) + 1) * (2 * int64_t(r) + 1);
    for (int32_t y = r; y < H - r; ++y)
        for (int32_t c = r; c < W - r; ++c) write(Row8(target, y)[c], WindowSum(source, c, y, r) / n);
}

// The order matters: the source's width and height are read only once its own check has passed.
bool Pair(const ZORarr* target, const ZORarr* source) {
    return Holds(source, ZOR_C1B8, 0, 0) && Holds(target, ZOR_C1B8, source->width, source->height);
}

// Runs op with the image as target and a copy as source. Neighbouring windows overlap, so without
// the copy, pixels already written would feed into later sums. If the copy cannot be made, the
// image stays as it was.
template <typename Op>
void InPlace(ZORarr* image, int32_t r, Op op) {
    ZORarr* copy = zorCloneArr(image);
    if (!copy) return;
    op(image, copy, r);
    zorFreeArr(&copy);
}

}  // namespace

// The mean is truncated, so with r = 1 a sum of 1000 gives 1000 / 9 = 111. The outer r rows and
// columns of the target are not written and keep what they held.
void zorLowFilter(ZORarr* target, const ZORarr* source, int32_t r) {
    if (!Pair(target, source)) return;
    WindowPass(target, source, r, [](uint8_t& t, int64_t m) { t = uint8_t(m); });
}

// A pixel is set when the truncated mean is at least 1, that is when the window's sum reaches its
// pixel count. A lone 255 therefore spreads up to r = 7 (255 / 225 = 1) but vanishes from r = 8
// (255 / 289 = 0). The outer r rows and columns are not written.
void zorMaskExtend(ZORarr* target, const ZORarr* source, int32_t r) {
    if (!Pair(target, source)) return;
    WindowPass(target, source, r, [](uint8_t& t, int64_t m) { t = m != 0 ? 255 : 0; });
}

// The truncated mean is 255 only if every byte in the window is 255: with r = 1, a single 254
// gives 2294 / 9 = 254 and clears the pixel.
void zorMaskShrink(ZORarr* target, const ZORarr* source, int32_t r) {
    if (!Pair(target, source)) return;
    // WindowPass skips the outer r rows and columns, so this clearing is what makes them 0, and
    // the whole target when no window fits. It also means the target must not share pixels with
    // the source.
    if (target->height > 0) std::memset(target->data, 0, size_t(target->stride) * size_t(target->height));
    WindowPass(target, source, r, [](uint8_t& t, int64_t m) { t = m == 255 ? 255 : 0; });
}

// Unlike zorMaskShrink, this writes only the pixels of the rectangle and leaves the rest of the
// target alone. The target must be separate from the source, whose neighbouring pixels are still
// to be read.
void zorMaskShrink3(ZORarr* target, const ZORarr* source, int32_t r, const ZORrect* rect) {
    if (!Pair(target, source) || r < 0) return;
    int32_t W = source->width, H = source->height;
    int64_t x0 = rect ? rect->x : 0, y0 = rect ? rect->y : 0;
    int64_t x1 = rect ? x0 + rect->width : W - 1, y1 = rect ? y0 + rect->height : H - 1;
    // Clipped only after the far ends are worked out, so a rectangle starting left of or above the
    // picture loses its outside part instead of shifting inwards.
    x0 = std::max<int64_t>(x0, 0), y0 = std::max<int64_t>(y0, 0);
    x1 = std::min<int64_t>(x1, W - 1), y1 = std::min<int64_t>(y1, H - 1);
    for (int64_t y = y0; y <= y1; ++y)
        for (int64_t c = x0; c <= x1; ++c) {
            // A window crossing the picture's edge counts as not full. Both loops test full first,
            // so such a window is never read.
            bool full = c - r >= 0 && y - r >= 0 && c + r < W && y + r < H;
            for (int64_t i = y - r; full && i <= y + r; ++i)
                for (int64_t j = c - r; full && j <= c + r; ++j) full = Row8(source, int32_t(i))[j] == 255;
            Row8(target, int32_t(y))[c] = full ? 255 : 0;
        }
}

void zorLowFilter2(ZORarr* image, int32_t r) { InPlace(image, r, zorLowFilter); }
void zorMaskExtend2(ZORarr* image, int32_t r) { InPlace(image, r, zorMaskExtend); }

// The ring receives 255 where the mask was non-zero before shrinking and is 0 after it. An
// unsuitable ring is skipped, but the image is still shrunk. The ring must be a separate image,
// because it is cleared after the shrunk mask is written.
void zorMaskShrink2(ZORarr* image, int32_t r, ZORarr* ring) {
    if (!Holds(image, ZOR_C1B8, 0, 0)) return;
    ZORarr* copy = zorCloneArr(image);
    if (!copy) return;
    zorMaskShrink(image, copy, r);
    if (ring && Holds(ring, ZOR_C1B8, image->width, image->height)) {
        if (ring->height > 0) std::memset(ring->data, 0, size_t(ring->stride) * size_t(ring->height));
        for (int32_t y = 0; y < image->height; ++y)
            for (int32_t c = 0; c < image->width; ++c)
                if (Row8(copy, y)[c] != 0 && Row8(image, y)[c] == 0) Row8(ring, y)[c] = 255;
    }
    zorFreeArr(&copy);
}

// The caller provides room for (2r + 1) * (2r + 1) floats, filled row by row. The weights are
// samples of the Gaussian density and are not normalised, so their sum is only close to 1.
void zorGussianMatrix(int32_t r, float* kernel) {
    if (r < 0 || !kernel) return;
    int32_t side = 2 * r + 1;
    // Integer division: radii 3 to 5 all give a sigma of 1, and 6 gives 2.
    float sigma = float(r / 3);
    if (sigma == 0) {  // below radius 3 there is no spread: the kernel keeps the centre pixel only
        std::fill(kernel, kernel + size_t(side) * side, 0.0f);
        kernel[size_t(r) * side + r] = 1;
        return;
    }
    size_t k = 0;
    for (int32_t i = -r; i <= r; ++i)
        for (int32_t j = r; j >= -r; --j) {
            float e = -float(i * i + j * j) / (2 * sigma * sigma);
            kernel[k++] = float(std::exp(double(e)) / double(6.28318f * sigma * sigma));
        }
}

// The kernel must hold (2r + 1) * (2r + 1) weights, row by row, as zorGussianMatrix fills it. The
// weighted sum is not divided by the weights' total, so that total scales the brightness. The
// target must not be the source, and pixels outside the rectangle are not written.
void zorGuassianBlur(ZORarr* target, const ZORarr* source, int32_t r, const float* kernel, int32_t border,
                     const ZORrect* rect) {
    if (!Pair(target, source) || !kernel || r < 0) return;
    int32_t W = source->width, H = source->height;
    // Only the low byte of border counts: 256 acts as 0 and -1 as 255.
    float outside = float(border & 0xFF);
    int64_t x0 = rect ? rect->x : 0, y0 = rect ? rect->y : 0;
    int64_t x1 = rect ? x0 + rect->width : W - 1, y1 = rect ? y0 + rect->height : H - 1;
    x0 = std::max<int64_t>(x0, 0), y0 = std::max<int64_t>(y0, 0);
    x1 = std::min<int64_t>(x1, W - 1), y1 = std::min<int64_t>(y1, H - 1);
    for (int64_t y = y0; y <= y1; ++y)
        for (int64_t x = x0; x <= x1; ++x) {
            float sum = 0;
            size_t k = 0;
            for (int64_t i = y - r; i <= y + r; ++i)
                for (int64_t j = x - r; j <= x + r; ++j) {
                    bool in = i >= 0 && i < H && j >= 0 && j < W;
                    // The index k advances for outside positions too, which keeps each weight
                    // matched to its place in the window.
                    sum += kernel[k++] * (in ? float(Row8(source, int32_t(i))[j]) : outside);
                }
            Row8(target, int32_t(y))[x] = zor::LowByte(sum);
        }
}

void zorLaplacianC1F32(const ZORarr* source, ZORarr* target) {
    if (!Holds(source, ZOR_C1F32, 0, 0) || !Holds(target, ZOR_C1F32, source->width, source->height)) return;
    // Cleared before the size test, so the one-pixel edge is 0 and an image under 3 pixels on a
    // side gives all zeros.
    if (target->height > 0) std::memset(target->data, 0, size_t(target->stride) * size_t(target->height));
    int32_t W = source->width, H = source->height;
    if (W < 3 || H < 3) return;
    for (int32_t y = 1; y < H - 1; ++y) {
        const float* up = RowF(source, y - 1);
        const float* row = RowF(source, y);
        const float* down = RowF(source, y + 1);
        for (int32_t c = 1; c < W - 1; ++c)
            RowF(target, y)[c] = 4 * row[c] - row[c - 1] - row[c + 1] - up[c] - down[c];
    }
}

// Scales each pixel by the ratio of the smoothed reference to the smoothed image: a pixel of 100
// with means 50 and 80 becomes 80 * 100 / 50 = 160.
void zorRelighting(ZORarr* image, const ZORarr* reference, int32_t r) {
    if (!Holds(reference, ZOR_C1B8, 0, 0) || !Holds(image, ZOR_C1B8, reference->width, reference->height)) return;
    // Clones, not blank arrays, because zorLowFilter leaves the outer r rows and columns
    // unwritten. There the divisor equals the pixel itself, so the result is the reference's own
    // value.
    ZORarr* a = zorCloneArr(image);
    ZORarr* b = zorCloneArr(reference);
    if (a && b) {
        zorLowFilter(a, image, r);
        zorLowFilter(b, reference, r);
        for (int32_t y = 0; y < reference->height; ++y)
            for (int32_t c = 0; c < reference->width; ++c) {
                float av = Row8(a, y)[c], bv = Row8(b, y)[c], p = Row8(image, y)[c];
                // Where the smoothed image is 0 the pixel takes the reference's level.
                Row8(image, y)[c] = av != 0 ? zor::ClampByte(bv * p / av) : uint8_t(bv);
            }
    }
    zorFreeArr(&a);
    zorFreeArr(&b);
}

// The flags are one int per pixel, row by row without padding; null selects the whole picture. The
// count must equal the number of selected pixels, otherwise nothing is changed.
void zorRelighting2(ZORarr* image, const ZORarr* reference, const int32_t* flags, int32_t count) {
    if (!Holds(image, ZOR_C1B8, 0, 0) || !Holds(reference, ZOR_C1B8, image->width, image->height) || count <= 0)
        return;
    int64_t pixels = int64_t(image->width) * image->height;
    int64_t flagged = pixels;
    if (flags) {
        flagged = 0;
        for (int64_t i = 0; i < pixels; ++i) flagged += flags[i] != 0;
    }
    if (flagged != count) return;  // the vectors would not hold the pixels
    auto* ref = static_cast<float*>(zorAlloc(sizeof(float) * size_t(count)));
    auto* img = static_cast<float*>(zorAlloc(sizeof(float) * size_t(count)));
    if (ref && img) {
        ZORarr view;
        zorSetArr(&view, ZOR_C1B8, image->width, image->height, reference->data);
        // The stride is replaced by the reference's own, so that its rows are found where they
        // really start.
        view.stride = reference->stride;
        zorImageToVector(&view, flags, ref);
        zorImageToVector(image, flags, img);
        zorVectorRelighting(ref, img, count);
        // The same flags must be used for packing and unpacking, so that each value returns to the
        // pixel it came from.
        zorVectorToImage(img, flags, image);
    }
    zorFree(ref);
    zorFree(img);
}

namespace {

// Maps the smallest value to 0 and the largest to 255: over a range of -1 to 3, the value 1
// becomes 2 * 255 / 4 = 127.5 before conversion to a byte. A constant image has no range to divide
// by and becomes all 0.
void Rescale(const ZORarr* source, ZORarr* target) {
    if (!Holds(source, ZOR_C1F32, 1, 1) || !Holds(target, ZOR_C1B8, source->width, source->height)) return;
    float lo = RowF(source, 0)[0], hi = lo;
    for (int32_t y = 0; y < source->height; ++y)
        for (int32_t c = 0; c < source->width; ++c) {
            float v = RowF(source, y)[c];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    float range = hi - lo;
    for (int32_t y = 0; y < source->height; ++y)
        for (int32_t c = 0; c < source->width; ++c)
            Row8(target, y)[c] = range != 0 ? zor::LowByte((RowF(source, y)[c] - lo) * 255 / range) : 0;
}

}  // namespace

void zorImageReRange_C1F32_TO_C1B8(const ZORarr* source, ZORarr* target) { Rescale(source, target); }
void zorRescaleFltImage(const ZORarr* source, ZORarr* target) { Rescale(source, target); }
