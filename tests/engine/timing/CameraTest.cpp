// The camera tracks: tables and key positions, the camera at a position through its speed curve, the
// frame box it shows, refusal of hostile input, and the camera editor's drawing and hit tests.
#include "engine/morph/MorphView.h"
#include "tests/engine/timing/CurveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using curvetest::Canvas;

CAMERAPOINT Key(float ox, float oy, float scale = 1, float rotation = 0) { return {ox, oy, scale, scale, rotation, 0}; }

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { MV = new MorphView(); }  // the cameras need no OpenGL
    void TearDown() override { MorphEnd(); }

    void Set(int kind, std::vector<CAMERAPOINT> keys, int tension = 5) {
        CameraSetTrack(kind, int32_t(keys.size()), keys.data(), tension);
    }
    struct Values {
        float ox = -9, oy = -9, sx = -9, sy = -9, rotation = -9;
    };
    Values At(int kind, float position, bool raw) {
        Values v;
        MV->mTiming.CalcCameraPos(kind, position, v.ox, v.oy, v.sx, v.sy, v.rotation, raw);
        return v;
    }
};

void ExpectCorners(const FPOINT* actual, std::vector<FPOINT> expected, float tolerance = 1e-3f) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance) << "corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance) << "corner " << i;
    }
}

TEST_F(CameraTest, DefaultTrackStandsStill) {
    Set(4, {Key(0.3f, 0.1f, 2, 45), {0.5f, 0, 1, 1, 0, 7}});
    CameraSetTrack(4, 0, nullptr, 5);
    for (int kind : {0, 4, 14}) {
        EXPECT_EQ(MV->mTiming.mCamera[kind].mCount, 2);
        for (int i = 0; i < 256; ++i) {
            const CAMERAPOINT& e = MV->mTiming.mCamera[kind].mTable[i];
            ASSERT_TRUE(e.offsetX == 0 && e.offsetY == 0 && e.scaleX == 1 && e.scaleY == 1 && e.rotation == 0)
                << kind << " entry " << i;
        }
        FPOINT corners[4];
        CameraGetPos(kind, 640, 480, 0.37f, corners, 0);
        ExpectCorners(corners, {{0, 0}, {640, 0}, {640, 480}, {0, 480}});
    }
    EXPECT_EQ(MV->mTiming.mCamera[4].mPoint[1].aspect, 7);  // the default keys keep their aspect
}

