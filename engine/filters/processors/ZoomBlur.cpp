// Zoom blur toward the picture's centre. Every pixel becomes the mean of length + 1 samples on the
// line from it toward the centre, sample i taken i percent of the way there (sample 0 is the pixel
// itself), so the streak covers `length` percent of the pixel's distance from the centre and pixels
// far out streak the most. Samples between pixels are interpolated bilinearly. A length of 0 or
// below changes nothing; lengths above 100 count as 100 (the streak then reaches the centre).
#include "Processors.h"

#include <algorithm>
#include <cmath>

namespace filters {

void ZoomBlur::Process(const Plane& plane) const {
    if (plane.Empty() || mLength <= 0) return;
    const int w = plane.Width(), h = plane.Height();
    const int n = std::min(mLength, 100) + 1;
    const PlaneCopy source(plane);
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
    std::vector<float> sum(size_t(w) * 3);
    // A line at a time, one sample step at a time: for a given step the samples of a line lie along
    // one line of the picture, read in order.
    for (int y = 0; y < h; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (int i = 0; i < n; ++i) {
            const double sy = std::clamp(cy + (y - cy) * (1 - i / 100.0), 0.0, double(h - 1));
            const int y0 = int(sy);
            const float fy = float(sy - y0);
            const uint32_t* l0 = source.plane.Line(y0);
            const uint32_t* l1 = source.plane.Line(std::min(y0 + 1, h - 1));
            const Tap* tap = &taps[size_t(i) * w];
            for (int x = 0; x < w; ++x) {
                const float fx = tap[x].right;
                const uint32_t a = l0[tap[x].left], b = l0[tap[x].next], c = l1[tap[x].left], d = l1[tap[x].next];
                const float w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
                float* acc = &sum[size_t(x) * 3];
                acc[0] += w00 * float(Red(a)) + w10 * float(Red(b)) + w01 * float(Red(c)) + w11 * float(Red(d));
                acc[1] += w00 * float(Green(a)) + w10 * float(Green(b)) + w01 * float(Green(c)) + w11 * float(Green(d));
                acc[2] += w00 * float(Blue(a)) + w10 * float(Blue(b)) + w01 * float(Blue(c)) + w11 * float(Blue(d));
            }
        }
        uint32_t* line = plane.Line(y);
        for (int x = 0; x < w; ++x) {
            const float* acc = &sum[size_t(x) * 3];
            line[x] = WithColour(line[x], ToComponent(acc[0] / n), ToComponent(acc[1] / n), ToComponent(acc[2] / n));
        }
    }
}

}  // namespace filters
