// The camera window's rules case by case: the frame's place for movie sizes, the zoom ladder, the
// angle folding and handle cursors, the gestures on a key, the aspect ratio, the typed values and the
// key bar's and slider's scales.
#include "editor/effects/CameraEditRules.h"

#include "editor/ui/CustomMouseCursor.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace CameraEdit;

namespace {

// The members are in the order OffsetX, OffsetY, ScaleX, ScaleY, Rotate, Aspect: a key that shows
// the frame unmoved, unscaled and unturned.
Local::CAMERAPOINT Identity() { return {0, 0, 1, 1, 0, 0}; }

}  // namespace

// The larger movies are fitted into half of the 508 x 258 area with cut fractions: 720 x 480 is
// limited by the height 129, and 129 x 1.5 = 193.5 gives 193. Movies that already fit, such as 100
// x 100, are not enlarged. Centring works in 506 x 256, so (506 - 172) / 2 = 167 and (256 - 129) /
// 2 = 63.5, cut to 63.
TEST(CameraEditRules, TheFrameAtZoomOneForMovieSizes) {
    const struct {
        int mw, mh, vw, vh, x, y, w, h;
    } cases[] = {
        {320, 240, 172, 129, 167, 63, 172, 129}, {640, 480, 172, 129, 167, 63, 172, 129},
        {720, 480, 193, 129, 156, 63, 193, 129}, {1280, 720, 229, 129, 138, 63, 229, 129},
        {256, 256, 129, 129, 188, 63, 129, 129}, {100, 100, 100, 100, 203, 78, 100, 100},
        {100, 400, 32, 129, 237, 63, 32, 129},   {1, 1, 1, 1, 252, 127, 1, 1},
    };
    for (const auto& c : cases) {
        int32_t vw = 0, vh = 0;
        ViewSize(c.mw, c.mh, 508, 258, vw, vh);
        EXPECT_EQ(vw, c.vw) << c.mw << "x" << c.mh;
        EXPECT_EQ(vh, c.vh) << c.mw << "x" << c.mh;
        EXPECT_EQ(CentredFrame(vw, vh, 1.0f, 506, 256), (FrameRect{c.x, c.y, c.w, c.h})) << c.mw << "x" << c.mh;
    }
}

// The ladder climbs from 1.0 to 2.0 in five steps of 0.2 and ends at 0.2 on the way down; a step
// beyond either end leaves the scale there.
TEST(CameraEditRules, TheZoomLadderKeepsTheCentre) {
    const int32_t vw = 172, vh = 129;
    float scale = 1.0f;
    FrameRect f = CentredFrame(vw, vh, scale, 506, 256);
    f.x += 37;  // panned: the frame point under the centre is off the frame's middle
    f.y -= 11;
    for (int i = 0; i < 5; ++i) {
        // The frame point under the centre before the step is under it after, within a pixel.
        const double fx = (253.0 - f.x) / f.w, fy = (128.0 - f.y) / f.h;
        // After the pan the left edge is at 204, so fx = 49 / 172, about 0.285 instead of 0.5. A
        // step that simply centred the frame again would fail here. The frame has whole pixels,
        // hence the tolerance of one.
        ZoomStep(0, vw, vh, 506, 256, scale, f);
        EXPECT_NEAR(f.x + fx * f.w, 253.0, 1.0);
        EXPECT_NEAR(f.y + fy * f.h, 128.0, 1.0);
    }
    EXPECT_FLOAT_EQ(scale, 2.0f);
    EXPECT_EQ(f.w, 344);
    ZoomStep(0, vw, vh, 506, 256, scale, f);
    EXPECT_FLOAT_EQ(scale, 2.0f);
    // Only the scale starts over; f keeps its doubled size, and from here on just the scale is
    // checked.
    scale = 1.0f;
    for (int i = 0; i < 4; ++i) ZoomStep(1, vw, vh, 506, 256, scale, f);
    // Repeated float steps do not hit 0.2 exactly; the next step does, because it is held at the
    // limit.
    EXPECT_NEAR(scale, 0.2f, 1e-5);
    ZoomStep(1, vw, vh, 506, 256, scale, f);
    EXPECT_FLOAT_EQ(scale, 0.2f);
    ZoomStep(7, vw, vh, 506, 256, scale, f);
    EXPECT_FLOAT_EQ(scale, 0.2f);
}

