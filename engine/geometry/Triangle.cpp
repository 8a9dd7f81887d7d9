// Triangulate: the morph's mesh, built point by point in index order so that the same dots always
// give the same mesh. Each insertion tests only the triangles the circle grid finds near the point,
// and keeps the triangle list in the order the whole-list walk of Bowyer-Watson leaves it.
#include "engine/geometry/Triangle.h"

#include "engine/geometry/CircleGrid.h"
#include "engine/geometry/Circumcircle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

TRIANGLE Tri[4096] = {};
int32_t TotalTri = 0;

namespace {

using geometry::Circle;

constexpr double kCornerOffset = 1e-4;
// About this many points share a cell of the circle grid: most circles then lie in one to four.
constexpr int32_t kPointsPerCell = 16;

// An edge of a struck triangle, from a to b, as one word; a struck-out edge is kStruckOut, which no
// edge between two points equals.
using Edge = uint64_t;
constexpr Edge kStruckOut = ~Edge(0);
constexpr Edge MakeEdge(uint32_t a, uint32_t b) { return Edge(a) << 32 | b; }
constexpr Edge Reversed(Edge e) { return e << 32 | e >> 32; }
constexpr int32_t From(Edge e) { return int32_t(e >> 32); }
constexpr int32_t To(Edge e) { return int32_t(e & 0xffffffffu); }

// The circle of a triangle of the point list, its corners taken by the corner rule.
Circle TriangleCircle(const FPOINT* points, const TRIANGLE& t) {
    auto vx = [points](int i) { return GetDoubleX(points[i].x, i); };
    auto vy = [points](int i) { return GetDoubleY(points[i].y, i); };
    return geometry::Circumcircle(vx(t.p[0]), vy(t.p[0]), vx(t.p[1]), vy(t.p[1]), vx(t.p[2]), vy(t.p[2]));
}

// The working room of one triangulation. A triangle keeps its slot while it moves in the list;
// the grid knows triangles by their slots.
struct Room {
    geometry::CircleGrid grid;
    int32_t position[kMaxTriangles];  // of each slot in the triangle list
    int32_t slotAt[kMaxTriangles];    // of each position
    bool struck[kMaxTriangles];
    std::vector<int32_t> freeSlots;
    int32_t slotsUsed = 0;  // slots 0 to slotsUsed - 1 have been given out
    std::vector<int32_t> hit;  // positions of the triangles one point strikes
    Edge edges[kMaxEdges];
};

// The box of the points to insert, for the grid; not-a-number and infinite coordinates left out.
void InsertedBox(const FPOINT* points, int32_t first, int32_t n, double box[4]) {
    box[0] = box[1] = HUGE_VAL;
    box[2] = box[3] = -HUGE_VAL;
    for (int32_t i = first; i < n; ++i) {
        const double x = points[i].x, y = points[i].y;
        if (std::isfinite(x)) box[0] = std::min(box[0], x), box[2] = std::max(box[2], x);
        if (std::isfinite(y)) box[1] = std::min(box[1], y), box[3] = std::max(box[3], y);
    }
    if (box[0] > box[2]) box[0] = box[2] = 0;
    if (box[1] > box[3]) box[1] = box[3] = 0;
}

// Takes the struck triangles (r.hit, ascending positions) out of the list as the whole-list walk
// does: from the front, the last triangle moved into each struck one's place and that place tested
// again. Their edges go to r.edges in the order the walk meets them; the result is their number, or
// -1 when one point strikes more than the edge room holds (the list then stops as the walk would).
int32_t StrikeHits(Room& r, TRIANGLE* triangles, int32_t& last) {
    int32_t edgeCount = 0;
    for (int32_t j : r.hit) {
        if (j > last) break;  // struck positions past the end were taken in from the back already
        // Position j still holds its own triangle, struck; the ones moved into it from the back
        // are tested in turn until one stays.
        while (true) {
            const int32_t slot = r.slotAt[j];
            if (edgeCount + 3 > kMaxEdges) return -1;
            const TRIANGLE t = triangles[j];
            r.edges[edgeCount++] = MakeEdge(t.p[0], t.p[1]);
            r.edges[edgeCount++] = MakeEdge(t.p[1], t.p[2]);
            r.edges[edgeCount++] = MakeEdge(t.p[2], t.p[0]);
            r.struck[slot] = false;
            r.grid.Remove(slot);
            r.freeSlots.push_back(slot);
            triangles[j] = triangles[last];
            r.slotAt[j] = r.slotAt[last];
            r.position[r.slotAt[j]] = j;
            --last;
            if (j > last || !r.struck[r.slotAt[j]]) break;
        }
    }
    return edgeCount;
}

// Edges shared by two struck triangles (met in opposite directions) are inside the hole: each edge,
// in list order, strikes out itself and the first later edge that runs the other way.
void StrikeOutSharedEdges(Edge* edges, int32_t edgeCount) {
    for (int32_t j = 0; j < edgeCount; ++j) {
        if (edges[j] == kStruckOut) continue;
        const Edge twin = Reversed(edges[j]);
        for (int32_t k = j + 1; k < edgeCount; ++k)
            if (edges[k] == twin) {
                edges[j] = edges[k] = kStruckOut;
                break;
            }
    }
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
    return geometry::Holds(geometry::Circumcircle(x1, y1, x2, y2, x3, y3), xp, yp);
}

// n points (room for n + 3), the mesh into `triangles` (room for 4096). The result is the number of
// triangles, or 4096 when the room ran out (the list then holds an unfinished mesh). Lists of fewer
// than four or more than 2048 points are refused with 0.
//
// Each point strikes the triangles whose circles hold it. The walk this mesh is defined by visits
// the list from the front, moves the last triangle into each struck one's place and tests that
// place again; its result depends only on which triangles are struck, so the walk is replayed over
// the struck positions alone, in ascending order.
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

