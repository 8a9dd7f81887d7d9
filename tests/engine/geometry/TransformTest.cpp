// The edit-box transform (steps appended about a turned box, read back, set, applied to points) and
// the geometry tests: rotated sizes and points, points in four-cornered boxes, points near segments.
#include "engine/geometry/Transform.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Checks the shared transform and the geometry helpers against points worked out by hand. The
// transform functions take no object: TransformSet adds a step to a matrix kept between calls and
// TransformGet applies it, so the transform tests start with TransformReset, or steps of an
// earlier test would still count. Mapped sends one point through whatever has been set so far. The
// geometry tests keep no such state and mostly run small tables of cases in a loop.
FPOINT Mapped(FPOINT p) {
    FPOINT out{};
    TransformGet(1, &p, &out);
    return out;
}

struct StepCase {
    const char* name;
    int32_t kind;
    // What x and y mean depends on kind: a move for 9, an angle in x for 2, factors for 1, and for
    // the shears 3 and 4 an amount in x and the slope of the frame in y. The rows give cx, cy and
    // degrees stray values where the kind must ignore them, such as 33 degrees in a turn.
    float x, y, cx, cy, degrees;
    FPOINT in, out;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class TransformStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(TransformStep, MapsThePointAboutTheCentre) {
    const StepCase& c = GetParam();
    TransformReset();
    TransformSet(c.kind, c.x, c.y, c.cx, c.cy, c.degrees);
    FPOINT p = Mapped(c.in);
    // Turns go through sine and cosine in floats, so a quarter turn does not land exactly on whole
    // numbers and the check needs a tolerance.
    EXPECT_NEAR(p.x, c.out.x, 1e-4);
    EXPECT_NEAR(p.y, c.out.y, 1e-4);
}

// Two rows traced: the turn about (10, 10) takes the offset (10, 0) of (20, 10) to (0, 10), giving
// (10, 20). The vertical shear on slope 1 sees (1, 1) as lying wholly along its tilted axis and
// pushes it across by half its length, which is (-0.5, 0.5), giving (0.5, 1.5).
INSTANTIATE_TEST_SUITE_P(
    Kinds, TransformStep,
    ::testing::Values(StepCase{"Move", 9, 10, 5, 0, 0, 0, {1, 1}, {11, 6}},
                      StepCase{"RotateAboutOrigin", 2, 90, 0, 0, 0, 0, {1, 0}, {0, 1}},
                      StepCase{"RotateAboutCentre", 2, 90, 7, 10, 10, 33, {20, 10}, {10, 20}},
                      StepCase{"ScaleAlongX", 1, 2, 1, 10, 10, 0, {12, 10}, {14, 10}},
                      StepCase{"ScaleLeavesTheOtherAxis", 1, 2, 1, 10, 10, 0, {10, 12}, {10, 12}},
                      // The box is turned by 90 degrees: its own x axis runs along y.
                      StepCase{"ScaleAlongTurnedAxis", 1, 2, 1, 0, 0, 90, {0, 1}, {0, 2}},
                      StepCase{"ScaleAcrossTurnedAxis", 1, 2, 1, 0, 0, 90, {1, 0}, {1, 0}},
                      StepCase{"HorizontalFlip", 7, 5, 5, 10, 0, 45, {12, 3}, {8, 3}},
                      StepCase{"VerticalFlip", 8, 5, 5, 0, 10, 45, {3, 12}, {3, 8}},
                      StepCase{"VerticalShear", 3, 0.5f, 0, 0, 0, 0, {2, 0}, {2, 1}},
                      StepCase{"HorizontalShear", 4, 0.5f, 0, 0, 0, 0, {0, 2}, {1, 2}},
                      // A slope of 1 tilts the shear's frame by 45 degrees.
                      StepCase{"VerticalShearOnASlope", 3, 0.5f, 1, 0, 0, 0, {1, 1}, {0.5f, 1.5f}},
                      StepCase{"HorizontalShearOnASlope", 4, 0.5f, 1, 0, 0, 0, {1, 1}, {1.5f, 0.5f}},
                      StepCase{"HorizontalShearOnASlopeAcross", 4, 0.5f, 1, 0, 0, 0, {-1, 1}, {-1, 1}},
                      StepCase{"Kind5DoesNothing", 5, 3, 3, 1, 1, 10, {4, 7}, {4, 7}},
                      StepCase{"Kind6DoesNothing", 6, 3, 3, 1, 1, 10, {4, 7}, {4, 7}},
                      StepCase{"UnknownKindDoesNothing", 42, 3, 3, 1, 1, 10, {4, 7}, {4, 7}}),
    testsupport::CaseName());

TEST(Transform, StepsCompose) {
    TransformReset();
    TransformSet(9, 1, 0, 0, 0, 0);
    TransformSet(9, 0, 1, 0, 0, 0);
    FPOINT p = Mapped({5, 5});
    EXPECT_FLOAT_EQ(p.x, 6);
    EXPECT_FLOAT_EQ(p.y, 6);
    // Order counts: a move then a turn about the origin turns the moved point.
    TransformReset();
    TransformSet(9, 1, 0, 0, 0, 0);
    // The origin moves to (1, 0) and turns to (0, 1). Taken the other way round, the turn would
    // leave the origin in place and the result would be (1, 0).
    TransformSet(2, 90, 0, 0, 0, 0);
    p = Mapped({0, 0});
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
}

TEST(Transform, MatrixReadsBackAndCanBeRestored) {
    TransformReset();
    TransformSet(9, 10, 5, 0, 0, 0);
    float m[6];
    TransformGetMatrix(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5]);
    // The move lands in the last two values. The first four go column by column: x becomes m[0]*x
    // + m[2]*y + m[4], and y becomes m[1]*x + m[3]*y + m[5].
    EXPECT_EQ(std::vector<float>(m, m + 6), (std::vector<float>{1, 0, 0, 1, 10, 5}));
    // A matrix kept by the editor and set again goes on where it left off.
    TransformSetMatrix(0, 1, -1, 0, 3, 4);
    // The new step must come after the restored matrix. Moving first would send (2, 0) to (3, 1)
    // and then to (2, 7), so the x of 4 below tells the two orders apart.
    TransformSet(9, 1, 1, 0, 0, 0);
    FPOINT p = Mapped({2, 0});
    EXPECT_FLOAT_EQ(p.x, 4);  // (0*2 - 1*0 + 3, 1*2 + 0*0 + 4) moved by (1, 1)
    EXPECT_FLOAT_EQ(p.y, 7);
}

