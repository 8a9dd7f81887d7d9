// The whole-list walk of Bowyer-Watson, step by step as the mesh is defined: the circle test and
// corner rule are the program's own, the search for struck triangles is a plain loop over the list.
#include "tests/engine/geometry/TriangulateReference.h"

#include "engine/geometry/Circumcircle.h"
#include "engine/geometry/Triangle.h"

#include <algorithm>
#include <vector>

namespace {

// Builds a triangle mesh by adding the points one at a time. Each new point strikes out the
// triangles whose circle holds it, and the outline of the hole is joined to the point by new
// triangles. The circles run parallel to the triangle list, and both must be moved together while
// points are being added. The first four points are the corners of the frame, and the array needs
// room for three more after the n given.
struct Edge {
    int32_t a, b;
};

geometry::Circle TriangleCircle(const FPOINT* points, const TRIANGLE& t) {
    auto vx = [points](int i) { return GetDoubleX(points[i].x, i); };
    auto vy = [points](int i) { return GetDoubleY(points[i].y, i); };
    return geometry::Circumcircle(vx(t.p[0]), vy(t.p[0]), vx(t.p[1]), vy(t.p[1]), vx(t.p[2]), vy(t.p[2]));
}

}  // namespace

int32_t TriangulateByWholeListWalk(int32_t n, FPOINT* points, TRIANGLE* triangles, int32_t removeCornersFlag) {
    if (!points || !triangles || n < 4 || n > kMaxMeshPoints) return 0;
    // Removing the corners takes at least three dots beyond the four frame corners; with fewer the
    // request is ignored.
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

    std::vector<geometry::Circle> circles(kMaxTriangles);
    auto set = [&circles, triangles, points](int32_t at, int32_t a, int32_t b, int32_t c) {
        triangles[at] = TRIANGLE{{uint16_t(a), uint16_t(b), uint16_t(c)}};
        circles[size_t(at)] = TriangleCircle(points, triangles[at]);
    };
    int32_t last;
    int32_t first;
    bool enclosing = removeCorners || minX < 0 || minY < 0 || maxX > points[2].x || maxY > points[2].y;
    if (enclosing) {
        // The helper triangle reaches two box sizes out from the middle. For a box from 0 to 100
        // both ways its corners are (-150, -150), (50, 250) and (250, -150).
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

    std::vector<Edge> edges(kMaxEdges);
    for (int32_t i = first; i < n; ++i) {
        const double xp = points[i].x, yp = points[i].y;
        int32_t edgeCount = 0;
        for (int32_t j = 0; j <= last;) {
            const TRIANGLE t = triangles[j];
            if (geometry::Holds(circles[size_t(j)], xp, yp)) {
                if (edgeCount + 3 > kMaxEdges) return last + 1;
                edges[size_t(edgeCount++)] = {t.p[0], t.p[1]};
                edges[size_t(edgeCount++)] = {t.p[1], t.p[2]};
                edges[size_t(edgeCount++)] = {t.p[2], t.p[0]};
                // The last triangle fills the gap and j stays put, since the moved one is still
                // untested. This swap also decides the order of the list.
                triangles[j] = triangles[last];
                circles[size_t(j)] = circles[size_t(last)];
                --last;
            } else {
                ++j;
            }
        }
        // Neighbouring struck triangles share an edge in opposite directions, so such pairs cancel
        // and the outline remains. Striking {0, 1, 3} and {1, 2, 3} cancels 1-3 with 3-1 and
        // leaves four edges, hence four new triangles.
        for (int32_t j = 0; j < edgeCount; ++j) {
            if (edges[size_t(j)].a < 0) continue;
            for (int32_t k = j + 1; k < edgeCount; ++k)
                if (edges[size_t(k)].a >= 0 && edges[size_t(j)].a == edges[size_t(k)].b &&
                    edges[size_t(j)].b == edges[size_t(k)].a) {
                    edges[size_t(j)] = edges[size_t(k)] = {-1, -1};
                    break;
                }
        }
        for (int32_t e = 0; e < edgeCount; ++e) {
            if (edges[size_t(e)].a < 0) continue;
            // With the list full the walk stops at once, so triangles on the helper corners may
            // still be in it.
            if (last == kMaxTriangles - 1) return kMaxTriangles;
            ++last;
            set(last, edges[size_t(e)].a, edges[size_t(e)].b, i);
        }
    }

    // Indices from n up are helper corners, so triangles using them go. The circles are not moved
    // along, as they are not read again.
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
