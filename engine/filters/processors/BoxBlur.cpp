// Box blur. Every colour component becomes the mean over the square of side 2 * radius + 1 centred
// on the pixel. With copyEdge the picture counts as extended by copies of its border pixels; without
// it the mean is taken over the part of the square inside the picture. A radius of 0 or below
// changes nothing. Two running one-dimensional means (rows, then columns), so any radius costs the
// same per pixel.
#include "Processors.h"

#include <algorithm>

namespace filters {

namespace {

// Means over windows [i - r, i + r] of a line of n values read through get(i), written through
// put(i, mean). Running sums, so each position costs the same whatever r is.
template <typename Get, typename Put>
void WindowMeans(int n, int64_t r, bool copyEdge, Get get, Put put) {
    const int64_t last = n - 1;
    auto value = [&](int64_t j) { return get(int(std::clamp<int64_t>(j, 0, last))); };
    double sum = 0;
    if (copyEdge) {
        // Window of position 0: r + 1 copies of the first value, then values 1..r (beyond the end,
        // copies of the last one).
        sum = double(r + 1) * get(0);
        for (int64_t j = 1; j <= std::min(r, last); ++j) sum += get(int(j));
        if (r > last) sum += double(r - last) * get(int(last));
        const double size = double(2 * r + 1);
        for (int64_t i = 0; i < n; ++i) {
            put(int(i), sum / size);
            sum += value(i + r + 1) - value(i - r);
        }
    } else {
        for (int64_t j = 0; j <= std::min(r, last); ++j) sum += get(int(j));
        for (int64_t i = 0; i < n; ++i) {
            const int64_t count = std::min(i + r, last) - std::max<int64_t>(i - r, 0) + 1;
            put(int(i), sum / double(count));
            if (i + r + 1 <= last) sum += get(int(i + r + 1));
            if (i - r >= 0) sum -= get(int(i - r));
        }
    }
}

}  // namespace

void BoxBlur::Process(const Plane& plane) const {
    if (plane.Empty() || mRadius <= 0) return;
    const int w = plane.Width(), h = plane.Height();
    // Row means, three components a pixel, rows in buffer order.
    std::vector<float> rows(plane.Count() * 3);
    for (int y = 0; y < h; ++y) {
        const uint32_t* line = plane.Bits() + size_t(y) * w;
        float* out = rows.data() + size_t(y) * w * 3;
        for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;
            WindowMeans(
                w, mRadius, mCopyEdge, [&](int x) { return double((line[x] >> shift) & 0xFF); },
                [&](int x, double m) { out[size_t(x) * 3 + c] = float(m); });
        }
    }
    // Column means of the row means, all columns at once, row by row: a running sum per column.
    const int64_t r = mRadius, last = h - 1;
    const size_t stride = size_t(w) * 3;
    auto row = [&](int64_t y) { return rows.data() + size_t(std::clamp<int64_t>(y, 0, last)) * stride; };
    std::vector<double> sums(stride, 0.0);
    auto add = [&](const float* from, double times) {
        for (size_t i = 0; i < stride; ++i) sums[i] += times * from[i];
    };
    if (mCopyEdge) {
        add(row(0), double(r + 1));
        for (int64_t j = 1; j <= std::min(r, last); ++j) add(row(j), 1);
        if (r > last) add(row(last), double(r - last));
    } else {
        for (int64_t j = 0; j <= std::min(r, last); ++j) add(row(j), 1);
    }
    for (int64_t y = 0; y < h; ++y) {
        const double count =
            mCopyEdge ? double(2 * r + 1) : double(std::min(y + r, last) - std::max<int64_t>(y - r, 0) + 1);
        uint32_t* line = plane.Bits() + size_t(y) * w;
        for (int x = 0; x < w; ++x) {
            const double* s = sums.data() + size_t(x) * 3;
            line[x] = WithColour(line[x], ToComponent(s[0] / count), ToComponent(s[1] / count), ToComponent(s[2] / count));
        }
        if (mCopyEdge) {
            add(row(y + r + 1), 1);
            add(row(y - r), -1);
        } else {
            if (y + r + 1 <= last) add(row(y + r + 1), 1);
            if (y - r >= 0) add(row(y - r), -1);
        }
    }
}

}  // namespace filters
