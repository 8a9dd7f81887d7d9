// The mesh is the one the whole-list walk builds, triangle for triangle and in the same list order:
// on dot sets full of ties (grids and circles of cocircular dots, lines, repeated dots, dots on the
// frame and its corners), on random and clustered sets up to the largest, on face points and the
// sample projects' dots, and on lists no caller should make (not-a-number, infinite, huge).
#include "engine/geometry/Triangle.h"
#include "tests/engine/geometry/TriangulateReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs geometry::Triangulate and the whole-list walk on the same dot sets and demands equal
// results. The builders make named sets of dots with a frame size, DotSets gathers them, and
// GoogleTest makes one test of each. Triangulated puts the frame corners in front of the dots and
// calls either function on fresh arrays, so the two runs cannot affect each other. A last test
// calls the program's function several times in a row to show that one mesh leaves no trace in the
// next.
struct DotSet {
    std::string name;
    float w, h;
    std::vector<FPOINT> dots;
};

void PrintTo(const DotSet& set, std::ostream* out) { *out << set.name << " (" << set.dots.size() << " dots)"; }

// Dots go row by row. Any four that form a cell lie on one circle, so the circle test meets ties
// all over the mesh.
DotSet Grid(int columns, int rows, float step, float w, float h, float x0, float y0) {
    DotSet s{"grid" + std::to_string(columns) + "x" + std::to_string(rows) + "step" + std::to_string(int(step)), w, h, {}};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) s.dots.push_back({x0 + c * step, y0 + r * step});
    return s;
}

// The corners lie on one circle around the middle of the frame, apart from the rounding to float.
DotSet Polygon(int corners, float radius, float w, float h) {
    DotSet s{"polygon" + std::to_string(corners), w, h, {}};
    for (int k = 0; k < corners; ++k) {
        const double a = 2 * std::numbers::pi * k / corners;
        s.dots.push_back({float(w / 2 + radius * std::cos(a)), float(h / 2 + radius * std::sin(a))});
    }
    return s;
}

// The seed is part of the name because several sets have the same number of dots, and GoogleTest
// needs a different name for each test.
DotSet Random(int dots, uint32_t seed, float w, float h, float x0, float x1, float y0, float y1) {
    DotSet s{"random" + std::to_string(dots) + "seed" + std::to_string(seed), w, h, {}};
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(x0, x1), y(y0, y1);
    // Values in braces are evaluated from left to right, so x is drawn before y and a seed gives
    // the same dots for both functions and on every run.
    for (int i = 0; i < dots; ++i) s.dots.push_back({x(random), y(random)});
    return s;
}

// Dots on whole pixels of a small patch: many repeated dots and many cocircular ones.
DotSet RandomPixels(int dots, uint32_t seed, int span, float w, float h) {
    DotSet s{"pixels" + std::to_string(dots) + "span" + std::to_string(span), w, h, {}};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> d(0, span);
    for (int i = 0; i < dots; ++i) s.dots.push_back({float(100 + d(random)), float(80 + d(random))});
    return s;
}

// The landmarks of a face photo of the test data, one "x y" pair per line after the count.
DotSet FacePoints(const std::string& name, float scale) {
    // The scale goes into the name as a whole percentage, which keeps the two sets made from one
    // face apart.
    DotSet s{"face_" + name + "_scale" + std::to_string(int(scale * 100)), 0, 0, {}};
    std::ifstream in(std::string(BV_TEST_FACES_DIR) + "/shape/" + name + ".tem");
    int count = 0;
    in >> count;
    for (int i = 0; i < count && in; ++i) {
        double x = 0, y = 0;
        in >> x >> y;
        s.dots.push_back({float(x * scale), float(y * scale)});
        // The frame grows to the largest coordinate, rounded up, plus 20: a largest x of 100.4
        // gives a width of 121. No dot then lies past the right or bottom side.
        s.w = std::max(s.w, float(std::ceil(x * scale)) + 20);
        s.h = std::max(s.h, float(std::ceil(y * scale)) + 20);
    }
    return s;
}

