// zorDolPicture: the detector's grey picture made ready for a search: equalised, then reduced for each
// window size, so that the cascade always runs at its trained size.
#include "engine/zor/zorDol.h"
#include "engine/zor/zorParallel.h"
#include "engine/zor/zorPixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

using zor::Row8;

namespace zor {

void DolEqualise(ZORarr* grey) {
    if (!grey || grey->code != ZOR_C1B8 || !grey->data || grey->width <= 0 || grey->height <= 0) return;
    // Counted and mapped in bands of rows on the library's threads.
    const int32_t bands = std::min(grey->height, 4 * ParallelThreads());
    auto rows = [&](int32_t band, int32_t& from, int32_t& to) {
        from = int32_t(int64_t(grey->height) * band / bands);
        to = int32_t(int64_t(grey->height) * (band + 1) / bands);
    };
    std::vector<std::array<int64_t, 256>> counts(static_cast<size_t>(bands));
    ParallelFor(bands, [&](int32_t band) {
        std::array<int64_t, 256>& count = counts[size_t(band)];
        count.fill(0);
        int32_t from = 0, to = 0;
        rows(band, from, to);
        for (int32_t r = from; r < to; ++r) {
            const uint8_t* row = Row8(grey, r);
            for (int32_t c = 0; c < grey->width; ++c) ++count[row[c]];
        }
    });
    int64_t hist[256] = {};
    for (const std::array<int64_t, 256>& count : counts)
        for (int32_t i = 0; i < 256; ++i) hist[i] += count[size_t(i)];
    int32_t first = 0;
    while (hist[first] == 0) ++first;
    const int64_t total = int64_t(grey->width) * grey->height;
    if (hist[first] == total) return;
    // Single-precision arithmetic and rounding to nearest, ties to even, as the reference tables are made.
    const float scale = 255.0f / float(total - hist[first]);
    uint8_t map[256] = {};
    int64_t sum = 0;
    for (int32_t i = first + 1; i < 256; ++i) {
        sum += hist[i];
        const long v = std::lrint(float(sum) * scale);
        map[i] = uint8_t(std::clamp<long>(v, 0, 255));
    }
    ParallelFor(bands, [&](int32_t band) {
        int32_t from = 0, to = 0;
        rows(band, from, to);
        for (int32_t r = from; r < to; ++r) {
            uint8_t* row = Row8(grey, r);
            for (int32_t c = 0; c < grey->width; ++c) row[c] = map[row[c]];
        }
    });
}

namespace {

// The source positions and weights of one axis: output i reads source offset[i] and offset[i] + 1 with
// weights 256 - w1[i] and w1[i]; outputs before `low` take the first source pixel, from `high` on the
// pixel at offset[last].
struct Axis {
    std::vector<int32_t> offset;
    std::vector<uint16_t> w1;
    int32_t low = 0, high = 0;
};

Axis AxisOf(int32_t from, int32_t to) {
    Axis a;
    a.offset.assign(size_t(to), 0);
    a.w1.assign(size_t(to), 0);
    a.high = to;
    const double scale = 1.0 / (double(to) / double(from));
    for (int32_t i = 0; i < to; ++i) {
        const double f = scale * (double(i) + 0.5) - 0.5;
        const int32_t k = int32_t(std::floor(f));
        if (k >= 0 && from > 1) {
            if (k < from - 1) {
                a.offset[size_t(i)] = k;
                a.w1[size_t(i)] = uint16_t(std::nearbyint((f - double(k)) * 256.0));
            } else {
                a.offset[size_t(i)] = from - 1;
                a.high = std::min(a.high, i);
            }
        } else {
            a.low = std::max(a.low, i + 1);
        }
    }
    return a;
}

// One source row interpolated along x, in 8.8 fixed point.
void RowPass(const uint8_t* src, const Axis& x, uint16_t* out) {
    const int32_t n = int32_t(x.offset.size());
    int32_t i = 0;
    for (; i < x.low && i < n; ++i) out[i] = uint16_t(src[0] << 8);
    for (; i < x.high; ++i) {
        const uint8_t* p = src + x.offset[size_t(i)];
        const uint32_t w1 = x.w1[size_t(i)];
        out[i] = uint16_t((256 - w1) * p[0] + w1 * p[1]);
    }
    const uint16_t last = uint16_t(src[x.offset[size_t(n - 1)]] << 8);
    for (; i < n; ++i) out[i] = last;
}

void ReduceRows(const ZORarr* grey, ZORarr* target, const Axis& x, const Axis& y, int32_t from, int32_t to);

}  // namespace

void DolReduce(const ZORarr* grey, ZORarr* target) {
    if (!grey || !target || grey->code != ZOR_C1B8 || target->code != ZOR_C1B8) return;
    const int32_t sw = grey->width, sh = grey->height, dw = target->width, dh = target->height;
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    // Bands of rows on the library's threads: every row is worked out from the source alone.
    const int32_t bands = std::min(dh, 4 * ParallelThreads());
    const Axis x = AxisOf(sw, dw), y = AxisOf(sh, dh);
    ParallelFor(bands, [&](int32_t band) {
        ReduceRows(grey, target, x, y, int32_t(int64_t(dh) * band / bands), int32_t(int64_t(dh) * (band + 1) / bands));
    });
}

namespace {

void ReduceRows(const ZORarr* grey, ZORarr* target, const Axis& x, const Axis& y, int32_t from, int32_t to) {
    const int32_t dw = target->width, dh = target->height;
    std::vector<uint16_t> upper(static_cast<size_t>(dw)), lower(static_cast<size_t>(dw));
    int32_t upperRow = -1, lowerRow = -1;  // the source rows the two buffers hold
    auto rowPass = [&](int32_t r, std::vector<uint16_t>& buffer, int32_t& held) {
        if (held != r) RowPass(Row8(grey, r), x, buffer.data());
        held = r;
    };
    for (int32_t j = from; j < to; ++j) {
        uint8_t* out = Row8(target, j);
        if (j < y.low || j >= y.high) {
            // A row beside the picture's first or last row: that row alone, rounded.
            const int32_t r = j < y.low ? 0 : y.offset[size_t(dh - 1)];
            rowPass(r, upper, upperRow);
            for (int32_t i = 0; i < dw; ++i) out[i] = uint8_t((upper[size_t(i)] + 128) >> 8);
            continue;
        }
        const int32_t r = y.offset[size_t(j)];
        if (lowerRow == r) {
            std::swap(upper, lower);
            std::swap(upperRow, lowerRow);
        }
        rowPass(r, upper, upperRow);
        rowPass(r + 1, lower, lowerRow);
        const uint32_t w1 = y.w1[size_t(j)], w0 = 256 - w1;
        for (int32_t i = 0; i < dw; ++i) {
            const uint32_t v = w0 * upper[size_t(i)] + w1 * lower[size_t(i)];
            out[i] = uint8_t(std::min<uint32_t>((v + 32768) >> 16, 255));
        }
    }
}

}  // namespace

}  // namespace zor