TEST_F(CameraTest, FrameBoxOfACamera) {
    const float w = 200, h = 100;
    struct {
        const char* name;
        CAMERAPOINT key;
        std::vector<FPOINT> corners;
    } cases[] = {
        {"half size", Key(0, 0, 0.5f),
         {{w / 4, h / 4}, {3 * w / 4, h / 4}, {3 * w / 4, 3 * h / 4}, {w / 4, 3 * h / 4}}},
        // (0, 0) goes to (w/2 + h/2, h/2 - w/2): turned about the frame's centre.
        {"quarter turn", Key(0, 0, 1, 90), {{150, -50}, {150, 150}, {50, 150}, {50, -50}}},
        {"moved", Key(0.1f, -0.2f), {{20, -20}, {220, -20}, {220, 80}, {20, 80}}},
        {"stretched", {0, 0, 2, 0.5f, 0, 0}, {{-100, 25}, {300, 25}, {300, 75}, {-100, 75}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set(0, {c.key, c.key});
        FPOINT corners[4];
        CameraGetPos(0, int32_t(w), int32_t(h), 0.6f, corners, 0);
        ExpectCorners(corners, c.corners);
    }
}

TEST_F(CameraTest, TwoKeysInterpolateEveryValue) {
    Set(0, {Key(0, 0), {0.4f, -0.2f, 2, 3, 90, 0}});
    for (bool raw : {true, false}) {  // the default speed curve is the identity
        Values v = At(0, 0.5f, raw);
        EXPECT_FLOAT_EQ(v.sx, 1.5f);  // entry 127 halfway to entry 128
        EXPECT_FLOAT_EQ(v.sy, 2.0f);
        EXPECT_FLOAT_EQ(v.ox, 0.2f);
        EXPECT_FLOAT_EQ(v.oy, -0.1f);
        EXPECT_FLOAT_EQ(v.rotation, 45);
    }
    // Positions outside 0..1 stay at the ends.
    EXPECT_FLOAT_EQ(At(0, 2, true).sx, 2);
    EXPECT_FLOAT_EQ(At(0, -1, true).sx, 1);
    EXPECT_FLOAT_EQ(At(0, std::numeric_limits<float>::quiet_NaN(), false).sx, 1);
    EXPECT_FLOAT_EQ(At(0, 1e30f, false).sx, 2);
    FPOINT corners[4];
    CameraGetPos(0, 100, 100, 0.5f, corners, 1);
    // (-50, -50) scaled to (-75, -100), turned 45 degrees, moved by 0.2 x 100, back by 50.
    EXPECT_NEAR(corners[0].x, 50 + 20 + 25 * std::sqrt(0.5), 1e-3);
}

TEST_F(CameraTest, SpeedCurveOfTheKindTimesTheCamera) {
    Set(2, {Key(0, 0), Key(0, 0, 3)});
    const std::vector<BYTEPOINT> atTheEnd = {{0, 255}, {255, 255}};
    CurveSetPoint(3, 2, atTheEnd.data(), 0, 0);  // camera kind 0's speed curve: no effect on kind 2
    EXPECT_FLOAT_EQ(At(2, 0, false).sx, 1);
    CurveSetPoint(5, 2, atTheEnd.data(), 0, 0);
    EXPECT_FLOAT_EQ(At(2, 0, false).sx, 3);
    EXPECT_FLOAT_EQ(At(2, 0, true).sx, 1);  // raw skips the speed curve
    FPOINT corners[4];
    CameraGetPos(2, 10, 10, 0, corners, 0);
    ExpectCorners(corners, {{-10, -10}, {20, -10}, {20, 20}, {-10, 20}});
    CameraGetPos(2, 10, 10, 0, corners, 2);  // only bit 0 of raw counts
    ExpectCorners(corners, {{-10, -10}, {20, -10}, {20, 20}, {-10, 20}});
}

TEST_F(CameraTest, KeyPositionsAlongThePath) {
    Set(1, {Key(0, 0), Key(0.2f, 0), Key(0.4f, 0)});
    EXPECT_EQ(CameraPercentCatch(1, 0), 0);
    EXPECT_NEAR(CameraPercentCatch(1, 1), 0.5f, 0.01f);
    EXPECT_EQ(CameraPercentCatch(1, 2), 1);
    for (int index : {-1, 3, 99, 100}) EXPECT_EQ(CameraPercentCatch(1, index), 0) << index;
    EXPECT_EQ(CameraPercentCatch(15, 0), 0);
    // Uneven legs: the middle key sits where its share of the length says.
    Set(1, {Key(0, 0), Key(0.1f, 0), Key(0.4f, 0)}, 0);
    EXPECT_NEAR(CameraPercentCatch(1, 1), 0.25f, 0.01f);
    EXPECT_EQ(CameraPercentCatch(1, 2), 1);
}

TEST_F(CameraTest, PathPointsInEditViewUnits) {
    Set(3, {Key(0, 0), Key(0.2f, 0), Key(0.4f, 0)});
    struct {
        float position, x, y;
    } cases[] = {{0, 0.5f, 0.5f}, {1, 0.9f, 0.5f}, {0.5f, 0.7f, 0.5f}, {2, 0.9f, 0.5f}, {-1, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        float x = -1, y = -1;
        CameraPercentLocate(3, c.position, &x, &y);
        EXPECT_NEAR(x, c.x, 0.005f) << c.position;
        EXPECT_NEAR(y, c.y, 1e-5f) << c.position;
    }
    float x = -1, y = -1;
    CameraPercentLocate(15, 0.5f, &x, &y);
    EXPECT_EQ(x, -1);
    CameraPercentLocate(3, 0.5f, nullptr, &y);
}

TEST_F(CameraTest, APathOfNoLengthShowsTheLastKey) {
    // A zoom on the spot: every key on one offset.
    Set(5, {Key(0.1f, 0.1f, 1), Key(0.1f, 0.1f, 2), Key(0.1f, 0.1f, 3)});
    EXPECT_EQ(MV->mTiming.mCamera[5].mTable[0].scaleX, 1);
    for (int i = 1; i < 256; ++i) ASSERT_EQ(MV->mTiming.mCamera[5].mTable[i].scaleX, 3) << i;
    EXPECT_EQ(CameraPercentCatch(5, 0), 0);
    EXPECT_EQ(CameraPercentCatch(5, 1), 0);
    EXPECT_EQ(CameraPercentCatch(5, 2), 1);
}

TEST_F(CameraTest, TrackHitTestsKeysBeforeThePath) {
    Set(0, {Key(0, 0), Key(0.2f, 0), Key(0.4f, 0)});
    // 100 pixels per frame, origin 0: keys at (50, 50), (70, 50) and (90, 50).
    auto check = [](float x, float y) { return CameraTrackCheck(0, 100, 100, 0, 0, 1, 1, x, y, 5); };
    EXPECT_EQ(check(70, 50), 2);  // on key 1, though the path runs there too
    EXPECT_EQ(check(52, 47), 1);
    EXPECT_EQ(check(75, 50), -1);  // 5 away from key 1 is not strictly within 5: the path
    EXPECT_EQ(check(60, 54), -1);
    EXPECT_EQ(check(60, 56), 0);
    EXPECT_EQ(CameraTrackCheck(0, 100, 100, 0, 0, 0, 1, 70, 50, 5), 0);  // no scale from a range of 0
    EXPECT_EQ(CameraTrackCheck(15, 100, 100, 0, 0, 1, 1, 70, 50, 5), 0);
    // The nearest stretch, in edit-view units: before or after the middle key.
    EXPECT_EQ(CameraTrackCatch(0, 0.55f, 0.52f), 0);
    EXPECT_EQ(CameraTrackCatch(0, 0.85f, 0.48f), 1);
    Set(0, {Key(0, 0), Key(0.4f, 0)});
    EXPECT_EQ(CameraTrackCatch(0, 0.85f, 0.48f), 0);
}

TEST_F(CameraTest, KeyBoxesAreTestedFromFirstToLast) {
    // Buffers exactly as long as the keys: a look beyond trips the sanitizer.
    auto keys = std::make_unique<CAMERAPOINT[]>(2);
    keys[0] = Key(0, 0);
    keys[1] = Key(1, 0);  // one frame width to the right
    auto test = [&](int first, int last, float x, float y) {
        return CameraCheckInEditBox(first, last, keys.get(), 2, 10, 20, 100, 50, x, y);
    };
    EXPECT_EQ(test(1, 1, 160, 40), 2);
    EXPECT_EQ(test(0, 0, 160, 40), 0);  // first = last tests that key alone
    EXPECT_EQ(test(0, 1, 160, 40), 2);
    EXPECT_EQ(test(0, 1, 50, 40), 1);
    EXPECT_EQ(test(0, 1, 50, 90), 0);
    EXPECT_EQ(test(1, 0, 50, 40), 0);  // first after last tests nothing
    EXPECT_EQ(test(-1, 1, 50, 40), 0);
    EXPECT_EQ(test(0, 2, 50, 40), 0);  // last beyond the two keys handed over
    EXPECT_EQ(test(0, 100, 50, 40), 0);
    EXPECT_EQ(CameraCheckInEditBox(0, 1, nullptr, 2, 10, 20, 100, 50, 50, 40), 0);
    // A count smaller than the keys' is believed: key 1 is not there.
    EXPECT_EQ(CameraCheckInEditBox(0, 1, keys.get(), 1, 10, 20, 100, 50, 160, 40), 0);
    EXPECT_EQ(CameraCheckInEditBox(0, 0, keys.get(), 0, 10, 20, 100, 50, 50, 40), 0);
}

TEST_F(CameraTest, HostileCameraInputChangesNothing) {
    Set(6, {Key(0, 0), Key(0.2f, 0.1f, 2), Key(0.3f, 0.3f)});
    std::vector<CAMERADATA> cameras(MV->mTiming.mCamera, MV->mTiming.mCamera + 15);
    std::vector<uint8_t> segments(&MV->mTiming.mCameraSegment[0][0], &MV->mTiming.mCameraSegment[0][0] + 15 * 256);
    std::vector<float> keyPos(&MV->mTiming.mCameraKeyPos[0][0], &MV->mTiming.mCameraKeyPos[0][0] + 15 * 100);

    auto two = std::make_unique<CAMERAPOINT[]>(2);
    two[0] = Key(0, 0);
    two[1] = Key(0.5f, 0.5f);
    CameraSetTrack(-1, 2, two.get(), 5);
    CameraSetTrack(15, 2, two.get(), 5);
    CameraSetTrack(6, 101, std::vector<CAMERAPOINT>(101, Key(0.1f, 0)).data(), 5);
    CameraSetTrack(6, 100000, two.get(), 5);
    CameraSetTrack(6, -2, two.get(), 5);
    CameraSetTrack(6, 2, nullptr, 5);
    two[1].rotation = std::numeric_limits<float>::quiet_NaN();
    CameraSetTrack(6, 2, two.get(), 5);
    two[1].rotation = 0;
    two[1].scaleY = -std::numeric_limits<float>::infinity();
    CameraSetTrack(6, 2, two.get(), 5);

    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(std::memcmp(&cameras[k], &MV->mTiming.mCamera[k], sizeof(CAMERADATA)), 0) << "kind " << k;
    EXPECT_EQ(std::memcmp(segments.data(), MV->mTiming.mCameraSegment, segments.size()), 0);
    EXPECT_EQ(std::memcmp(keyPos.data(), MV->mTiming.mCameraKeyPos, keyPos.size() * sizeof(float)), 0);

    FPOINT corners[4] = {{-7, -7}, {-7, -7}, {-7, -7}, {-7, -7}};
    CameraGetPos(15, 100, 100, 0.5f, corners, 0);
    CameraGetPos(-1, 100, 100, 0.5f, corners, 0);
    CameraGetPos(0, 100, 100, 0.5f, nullptr, 0);
    Canvas canvas(64, 64);
    // Key indices outside the keys handed over: the buffer is two keys long, so a read beyond trips
    // the sanitizer.
    for (int32_t index : {2, 100, -1})
        CameraDrawEditBox(&canvas.target, 0, 0, two.get(), 2, index, 0, 0, 50, 50, 0xFF0000FF, corners);
    CameraDrawEditBox(&canvas.target, 0, 0, two.get(), 1, 1, 0, 0, 50, 50, 0xFF0000FF, corners);
    CameraDrawEditBox(&canvas.target, 0, 0, two.get(), -3, 0, 0, 0, 50, 50, 0xFF0000FF, corners);
    CameraDrawEditBox(&canvas.target, 0, 0, nullptr, 2, 0, 0, 0, 50, 50, 0xFF0000FF, corners);
    CameraDrawPreviewBox(15, &canvas.target, 0, 0, 0.5f, 0, 0, 50, 50, 0xFF0000FF, corners);
    for (const FPOINT& c : corners) EXPECT_EQ(c.x, -7);
    CameraTrackDraw(15, &canvas.target, 0, 0, 60, 60, 0, 0, 1, 1, 1);
    CameraTrackDraw(6, &canvas.target, 0, 0, 60, 60, 0, 0, 1, 0, 1);
    CameraDrawEditGrid(&canvas.target, 0, 0, 0, 0, 0, 50, 60, 60, 0);
    CameraDrawEditGrid(&canvas.target, 0, 0, 0, 0, 50, -5, 60, 60, 1);
    ScaleRotateTranslate(-1, corners, 2, 2, 1, 5, 5);
    ScaleRotateTranslate(4, nullptr, 2, 2, 1, 5, 5);
    canvas.Done();
    EXPECT_TRUE(canvas.Blank());
    for (const FPOINT& c : corners) EXPECT_EQ(c.y, -7);
}

TEST_F(CameraTest, WithoutAMorphViewTheCameraExportsDoNothing) {
    MorphEnd();
    CameraSetTrack(0, 0, nullptr, 5);
    FPOINT corners[4] = {};
    corners[0].x = 3;
    CameraGetPos(0, 10, 10, 0.5f, corners, 0);
    EXPECT_EQ(corners[0].x, 3);
    EXPECT_EQ(CameraTrackCheck(0, 10, 10, 0, 0, 1, 1, 5, 5, 5), 0);
    EXPECT_EQ(CameraTrackCatch(0, 0.5f, 0.5f), 0);
    EXPECT_EQ(CameraPercentCatch(0, 1), 0);
    // The key boxes need none.
    const CAMERAPOINT key = Key(0, 0);
    EXPECT_EQ(CameraCheckInEditBox(0, 0, &key, 1, 0, 0, 10, 10, 5, 5), 1);
}

TEST(Camera, ScaleRotateTranslateTurnsScalesThenMoves) {
    FPOINT points[2] = {{1, 0}, {0, 1}};
    ScaleRotateTranslate(2, points, 2, 3, float(std::numbers::pi / 2), 10, 20);
    EXPECT_NEAR(points[0].x, 10, 1e-5);
    EXPECT_NEAR(points[0].y, 22, 1e-5);
    EXPECT_NEAR(points[1].x, 7, 1e-5);
    EXPECT_NEAR(points[1].y, 20, 1e-5);
}

TEST_F(CameraTest, TrackDrawingMarksTheCurrentFrame) {
    Set(0, {Key(0, 0), Key(0.4f, 0)});
    MV->mStrip.mFrameView.resize(5);  // frames at 0, 0.25, 0.5, 0.75 and 1: x = 50, 60, 70, 80, 90
    {
        Canvas canvas(120, 100);
        CameraTrackDraw(0, &canvas.target, 0, 0, 100, 100, 0, 0, 1, 1, 0);
        canvas.Done();
        EXPECT_EQ(canvas.Clusters(0xFFFF0000), 1);
        EXPECT_TRUE(canvas.NearColour(50, 50, 1, 0xFFFF0000));
        EXPECT_EQ(canvas.Clusters(0xFF808080), 4);
        EXPECT_EQ(canvas.Count(0xFF000000), 0);  // no key boxes
    }
    {
        // The path, dotted, between the marks of a two-frame strip.
        MV->mStrip.mFrameView.resize(2);
        Canvas canvas(120, 100);
        CameraTrackDraw(0, &canvas.target, 0, 0, 100, 100, 0, 0, 1, 1, 0);
        canvas.Done();
        int onPath = 0;
        for (int x = 55; x < 85; ++x) onPath += (canvas.At(x, 49) >> 24) > 0x20 || (canvas.At(x, 50) >> 24) > 0x20;
        EXPECT_GE(onPath, 10);
        EXPECT_LE(onPath, 20);
        EXPECT_EQ(canvas.At(70, 40), 0u);
        MV->mStrip.mFrameView.resize(5);
    }
    {
        Canvas canvas(120, 100);
        CameraTrackDraw(0, &canvas.target, 0, 0, 100, 100, 0, 0, 1, 1, -2);
        canvas.Done();
        EXPECT_EQ(canvas.Clusters(0xFFFF0000), 1);
        EXPECT_TRUE(canvas.NearColour(70, 50, 1, 0xFFFF0000));
    }
    {
        // A selected key shows the keys: key 1 filled black, key 2 stroked grey.
        Canvas canvas(120, 100);
        CameraTrackDraw(0, &canvas.target, 10, 5, 100, 100, 0, 0, 1, 1, 1);
        canvas.Done();
        EXPECT_EQ(canvas.Count(0xFFFF0000), 0);
        for (int y = 53; y <= 57; ++y)
            for (int x = 58; x <= 62; ++x) EXPECT_EQ(canvas.At(x, y), 0xFF000000u) << x << "," << y;
        EXPECT_TRUE(canvas.NearColour(97, 52, 1, 0xFF808080));
        EXPECT_EQ(canvas.At(100, 50), 0u);
    }
}

TEST_F(CameraTest, KeyAndPreviewBoxesAreStrokedWhereTheirCornersSay) {
    const CAMERAPOINT keys[2] = {Key(0, 0, 0.5f), Key(0, 0, 2)};
    Canvas canvas(120, 100);
    FPOINT corners[4];
    CameraDrawEditBox(&canvas.target, 5, 5, keys, 2, 0, 10, 10, 100, 60, 0xFF0000FF, corners);
    ExpectCorners(corners, {{35, 25}, {85, 25}, {85, 55}, {35, 55}});  // with the origin, without (x, y)
    // Two keys from scale 1 to 2; at 0 the speed curve gives the first.
    Set(0, {Key(0, 0), Key(0, 0, 2)});
    CameraDrawPreviewBox(0, &canvas.target, 2, 3, 0, 4, 4, 100, 60, 0xFF00FF00, corners);
    ExpectCorners(corners, {{4, 4}, {104, 4}, {104, 64}, {4, 64}});
    canvas.Done();
    auto blue = [](uint32_t p) { return (p & 0xFF) > 0x40; };
    auto green = [](uint32_t p) { return ((p >> 8) & 0xFF) > 0x40; };
    EXPECT_TRUE(canvas.Near(65, 30, 1, blue));  // top edge of the key box, at (5, 5) + corner
    EXPECT_TRUE(canvas.Near(90, 45, 1, blue));
    EXPECT_FALSE(canvas.Near(65, 45, 3, blue));
    EXPECT_TRUE(canvas.Near(50, 7, 1, green));  // top edge of the preview box at (2, 3) + corner
    EXPECT_TRUE(canvas.Near(6, 40, 1, green));
    EXPECT_FALSE(canvas.Near(50, 40, 3, green));
}

TEST_F(CameraTest, EditGridShadesTheFrame) {
    for (int32_t centred : {0, 1}) {
        SCOPED_TRACE(centred);
        Canvas canvas(200, 200);
        // With centred the origin means the frame's centre: the same frame, lines and axes through its middle.
        const int32_t ox = centred ? 70 : 20;
        CameraDrawEditGrid(&canvas.target, 0, 0, 20, 30, 100, 50, 200, 200, centred);
        canvas.Done();
        EXPECT_TRUE(curvetest::Close(canvas.At(74, 57), 0x80606060u, 1)) << std::hex << canvas.At(74, 57);
        EXPECT_EQ(canvas.At(154, 57), 0u);
        EXPECT_EQ(canvas.At(154, 91), 0u);
        // The vertical axis: solid, 2 wide, through the origin.
        for (int y = 100; y < 190; ++y) {
            ASSERT_EQ(canvas.At(ox - 1, y), 0xFFA397A5u) << y;
            ASSERT_EQ(canvas.At(ox, y), 0xFFA397A5u) << y;
        }
    }
}

}  // namespace