// One pixel at scale 0.2 is cut to a width of 0, for which the fraction under the centre, a
// division by the width, does not exist. The step still has to give a usable place.
TEST(CameraEditRules, AFrameShownNoPixelsWideZoomsWithoutFailing) {
    float scale = 0.2f;
    FrameRect f = CentredFrame(1, 1, scale, 506, 256);
    EXPECT_EQ(f.w, 0);
    ZoomStep(0, 1, 1, 506, 256, scale, f);
    EXPECT_GE(f.w, 0);
    EXPECT_GT(f.x, 0);
}

// The result lies from 0 up to but not including 360: 720 gives 0. One added turn is not enough
// for -360.5, which needs two to reach 359.5.
TEST(CameraEditRules, PureRotateAngleFoldsIntoOneTurn) {
    const struct {
        float in, out;
    } cases[] = {{-30, 330}, {370.5f, 10.5f}, {720, 0}, {-360.5f, 359.5f}, {45, 45}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(PureRotateAngle(c.in), c.out) << c.in;
}

// Handles 1 and 3 share a cursor, and handle 2 has the one a quarter turn away. A half turn
// changes nothing: 70 and 250 agree, and so do 160 and -30, which is 330 after folding.
TEST(CameraEditRules, ScaleHandleCursorsFollowTheTurnInBands) {
    using namespace Resource;
    const struct {
        float rotate;
        int handle13, handle2;
    } cases[] = {
        {70, CURSOR_NS, CURSOR_WE},   {25, CURSOR_NS, CURSOR_WE},     {115, CURSOR_NESW, CURSOR_NWSE},
        {160, CURSOR_WE, CURSOR_NS},  {-30, CURSOR_WE, CURSOR_NS},    {0, CURSOR_NWSE, CURSOR_NESW},
        {200, CURSOR_NWSE, CURSOR_NESW}, {250, CURSOR_NS, CURSOR_WE}, {359, CURSOR_NWSE, CURSOR_NESW},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleHandleCursor(1, c.rotate), c.handle13) << c.rotate;
        EXPECT_EQ(ScaleHandleCursor(3, c.rotate), c.handle13) << c.rotate;
        EXPECT_EQ(ScaleHandleCursor(2, c.rotate), c.handle2) << c.rotate;
    }
}

// Canvas pixels become frame fractions: 40 / 400 = 0.1 across and -30 / 300 = -0.1 down. Both
// calls add to what the key holds.
TEST(CameraEditRules, AMoveStepIsAShareOfTheShownFrame) {
    Local::CAMERAPOINT k = Identity();
    MoveKey(k, 40, 0, FrameRect{0, 0, 400, 300});
    EXPECT_FLOAT_EQ(+k.OffsetX, 0.1f);
    EXPECT_FLOAT_EQ(+k.OffsetY, 0.0f);
    NudgeKey(k, 0, -30, FrameRect{0, 0, 400, 300});
    EXPECT_FLOAT_EQ(+k.OffsetY, -0.1f);
}

// Each ratio is the pointer's distance from the anchor over the press point's distance from it.
// For the pointer (120, 55), x gives 20 / 10 = 2 and y gives 5 / 10 = 0.5. Under the lock the
// smaller magnitude goes to both axes while each keeps its own sign.
TEST(CameraEditRules, ACornerScaleWithAndWithoutTheLock) {
    const FrameRect f{0, 0, 200, 100};
    PressValues press;
    press.OrigiX = 100;  // the anchor at the frame's centre
    press.OrigiY = 50;
    press.DownX = 110;
    press.DownY = 60;
    press.DownSx = 1;
    press.DownSy = 1;
    const struct {
        int x, y;
        bool lock;
        float sx, sy;
    } cases[] = {
        {120, 55, false, 2.0f, 0.5f},   // rx 2, ry 0.5
        {120, 55, true, 0.5f, 0.5f},    // both take the smaller magnitude
        {70, 70, true, -2.0f, 2.0f},    // rx -3, ry 2: mirrored, proportions kept
        {70, 70, false, -3.0f, 2.0f},
    };
    for (const auto& c : cases) {
        Local::CAMERAPOINT k = Identity();
        ScaleKey(k, c.x, c.y, press, c.lock, f);
        EXPECT_FLOAT_EQ(+k.ScaleX, c.sx) << c.x << "," << c.y << " lock " << c.lock;
        EXPECT_FLOAT_EQ(+k.ScaleY, c.sy) << c.x << "," << c.y << " lock " << c.lock;
    }
}

