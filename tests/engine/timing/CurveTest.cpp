// The timing curves and the track curve: tables from points, lookups, refusal of hostile input,
// and what the curve and track editors draw and hit-test.
#include "engine/morph/MorphView.h"
#include "tests/engine/timing/CurveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using curvetest::Canvas;

class CurveTest : public ::testing::Test {
protected:
    void SetUp() override { MV = new MorphView(); }  // the curves need no OpenGL
    void TearDown() override { MorphEnd(); }
    const uint8_t* Table(int curve) const { return MV->mTiming.mCurve[curve].mTable; }
};

bool Dark(uint32_t p) { return (p >> 24) > 0x20 && ((p >> 16) & 0xFF) < 0x50 && (p & 0xFFFF) < 0x5050; }

TEST_F(CurveTest, FewerThanTwoPointsGiveTheDefaults) {
    auto check = [this](const std::string& when) {
        for (int curve = 0; curve < 18; ++curve) {
            EXPECT_EQ(MV->mTiming.mCurve[curve].mCount, 2) << when << curve;
            for (int x = 0; x < 256; ++x)
                ASSERT_EQ(Table(curve)[x], curve == 0 ? 255 : x) << when << " curve " << curve << " x " << x;
        }
    };
    check("new view: ");
    const BYTEPOINT one[1] = {{100, 7}};
    for (int curve = 0; curve < 18; ++curve) {
        CurveSetPoint(curve, 2, std::vector<BYTEPOINT>{{0, 9}, {255, 9}}.data(), 0, 0);
        CurveSetPoint(curve, curve % 2, one, 0, 1);  // the lone point is not read, nor is the skip used
    }
    check("count 0 or 1: ");
}

struct TableCase {
    const char* name;
    std::vector<BYTEPOINT> points;
    int32_t linear;
    int (*expected)(int x);
};

TEST_F(CurveTest, TablesFromPoints) {
    const TableCase cases[] = {
        {"smooth identity", {{0, 0}, {255, 255}}, 0, [](int x) { return x; }},
        {"smooth reversed", {{0, 255}, {255, 0}}, 0, [](int x) { return 255 - x; }},
        {"straight reversed", {{0, 255}, {255, 0}}, 1, [](int x) { return 255 - x; }},
        {"straight, any nonzero flag", {{0, 255}, {255, 0}}, 2, [](int x) { return 255 - x; }},
        {"straight inside", {{64, 0}, {192, 255}}, 1,
         [](int x) { return x < 64 ? 0 : x > 192 ? 255 : 255 * (x - 64) / 128; }},
        {"straight rising then flat", {{0, 0}, {100, 200}, {255, 200}}, 1,
         [](int x) { return x <= 100 ? 2 * x : 200; }},
    };
    for (const TableCase& c : cases) {
        CurveSetPoint(1, int32_t(c.points.size()), c.points.data(), c.linear, 0);
        for (int x = 0; x < 256; ++x) ASSERT_EQ(Table(1)[x], c.expected(x)) << c.name << " x " << x;
    }
    CurveSetPoint(1, 2, cases[2].points.data(), 1, 0);
    EXPECT_EQ(Table(1)[1], 254);  // 255 + (-255 x 1) div 255
}

TEST_F(CurveTest, FlatBeforeTheFirstAndAfterTheLastPoint) {
    const std::vector<BYTEPOINT> points = {{64, 0}, {192, 255}};
    for (int32_t linear : {0, 1}) {
        CurveSetPoint(2, 2, points.data(), linear, 0);
        for (int x = 0; x <= 63; ++x) EXPECT_EQ(Table(2)[x], 0) << x;
        for (int x = 192; x <= 255; ++x) EXPECT_EQ(Table(2)[x], 255) << x;
        EXPECT_GT(Table(2)[128], 100);
        EXPECT_LT(Table(2)[128], 155);
    }
}