// The sample projects' key frames and their halfway positions, from the file of their dots.
std::vector<DotSet> SampleDots() {
    std::vector<DotSet> sets;
    std::ifstream in(std::string(BV_TEST_MESH_DIR) + "/sample-dots.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        // One line makes one set: a name followed by x y pairs until the words run out. The line
        // "a 10 20 30 40" would give sample_a with two dots.
        DotSet s{"sample_", 480, 600, {}};
        std::string name;
        words >> name;
        s.name += name;
        float x = 0, y = 0;
        while (words >> x >> y) s.dots.push_back({x, y});
        sets.push_back(s);
    }
    return sets;
}

DotSet Listed(std::string name, float w, float h, std::vector<FPOINT> dots) { return {std::move(name), w, h, std::move(dots)}; }

std::vector<DotSet> DotSets() {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    std::vector<DotSet> sets;
    sets.push_back(Listed("corners_alone", 100, 80, {}));
    sets.push_back(Listed("one_dot", 100, 100, {{50, 50}}));
    sets.push_back(Listed("dots_on_the_corners", 100, 80, {{0, 0}, {0, 80}, {100, 80}, {100, 0}, {50, 40}}));
    sets.push_back(Listed("dots_on_the_edges", 200, 100, {{0, 50}, {100, 0}, {200, 50}, {100, 100}, {0, 0}, {100, 50}, {50, 100}}));
    // One dot left of zero is enough to make the reference start from its large helper triangle
    // instead of the two halves of the frame.
    sets.push_back(Listed("dot_outside_left", 100, 100, {{-1, 50}, {60, 40}}));
    sets.push_back(Listed("dots_outside_everywhere", 100, 100, {{-30, -20}, {150, 40}, {60, 130}, {50, 50}, {20, 80}, {-5, 105}}));
    sets.push_back(Listed("three_dots", 100, 100, {{30, 30}, {70, 60}, {40, 80}}));
    sets.push_back(Listed("repeated_dot", 100, 100, {{50, 50}, {50, 50}, {50, 50}, {20, 30}, {50, 50}, {20, 30}, {70, 70}}));
    sets.push_back(Listed("all_on_one_spot", 100, 100, std::vector<FPOINT>(40, FPOINT{25, 75})));
    sets.push_back(Listed("nearly_the_same", 100, 100, {{50, 50}, {50.000001f, 50}, {50, 50.000001f}, {50.0000005f, 49.9999995f}, {30, 30}}));
    // The first dot is an ordinary one, so the bounds of the reference start from a number.
    // Comparisons with not-a-number are false, and std::min and std::max therefore keep the bound
    // they had.
    sets.push_back(Listed("not_a_number", 100, 100, {{50, 50}, {nan, 20}, {30, nan}, {nan, nan}, {70, 30}, {20, 70}}));
    sets.push_back(Listed("infinite", 100, 100, {{50, 50}, {inf, 20}, {30, -inf}, {70, 30}, {20, 70}}));
    // The extent is about 3e38, and twice that is past the range of a float, so the helper corners
    // of the reference become infinite.
    sets.push_back(Listed("huge", 100, 100, {{50, 50}, {1e30f, 20}, {30, -1e30f}, {70, 30}, {20, 70}, {3e38f, 3e38f}}));
    // With every point at zero nothing lies outside the frame, so the reference starts from two
    // triangles without area when the corners are kept.
    sets.push_back(Listed("zero_frame", 0, 0, {{0, 0}, {0, 0}}));

    std::vector<FPOINT> horizontal, vertical, diagonal, cross;
    for (int i = 0; i < 60; ++i) {
        horizontal.push_back({10.0f + i * 5, 40});
        vertical.push_back({40, 5.0f + i * 5});
        diagonal.push_back({10.0f + i * 4, 10.0f + i * 4});
        // Odd steps go up and even ones down: 150, 151, 148, 153 and so on. The arms grow outward
        // from the middle by turns, and the middle itself is added twice, once for each arm.
        cross.push_back({float(150 + (i % 2 ? i : -i)), 150});
        cross.push_back({150, float(150 + (i % 2 ? i : -i))});
    }
    sets.push_back(Listed("horizontal_line", 320, 320, horizontal));
    sets.push_back(Listed("vertical_line", 320, 320, vertical));
    sets.push_back(Listed("diagonal_line", 320, 320, diagonal));
    sets.push_back(Listed("cross_of_lines", 320, 320, cross));
    sets.push_back(Listed("line_on_the_top_edge", 320, 320, std::vector<FPOINT>(horizontal.begin(), horizontal.end())));
    // The copied line is moved onto y = 0, the side between the corners (0, 0) and (w, 0), where a
    // dot forms no area with the two ends.
    for (FPOINT& p : sets.back().dots) p.y = 0;

    sets.push_back(Grid(10, 10, 50, 640, 480, 20, 15));
    sets.push_back(Grid(9, 7, 80, 640, 480, 0, 0));  // dots on the frame's edges, some on its corners
    sets.push_back(Grid(30, 20, 16, 480, 320, 0, 0));
    sets.push_back(Grid(45, 45, 24, 1920, 1080, 100, 1));
    sets.push_back(Grid(51, 40, 1, 100, 100, 20, 20));  // 2040 dots a pixel apart
    sets.push_back(Polygon(8, 40, 100, 100));
    sets.push_back(Polygon(64, 200, 640, 480));
    sets.push_back(Polygon(500, 400, 1024, 1024));
    // With the four frame corners this makes 2048 points, almost all on one circle.
    sets.push_back(Polygon(2044, 500, 1920, 1080));
    {
        DotSet ring = Polygon(360, 300, 800, 800);
        ring.name = "polygon360_with_centre";
        // The centre goes in front, so it is already in the mesh when the ring dots arrive, each
        // at the same distance from it.
        ring.dots.insert(ring.dots.begin(), FPOINT{400, 400});
        sets.push_back(ring);
    }

    const int sizes[] = {100, 250, 500, 1000, 1500, 2044};
    // The ranges stop one pixel short of the frame, so these sets begin from the two halves of the
    // frame when the corners are kept.
    for (int k = 0; k < 6; ++k) sets.push_back(Random(sizes[k], uint32_t(11 + k), 1920, 1080, 1, 1919, 1, 1079));
    sets.push_back(Random(2044, 31, 640, 480, 0, 640, 0, 480));
    sets.push_back(Random(2044, 32, 1920, 1080, 700, 1100, 300, 700));  // a cluster in a big frame
    sets.push_back(Random(2044, 33, 1920, 1080, -40, 1960, -30, 1100));  // some outside: the mesh overflows
    sets.push_back(Random(800, 34, 1920, 1080, -40, 1960, -30, 1100));
    {
        DotSet strip = Random(1000, 35, 2000, 100, 0, 2000, 49, 51);
        strip.name = "thin_strip";
        sets.push_back(strip);
    }
    // A span of 20 has 21 * 21 = 441 places for 600 dots, so at least 159 of them repeat an
    // earlier one.
    sets.push_back(RandomPixels(600, 36, 20, 400, 300));
    sets.push_back(RandomPixels(2044, 37, 60, 400, 300));
    {
        DotSet sorted = Random(2044, 38, 1920, 1080, 1, 1919, 1, 1079);
        // Dots that arrive from left to right keep striking triangles at the moving front, unlike
        // the scattered order of the other random sets.
        std::sort(sorted.dots.begin(), sorted.dots.end(), [](FPOINT a, FPOINT b) { return a.x < b.x; });
        sorted.name = "random2044_sorted_by_x";
        sets.push_back(sorted);
    }

    for (const char* face : {"006_03", "008f", "010_03", "019f"}) {
        sets.push_back(FacePoints(face, 1));
        sets.push_back(FacePoints(face, 0.37f));
    }
    {
        // Many faces side by side: the largest meshes the morph makes from face points.
        DotSet faces{"ten_faces", 0, 0, {}};
        for (int k = 0; k < 10; ++k) {
            DotSet f = FacePoints(k % 2 ? "008f" : "019f", 1);
            // Five faces to a row, 400 apart, and two rows 500 apart. Face 7 is moved by (800,
            // 500), as 7 % 5 is 2 and 7 / 5 is 1 in whole numbers.
            for (FPOINT p : f.dots) faces.dots.push_back({p.x + 400 * (k % 5), p.y + 500 * (k / 5)});
        }
        faces.w = 2100;
        faces.h = 1100;
        sets.push_back(faces);
    }
    const std::vector<DotSet> samples = SampleDots();
    sets.insert(sets.end(), samples.begin(), samples.end());
    return sets;
}

