// The morph mesh: the fixed cases of the corner rule and start configurations, and over random dot
// sets the properties of a Delaunay mesh (empty circumcircles, a tiling of the frame or the hull).
#include "engine/geometry/Triangle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace {

constexpr float kSentinel = 12345.0f;

// The four corners of a W x H frame, then the dots, then three sentinel entries the function may write.
std::vector<FPOINT> Points(float w, float h, std::initializer_list<FPOINT> dots) {
    std::vector<FPOINT> p = {{0, 0}, {0, h}, {w, h}, {w, 0}};
    p.insert(p.end(), dots.begin(), dots.end());
    for (int i = 0; i < 3; ++i) p.push_back({kSentinel, kSentinel});
    return p;
}

std::vector<TRIANGLE> Mesh(std::vector<FPOINT>& p, bool removeCorners, int32_t* count = nullptr) {
    std::vector<TRIANGLE> t(kMaxTriangles);
    int32_t n = Triangulate(int32_t(p.size()) - 3, p.data(), t.data(), removeCorners);
    if (count) *count = n;
    t.resize(size_t(std::max(0, n)));
    return t;
}

std::set<std::set<int>> AsSets(const std::vector<TRIANGLE>& mesh) {
    std::set<std::set<int>> s;
    for (const TRIANGLE& t : mesh) s.insert({t.p[0], t.p[1], t.p[2]});
    return s;
}

bool UsesOnlyPointsBelow(const std::vector<TRIANGLE>& mesh, int n) {
    return std::all_of(mesh.begin(), mesh.end(), [n](const TRIANGLE& t) { return t.p[0] < n && t.p[1] < n && t.p[2] < n; });
}

TEST(Triangulate, CornersAloneGiveTheFrameCutAlongItsDiagonal) {
    auto p = Points(100, 80, {});
    auto mesh = Mesh(p, false);
    ASSERT_EQ(mesh.size(), 2u);
    EXPECT_EQ(mesh[0].p[0], 0); EXPECT_EQ(mesh[0].p[1], 1); EXPECT_EQ(mesh[0].p[2], 3);
    EXPECT_EQ(mesh[1].p[0], 1); EXPECT_EQ(mesh[1].p[1], 2); EXPECT_EQ(mesh[1].p[2], 3);
}

TEST(Triangulate, OneDotInTheMiddleJoinsEveryFrameEdge) {
    auto p = Points(100, 100, {{50, 50}});
    auto mesh = Mesh(p, false);
    EXPECT_EQ(AsSets(mesh), (std::set<std::set<int>>{{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}));
    EXPECT_EQ(p[5].x, kSentinel);  // the frame start writes nothing behind the points
}

TEST(Triangulate, ADotOnTheLeftEdgeStaysInsideTheFrame) {
    auto p = Points(100, 100, {{0, 50}});
    auto mesh = Mesh(p, false);
    EXPECT_EQ(p[5].x, kSentinel);  // frame start: no coordinate below 0
    EXPECT_EQ(AsSets(mesh), (std::set<std::set<int>>{{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}));
}

TEST(Triangulate, ADotOutsideTheFrameUsesAnEnclosingTriangle) {
    auto p = Points(100, 100, {{-1, 50}, {60, 40}});
    int32_t count = 0;
    auto mesh = Mesh(p, false, &count);
    EXPECT_NE(p[6].x, kSentinel);  // the enclosing triangle was written behind the points
    EXPECT_TRUE(UsesOnlyPointsBelow(mesh, 6));
    std::set<int> used;
    for (const TRIANGLE& t : mesh) used.insert({t.p[0], t.p[1], t.p[2]});
    EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3, 4, 5}));  // the corners inserted as ordinary points
}

TEST(Triangulate, RemoveCornersNeedsThreeDots) {
    auto two = Points(100, 100, {{30, 30}, {70, 60}});
    auto meshTwo = Mesh(two, true);
    EXPECT_EQ(two[6].x, kSentinel);  // the flag was cleared: frame start
    std::set<int> used;
    for (const TRIANGLE& t : meshTwo) used.insert({t.p[0], t.p[1], t.p[2]});
    EXPECT_TRUE(used.count(0));
    auto three = Points(100, 100, {{30, 30}, {70, 60}, {40, 80}});
    auto meshThree = Mesh(three, true);
    EXPECT_EQ(AsSets(meshThree), (std::set<std::set<int>>{{4, 5, 6}}));
}

TEST(Triangulate, RefusesListsOutsideItsRoom) {
    std::vector<FPOINT> p(2051 + 3);
    std::vector<TRIANGLE> t(kMaxTriangles);
    EXPECT_EQ(Triangulate(3, p.data(), t.data(), 0), 0);
    EXPECT_EQ(Triangulate(-5, p.data(), t.data(), 0), 0);
    EXPECT_EQ(Triangulate(2049, p.data(), t.data(), 0), 0);
    EXPECT_EQ(Triangulate(4, nullptr, t.data(), 0), 0);
    EXPECT_EQ(Triangulate(4, p.data(), nullptr, 0), 0);
}