TEST_F(CurveTest, ThreeSmoothPointsFollowOneParabola) {
    const std::vector<BYTEPOINT> points = {{0, 0}, {128, 200}, {255, 255}};
    CurveSetPoint(1, 3, points.data(), 0, 0);
    EXPECT_EQ(Table(1)[0], 0);
    EXPECT_EQ(Table(1)[128], 200);
    EXPECT_EQ(Table(1)[255], 255);
    for (int x = 0; x < 256; ++x) {
        // Lagrange form, in doubles: both segments lie on the parabola through all three points.
        double v = 200.0 * x * (x - 255) / (128.0 * (128 - 255)) + 255.0 * x * (x - 128) / (255.0 * 127);
        EXPECT_NEAR(Table(1)[x], std::clamp(v, 0.0, 255.0), 1.0) << x;
    }
}

TEST_F(CurveTest, SkipLeavesOneGivenPointOut) {
    const std::vector<BYTEPOINT> four = {{0, 0}, {60, 220}, {128, 100}, {255, 255}};
    const std::vector<BYTEPOINT> three = {{0, 0}, {128, 100}, {255, 255}};
    for (int32_t linear : {0, 1}) {
        CurveSetPoint(2, 3, three.data(), linear, 0);
        std::vector<uint8_t> expected(Table(2), Table(2) + 256);
        CurveSetPoint(2, 4, four.data(), linear, 2);
        EXPECT_EQ(MV->mTiming.mCurve[2].mCount, 3);
        EXPECT_EQ(std::vector<uint8_t>(Table(2), Table(2) + 256), expected) << "linear " << linear;
        EXPECT_EQ(MV->mTiming.mCurve[2].mPoint[1].x, 128);
    }
    // Leaving one of two points out keeps a flat curve at the other.
    CurveSetPoint(2, 2, three.data(), 0, 1);
    EXPECT_EQ(MV->mTiming.mCurve[2].mCount, 1);
    for (int x = 0; x < 256; ++x) ASSERT_EQ(Table(2)[x], 100) << x;
}

TEST_F(CurveTest, PointsOnOneXDoNotFail) {
    // The editor keeps x rising; a segment of no width holds the later point's value.
    const std::vector<BYTEPOINT> points = {{0, 0}, {100, 50}, {100, 200}, {100, 90}, {255, 255}};
    for (int32_t linear : {0, 1}) {
        CurveSetPoint(1, 5, points.data(), linear, 0);
        EXPECT_EQ(Table(1)[0], 0);
        EXPECT_EQ(Table(1)[255], 255);
    }
    EXPECT_EQ(Timing::Paraboic_V2(5, 10, 5, 10, 5, 10, 7), 10);
    EXPECT_EQ(Timing::Paraboic_V2(0, 0, 0, 50, 100, 150, 50), 100);  // the line through the two that differ
}