struct Result {
    int32_t count = 0;
    // The room starts filled with a fixed triangle, so slots that neither function wrote compare
    // equal and a write by just one of them shows up as a difference.
    std::vector<TRIANGLE> triangles = std::vector<TRIANGLE>(kMaxTriangles, TRIANGLE{{7, 7, 7}});
    std::vector<FPOINT> points;
};

Result Triangulated(const DotSet& set, int32_t removeCorners,
           const std::function<int32_t(int32_t, FPOINT*, TRIANGLE*, int32_t)>& triangulate) {
    Result r;
    // The corner order matters: the reference takes index 2 as the far corner of the frame and the
    // dots as starting at index 4.
    r.points = {{0, 0}, {0, set.h}, {set.w, set.h}, {set.w, 0}};
    r.points.insert(r.points.end(), set.dots.begin(), set.dots.end());
    // Three spare places for the helper corners written after the dots. The mark of -7 shows
    // whether a function wrote them, and the count passed below leaves them out.
    r.points.resize(r.points.size() + 3, FPOINT{-7, -7});
    r.count = triangulate(int32_t(r.points.size()) - 3, r.points.data(), r.triangles.data(), removeCorners);
    return r;
}

// Same floats bit for bit, not-a-number included.
bool SamePoint(FPOINT a, FPOINT b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class SameMesh : public ::testing::TestWithParam<DotSet> {};

TEST_P(SameMesh, AsTheWholeListWalkInTheSameOrder) {
    const DotSet& set = GetParam();
    // A face or sample file that cannot be read gives no dots, and the bare frame would then match
    // without testing anything.
    ASSERT_FALSE((set.name.rfind("face_", 0) == 0 || set.name.rfind("sample_", 0) == 0) && set.dots.empty())
        << "dots not read";
    for (int32_t removeCorners : {0, 1}) {
        SCOPED_TRACE(removeCorners ? "corners removed" : "corners kept");
        const Result want = Triangulated(set, removeCorners, TriangulateByWholeListWalk);
        const Result got = Triangulated(set, removeCorners, geometry::Triangulate);
        ASSERT_EQ(got.count, want.count);
        // The whole room: what lies past the count (an unfinished step) must match too.
        for (int32_t t = 0; t < kMaxTriangles; ++t)
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(got.triangles[size_t(t)].p[k], want.triangles[size_t(t)].p[k]) << "triangle " << t;
        // This covers the dots, which must come back unchanged, and the three places after them.
        // Comparing bits is needed because not-a-number is not equal to itself.
        for (size_t i = 0; i < want.points.size(); ++i) ASSERT_TRUE(SamePoint(got.points[i], want.points[i])) << "point " << i;
    }
}

// The sets are built, files included, when GoogleTest registers the tests, before any test body
// runs. The names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(DotSets, SameMesh, ::testing::ValuesIn(DotSets()),
                         [](const ::testing::TestParamInfo<DotSet>& row) { return row.param.name; });

// The working room is kept between calls: a large mesh, then a small one, then the large one again.
TEST(SameMeshAgain, AfterOtherMeshesInBetween) {
    const DotSet big = Random(2044, 41, 1920, 1080, 1, 1919, 1, 1079);
    const DotSet outside = Random(300, 42, 640, 480, -10, 650, -10, 490);
    const DotSet small = Listed("small", 100, 100, {{50, 50}, {20, 30}});
    const Result first = Triangulated(big, 0, geometry::Triangulate);
    // The meshes in between differ in more than size: this one removes the corners and has room
    // for dots outside the frame, the next is a plain small one.
    Triangulated(outside, 1, geometry::Triangulate);
    Triangulated(small, 0, geometry::Triangulate);
    const Result again = Triangulated(big, 0, geometry::Triangulate);
    // Only the triangles within the count are compared here, since the list after it is not part
    // of the mesh.
    ASSERT_EQ(again.count, first.count);
    for (int32_t t = 0; t < first.count; ++t)
        for (int k = 0; k < 3; ++k) ASSERT_EQ(again.triangles[size_t(t)].p[k], first.triangles[size_t(t)].p[k]);
}

}  // namespace
