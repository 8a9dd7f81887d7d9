// The circumcircle of the mesh's circle test: perpendicular bisectors by their slopes, with the
// tolerance that sets horizontal and vertical point triples apart.
#include "engine/geometry/Circumcircle.h"

#include <cmath>

namespace {
// In coordinate units: y values closer than this count as level, which keeps the slope divisions
// below away from a zero denominator.
constexpr double kTolerance = 1e-6;
}

geometry::Circle geometry::Circumcircle(double x1, double y1, double x2, double y2, double x3, double y3) {
    Circle c;
    if (std::fabs(y1 - y2) < kTolerance && std::fabs(y2 - y3) < kTolerance) return c;
    if (std::fabs(x1 - x2) < kTolerance && std::fabs(x2 - x3) < kTolerance) return c;
    // A level first side has a vertical bisector without a slope, so the centre's x is that side's
    // midpoint. (0, 0), (4, 0), (0, 2) give m2 = 2, centre (2, 1) and r2 = 5.
    if (std::fabs(y2 - y1) < kTolerance) {
        double m2 = -(x3 - x2) / (y3 - y2);
        double mx2 = (x2 + x3) / 2, my2 = (y2 + y3) / 2;
        c.xc = (x2 + x1) / 2;
        c.yc = m2 * (c.xc - mx2) + my2;
    } else if (std::fabs(y3 - y2) < kTolerance) {
        double m1 = -(x2 - x1) / (y2 - y1);
        double mx1 = (x1 + x2) / 2, my1 = (y1 + y2) / 2;
        c.xc = (x3 + x2) / 2;
        c.yc = m1 * (c.xc - mx1) + my1;
    } else {
        double m1 = -(x2 - x1) / (y2 - y1), m2 = -(x3 - x2) / (y3 - y2);
        double mx1 = (x1 + x2) / 2, mx2 = (x2 + x3) / 2;
        double my1 = (y1 + y2) / 2, my2 = (y2 + y3) / 2;
        // Where the two bisectors meet. Equal slopes (points on one sloping line) divide by zero;
        // CircleGrid files a centre that is not finite in its wide list.
        c.xc = (m1 * mx1 - m2 * mx2 + my2 - my1) / (m1 - m2);
        c.yc = m1 * (c.xc - mx1) + my1;
    }
    c.r2 = (x2 - c.xc) * (x2 - c.xc) + (y2 - c.yc) * (y2 - c.yc);
    c.valid = true;
    return c;
}
