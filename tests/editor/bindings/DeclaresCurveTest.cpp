// The curve, track-curve, transform and geometry wrappers against the recording stand-in: the curve and
// track blocks, the empty-record cases, the copy-back of transformed points and of the matrix, the box
// block, and the engine's boolean words read from their low byte.
#include "editor/bindings/DeclaresCurve.h"
#include "tests/editor/bindings/BindingSandbox.h"

#include <memory>

namespace {

using bindingtest::PutFloat;

// Runs each test against the recorder. A test calls a wrapper, then reads what arrived: the
// export's name, its block of bytes, and its integer and floating-point arguments, which are
// numbered separately from 0. Tests of refused input compare the call count before and after
// instead, since a wrapper that throws early must leave it unchanged.
class CurveBindingTest : public bindingtest::BindingSandbox {
protected:
    void SetUp() override {
        // Overriding SetUp replaces the base version, so the sandbox is only prepared because it
        // is called here, ahead of the installation.
        BindingSandbox::SetUp();
        InstallRecording();
    }
    // The width, 9, reaches the recorder as the last integer of the drawing calls checked below,
    // which shows that the picture itself was handed over.
    Declares::EnginePicture mPic{9, 5};
};

// The count is set apart from the number of pairs, so a test can build a record that counts fewer
// points than it holds, or more.
CurvePack Curve(int32_t point, std::vector<Local::BYTEPOINT> xy, int32_t style) {
    CurvePack curve;
    curve.Point = point;
    curve.XY = std::move(xy);
    curve.Style = style;
    return curve;
}

// As with Curve, the count and the held points may disagree on purpose.
TrackCurvePack TrackOf(int32_t point, std::vector<Local::FLOATPOINT> xy, int32_t tension) {
    TrackCurvePack track;
    track.Point = point;
    track.XY = std::move(xy);
    track.Tension = tension;
    return track;
}

// A null record and a record counting 0 points must look the same to the engine. The second one
// holds two pairs and style 1, and the call passes a thrown point of 2, yet all of these arrive as
// 0; only the kind, 17, survives.
TEST_F(CurveBindingTest, CurveWithoutPointsSendsTheEmptyCurveWithoutItsThrownPoint) {
    const CurvePack empty = Curve(0, {{1, 2}, {3, 4}}, 1);
    // The cast gives both list entries one type; a bare nullptr beside a pointer would leave the
    // loop's list without a deducible type.
    for (const CurvePack* curve : {static_cast<const CurvePack*>(nullptr), &empty}) {
        Declares::libCurveSetPoint(17, curve, 2);
        EXPECT_EQ(LastName(), "CurveSetPoint");
        const int64_t expected[] = {17, 0, 0, 0, 1};  // kind, count, style, thrown point, null block
        for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(LastInt(i), expected[i]) << i;
    }
}

TEST_F(CurveBindingTest, CurvePointsGoAsBytePairs) {
    // Four pairs are held but 3 are counted, so {9, 9} must not appear in the block.
    const CurvePack curve = Curve(3, {{0, 0}, {128, 200}, {255, 255}, {9, 9}}, 1);
    Declares::libCurveSetPoint(3, &curve, 2);
    // Each point takes two bytes, x before y: {128, 200} becomes 0x80, 0xC8, and three points make
    // six bytes.
    EXPECT_EQ(LastBytes(), (std::vector<uint8_t>{0x00, 0x00, 0x80, 0xC8, 0xFF, 0xFF}));
    // Kind, count, style, thrown point, and 0 because the block is not null this time.
    const int64_t expected[] = {3, 3, 1, 2, 0};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(LastInt(i), expected[i]) << i;

    Declares::libCurveDrawThumb(mPic, 50, 50, &curve);
    EXPECT_EQ(LastName(), "CurveDrawThumb");
    EXPECT_EQ(LastBytes(), (std::vector<uint8_t>{0x00, 0x00, 0x80, 0xC8, 0xFF, 0xFF}));
    const int64_t thumb[] = {50, 50, 3, 1, 9};  // width, height, count, style, the picture's width
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(LastInt(i), thumb[i]) << i;

    // More points than the engine holds: the first 100.
    std::vector<Local::BYTEPOINT> many(130);
    // x rises while y falls, so a swapped pair or a wrong starting point would show in the bytes.
    for (size_t i = 0; i < many.size(); ++i) many[i] = {uint8_t(i), uint8_t(255 - i)};
    const CurvePack longCurve = Curve(130, many, 0);
    Declares::libCurveSetPoint(0, &longCurve, 0);
    EXPECT_EQ(LastInt(1), 100);
    ASSERT_EQ(LastBytes().size(), 200u);
    // Byte 198 is the x of point 99 (2 * 99), so the points kept are the leading ones; the last
    // 100 of 130 would end with 129.
    EXPECT_EQ(LastBytes()[198], 99);
}

// Counting past the held points is refused before the export runs. A null record is treated
// differently by the two kinds of call: setting points takes it as empty, as tested above, while
// drawing a thumbnail throws invalid_argument.
TEST_F(CurveBindingTest, RecordsCountingMorePointsThanTheyHoldSendNothing) {
    const int32_t before = Calls();
    const CurvePack curve = Curve(3, {{0, 0}, {255, 255}}, 0);
    EXPECT_THROW(Declares::libCurveSetPoint(1, &curve, 0), std::out_of_range);
    EXPECT_THROW(Declares::libCurveDrawThumb(mPic, 50, 50, &curve), std::out_of_range);
    const TrackCurvePack track = TrackOf(2, {{0, 0}}, 0);
    EXPECT_THROW(Declares::libTrackSetPoint(&track), std::out_of_range);
    EXPECT_THROW(Declares::libTrackDrawThumb(mPic, 50, 50, &track), std::out_of_range);
    EXPECT_THROW(Declares::libCurveDrawThumb(mPic, 50, 50, nullptr), std::invalid_argument);
    EXPECT_THROW(Declares::libTrackDrawThumb(mPic, 50, 50, nullptr), std::invalid_argument);
    EXPECT_EQ(Calls(), before);
}

TEST_F(CurveBindingTest, TrackPointsGoAsSinglePairs) {
    const TrackCurvePack track = TrackOf(2, {{0, 0}, {255, 0}, {7, 7}}, 4);
    Declares::libTrackSetPoint(&track);
    EXPECT_EQ(LastName(), "TrackSetPoint");
    // Two points of two 4-byte floats make 16 bytes. 255.0f is 0x437F0000, stored low byte first
    // as 00 00 7F 43. The third held point, {7, 7}, is not counted and stays out.
    EXPECT_EQ(LastBytes(), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x7F, 0x43, 0, 0, 0, 0}));
    EXPECT_EQ(LastInt(0), 2);
    EXPECT_EQ(LastInt(1), 4);

    // The stray point and the tension of 9 are there to prove that a count of 0 suppresses both.
    const TrackCurvePack empty = TrackOf(0, {{1, 1}}, 9);
    for (const TrackCurvePack* t : {static_cast<const TrackCurvePack*>(nullptr), &empty}) {
        Declares::libTrackSetPoint(t);
        EXPECT_EQ(LastInt(0), 0);
        EXPECT_EQ(LastInt(1), 0);  // no tension either
        EXPECT_EQ(LastInt(2), 1);  // null block
    }

    Declares::libTrackDrawThumb(mPic, 40, 30, &track);
    EXPECT_EQ(LastBytes().size(), 16u);
    EXPECT_EQ(LastInt(3), 4);  // the tension last
}

