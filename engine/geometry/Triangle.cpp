// Triangulate: the morph's mesh, built point by point in index order so that the same dots always
// give the same mesh. Every insertion tests every triangle; all working room is fixed.
#include "engine/geometry/Triangle.h"

#include <algorithm>
#include <cmath>

TRIANGLE Tri[4096] = {};
int32_t TotalTri = 0;

namespace {

constexpr double kTolerance = 1e-6;
constexpr double kCornerOffset = 1e-4;

struct Edge {
    int32_t a, b;
};

// The circle through three points, as the circle test computes it; `valid` false for three points on
// one horizontal or one vertical line, which hold no point.
struct Circle {
    bool valid = false;
    double xc = 0, yc = 0, r2 = 0;
};

Circle Circumcircle(double x1, double y1, double x2, double y2, double x3, double y3) {
    Circle c;
    if (std::fabs(y1 - y2) < kTolerance && std::fabs(y2 - y3) < kTolerance) return c;
    if (std::fabs(x1 - x2) < kTolerance && std::fabs(x2 - x3) < kTolerance) return c;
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
        c.xc = (m1 * mx1 - m2 * mx2 + my2 - my1) / (m1 - m2);
        c.yc = m1 * (c.xc - mx1) + my1;
    }
    c.r2 = (x2 - c.xc) * (x2 - c.xc) + (y2 - c.yc) * (y2 - c.yc);
    c.valid = true;
    return c;
}

bool Holds(const Circle& c, double xp, double yp) {
    if (!c.valid) return false;
    double d2 = (xp - c.xc) * (xp - c.xc) + (yp - c.yc) * (yp - c.yc);
    return d2 <= c.r2;  // false when either is not a number
}

// The circle of a triangle of the point list, its corners taken by the corner rule.
Circle TriangleCircle(const FPOINT* points, const TRIANGLE& t) {
    auto vx = [points](int i) { return GetDoubleX(points[i].x, i); };
    auto vy = [points](int i) { return GetDoubleY(points[i].y, i); };
    return Circumcircle(vx(t.p[0]), vy(t.p[0]), vx(t.p[1]), vy(t.p[1]), vx(t.p[2]), vy(t.p[2]));
}

}  // namespace

double GetDoubleX(double x, int32_t index) {
    if (index == 0 || index == 1) return -kCornerOffset;
    if (index == 2 || index == 3) return x + kCornerOffset;
    return x;
}

double GetDoubleY(double y, int32_t index) {
    if (index == 0 || index == 3) return -kCornerOffset;
    if (index == 1 || index == 2) return y + kCornerOffset;
    return y;
}

bool InCircle(double xp, double yp, double x1, double y1, double x2, double y2, double x3, double y3) {
    return Holds(Circumcircle(x1, y1, x2, y2, x3, y3), xp, yp);
}

// n points (room for n + 3), the mesh into `triangles` (room for 4096). The result is the number of
// triangles, or 4096 when the room ran out (the list then holds an unfinished mesh). Lists of fewer
// than four or more than 2048 points are refused with 0.
int32_t geometry::Triangulate(int32_t n, FPOINT* points, TRIANGLE* triangles, int32_t removeCornersFlag) {
    if (!points || !triangles || n < 4 || n > kMaxMeshPoints) return 0;
    bool removeCorners = (removeCornersFlag & 1) && n >= 7;

    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (n >= 5) {
        minX = maxX = points[4].x;
        minY = maxY = points[4].y;
        for (int32_t i = 0; i < n; ++i) {
            minX = std::min(minX, points[i].x);
            maxX = std::max(maxX, points[i].x);
            minY = std::min(minY, points[i].y);
            maxY = std::max(maxY, points[i].y);
        }
    }

    // Each triangle's circle is worked out once, when the triangle is made, and moves with it.
    static thread_local Circle circles[kMaxTriangles];
    auto set = [triangles, points](int32_t at, int32_t a, int32_t b, int32_t c) {
        triangles[at] = TRIANGLE{{uint16_t(a), uint16_t(b), uint16_t(c)}};
        circles[at] = TriangleCircle(points, triangles[at]);
    };
    int32_t last;
    int32_t first;
    bool enclosing = removeCorners || minX < 0 || minY < 0 || maxX > points[2].x || maxY > points[2].y;
    if (enclosing) {
        float d = (maxX - minX > maxY - minY) ? maxX - minX : maxY - minY;
        float cx = (maxX + minX) / 2, cy = (maxY + minY) / 2;
        points[n] = {cx - 2 * d, cy - 2 * d};
        points[n + 1] = {cx, cy + 2 * d};
        points[n + 2] = {cx + 2 * d, cy - 2 * d};
        set(0, n, n + 1, n + 2);
        last = 0;
        first = removeCorners ? 4 : 0;
    } else {
        set(0, 0, 1, 3);
        set(1, 1, 2, 3);
        last = 1;
        first = 4;
    }

    Edge edges[kMaxEdges];
    for (int32_t i = first; i < n; ++i) {
        const double xp = points[i].x, yp = points[i].y;
        int32_t edgeCount = 0;
        for (int32_t j = 0; j <= last;) {
            const TRIANGLE t = triangles[j];
            if (Holds(circles[j], xp, yp)) {
                // One point can strike at most kMaxEdges / 3 triangles; past that the room is gone and
                // the mesh stops with the whole triangles it still holds (the hole stays open).
                if (edgeCount + 3 > kMaxEdges) return last + 1;
                edges[edgeCount++] = {t.p[0], t.p[1]};
                edges[edgeCount++] = {t.p[1], t.p[2]};
                edges[edgeCount++] = {t.p[2], t.p[0]};
                triangles[j] = triangles[last];
                circles[j] = circles[last];
                --last;
            } else {
                ++j;
            }
        }
        // Edges shared by two struck triangles (met in opposite directions) are inside the hole.
        for (int32_t j = 0; j < edgeCount; ++j) {
            if (edges[j].a < 0) continue;
            for (int32_t k = j + 1; k < edgeCount; ++k)
                if (edges[k].a >= 0 && edges[j].a == edges[k].b && edges[j].b == edges[k].a) {
                    edges[j] = edges[k] = {-1, -1};
                    break;
                }
        }
        for (int32_t e = 0; e < edgeCount; ++e) {
            if (edges[e].a < 0) continue;
            if (last == kMaxTriangles - 1) return kMaxTriangles;
            ++last;
            set(last, edges[e].a, edges[e].b, i);
        }
    }

    if (enclosing) {
        for (int32_t j = 0; j <= last;) {
            const TRIANGLE t = triangles[j];
            if (t.p[0] < n && t.p[1] < n && t.p[2] < n) {
                ++j;
            } else {
                triangles[j] = triangles[last];
                --last;
            }
        }
    }
    return last + 1;
}