TEST(CameraEditRules, ScalingByTheBottomRightHandleKeepsTheTopLeftCorner) {
    const FrameRect f{10, 20, 200, 100};
    // The identity key's box is the frame: top-left (10, 20) is the anchor, bottom-right (210, 120).
    PressValues press{210, 120, 1, 1, 0, 0, 10, 20};
    Local::CAMERAPOINT k = Identity();
    // Both ratios are one half: 100 / 200 across and 50 / 100 down.
    ScaleKey(k, 110, 70, press, false, f);
    EXPECT_FLOAT_EQ(+k.ScaleX, 0.5f);
    EXPECT_FLOAT_EQ(+k.ScaleY, 0.5f);
    // A key's box is placed by its middle, so scaling alone would move the corner. With ScaleX 0.5
    // the left edge stays at 10 only if OffsetX becomes -0.25: 110 - 50 - 50 = 10.
    const double left = f.x + f.w / 2.0 + k.OffsetX * f.w - k.ScaleX * f.w / 2.0;
    const double top = f.y + f.h / 2.0 + k.OffsetY * f.h - k.ScaleY * f.h / 2.0;
    EXPECT_NEAR(left, 10.0, 1e-4);
    EXPECT_NEAR(top, 20.0, 1e-4);
}

// A press level with the anchor makes the divisor of that axis zero. The axis then keeps its scale
// and offset, and under the lock the other axis takes its own ratio, here 20 / 10 = 2.
TEST(CameraEditRules, AScaleDragLevelWithItsAnchorLeavesThatAxisAlone) {
    const FrameRect f{0, 0, 200, 100};
    PressValues press{100, 60, 1, 1, 0, 0, 100, 50};  // press level with the anchor on x
    Local::CAMERAPOINT k = Identity();
    ScaleKey(k, 130, 70, press, true, f);
    EXPECT_FLOAT_EQ(+k.ScaleX, 1.0f);
    EXPECT_FLOAT_EQ(+k.OffsetX, 0.0f);
    EXPECT_FLOAT_EQ(+k.ScaleY, 2.0f);
    EXPECT_TRUE(std::isfinite(+k.OffsetY));
    press.DownY = 50;  // level on both
    // With both divisors zero the key stays as the first call left it, so ScaleY is still 2.
    ScaleKey(k, 300, 300, press, false, f);
    EXPECT_FLOAT_EQ(+k.ScaleX, 1.0f);
    EXPECT_FLOAT_EQ(+k.ScaleY, 2.0f);
}

// The angle runs from the pivot (100, 100) to the pointer. It grows clockwise on screen because y
// points down: right is 0, below 90, left 180 and upper right 315.
TEST(CameraEditRules, TheTurnPointsTheTopEdgeAtThePointer) {
    const struct {
        int x, y;
        float rotate;
    } cases[] = {{100, 150, 90}, {50, 100, 180}, {150, 50, 315}, {150, 100, 0}};
    for (const auto& c : cases) {
        Local::CAMERAPOINT k = Identity();
        RotateKey(k, c.x, c.y, 100, 100);
        EXPECT_NEAR(+k.Rotate, c.rotate, 1e-3) << c.x << "," << c.y;
    }
}

