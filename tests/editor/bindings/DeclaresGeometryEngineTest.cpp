// The geometry, transform and camera wrappers against the real engine: turned points and sizes, the
// inside test of a box (a bow-tie included), the edit matrix, key boxes of the caller's keys, and canvas
// pixels turned into the edit-view units in which the camera track catch compares.
#include "editor/bindings/DeclaresCamera.h"
#include "editor/bindings/DeclaresCurve.h"
#include "editor/bindings/DeclaresFace.h"
#include "tests/editor/bindings/BindingSandbox.h"
#include "platform/gl/OffscreenGLHost.h"

namespace {

class GeometryEngineTest : public bindingtest::BindingSandbox {
protected:
    void SetUp() override {
        BindingSandbox::SetUp();
        InstallEngine();
    }
};

TEST_F(GeometryEngineTest, TurnedPointIsMeasuredFromTheCentre) {
    float x = 20, y = 10;
    Declares::libCalcRotatePoint(10, 10, x, y, 90);
    EXPECT_NEAR(x, 0, 1e-4);
    EXPECT_NEAR(y, 10, 1e-4);
}

TEST_F(GeometryEngineTest, TurnedSizeHoldsTheTurnedRectangle) {
    struct Case {
        int32_t angle;
        float width, height;
    };
    for (const Case& c : {Case{90, 50, 100}, Case{0, 100, 50}, Case{180, 100, 50}, Case{-90, 50, 100}}) {
        float w = -1, h = -1;
        Declares::libCalcRotateSize(100, 50, c.angle, w, h);
        EXPECT_NEAR(w, c.width, 1e-3) << c.angle;
        EXPECT_NEAR(h, c.height, 1e-3) << c.angle;
    }
    float w = 0, h = 0;
    Declares::libCalcRotateSize(100, 100, 45, w, h);
    EXPECT_NEAR(w, 141.421f, 1e-2);
    EXPECT_NEAR(h, 141.421f, 1e-2);
}

TEST_F(GeometryEngineTest, InsideTestFollowsTheNonzeroWindingRule) {
    struct Case {
        Local::FLOATPOINT p1, p2, p3, p4;
        float x, y;
        bool inside;
    };
    const Local::FLOATPOINT a{0, 0}, b{10, 0}, c{10, 10}, d{0, 10};
    const Case cases[] = {
        {a, b, c, d, 5, 5, true},
        {a, b, c, d, 15, 5, false},
        {d, c, b, a, 5, 5, true},  // turning the other way
        // A bow-tie a, c, b, d crosses itself at (5, 5): its two lobes wind opposite ways, both inside.
        {a, c, b, d, 8, 5, true},
        {a, c, b, d, 2, 5, true},
        {a, c, b, d, 5, 1, false},
        {a, c, b, d, 5, 9, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Declares::libCheckInEditBox(k.p1, k.p2, k.p3, k.p4, k.x, k.y), k.inside) << k.x << "," << k.y;
}

TEST_F(GeometryEngineTest, EditMatrixAfterResetIsTheIdentity) {
    std::vector<float> matrix(6, -9);
    Declares::libTransformSet(9, 3, 4, 0, 0, 0);
    Declares::libTransformReset();
    Declares::libTransformGetMatrix(matrix);
    EXPECT_EQ(matrix, (std::vector<float>{1, 0, 0, 1, 0, 0}));

    Declares::libTransformSet(9, 5, -6, 0, 0, 0);
    for (int32_t kind : {5, 6, 0, 10}) Declares::libTransformSet(kind, 2, 3, 1, 1, 30);
    Declares::libTransformGetMatrix(matrix);
    EXPECT_EQ(matrix, (std::vector<float>{1, 0, 0, 1, 5, -6}));

    std::vector<Local::FLOATPOINT> result(5, Local::FLOATPOINT{-1, -1});
    Declares::libTransformGet(2, {{1, 2}, {10, 20}}, result);
    EXPECT_EQ(result[0].x, 6);
    EXPECT_EQ(result[0].y, -4);
    EXPECT_EQ(result[1].x, 15);
    EXPECT_EQ(result[1].y, 14);
    EXPECT_EQ(result[2].x, -1);

    Declares::libTransformSetMatrix({0, 1, -1, 0, 7, 8});
    Declares::libTransformGet(1, {{1, 0}}, result);
    EXPECT_NEAR(result[0].x, 7, 1e-5);
    EXPECT_NEAR(result[0].y, 9, 1e-5);
    Declares::libTransformReset();
}

Local::CAMERAPOINT Key(float offsetX, float offsetY, float scale = 1) {
    Local::CAMERAPOINT key;
    key.OffsetX = offsetX;
    key.OffsetY = offsetY;
    key.ScaleX = key.ScaleY = scale;
    return key;
}

TEST_F(GeometryEngineTest, KeyBoxesAreThoseOfTheCallersKeys) {
    const std::vector<Local::CAMERAPOINT> keys = {Key(0, 0), Key(1, 0)};  // the second a frame width right
    EXPECT_EQ(Declares::libCameraCheckInEditBox(0, 1, keys, 10, 20, 100, 50, 160, 40), 2);
    EXPECT_EQ(Declares::libCameraCheckInEditBox(0, 1, keys, 10, 20, 100, 50, 50, 40), 1);
    EXPECT_EQ(Declares::libCameraCheckInEditBox(0, 0, keys, 10, 20, 100, 50, 160, 40), 0);
    EXPECT_EQ(Declares::libCameraCheckInEditBox(1, 0, keys, 10, 20, 100, 50, 50, 40), 0);
    EXPECT_THROW(Declares::libCameraCheckInEditBox(0, 2, keys, 10, 20, 100, 50, 50, 40), std::out_of_range);

    Declares::EnginePicture pic(120, 100);
    std::vector<Local::FLOATPOINT> corners(4);
    Declares::libFaceGraphDrawBegin(pic, 100);
    Declares::libCameraDrawEditBox(pic, 5, 5, {Key(0, 0, 0.5f)}, 0, 10, 10, 100, 60, 0xFF0000FFu, corners);
    Declares::libFaceGraphDrawEnd(pic);
    const Local::FLOATPOINT expected[] = {{35, 25}, {85, 25}, {85, 55}, {35, 55}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3) << i;
    }
    EXPECT_GT(qBlue(pic.Image().pixel(65, 30)), 0x40);  // the top edge, at (5, 5) + the corners
}

// The camera tracks live in the morph view, which needs an OpenGL context.
class CameraTrackEngineTest : public GeometryEngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(mHost.IsReady()) << mHost.Error();
        ASSERT_TRUE(mHost.MakeCurrent());
        GeometryEngineTest::SetUp();
        ASSERT_EQ(BV_BIND(MorphInit)(0, nullptr, nullptr), 1);
    }
    void TearDown() override {
        BV_BIND(MorphEnd)();
        GeometryEngineTest::TearDown();
    }

    // Opaque black pixels: the filled key square and the path.
    static std::vector<QPoint> Black(const QImage& image) {
        std::vector<QPoint> points;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == 0xFF000000u) points.emplace_back(x, y);
        return points;
    }

    QImage Draw(int32_t mark) {
        Declares::EnginePicture pic(kWidth, kHeight);
        Declares::libFaceGraphDrawBegin(pic, kHeight);
        Declares::libCameraTrackDraw(0, pic, kX, kY, kViewW, kViewH, kLeft, kTop, kUnitsW, kUnitsH, mark);
        Declares::libFaceGraphDrawEnd(pic);
        return pic.Image().copy();
    }

    static constexpr int32_t kWidth = 240, kHeight = 200, kX = 10, kY = 20, kViewW = 200, kViewH = 160;
    static constexpr float kLeft = 0.25f, kTop = 0.25f, kUnitsW = 1, kUnitsH = 0.8f;
    gl::OffscreenGLHost mHost;
};

