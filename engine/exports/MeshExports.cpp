// The mesh export: Delaunay triangulation of frame corners and dots.
#include "engine/Blendivore.h"
#include "engine/geometry/Triangle.h"

extern "C" int32_t Triangulate(int32_t n, FPOINT* points, TRIANGLE* triangles, int32_t removeCornersFlag) {
    return geometry::Triangulate(n, points, triangles, removeCornersFlag);
}
