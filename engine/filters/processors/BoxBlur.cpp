// Box blur. Every colour component becomes the mean over the square of side 2 * radius + 1 centred
// on the pixel. With copyEdge the picture counts as extended by copies of its border pixels; without
// it the mean is taken over the part of the square inside the picture. A radius of 0 or below
// changes nothing. Two running one-dimensional means (rows, then columns), so any radius costs the
// same per pixel. Rows are shared out over threads in bands, the columns in strips: each column's
// running sum is its own, so the pixels are the same however the picture is cut.
#include "engine/filters/processors/Processors.h"

#include <algorithm>

namespace filters {

namespace {

// Slides the window [i - r, i + r] along n positions, keeping one running sum: add(j, times) adds
// position j's values `times` over, take(i, count) reads the sum of position i's window of `count`
// values. With copyEdge the positions beyond the ends count as copies of the end ones; without it
// the window is cut to the line. Each position costs the same whatever r is.
template <typename Add, typename Take>
void SlideWindow(int64_t n, int64_t r, bool copyEdge, Add add, Take take) {
    const int64_t last = n - 1;
    if (copyEdge) {
        // Window of position 0: r + 1 copies of the first value, then values 1..r (beyond the end,
        // copies of the last one).
        add(0, double(r + 1));
        for (int64_t j = 1; j <= std::min(r, last); ++j) add(j, 1);
        if (r > last) add(last, double(r - last));
    } else {
        for (int64_t j = 0; j <= std::min(r, last); ++j) add(j, 1);
    }
    for (int64_t i = 0; i < n; ++i) {
        take(i, copyEdge ? double(2 * r + 1) : double(std::min(i + r, last) - std::max<int64_t>(i - r, 0) + 1));
        if (copyEdge) {
            add(std::clamp<int64_t>(i + r + 1, 0, last), 1);
            add(std::clamp<int64_t>(i - r, 0, last), -1);
        } else {
            if (i + r + 1 <= last) add(i + r + 1, 1);
            if (i - r >= 0) add(i - r, -1);
        }
    }
}

}  // namespace

void BoxBlur::Run(const Plane& plane, int slices) const {
    if (plane.Empty() || mRadius <= 0) return;
    const int w = plane.Width(), h = plane.Height();
    // Row means, three components a pixel, rows in buffer order.
    std::vector<float> rows(plane.Count() * 3);
    threads::RunInSlices(h, slices, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const uint32_t* line = plane.Bits() + size_t(y) * w;
            float* out = rows.data() + size_t(y) * w * 3;
            for (int c = 0; c < 3; ++c) {
                const int shift = 16 - 8 * c;
                double sum = 0;
                SlideWindow(
                    w, mRadius, mCopyEdge,
                    [&](int64_t x, double times) { sum += times * double((line[x] >> shift) & 0xFF); },
                    [&](int64_t x, double count) { out[size_t(x) * 3 + c] = float(sum / count); });
            }
        }
    });
    // Column means of the row means, a strip of columns at a time, row by row: a running sum per column.
    const size_t stride = size_t(w) * 3;
    threads::RunInSlices(w, slices, [&](int first, int last) {
        const size_t from = size_t(first) * 3, to = size_t(last) * 3;
        std::vector<double> sums(to - from, 0.0);
        SlideWindow(
            h, mRadius, mCopyEdge,
            [&](int64_t y, double times) {
                const float* row = rows.data() + size_t(y) * stride;
                for (size_t i = from; i < to; ++i) sums[i - from] += times * row[i];
            },
            [&](int64_t y, double count) {
                uint32_t* line = plane.Bits() + size_t(y) * w;
                for (int x = first; x < last; ++x) {
                    const double* s = sums.data() + size_t(x - first) * 3;
                    line[x] = WithColour(line[x], ToComponent(s[0] / count), ToComponent(s[1] / count),
                                         ToComponent(s[2] / count));
                }
            });
    });
}

}  // namespace filters
