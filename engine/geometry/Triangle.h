// The triangle mesh of the morph: incremental Delaunay triangulation (Bowyer-Watson) of a point
// list that starts with the four frame corners, with the corner rule and circle test it relies on.
#pragma once

#include "engine/Blendivore.h"

#include <algorithm>
#include <cstdint>

constexpr int32_t kMaxTriangles = 4096;
constexpr int32_t kMaxEdges = 8192;
// The largest point list: the four corners and 2044 dots (room for three more behind them).
constexpr int32_t kMaxMeshPoints = 2048;

// The mesh of the segment being drawn: its triangles, indices into the mesh points.
extern TRIANGLE Tri[4096];
extern int32_t TotalTri;

// Calls use(triangle) for each triangle of the mesh whose three corners are all below `points`:
// a mesh built from more points than a list holds draws only what that list can place.
template <typename Use> void ForEachTriangle(int32_t points, Use&& use) {
    const int32_t triangles = std::clamp(TotalTri, 0, kMaxTriangles);
    for (int32_t t = 0; t < triangles; ++t) {
        const TRIANGLE& tri = Tri[t];
        if (tri.p[0] >= points || tri.p[1] >= points || tri.p[2] >= points) continue;
        use(tri);
    }
}

// True when (xp, yp) lies inside or on the circle through the three points.
bool InCircle(double xp, double yp, double x1, double y1, double x2, double y2, double x3, double y3);
// A vertex's coordinate as the circle test sees it: the corners lie just outside the frame.
double GetDoubleX(double x, int32_t index);
double GetDoubleY(double y, int32_t index);

// What the exports of this part forward to.
namespace geometry {
int32_t Triangulate(int32_t n, FPOINT* points, TRIANGLE* triangles, int32_t removeCornersFlag);
}  // namespace geometry
