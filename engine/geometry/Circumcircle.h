// The circle through three points as the mesh's circle test works it out, and whether it holds a
// point; each triangle's circle is worked out once, when the triangle is made.
#pragma once

namespace geometry {

// `valid` false for three points on one horizontal or one vertical line, which hold no point.
struct Circle {
    bool valid = false;
    double xc = 0, yc = 0, r2 = 0;
};

Circle Circumcircle(double x1, double y1, double x2, double y2, double x3, double y3);

// Inside or on the circle of centre (xc, yc) and squared radius r2; false when either squared
// distance is not a number.
inline bool WithinCircle(double xc, double yc, double r2, double xp, double yp) {
    const double d2 = (xp - xc) * (xp - xc) + (yp - yc) * (yp - yc);
    return d2 <= r2;
}

// Inside or on the circle; false when the circle is not valid or either distance is not a number.
inline bool Holds(const Circle& c, double xp, double yp) { return c.valid && WithinCircle(c.xc, c.yc, c.r2, xp, yp); }

}  // namespace geometry