// ScaleY is the reference, and ScaleX becomes ScaleY times the wanted ratio over the movie's
// ratio. Row 1 uses 300 / 400, so 0.5 x 0.75 / 1.3333 = 0.28125.
TEST(CameraEditRules, CheckAspectGivesTheRowsRatio) {
    Local::CAMERAPOINT k = Identity();
    k.ScaleY = 0.5f;
    ApplyAspect(k, AspectRatio(0, 640, 480, true, 300, 400, false, 0, 0), 640, 480);
    EXPECT_FLOAT_EQ(+k.ScaleX, 0.5f);
    ApplyAspect(k, AspectRatio(1, 640, 480, true, 300, 400, false, 0, 0), 640, 480);
    EXPECT_FLOAT_EQ(+k.ScaleX, 0.28125f);
    // Row 2 without a second key frame falls back to the movie.
    ApplyAspect(k, AspectRatio(2, 640, 480, true, 300, 400, false, 0, 0), 640, 480);
    EXPECT_FLOAT_EQ(+k.ScaleX, 0.5f);
    // ScaleX keeps its own sign, so a mirrored key stays mirrored; a ScaleX of 0 has no sign to
    // keep and stays 0.
    Local::CAMERAPOINT mirrored{0, 0, -0.8f, 0.6f, 0, 0};
    ApplyAspect(mirrored, AspectRatio(0, 640, 480, false, 0, 0, false, 0, 0), 640, 480);
    EXPECT_FLOAT_EQ(+mirrored.ScaleX, -0.6f);
    Local::CAMERAPOINT flat{0, 0, 0, 0.6f, 0, 0};
    ApplyAspect(flat, 1.5f, 640, 480);
    EXPECT_FLOAT_EQ(+flat.ScaleX, 0.0f);
}

// The index is that of the window's field: 2 is a typed ScaleX that yields ScaleY, 3 a typed
// ScaleY that yields ScaleX. With the ratio 0.75, 0.6 x 1.3333 / 0.75 = 1.067 one way and 0.5 x
// 0.75 / 1.3333 = 0.281 the other.
TEST(CameraEditRules, TypedScalesUnderTheLock) {
    // The field texts in the user's locale.
    const auto shown = [](const char* text) { return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale().decimalPoint()); };
    EXPECT_EQ(FieldText(CoupledScale(2, 0.5f, 1, 640.0f / 480.0f, 640, 480)), shown("0.500"));
    EXPECT_EQ(FieldText(CoupledScale(2, 0.6f, 1, 0.75f, 640, 480)), shown("1.067"));
    EXPECT_EQ(FieldText(CoupledScale(3, 0.5f, 1, 0.75f, 640, 480)), shown("0.281"));
    // The typed member's stored sign rules, not the typed text's: the mirror is lost.
    EXPECT_EQ(FieldText(CoupledScale(3, 0.5f, 1, 640.0f / 480.0f, 640, 480)), shown("0.500"));
    EXPECT_EQ(FieldText(CoupledScale(2, -0.5f, 1, 640.0f / 480.0f, 640, 480)), shown("0.500"));
}

TEST(CameraEditRules, FieldTextsAndNumbers) {
    // In the user's locale: the German run shows and reads the decimal comma, and a point typed.
    const bool german = QLocale().decimalPoint() == QStringLiteral(",");
    EXPECT_EQ(FieldText(1.0f), german ? QStringLiteral("1,000") : QStringLiteral("1.000"));
    EXPECT_EQ(FieldText(-0.25f), german ? QStringLiteral("-0,250") : QStringLiteral("-0.250"));
    // Thousands get no group separator.
    EXPECT_EQ(FieldText(4000.0f), german ? QStringLiteral("4000,000") : QStringLiteral("4000.000"));
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(FieldText(-0.0001f), german ? QStringLiteral("0,000") : QStringLiteral("0.000"));
    if (german) EXPECT_FLOAT_EQ(FieldNumber(QStringLiteral("-0,5")), -0.5f);
    // Text without a number reads as 0, and a number with something behind it reads up to there.
    EXPECT_FLOAT_EQ(FieldNumber(QStringLiteral("abc")), 0.0f);
    EXPECT_FLOAT_EQ(FieldNumber(QStringLiteral("12xy")), 12.0f);
    EXPECT_FLOAT_EQ(FieldNumber(QStringLiteral("-0.5")), -0.5f);
    // Numbers beyond float's range stop at its largest value, so no typed text puts an infinity
    // into a key.
    EXPECT_EQ(FieldNumber(QStringLiteral("1e39")), std::numeric_limits<float>::max());
    EXPECT_EQ(FieldNumber(QStringLiteral("-1e300")), -std::numeric_limits<float>::max());
}

// The slider stands one above the tension, so tensions 0 to 20 are slider values 1 to 21.
// Fractions are cut and values outside the range go to its nearer end.
TEST(CameraEditRules, TensionTexts) {
    const struct {
        const char* text;
        int tension;
    } cases[] = {{"7.9", 7}, {"x", 0}, {"-4", 0}, {"35", 20}, {"10", 10}, {"0", 0}};
    for (const auto& c : cases) EXPECT_EQ(TensionSliderValue(QString::fromLatin1(c.text)) - 1, c.tension) << c.text;
}