    static thread_local std::unique_ptr<Room> room;
    if (!room) room = std::make_unique<Room>();
    Room& r = *room;
    bool enclosing = removeCorners || minX < 0 || minY < 0 || maxX > points[2].x || maxY > points[2].y;
    const int32_t first = enclosing ? (removeCorners ? 4 : 0) : 4;
    double box[4];
    InsertedBox(points, first, n, box);
    r.grid.Reset(box[0], box[1], box[2], box[3], std::max(1, n / kPointsPerCell), kMaxTriangles);
    r.freeSlots.clear();
    // A call that stopped when its room ran out may have left marks behind.
    std::fill(r.struck, r.struck + r.slotsUsed, false);
    r.slotsUsed = 0;

    auto set = [&r, triangles, points](int32_t at, int32_t a, int32_t b, int32_t c) {
        triangles[at] = TRIANGLE{{uint16_t(a), uint16_t(b), uint16_t(c)}};
        int32_t slot = r.slotsUsed;
        if (r.freeSlots.empty()) {
            ++r.slotsUsed;
        } else {
            slot = r.freeSlots.back();
            r.freeSlots.pop_back();
        }
        r.slotAt[at] = slot;
        r.position[slot] = at;
        r.grid.Add(slot, TriangleCircle(points, triangles[at]));
    };
    int32_t last;
    if (enclosing) {
        float d = (maxX - minX > maxY - minY) ? maxX - minX : maxY - minY;
        float cx = (maxX + minX) / 2, cy = (maxY + minY) / 2;
        points[n] = {cx - 2 * d, cy - 2 * d};
        points[n + 1] = {cx, cy + 2 * d};
        points[n + 2] = {cx + 2 * d, cy - 2 * d};
        set(0, n, n + 1, n + 2);
        last = 0;
    } else {
        set(0, 0, 1, 3);
        set(1, 1, 2, 3);
        last = 1;
    }

    Edge* edges = r.edges;
    for (int32_t i = first; i < n; ++i) {
        const double xp = points[i].x, yp = points[i].y;
        r.hit.clear();
        r.grid.ForEachHolding(xp, yp, [&r](int32_t slot) {
            r.struck[slot] = true;
            r.hit.push_back(r.position[slot]);
        });
        std::sort(r.hit.begin(), r.hit.end());

        const int32_t edgeCount = StrikeHits(r, triangles, last);
        // One point struck more triangles than the edge room holds: the mesh stops with the whole
        // triangles it still holds (the hole stays open).
        if (edgeCount < 0) return last + 1;
        StrikeOutSharedEdges(edges, edgeCount);
        for (int32_t e = 0; e < edgeCount; ++e) {
            if (edges[e] == kStruckOut) continue;
            if (last == kMaxTriangles - 1) return kMaxTriangles;
            ++last;
            set(last, From(edges[e]), To(edges[e]), i);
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