TEST_F(CameraTrackEngineTest, CanvasPixelsTurnIntoTheUnitsTheCatchComparesIn) {
    CameraPack track;
    track.Point = 3;
    track.Tension = 5;
    track.TSR = {Key(0, 0), Key(0.2f, 0.1f), Key(0.4f, 0)};
    Declares::libCameraSetTrack(0, &track);

    // Key 2's square is filled only when it is the marked key: where the two drawings differ it stands.
    const QImage marked = Draw(2), other = Draw(1);
    double sx = 0, sy = 0;
    int n = 0;
    for (const QPoint& p : Black(marked))
        if (other.pixel(p) != 0xFF000000u) {
            sx += p.x();
            sy += p.y();
            ++n;
        }
    ASSERT_GT(n, 3);
    const Local::FLOATPOINT drawn = Declares::CameraViewUnits(float(sx / n), float(sy / n), kX, kY, kViewW, kViewH,
                                                              kLeft, kTop, kUnitsW, kUnitsH);
    float u = -1, v = -1;
    Declares::libCameraPercentLocate(0, Declares::libCameraPercentCatch(0, 1), u, v);
    const float onePixel = kUnitsW / float(kViewW);
    EXPECT_NEAR(drawn.x, u, 1.5f * onePixel);
    EXPECT_NEAR(drawn.y, v, 1.5f * onePixel);
    EXPECT_NEAR(u, 0.7f, 0.01f);
    EXPECT_NEAR(v, 0.6f, 0.01f);

    // A click halfway between two keys' squares belongs after the first of them.
    auto pixelOf = [&](const Local::CAMERAPOINT& key) {
        return QPointF(kX + kViewW / kUnitsW * (key.OffsetX + 0.5f - kLeft),
                       kY + kViewH / kUnitsH * (key.OffsetY + 0.5f - kTop));
    };
    struct Case {
        int first;
        int32_t after;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}}) {
        const QPointF mid = (pixelOf(track.TSR[size_t(c.first)]) + pixelOf(track.TSR[size_t(c.first + 1)])) / 2;
        const Local::FLOATPOINT units = Declares::CameraViewUnits(float(mid.x()), float(mid.y()), kX, kY, kViewW,
                                                                  kViewH, kLeft, kTop, kUnitsW, kUnitsH);
        EXPECT_EQ(Declares::libCameraTrackCatch(0, units.x, units.y), c.after) << c.first;
        // The hit test takes pixels from the drawing's origin: the same click lies on the path.
        EXPECT_EQ(Declares::libCameraTrackCheck(0, kViewW, kViewH, kLeft, kTop, kUnitsW, kUnitsH,
                                                float(mid.x()) - kX, float(mid.y()) - kY, 3),
                  -1);
    }
    // A track of two keys: always 0.
    track.Point = 2;
    Declares::libCameraSetTrack(0, &track);
    EXPECT_EQ(Declares::libCameraTrackCatch(0, 0.85f, 0.5f), 0);
}

}  // namespace