TEST_F(CurveTest, LookupInterpolatesAndClamps) {
    struct {
        int curve;
        float position;
        float expected;
    } cases[] = {
        {1, 0, 0},
        {1, 255, 1},                       // the last entry, nothing beyond
        {1, 127.5f, 127.5f / 255},         // the mean of entries 127 and 128
        {1, 64.25f, 64.25f / 255},
        {1, -20, 0},                       // below 0: clamped to the first entry
        {1, 1000, 1},                      // above 255: the last entry
        {1, std::numeric_limits<float>::quiet_NaN(), 0},
        {1, std::numeric_limits<float>::infinity(), 1},
        {0, 127.5f, 1},                    // the master curve's default
        {18, 100, 0},                      // no such curve
        {-1, 100, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MV->mTiming.CalcCurveFramePos(c.curve, c.position), c.expected)
            << c.curve << " at " << c.position;
}

TEST_F(CurveTest, HostileCurveAndTrackInputChangesNothing) {
    const std::vector<BYTEPOINT> rising = {{0, 0}, {90, 30}, {255, 255}};
    CurveSetPoint(4, 3, rising.data(), 0, 0);
    const std::vector<FPOINT> bent = {{0, 0}, {100, 40}, {255, 0}};
    TrackSetPoint(3, bent.data(), 5);
    std::vector<CURVEDATA> curves(MV->mTiming.mCurve, MV->mTiming.mCurve + 18);
    TRACKDATA track = MV->mTiming.mTrack;

    // Buffers exactly as large as the counts they come with: reading past them trips the sanitizer.
    auto bytes = std::make_unique<BYTEPOINT[]>(2);
    bytes[0] = {0, 50};
    bytes[1] = {255, 60};
    auto many = std::make_unique<BYTEPOINT[]>(101);
    for (int i = 0; i < 101; ++i) many[i] = {uint8_t(i * 2), uint8_t(i)};
    CurveSetPoint(-1, 2, bytes.get(), 0, 0);
    CurveSetPoint(18, 2, bytes.get(), 0, 0);
    CurveSetPoint(4, 101, many.get(), 0, 0);
    CurveSetPoint(4, 100000, bytes.get(), 0, 0);
    CurveSetPoint(4, -1, bytes.get(), 0, 0);
    CurveSetPoint(4, 2, nullptr, 0, 0);
    CurveSetPoint(4, 2, bytes.get(), 0, -1);
    CurveSetPoint(4, 2, bytes.get(), 0, 3);

    auto floats = std::make_unique<FPOINT[]>(2);
    floats[0] = {0, 0};
    floats[1] = {200, 10};
    TrackSetPoint(101, std::vector<FPOINT>(101).data(), 5);
    TrackSetPoint(100000, floats.get(), 5);
    TrackSetPoint(-3, floats.get(), 5);
    TrackSetPoint(2, nullptr, 5);
    floats[1].y = std::numeric_limits<float>::quiet_NaN();
    TrackSetPoint(2, floats.get(), 5);
    floats[1].y = std::numeric_limits<float>::infinity();
    TrackSetPoint(2, floats.get(), 5);

    for (int c = 0; c < 18; ++c)
        EXPECT_EQ(std::memcmp(&curves[c], &MV->mTiming.mCurve[c], sizeof(CURVEDATA)), 0) << "curve " << c;
    EXPECT_EQ(std::memcmp(&track, &MV->mTiming.mTrack, sizeof(TRACKDATA)), 0);

    Canvas canvas(64, 64);
    CurveDraw(18, &canvas.target, 0, 0, 60, 60, 255, 255, 0);
    CurveDraw(1, &canvas.target, 0, 0, 60, 60, 0, 255, 0);  // no scale from a range of 0
    CurveDrawThumb(&canvas.target, 60, 60, 101, many.get(), 0);
    CurveDrawThumb(&canvas.target, 60, 60, 1, bytes.get(), 0);  // a thumbnail needs two points
    CurveDrawThumb(&canvas.target, 60, 60, 2, nullptr, 0);
    TrackDraw(&canvas.target, 0, 0, 60, 60, 0, 0, 0, 0, 0);
    TrackDrawThumb(&canvas.target, 60, 60, 101, std::vector<FPOINT>(101).data(), 5);
    TrackDrawThumb(&canvas.target, 60, 60, 2, floats.get(), 5);  // not finite
    TrackDrawEditGrid(&canvas.target, 0, 0, 0, 0, 0, 0, 60, 60);
    TrackDrawEditGrid(&canvas.target, 0, 0, 0, 0, -10, 0, 60, 60);
    canvas.Done();
    EXPECT_TRUE(canvas.Blank());
}

TEST_F(CurveTest, WithoutAMorphViewTheCurveExportsDoNothing) {
    MorphEnd();
    const std::vector<BYTEPOINT> points = {{0, 0}, {255, 255}};
    CurveSetPoint(1, 2, points.data(), 0, 0);
    TrackSetPoint(0, nullptr, 0);
    EXPECT_EQ(TrackCheck(10, 0, 5), 0);
    EXPECT_EQ(TrackCatch(10, 0), 0);
    Canvas canvas(32, 32);
    CurveDraw(1, &canvas.target, 0, 0, 30, 30, 255, 255, 0);
    TrackDraw(&canvas.target, 0, 0, 30, 30, 0, 0, 255, 255, 0);
    EXPECT_TRUE(canvas.Blank());
    // The thumbnails and the grid need no morph view.
    CurveDrawThumb(&canvas.target, 30, 30, 2, points.data(), 0);
    canvas.Done();
    EXPECT_FALSE(canvas.Blank());
}

TEST_F(CurveTest, TwoPointTrackIsTheStraightLine) {
    const std::vector<FPOINT> bent = {{0, 0}, {128, 90}, {255, 0}};
    TrackSetPoint(3, bent.data(), 5);
    TrackSetPoint(0, nullptr, 0);
    EXPECT_EQ(MV->mTiming.mTrack.mCount, 2);
    for (int i = 0; i < 256; ++i) {
        EXPECT_FLOAT_EQ(MV->mTiming.mTrack.mTable[i].x, float(i) / 255) << i;
        EXPECT_EQ(MV->mTiming.mTrack.mTable[i].y, 0) << i;
    }
    EXPECT_EQ(MV->mTiming.mTrack.mSegment[250], 1);  // the segments keep what the bent track left
}

TEST_F(CurveTest, BentTrackPassesItsPointsAtEvenSpacing) {
    const std::vector<FPOINT> bent = {{0, 0}, {128, 64}, {255, 0}};
    TrackSetPoint(3, bent.data(), 5);
    const FPOINT* t = MV->mTiming.mTrack.mTable;
    EXPECT_EQ(t[0].x, 0);
    EXPECT_EQ(t[0].y, 0);
    EXPECT_FLOAT_EQ(t[255].x, 1);
    EXPECT_FLOAT_EQ(t[255].y, 0);
    double shortest = 1e9, longest = 0, nearest = 1e9;
    for (int i = 0; i < 255; ++i) {
        double step = std::hypot(t[i + 1].x - t[i].x, t[i + 1].y - t[i].y);
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    for (int i = 0; i < 256; ++i) nearest = std::min(nearest, std::hypot(t[i].x - 128.0 / 255, t[i].y - 64.0 / 255));
    EXPECT_LT(longest / shortest, 1.01);
    EXPECT_LE(nearest, longest);  // one entry within a table step of the middle point
    // Entries before the middle point lie on segment 0, those after on segment 1.
    EXPECT_EQ(MV->mTiming.mTrack.mSegment[10], 0);
    EXPECT_EQ(MV->mTiming.mTrack.mSegment[250], 1);
}

TEST_F(CurveTest, OnlyTheFirstTwoPointsMakeATrackStraight) {
    // A track that reaches the target at its second point is straight whatever follows, and the
    // segments keep what an earlier bent track left in them.
    const std::vector<FPOINT> bent = {{0, 0}, {128, 60}, {255, 0}};
    TrackSetPoint(3, bent.data(), 5);
    ASSERT_EQ(MV->mTiming.mTrack.mSegment[250], 1);
    const std::vector<FPOINT> points = {{0, 0}, {255, 0}, {255, 128}};
    TrackSetPoint(3, points.data(), 5);
    EXPECT_FLOAT_EQ(MV->mTiming.mTrack.mTable[255].x, 1);
    EXPECT_FLOAT_EQ(MV->mTiming.mTrack.mTable[255].y, 0);
    EXPECT_FLOAT_EQ(MV->mTiming.mTrack.mTable[51].x, 51.0f / 255);
    EXPECT_EQ(MV->mTiming.mTrack.mSegment[250], 1);
}

TEST(CalcSplinePath, APathOfNoLengthTakesTheLastKey) {
    // Three keys on one position differing in a third value: no length to spread the entries along.
    const float keys[] = {0.3f, 0.3f, 1, 0.3f, 0.3f, 2, 0.3f, 0.3f, 3};
    std::vector<float> table(256 * 3, std::numeric_limits<float>::quiet_NaN());
    std::vector<uint8_t> segment(256, 99);
    float keyLength[3] = {-1, -1, -1};
    EXPECT_EQ(CalcSplinePath(keys, 3, 3, 5, table.data(), segment.data(), keyLength), 0);
    EXPECT_EQ(table[2], 1);
    EXPECT_EQ(segment[0], 0);
    for (int i = 1; i < 256; ++i) {
        EXPECT_EQ(table[i * 3], 0.3f) << i;
        EXPECT_EQ(table[i * 3 + 2], 3) << i;
        EXPECT_EQ(segment[i], 1) << i;
    }
    for (float length : keyLength) EXPECT_EQ(length, 0);
}

TEST(CalcSplinePath, TensionZeroRunsStraightFromKeyToKey) {
    const float keys[] = {0, 0, 1, 0, 1, 1};
    float table[256 * 2];
    uint8_t segment[256];
    float keyLength[3];
    float whole = CalcSplinePath(keys, 3, 2, 0, table, segment, keyLength);
    EXPECT_NEAR(whole, 2, 1e-4);
    EXPECT_NEAR(keyLength[1], 1, 1e-4);
    for (int i = 0; i < 256; ++i) {
        // Every entry lies on one of the two straight legs.
        float x = table[2 * i], y = table[2 * i + 1];
        EXPECT_NEAR(std::min(std::fabs(y), std::fabs(x - 1)), 0, 1e-5) << i;
        EXPECT_EQ(segment[i], i < 128 ? 0 : 1) << i;
    }
}

TEST_F(CurveTest, TrackHitTests) {
    EXPECT_EQ(TrackCheck(100, 0.4f, 0.5f), 1);  // on the straight default track
    EXPECT_EQ(TrackCheck(100, 3, 2), 0);
    for (float x : {0.0f, 60.0f, 200.0f, 255.0f}) EXPECT_EQ(TrackCatch(x, 30), 0) << x;

    const std::vector<FPOINT> bent = {{0, 0}, {128, 64}, {255, 0}};
    TrackSetPoint(3, bent.data(), 5);
    EXPECT_EQ(TrackCheck(128, 64, 1), 1);
    EXPECT_EQ(TrackCheck(128, 0, 5), 0);
    EXPECT_EQ(TrackCheck(128, 0, 70), 1);
    EXPECT_EQ(TrackCatch(50, 40), 0);
    EXPECT_EQ(TrackCatch(200, 40), 1);
    EXPECT_EQ(TrackCatch(1e30f, 1e30f), 0);  // no sum beats the start: the first segment
}

TEST_F(CurveTest, CurveEditorMarksEveryFrame) {
    MV->mStrip.mFrameView.resize(10);  // the frame-view strip of a ten-frame sequence
    Canvas canvas(280, 280);
    CurveDraw(1, &canvas.target, 10, 10, 255, 255, 255, 255, 0);
    canvas.Done();
    EXPECT_EQ(canvas.Clusters(0xFFFF0000), 10);
    EXPECT_TRUE(canvas.NearColour(265, 10, 1, 0xFFFF0000));  // the last at the box's right edge, value 255
    EXPECT_TRUE(canvas.NearColour(10, 265, 1, 0xFFFF0000));  // the first at the bottom left
    // The curve itself runs dotted along the diagonal.
    int onCurve = 0;
    for (int i = 20; i < 240; ++i) onCurve += Dark(canvas.At(10 + i, 265 - i));
    EXPECT_GT(onCurve, 50);
    EXPECT_LT(onCurve, 180);
    // Quarter grid: x + (256 div 4) x k, dotted 1 on, 2 off.
    int grid = 0;
    for (int y = 20; y < 120; ++y) grid += canvas.At(73, y) == 0xFFA397A5u || canvas.At(74, y) == 0xFFA397A5u;
    EXPECT_GT(grid, 25);
    EXPECT_LT(grid, 45);
    // Point boxes stroked, none filled.
    EXPECT_TRUE(canvas.NearColour(262, 7, 1, 0xFF000000));
    EXPECT_EQ(canvas.At(263, 8), 0u);
}

TEST_F(CurveTest, CurveEditorFillsTheSelectedPoint) {
    MV->mStrip.mFrameView.resize(3);
    Canvas canvas(280, 280);
    CurveDraw(1, &canvas.target, 10, 10, 255, 255, 255, 255, 2);
    canvas.Done();
    for (int y = 8; y <= 12; ++y)
        for (int x = 263; x <= 267; ++x) EXPECT_EQ(canvas.At(x, y), 0xFF000000u) << x << "," << y;
    EXPECT_EQ(canvas.Clusters(0xFFFF0000), 2);  // the last frame's cross lies under the filled box
}

TEST_F(CurveTest, CurveEditorScalesByTheRanges) {
    // Half-size box: the range of 255 squeezed into 128 pixels.
    MV->mStrip.mFrameView.resize(2);
    Canvas canvas(140, 140);
    CurveDraw(0, &canvas.target, 5, 5, 128, 128, 255, 255, 0);
    canvas.Done();
    EXPECT_TRUE(canvas.NearColour(133, 5, 1, 0xFFFF0000));  // value 255 at the top, position 255 at x = 128
    EXPECT_TRUE(canvas.NearColour(5, 5, 1, 0xFFFF0000));
    EXPECT_EQ(canvas.Clusters(0xFFFF0000), 2);
}

TEST_F(CurveTest, CurveThumbnail) {
    const std::vector<BYTEPOINT> identity = {{0, 0}, {255, 255}};
    Canvas canvas(50, 50);
    CurveDrawThumb(&canvas.target, 50, 50, 2, identity.data(), 0);
    canvas.Done();
    // s = 48 / 255: the diagonal from (1, 49) to (49, 1), value 255 at the top.
    EXPECT_TRUE(canvas.Near(25, 25, 1, [](uint32_t p) { return (p >> 24) > 0x40 && ((p >> 16) & 0xFF) < 0x48; }));
    EXPECT_TRUE(canvas.Near(5, 45, 1, [](uint32_t p) { return (p >> 24) > 0x40; }));
    EXPECT_EQ(canvas.At(10, 10), 0u);
    EXPECT_EQ(canvas.At(40, 40), 0u);
    // The frame (0, 0, 49, 49): its left and top edges straddle the picture's edge and fall outside.
    for (int i : {5, 25, 45}) {
        EXPECT_TRUE(canvas.NearColour(i, 49, 1, 0xFFA397A5)) << i;
        EXPECT_TRUE(canvas.NearColour(49, i, 1, 0xFFA397A5)) << i;
    }
}

TEST_F(CurveTest, TrackEditorDrawsPathMarksAndPoints) {
    MV->mStrip.mFrameView.resize(3);
    Canvas canvas(280, 120);
    // Track units one to one, origin (0, -50): the straight track runs along y = 60 from x = 10 to 265.
    TrackDraw(&canvas.target, 10, 10, 255, 100, 0, -50, 255, 100, 2);
    canvas.Done();
    EXPECT_EQ(canvas.Clusters(0xFFFF0000), 2);  // frames at 0 and 127.5; the last lies under the filled box
    EXPECT_TRUE(canvas.NearColour(137, 60, 1, 0xFFFF0000));
    EXPECT_EQ(canvas.At(265, 60), 0xFF000000u);       // selected point 2, filled
    EXPECT_TRUE(canvas.NearColour(7, 57, 1, 0xFF000000));  // point 1, stroked
    int onPath = 0;
    for (int x = 20; x < 120; ++x) onPath += Dark(canvas.At(x, 60)) || Dark(canvas.At(x, 59));
    EXPECT_GT(onPath, 25);
    EXPECT_LT(onPath, 90);
    EXPECT_EQ(canvas.At(137, 30), 0u);
}

TEST_F(CurveTest, TrackThumbnailCentresThePoints) {
    const std::vector<FPOINT> straight = {{0, 0}, {255, 0}};
    Canvas canvas(50, 50);
    TrackDrawThumb(&canvas.target, 50, 50, 2, straight.data(), 10);
    canvas.Done();
    // Box 255 x 0 widened to 295 and centred: corner (-20, -147.5), scale 48 / 295; y = 0 lands at 24.
    auto path = [](uint32_t p) { return (p >> 24) > 0x40 && ((p >> 16) & 0xFF) < 0x70; };
    EXPECT_TRUE(canvas.Near(25, 24, 1, path));
    EXPECT_TRUE(canvas.Near(40, 24, 1, path));
    EXPECT_FALSE(canvas.Near(25, 12, 2, path));
    // The axis x = 0 at 20 x 48 / 295 = 3.25, guide-coloured (red above green).
    EXPECT_TRUE(canvas.Near(3, 40, 1, [](uint32_t p) { return p && ((p >> 16) & 0xFF) > ((p >> 8) & 0xFF); }));
    EXPECT_TRUE(canvas.NearColour(25, 49, 1, 0xFFA397A5));
}

TEST_F(CurveTest, FlatTrackThumbnailShowsItsDarkLineOnTheAxis) {
    // A flat track lies on the middle of the box, (size - 2) / 2, and there on its axis; seen on the
    // library strip's grey (0x606060) every pixel along it must come out dark, not as the cell's grey.
    struct Case {
        const char* name;
        int size;
        std::vector<FPOINT> points;
        bool across;  // along the axis y = 0, else along x = 0
    };
    const Case cases[] = {
        {"straight", 50, {{0, 0}, {255, 0}}, true},
        {"vertical", 50, {{0, 0}, {0, 255}}, false},
        {"short and back", 50, {{0, 0}, {-100, 0}, {60, 0}}, true},
        {"odd size", 51, {{0, 0}, {255, 0}}, true},
    };
    auto onStrip = [](uint32_t p, int shift) {  // premultiplied over the strip's grey
        return int((p >> shift) & 0xFF) + (255 - int(p >> 24)) * 0x60 / 255;
    };
    auto dark = [&](uint32_t p) { return onStrip(p, 16) <= 0x48 && onStrip(p, 8) <= 0x48 && onStrip(p, 0) <= 0x48; };
    for (const Case& c : cases) {
        Canvas canvas(c.size, c.size);
        TrackDrawThumb(&canvas.target, c.size, c.size, int32_t(c.points.size()), c.points.data(), 10);
        canvas.Done();
        const int middle = (c.size - 2) / 2;
        int lit = 0;
        for (int along = 12; along <= 36; ++along) {
            bool found = false;
            for (int off = -1; off <= 1 && !found; ++off)
                found = dark(c.across ? canvas.At(along, middle + off) : canvas.At(middle + off, along));
            lit += found;
        }
        EXPECT_EQ(lit, 25) << c.name;
        // The axis still shows beyond the track's ends, as it does for a bent track.
        const int x = c.across ? 1 : middle, y = c.across ? middle : 1;
        EXPECT_TRUE(canvas.NearColour(x, y, 1, 0xFFA397A5)) << c.name;
    }
}

TEST_F(CurveTest, TrackGridPatternByLine) {
    Canvas canvas(120, 120);
    TrackDrawEditGrid(&canvas.target, 0, 0, 0, 0, 100, 7, 100, 100);  // a line every 10 pixels
    canvas.Done();
    // Grid pixels of a vertical line (it lands on one of two columns), on 40 rows clear of the
    // horizontal lines: 3 to 7 of each ten rows from 10 to 89.
    auto column = [&](int x) {
        int n = 0;
        for (int y = 10; y < 90; ++y)
            if (y % 10 >= 3 && y % 10 <= 7) n += canvas.At(x, y) == 0xFFA397A5u || canvas.At(x + 1, y) == 0xFFA397A5u;
        return n;
    };
    EXPECT_EQ(column(99), 40);       // k = 10: solid
    EXPECT_NEAR(column(49), 16, 1);  // k = 5: 1 on, 1 off (two of five rows)
    EXPECT_NEAR(column(29), 13, 2);  // k = 3: 1 on, 2 off
    EXPECT_EQ(column(14), 0);
    // The axes are 2 wide and solid.
    for (int y = 5; y < 95; ++y) ASSERT_EQ(canvas.At(0, y), 0xFFA397A5u) << y;
    for (int x = 5; x < 95; ++x) ASSERT_EQ(canvas.At(x, 0), 0xFFA397A5u) << x;
}

TEST_F(CurveTest, GridLinesCutToWhatShowsKeepTheirDashes) {
    Canvas whole(60, 1200);
    TrackDrawEditGrid(&whole.target, 0, 0, 0, 0, 100, 0, 50, 1150);
    whole.Done();
    Canvas part(60, 100);  // the same grid 1000 pixels higher: the rows from 1000 on
    TrackDrawEditGrid(&part.target, 0, -1000, 0, 0, 100, 0, 50, 1150);
    part.Done();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(part.At(x, y), whole.At(x, y + 1000)) << x << "," << y;
}

TEST_F(CurveTest, FineGridOverAHugeAreaDrawsOnlyWhatShows) {
    Canvas canvas(40, 40);
    TrackDrawEditGrid(&canvas.target, -500000, -500000, 500000, 500000, 1, 0, 1000000, 1000000);
    canvas.Done();
    EXPECT_GT(canvas.Count(0xFFA397A5), 1000);
}

}  // namespace
