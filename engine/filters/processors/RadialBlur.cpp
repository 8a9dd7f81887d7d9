// Rotational ("radial") blur about the picture's centre. Every pixel becomes the mean of samples on
// the circular arc through it around the centre, spanning `angle` degrees, half before and half
// after the pixel, evenly spread and interpolated bilinearly. Every pixel takes the same number of
// samples: one per pixel of the longest arc in the picture (the corners'), at least 2 and at most 64.
// Pixels near the centre, with short arcs, blur little. An angle of 0 or below changes nothing;
// angles above 360 count as 360.
#include "engine/filters/processors/Processors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace filters {

namespace {

constexpr int kMostSamples = 64;

}  // namespace

void RadialBlur::Run(const Plane& plane, int slices) const {
    if (plane.Empty() || mAngle <= 0) return;
    const int w = plane.Width(), h = plane.Height();
    const double span = std::min(mAngle, 360) * std::numbers::pi / 180;
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    const int n = int(std::clamp(std::ceil(std::hypot(cx, cy) * span) + 1, 2.0, double(kMostSamples)));
    std::vector<double> cosines(static_cast<size_t>(n)), sines(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double a = -span / 2 + span * k / (n - 1);
        cosines[size_t(k)] = std::cos(a);
        sines[size_t(k)] = std::sin(a);
    }
    const FloatPlane source(plane, slices);
    // Square tiles, one angle at a time: the samples of a tile for one angle are that tile turned,
    // a small patch of the picture, so the reads stay in the cache however long the arcs are. Bands
    // of tile rows at once, all reading the picture as it was.
    constexpr int kTile = 32;
    threads::RunInSlices((h + kTile - 1) / kTile, slices, [&](int firstTileRow, int endTileRow) {
        std::vector<Float4> sum(size_t(kTile) * kTile);
        for (int ty = firstTileRow * kTile; ty < std::min(h, endTileRow * kTile); ty += kTile)
            for (int tx = 0; tx < w; tx += kTile) {
                const int th = std::min(kTile, h - ty), tw = std::min(kTile, w - tx);
                std::fill(sum.begin(), sum.end(), Float4{});
                for (int k = 0; k < n; ++k) {
                    const double c = cosines[size_t(k)], s = sines[size_t(k)];
                    const float fc = float(c), fs = float(s);
                    for (int j = 0; j < th; ++j) {
                        const double dy = ty + j - cy, dx = tx - cx;
                        const float sx = float(cx + dx * c - dy * s), sy = float(cy + dx * s + dy * c);
                        Float4* acc = &sum[size_t(j) * kTile];
                        for (int i = 0; i < tw; ++i) acc[i] += source.Sample(sx + float(i) * fc, sy + float(i) * fs);
                    }
                }
                for (int j = 0; j < th; ++j) {
                    uint32_t* line = plane.Line(ty + j) + tx;
                    const Float4* acc = &sum[size_t(j) * kTile];
                    for (int i = 0; i < tw; ++i) line[i] = WithColour(line[i], acc[i] / float(n));
                }
            }
    });
}

}  // namespace filters
