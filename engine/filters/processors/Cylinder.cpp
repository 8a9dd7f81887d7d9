// Cylinder: the picture wrapped round an upright cylinder seen from the front. Column x of the
// result shows the picture at cx + (w / pi) * asin((x - cx) / (w / 2)), with cx the middle column
// and w the width, interpolated between neighbouring columns: the middle is widened by pi / 2,
// the sides squeezed, and the whole width still shows. Lines stay where they are. No parameter.
#include "engine/filters/processors/Processors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace filters {

void Cylinder::Run(const Plane& plane, int slices) const {
    if (plane.Empty()) return;
    const int w = plane.Width();
    const double cx = (w - 1) / 2.0, half = w / 2.0;
    // Each result column's two source columns and the weight of the right one.
    const size_t n = static_cast<size_t>(w);
    std::vector<int> left(n), right(n);
    std::vector<double> weight(n);
    for (int x = 0; x < w; ++x) {
        const double u = std::clamp((x - cx) / half, -1.0, 1.0);
        const double sx = std::clamp(cx + w / std::numbers::pi * std::asin(u), 0.0, double(w - 1));
        left[size_t(x)] = int(sx);
        right[size_t(x)] = std::min(left[size_t(x)] + 1, w - 1);
        weight[size_t(x)] = sx - left[size_t(x)];
    }
    threads::RunInSlices(plane.Height(), slices, [&](int begin, int end) {
        std::vector<uint32_t> row(n);
        for (int y = begin; y < end; ++y) {
            uint32_t* line = plane.Line(y);
            std::copy(line, line + w, row.begin());
            for (int x = 0; x < w; ++x) {
                const uint32_t a = row[size_t(left[size_t(x)])], b = row[size_t(right[size_t(x)])];
                const double f = weight[size_t(x)];
                line[x] = WithColour(line[x], ToComponent(Red(a) + f * (Red(b) - Red(a))),
                                     ToComponent(Green(a) + f * (Green(b) - Green(a))),
                                     ToComponent(Blue(a) + f * (Blue(b) - Blue(a))));
            }
        }
    });
}

}  // namespace filters
