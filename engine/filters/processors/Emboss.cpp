// Emboss: a grey relief of the picture. `angle` (degrees, counter-clockwise from the direction of
// increasing x, with lines counted upward from line 0) is the direction the relief faces: every
// pixel becomes mid-grey (128) plus a quarter of the Sobel derivative of the luminance
// (0.299 R + 0.587 G + 0.114 B) along that direction, so flat areas come out 128, places where the
// picture gets lighter toward `angle` come out lighter and the others darker. Border pixels use
// their nearest neighbours inside the picture. There is no angle at which the picture stays.
#include "engine/filters/processors/Processors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace filters {

void Emboss::Run(const Plane& plane, int slices) const {
    if (plane.Empty()) return;
    const int w = plane.Width(), h = plane.Height();
    const double a = std::fmod(double(mAngle), 360.0) * std::numbers::pi / 180;
    const double ca = std::cos(a), sa = std::sin(a);
    // The 3 x 3 weights: the derivative along (ca, sa), Sobel's 1-2-1 across it, a quarter of it.
    double k[3][3];
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) k[j + 1][i + 1] = (i * ca + j * sa) * (i == 0 || j == 0 ? 2 : 1) / 4;
    // The luminance of the whole picture first, so that every band reads its neighbours as they were.
    std::vector<float> lum(plane.Count());
    threads::RunInSlices(h, slices, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const uint32_t* line = plane.Line(y);
            for (int x = 0; x < w; ++x) lum[size_t(y) * w + x] = float(Luminance(line[x]));
        }
    });
    threads::RunInSlices(h, slices, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uint32_t* line = plane.Line(y);
            const float* rows[3] = {&lum[size_t(std::max(y - 1, 0)) * w], &lum[size_t(y) * w],
                                    &lum[size_t(std::min(y + 1, h - 1)) * w]};
            for (int x = 0; x < w; ++x) {
                const int cols[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
                double s = 128;
                for (int j = 0; j < 3; ++j)
                    for (int i = 0; i < 3; ++i) s += k[j][i] * rows[j][cols[i]];
                const int g = ToComponent(s);
                line[x] = WithColour(line[x], g, g, g);
            }
        }
    });
}

}  // namespace filters
