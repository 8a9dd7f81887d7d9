// Whirl and pinch inside the ellipse inscribed in the picture; pixels outside it stay. whirlRadians
// turns the picture about the centre by that angle at the centre, fading to no turn at the
// ellipse's edge as (1 - d)^2 with d the distance from the centre relative to the ellipse
// (positive turns counter-clockwise with lines counted upward from line 0). pinch, from -1 to 1
// (values beyond count as the nearest end), pulls the picture toward the centre when positive and
// pushes it outward when negative: a pixel at relative distance d shows the picture at
// d * sin(pi d / 2)^(-pinch). (0, 0) changes nothing. Samples are interpolated bilinearly.
#include "engine/filters/processors/Processors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace filters {

void WhirlPinch::Run(const Plane& plane, int slices) const {
    if (plane.Empty() || (mWhirl == 0 && mPinch == 0) || !std::isfinite(mWhirl) || !std::isfinite(mPinch)) return;
    const int w = plane.Width(), h = plane.Height();
    const double pinch = std::clamp(mPinch, -1.0, 1.0);
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    const double halfW = w / 2.0, halfH = h / 2.0;
    // Distances are measured on the circle of the longer half-side; the shorter axis is stretched to it.
    const double radius = std::max(halfW, halfH);
    const double scaleX = radius / halfW, scaleY = radius / halfH;
    const double radius2 = radius * radius;
    const PlaneCopy source(plane);
    threads::RunInSlices(h, slices, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uint32_t* line = plane.Line(y);
            for (int x = 0; x < w; ++x) {
                double dx = (x - cx) * scaleX, dy = (y - cy) * scaleY;
                const double d2 = dx * dx + dy * dy;
                if (d2 >= radius2) continue;
                const double d = std::sqrt(d2 / radius2);
                if (d2 > 0 && pinch != 0) {
                    const double f = std::pow(std::sin(std::numbers::pi / 2 * d), -pinch);
                    dx *= f;
                    dy *= f;
                }
                const double turn = mWhirl * (1 - d) * (1 - d);
                const double c = std::cos(turn), s = std::sin(turn);
                const Colour col = SampleBilinear(source.plane, (c * dx - s * dy) / scaleX + cx, (s * dx + c * dy) / scaleY + cy);
                line[x] = WithColour(line[x], ToComponent(col.r), ToComponent(col.g), ToComponent(col.b));
            }
        }
    });
}

}  // namespace filters