TEST(Transform, GetWorksInPlaceAndWritesNothingForNoPoints) {
    TransformReset();
    TransformSet(2, 90, 0, 0, 0, 0);
    std::vector<FPOINT> points = {{1, 0}, {0, 1}, {2, 3}};
    // Input and output are the same array, so both old coordinates must be read before either is
    // written. Otherwise (1, 0) would get x = 0 first and then y = 0 instead of 1.
    TransformGet(3, points.data(), points.data());
    EXPECT_NEAR(points[0].x, 0, 1e-6);
    EXPECT_NEAR(points[0].y, 1, 1e-6);
    EXPECT_NEAR(points[1].x, -1, 1e-6);
    EXPECT_NEAR(points[1].y, 0, 1e-6);
    EXPECT_NEAR(points[2].x, -3, 1e-6);
    EXPECT_NEAR(points[2].y, 2, 1e-6);
    FPOINT untouched{7, 8};
    TransformGet(0, points.data(), &untouched);
    TransformGet(-3, points.data(), &untouched);
    EXPECT_EQ(untouched.x, 7);
    EXPECT_EQ(untouched.y, 8);
}

struct RotateSizeCase {
    float w, h;
    int32_t degrees;
    float rw, rh;
};

TEST(Geometry, RotatedSizeIsTheBoundingBox) {
    // The box is w*|cos| + h*|sin| wide and w*|sin| + h*|cos| high. For 400 by 300 at 30 degrees
    // that is 346.410 + 150 and 200 + 259.808. The row at -90 shows that the sign of the angle
    // does not matter.
    const RotateSizeCase cases[] = {{100, 50, 0, 100, 50},          {100, 50, 90, 50, 100},
                                    {100, 50, 45, 106.066f, 106.066f}, {100, 50, 180, 100, 50},
                                    {100, 50, -90, 50, 100},        {400, 300, 30, 496.410f, 459.808f},
                                    {400, 300, 90, 300, 400}};
    for (const auto& c : cases) {
        float rw = -1, rh = -1;
        CalcRotateSize(c.w, c.h, c.degrees, &rw, &rh);
        EXPECT_NEAR(rw, c.rw, 1e-3) << c.w << "x" << c.h << " at " << c.degrees;
        EXPECT_NEAR(rh, c.rh, 1e-3) << c.w << "x" << c.h << " at " << c.degrees;
    }
}