TEST_F(CurveBindingTest, TrackAnswersAndDrawingsPassThrough) {
    // TrackCheck's word is read from its low byte (the stand-in answers the tolerance).
    EXPECT_FALSE(Declares::libTrackCheck(1, 2, 256));
    // 256 is 0x100, whose low byte is 0, while 257 is 0x101 with low byte 1. Testing the whole
    // word for non-zero would turn the first answer into true.
    EXPECT_TRUE(Declares::libTrackCheck(1, 2, 257));
    EXPECT_EQ(Declares::libTrackCatch(10, 20), 7);
    EXPECT_EQ(LastFloat(0), 10);

    // The last argument, 3, is an integer after four floats, so it is recorded as integer 4,
    // directly after 200; the picture's width follows it.
    Declares::libTrackDraw(mPic, 1, 2, 300, 200, -10, -20, 275, 100, 3);
    const int64_t ints[] = {1, 2, 300, 200, 3, 9};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(LastInt(i), ints[i]) << i;
    const float floats[] = {-10, -20, 275, 100};
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(LastFloat(i), floats[i]) << i;
}

// The count, not the size of either array, decides how much travels. Two of three points go in,
// and two of five result slots are overwritten, here with 2x and 2y + 1: {1, 2} comes back as {2,
// 5} and {3, 4} as {6, 9}. The other slots keep their -1 and the array is not resized.
TEST_F(CurveBindingTest, TransformGetCopiesCountResultsBack) {
    const std::vector<Local::FLOATPOINT> points = {{1, 2}, {3, 4}, {5, 6}};
    std::vector<Local::FLOATPOINT> result(5, Local::FLOATPOINT{-1, -1});
    Declares::libTransformGet(2, points, result);
    std::vector<uint8_t> input;
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f}) PutFloat(input, v);
    EXPECT_EQ(LastBytes(), input);
    EXPECT_EQ(result[0].x, 2);
    EXPECT_EQ(result[0].y, 5);
    EXPECT_EQ(result[1].x, 6);
    EXPECT_EQ(result[1].y, 9);
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(result[i].x, -1) << i;
    EXPECT_EQ(result.size(), 5u);

    // Count 0: two empty blocks, nothing changes.
    Declares::libTransformGet(0, {}, result);
    EXPECT_EQ(LastName(), "TransformGet");
    EXPECT_EQ(LastInt(0), 0);
    EXPECT_EQ(LastInt(1), 0);  // blocks are never null
    EXPECT_EQ(LastInt(2), 0);
    EXPECT_EQ(result[0].x, 2);
}