TEST(InCircle, LinesNeverHoldAPoint) {
    EXPECT_FALSE(InCircle(5, 0, 0, 0, 10, 0, 20, 0));
    EXPECT_FALSE(InCircle(0, 5, 0, 0, 0, 10, 0, 20));
    EXPECT_TRUE(InCircle(5, 5, 0, 0, 10, 0, 0, 10));
    EXPECT_TRUE(InCircle(10, 10, 0, 0, 10, 0, 0, 10));  // on the circle counts
    EXPECT_FALSE(InCircle(11, 11, 0, 0, 10, 0, 0, 10));
    EXPECT_DOUBLE_EQ(GetDoubleX(50, 0), -0.0001);
    EXPECT_DOUBLE_EQ(GetDoubleY(50, 1), 50.0001);
    EXPECT_DOUBLE_EQ(GetDoubleX(50, 3), 50.0001);
    EXPECT_DOUBLE_EQ(GetDoubleY(50, 3), -0.0001);
    EXPECT_DOUBLE_EQ(GetDoubleX(50, 4), 50);
}

// Twice the signed area of a triangle of points as the circle test sees them.
long double Cross(const FPOINT* p, int a, int b, int c) {
    long double ax = GetDoubleX(p[a].x, a), ay = GetDoubleY(p[a].y, a);
    long double bx = GetDoubleX(p[b].x, b), by = GetDoubleY(p[b].y, b);
    long double cx = GetDoubleX(p[c].x, c), cy = GetDoubleY(p[c].y, c);
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// How far inside the circumcircle of t the point q lies, relative to the circle (0 on it, < 0 outside).
long double Inside(const FPOINT* p, const TRIANGLE& t, int q) {
    long double ax = GetDoubleX(p[t.p[0]].x, t.p[0]), ay = GetDoubleY(p[t.p[0]].y, t.p[0]);
    long double bx = GetDoubleX(p[t.p[1]].x, t.p[1]), by = GetDoubleY(p[t.p[1]].y, t.p[1]);
    long double cx = GetDoubleX(p[t.p[2]].x, t.p[2]), cy = GetDoubleY(p[t.p[2]].y, t.p[2]);
    long double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    long double ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay) + (cx * cx + cy * cy) * (ay - by)) / d;
    long double uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx) + (cx * cx + cy * cy) * (bx - ax)) / d;
    long double r2 = (ax - ux) * (ax - ux) + (ay - uy) * (ay - uy);
    long double qx = GetDoubleX(p[q].x, q), qy = GetDoubleY(p[q].y, q);
    long double d2 = (qx - ux) * (qx - ux) + (qy - uy) * (qy - uy);
    return (r2 - d2) / r2;
}

using Point2 = std::pair<long double, long double>;

// The convex hull's corners in order (Andrew's monotone chain), collinear points left out.
std::vector<Point2> Hull(std::vector<Point2> pts) {
    std::sort(pts.begin(), pts.end());
    auto cross = [](Point2 o, Point2 a, Point2 b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<Point2> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    h.resize(k - 1);
    return h;
}

long double Area(const std::vector<Point2>& polygon) {
    long double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point2& a = polygon[i];
        const Point2& b = polygon[(i + 1) % polygon.size()];
        twice += a.first * b.second - b.first * a.second;
    }
    return std::fabs(twice) / 2;
}

struct RandomCase {
    int dots;
    bool removeCorners;
    uint32_t seed;
};

class RandomMesh : public ::testing::TestWithParam<RandomCase> {};

TEST_P(RandomMesh, IsADelaunayTilingOfTheFrameOrTheHull) {
    const auto [dots, removeCorners, seed] = GetParam();
    const float w = 640, h = 480;
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(1, w - 1), y(1, h - 1);
    std::vector<FPOINT> p = {{0, 0}, {0, h}, {w, h}, {w, 0}};
    for (int i = 0; i < dots; ++i) p.push_back({x(random), y(random)});
    p.resize(p.size() + 3);
    int32_t count = 0;
    auto mesh = Mesh(p, removeCorners, &count);
    const int n = 4 + dots;
    ASSERT_GT(count, 0);
    ASSERT_LT(count, kMaxTriangles);
    ASSERT_TRUE(UsesOnlyPointsBelow(mesh, n));

    // Every circumcircle is empty of the other points (the circle test's own tolerance aside).
    int worst = 0;
    for (const TRIANGLE& t : mesh)
        for (int q = removeCorners ? 4 : 0; q < n; ++q) {
            if (q == t.p[0] || q == t.p[1] || q == t.p[2]) continue;
            if (Inside(p.data(), t, q) > 1e-9L) ++worst;
        }
    EXPECT_EQ(worst, 0);

    // The triangles tile the frame (or the dots' hull): no overlap, no gap, and Euler's count.
    long double area = 0;
    for (const TRIANGLE& t : mesh) {
        long double a = std::fabs(Cross(p.data(), t.p[0], t.p[1], t.p[2])) / 2;
        EXPECT_GT(a, 0);
        area += a;
    }
    if (!removeCorners) {
        EXPECT_NEAR(double(area), (w + 2e-4) * (h + 2e-4), 1e-3);
        EXPECT_EQ(count, 2 * n - 2 - 4);
    } else {
        // A finite enclosing triangle can cost a few thin triangles along the hull when it is taken
        // away again, so the mesh lies inside the hull and holds at most Euler's count.
        std::vector<Point2> d;
        for (int i = 4; i < n; ++i) d.push_back({p[i].x, p[i].y});
        const std::vector<Point2> hull = Hull(d);
        const int euler = 2 * dots - 2 - int(hull.size());
        EXPECT_LE(count, euler);
        EXPECT_GE(count, euler * 9 / 10);
        EXPECT_LE(double(area), double(Area(hull)) + 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomMesh,
                         ::testing::Values(RandomCase{1, false, 1}, RandomCase{10, false, 2}, RandomCase{100, false, 3},
                                           RandomCase{500, false, 4}, RandomCase{10, true, 5},
                                           RandomCase{100, true, 6}, RandomCase{2044, false, 7}));

}  // namespace