TEST(CameraEditRules, TheSliderOfAKeyAndTheNearestKey) {
    // The value is 29 x 0.5 + 1 = 15.5, cut to 15.
    EXPECT_EQ(SliderForPosition(30, 0.5f), 15);
    EXPECT_EQ(SliderForPosition(30, 0.0f), 1);
    EXPECT_EQ(SliderForPosition(30, 1.0f), 30);
    // The way back counts from 1: (15 - 1) / (29 - 1) = 0.5.
    EXPECT_FLOAT_EQ(PositionOfSlider(15, 29), 0.5f);
    // Half-way between two keys: the lower index.
    EXPECT_EQ(NearestKey(0.5f, {0.0f, 0.25f, 0.75f, 1.0f}), 1);
    // Position 0.9 is 0.15 from the third key and 0.1 from the fourth. Indexes count from 0 here,
    // while MarkerAt counts from 1.
    EXPECT_EQ(NearestKey(0.9f, {0.0f, 0.25f, 0.75f, 1.0f}), 3);
    EXPECT_EQ(NearestKey(0.0f, {0.0f, 0.0f, 1.0f}), 0);
}

// Left edges run from 0 to SW - W = 241, so position 0.5 gives 120.5, cut to 120. MarkerAt
// includes both edges of a marker and answers 0 where there is none.
TEST(CameraEditRules, TheKeyBar) {
    const int32_t sw = 250, w = 9;
    const std::vector<float> positions{0.0f, 0.5f, 0.5f, 1.0f};
    EXPECT_EQ(MarkerLeft(sw, w, 1.0f), 241);
    EXPECT_EQ(MarkerLeft(sw, w, 0.5f), 120);
    // The first marker covers 0 to W, the last SW - W to SW; overlapping markers give the lower index.
    EXPECT_EQ(MarkerAt(0, sw, w, positions), 1);
    EXPECT_EQ(MarkerAt(9, sw, w, positions), 1);
    EXPECT_EQ(MarkerAt(10, sw, w, positions), 0);
    EXPECT_EQ(MarkerAt(125, sw, w, positions), 2);
    EXPECT_EQ(MarkerAt(250, sw, w, positions), 4);
    // A press stands for the position whose marker it centres.
    EXPECT_FLOAT_EQ(BarPosition(4, sw, w), -0.5f / 241);
    EXPECT_FLOAT_EQ(BarPosition(125, sw, w), 120.5f / 241);
    EXPECT_GE(BarPosition(246, sw, w), 1.0f);
}

TEST(CameraEditRules, InsertingAndDeletingKeys) {
    CameraPack c;
    c.Reset();
    c.TSR[1].Aspect = 2;
    // InsertKeyAfter takes an index counted from 0, while DeleteKey below takes a key number
    // counted from 1.
    InsertKeyAfter(c, 0, 0.1f, -0.2f);
    ASSERT_EQ(c.Point, 3);
    ASSERT_EQ(c.TSR.size(), 3u);
    EXPECT_FLOAT_EQ(+c.TSR[1].OffsetX, 0.1f);
    EXPECT_FLOAT_EQ(+c.TSR[1].OffsetY, -0.2f);
    EXPECT_EQ(+c.TSR[1].Aspect, 2);  // the displaced key's
    EXPECT_EQ(+c.TSR[2].Aspect, 2);
    InsertKeyAfter(c, 2, 0.3f, 0.3f);  // after the last key: a fresh slot
    EXPECT_EQ(+c.TSR[3].Aspect, 0);
    // The first and the last key cannot be deleted; the path needs both ends.
    EXPECT_FALSE(DeleteKey(c, 1));
    EXPECT_FALSE(DeleteKey(c, 4));
    EXPECT_TRUE(DeleteKey(c, 2));
    EXPECT_EQ(c.Point, 3);
    // Key 2 was the one inserted first, so the key it had displaced moves back into its slot.
    EXPECT_FLOAT_EQ(+c.TSR[1].OffsetX, 0.0f);
}