// The two arrays are checked at different times. Too few input points, or a negative count, throw
// before the engine is called. A result array that is too short is only noticed while copying
// back, so the call has been made and the slots that exist are already changed.
TEST_F(CurveBindingTest, TransformGetFailsBeforeOrDuringTheCopyBack) {
    const std::vector<Local::FLOATPOINT> points = {{1, 2}, {3, 4}};
    std::vector<Local::FLOATPOINT> result(5);
    const int32_t before = Calls();
    EXPECT_THROW(Declares::libTransformGet(3, points, result), std::out_of_range);
    EXPECT_THROW(Declares::libTransformGet(-1, points, result), std::out_of_range);
    EXPECT_EQ(Calls(), before);

    std::vector<Local::FLOATPOINT> one(1, Local::FLOATPOINT{-1, -1});
    EXPECT_THROW(Declares::libTransformGet(2, points, one), std::out_of_range);
    EXPECT_EQ(Calls(), before + 1);
    EXPECT_EQ(one[0].x, 2);  // written before the failure
    EXPECT_EQ(one.size(), 1u);
}

// Reading fills the first six values and leaves longer arrays' tails alone; a shorter array gets
// what fits and then throws. Writing sends the first six, ignoring the 99 here, but refuses five
// values before any call.
TEST_F(CurveBindingTest, MatrixTravelsAsSixSingles) {
    std::vector<float> matrix(8, -1);
    Declares::libTransformGetMatrix(matrix);
    EXPECT_EQ(matrix, (std::vector<float>{1, 2, 3, 4, 5, 6, -1, -1}));
    std::vector<float> four(4, -1);
    EXPECT_THROW(Declares::libTransformGetMatrix(four), std::out_of_range);
    EXPECT_EQ(four, (std::vector<float>{1, 2, 3, 4}));

    Declares::libTransformSetMatrix({0.5f, -1, 2, 3, 40, 50, 99});
    EXPECT_EQ(LastName(), "TransformSetMatrix");
    const float set[] = {0.5f, -1, 2, 3, 40, 50};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(LastFloat(i), set[i]) << i;
    const int32_t before = Calls();
    EXPECT_THROW(Declares::libTransformSetMatrix({1, 0, 0, 1, 0}), std::out_of_range);
    EXPECT_EQ(Calls(), before);
}

TEST_F(CurveBindingTest, GeometryArgumentsAndBoxBlock) {
    Declares::libCheckInEditBox({0, 0}, {10, 0}, {10, 10}, {0, 10}, 5, 6);
    std::vector<uint8_t> box;
    // The corners go in argument order, x before y, as eight floats or 32 bytes.
    for (float v : {0.0f, 0.0f, 10.0f, 0.0f, 10.0f, 10.0f, 0.0f, 10.0f}) PutFloat(box, v);
    EXPECT_EQ(LastBytes(), box);
    EXPECT_EQ(LastFloat(1), 6);
    // The answer's low byte (the stand-in answers x).
    EXPECT_FALSE(Declares::libCheckInEditBox({0, 0}, {1, 0}, {1, 1}, {0, 1}, 512, 0));
    // 512 is 0x200 with low byte 0, and 513 is 0x201 with low byte 1.
    EXPECT_TRUE(Declares::libCheckInEditBox({0, 0}, {1, 0}, {1, 1}, {0, 1}, 513, 0));

    // These two are both input and output: 20 and 10 are recorded as the last two floats, then the
    // answer replaces them.
    float x = 20, y = 10;
    Declares::libCalcRotatePoint(10, 11, x, y, 90);
    EXPECT_EQ(LastInt(0), 90);
    const float point[] = {10, 11, 20, 10};
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(LastFloat(i), point[i]) << i;
    EXPECT_EQ(x, 33);
    EXPECT_EQ(y, 44);

    // Here the references only receive the result; the recorded floats are the size passed by
    // value, 100 and 50.
    float w = 0, h = 0;
    Declares::libCalcRotateSize(100, 50, 30, w, h);
    EXPECT_EQ(LastInt(0), 30);
    EXPECT_EQ(LastFloat(0), 100);
    EXPECT_EQ(LastFloat(1), 50);
    EXPECT_EQ(w, 11);
    EXPECT_EQ(h, 22);
}

}  // namespace
