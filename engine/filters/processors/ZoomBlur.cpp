// Zoom blur toward the picture's centre. Every pixel becomes the mean of length + 1 samples on the
// line from it toward the centre, sample i taken i percent of the way there (sample 0 is the pixel
// itself), so the streak covers `length` percent of the pixel's distance from the centre and pixels
// far out streak the most. Samples between pixels are interpolated bilinearly. A length of 0 or
// below changes nothing; lengths above 100 count as 100 (the streak then reaches the centre).
#include "engine/filters/processors/Processors.h"

#include <algorithm>
#include <cmath>

namespace filters {

void ZoomBlur::Run(const Plane& plane, int slices) const {
    if (plane.Empty() || mLength <= 0) return;
    const int w = plane.Width(), h = plane.Height();
    const int n = std::min(mLength, 100) + 1;
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    // Sample i of column x reads columns left and left + 1 (or left again at the edge) with weight
    // `right` on the second; the same for every line.
    struct Tap {
        int left, next;
        float right;
    };
    std::vector<Tap> taps(size_t(n) * w);
    for (int i = 0; i < n; ++i)
        for (int x = 0; x < w; ++x) {
            const double sx = std::clamp(cx + (x - cx) * (1 - i / 100.0), 0.0, double(w - 1));
            const int x0 = int(sx);
            taps[size_t(i) * w + x] = {x0, std::min(x0 + 1, w - 1), float(sx - x0)};
        }
    const FloatPlane colours(plane, slices);
    // A line at a time, one sample step at a time: for a given step the samples of a line lie along
    // one line of the picture, read in order. Bands of lines at once, all reading the picture as it was.
    threads::RunInSlices(h, slices, [&](int begin, int end) {
        std::vector<Float4> sum(static_cast<size_t>(w));
        for (int y = begin; y < end; ++y) {
            std::fill(sum.begin(), sum.end(), Float4{});
            for (int i = 0; i < n; ++i) {
                const double sy = std::clamp(cy + (y - cy) * (1 - i / 100.0), 0.0, double(h - 1));
                const int y0 = int(sy);
                const float fy = float(sy - y0);
                const Float4* l0 = colours.Line(y0);
                const Float4* l1 = colours.Line(std::min(y0 + 1, h - 1));
                const Tap* tap = &taps[size_t(i) * w];
                for (int x = 0; x < w; ++x) {
                    const float fx = tap[x].right;
                    sum[size_t(x)] += (l0[tap[x].left] * (1 - fx) + l0[tap[x].next] * fx) * (1 - fy) +
                                      (l1[tap[x].left] * (1 - fx) + l1[tap[x].next] * fx) * fy;
                }
            }
            uint32_t* line = plane.Line(y);
            for (int x = 0; x < w; ++x) line[x] = WithColour(line[x], sum[size_t(x)] / float(n));
        }
    });
}

}  // namespace filters