TEST(Geometry, RotatedPointIsRelativeToTheCentre) {
    float x = 20, y = 10;
    // The centre is taken off and not added back: (20, 10) is (10, 0) from the centre and turns to
    // (0, 10), where a position in the plane would be (10, 20).
    CalcRotatePoint(10, 10, &x, &y, 90);
    EXPECT_NEAR(x, 0, 1e-5);
    EXPECT_NEAR(y, 10, 1e-5);
    x = 1, y = 0;
    CalcRotatePoint(0, 0, &x, &y, 180);
    EXPECT_NEAR(x, -1, 1e-6);
    EXPECT_NEAR(y, 0, 1e-6);
}

TEST(Geometry, PointInEditBox) {
    const FPOINT square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const FPOINT backwards[4] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    const FPOINT diamond[4] = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    // Corners that cross over: the two side triangles between the diagonals are inside.
    const FPOINT bowTie[4] = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    // Either winding must work. For the diamond, (9, 4.5) is inside as 4 + 0.5 is below 5, while
    // (1, 1) is outside as 4 + 4 is above it. No case lies exactly on an edge.
    struct Case {
        const FPOINT* box;
        float x, y;
        int32_t inside;
    } cases[] = {{square, 5, 5, 1},    {square, 15, 5, 0},   {square, 5, -1, 0},  {backwards, 5, 5, 1},
                 {backwards, 15, 5, 0}, {diamond, 5, 5, 1},  {diamond, 1, 1, 0},  {diamond, 9, 4.5f, 1},
                 {bowTie, 2, 5, 1},    {bowTie, 8, 5, 1},    {bowTie, 5, 2, 0},   {bowTie, 5, 8, 0}};
    for (const auto& c : cases) EXPECT_EQ(CheckInEditBox(c.box, c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(Geometry, PointNearSegment) {
    // The limit counts as near: a distance of 3 passes at tolerance 3 and fails at 2.9. For the
    // slanted segment the distance is 10 / sqrt(2), about 7.07, so 7 fails and 7.1 passes.
    struct Case {
        float x1, y1, x2, y2, px, py, tolerance;
        int32_t near;
    } cases[] = {
        {0, 0, 10, 0, 5, 3, 3, 1},     {0, 0, 10, 0, 5, 3, 2.9f, 0},
        {0, 0, 10, 0, 13, 0, 2.9f, 0},  // beyond the end: measured to (10, 0)
        {0, 0, 10, 0, 12, 0, 2, 1},     {0, 0, 10, 0, -2, 0, 2, 1},
        {0, 0, 0, 10, 1, 5, 1, 1},      {0, 0, 10, 10, 0, 10, 7, 0},
        {0, 0, 10, 10, 0, 10, 7.1f, 1},
        {4, 4, 4, 4, 4, 4, 100, 0},  // both ends at one place: never near
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckDotCloseToLine(c.x1, c.y1, c.x2, c.y2, c.px, c.py, c.tolerance), c.near)
            << "(" << c.px << "," << c.py << ") within " << c.tolerance;
}

}  // namespace
