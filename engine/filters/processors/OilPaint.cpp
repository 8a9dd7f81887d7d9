// Oil paint: every pixel takes the mean colour of the most common intensity among the pixels
// within `radius` of it (the square of side 2 * radius + 1, cut to the picture). Intensity is
// (R + G + B) / 3 sorted into 20 levels; a tie goes to the darker level. A radius of 0 or below
// changes nothing; radii beyond the picture act as the picture's size. The counts are kept per
// column and slid along each row, so any radius costs the same per pixel. Bands of rows at once, each
// counting its first window afresh from a copy of the picture as it was (counts are whole numbers, so
// the pixels are the same however the picture is cut).
#include "engine/filters/processors/Processors.h"

#include <algorithm>

namespace filters {

namespace {

constexpr int kLevels = 20;

int LevelOf(uint32_t p) { return (Red(p) + Green(p) + Blue(p)) / 3 * kLevels / 256; }

// Pixel count and colour sums of one intensity level.
template <typename T>
struct Bin {
    T n = 0, r = 0, g = 0, b = 0;
};

}  // namespace

void OilPaint::Run(const Plane& plane, int slices) const {
    if (plane.Empty() || mRadius <= 0) return;
    const int w = plane.Width(), h = plane.Height();
    const int r = std::min(mRadius, std::max(w, h));
    const PlaneCopy source(plane);
    const uint32_t* src = source.words.data();
    threads::RunInSlices(h, slices, [&](int begin, int end) {
        // Each column's levels over the rows [y - r, y + r] of the row being made (buffer rows).
        std::vector<Bin<int32_t>> columns(size_t(w) * kLevels);
        auto addRow = [&](int y, int sign) {
            const uint32_t* line = src + size_t(y) * w;
            for (int x = 0; x < w; ++x) {
                const uint32_t p = line[x];
                Bin<int32_t>& bin = columns[size_t(x) * kLevels + LevelOf(p)];
                bin.n += sign;
                bin.r += sign * Red(p);
                bin.g += sign * Green(p);
                bin.b += sign * Blue(p);
            }
        };
        for (int y = std::max(begin - r, 0); y <= std::min(begin + r, h - 1); ++y) addRow(y, 1);
        Bin<int64_t> window[kLevels];
        auto addColumn = [&](int x, int sign) {
            const Bin<int32_t>* c = &columns[size_t(x) * kLevels];
            for (int l = 0; l < kLevels; ++l) {
                window[l].n += sign * c[l].n;
                window[l].r += sign * c[l].r;
                window[l].g += sign * c[l].g;
                window[l].b += sign * c[l].b;
            }
        };
        for (int y = begin; y < end; ++y) {
            std::fill(std::begin(window), std::end(window), Bin<int64_t>{});
            for (int x = 0; x <= std::min(r, w - 1); ++x) addColumn(x, 1);
            uint32_t* out = plane.Bits() + size_t(y) * w;
            for (int x = 0; x < w; ++x) {
                int best = 0;
                for (int l = 1; l < kLevels; ++l)
                    if (window[l].n > window[best].n) best = l;
                const Bin<int64_t>& m = window[best];
                const int64_t half = m.n / 2;
                out[x] = WithColour(out[x], int((m.r + half) / m.n), int((m.g + half) / m.n), int((m.b + half) / m.n));
                if (x + r + 1 < w) addColumn(x + r + 1, 1);
                if (x - r >= 0) addColumn(x - r, -1);
            }
            if (y + r + 1 < h) addRow(y + r + 1, 1);
            if (y - r >= 0) addRow(y - r, -1);
        }
    });
}

}  // namespace filters
