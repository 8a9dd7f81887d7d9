// The camera track wrappers against the recording stand-in: the 24-byte key blocks, the keys sent before
// the speed curve, key indices checked against the keys handed over, the corner copy-back, the export's
// own argument order, and the angle the editor computes itself.
#include "editor/bindings/DeclaresCamera.h"
#include "tests/editor/bindings/BindingSandbox.h"

#include <memory>

namespace {

using bindingtest::PutFloat;
using bindingtest::PutInt;

// Compares what the camera wrappers hand to the engine with byte images and argument lists built
// here. Small builders make keys, curves and tracks whose values differ from field to field, and
// KeyBytes turns the same keys into the expected block. The fixture installs the recording
// library, whose history keeps several calls in order, since one track wrapper makes two exports
// run. Other tests look at the last call only, at the corners copied back, and at the call count
// staying put when an index is refused. The final tests check arithmetic done on the editor's
// side.
Local::CAMERAPOINT Key(float offsetX, float offsetY, float scale, float rotate, int16_t aspect) {
    Local::CAMERAPOINT key;
    key.OffsetX = offsetX;
    key.OffsetY = offsetY;
    key.ScaleX = scale;
    key.ScaleY = scale * 2;
    key.Rotate = rotate;
    key.Aspect = aspect;
    return key;
}

// Five floats and a 4-byte integer make 24 bytes a key, with the 16-bit aspect widened. The count
// may be below the number of keys, as when a track uses only some of them, but must not exceed it.
std::vector<uint8_t> KeyBytes(const std::vector<Local::CAMERAPOINT>& keys, size_t count) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < count; ++i) {
        for (float v : {keys[i].OffsetX, keys[i].OffsetY, keys[i].ScaleX, keys[i].ScaleY, keys[i].Rotate})
            PutFloat(bytes, v);
        PutInt(bytes, keys[i].Aspect, 4);
    }
    return bytes;
}

std::vector<Local::CAMERAPOINT> Keys(int n) {
    std::vector<Local::CAMERAPOINT> keys;
    // Each key differs from the next in every field, so a shifted or repeated key shows in the
    // bytes: key 3 is 0.03, -0.06, scale 1.3 and 2.6, 9 degrees, aspect 2. Key 0 has aspect -1,
    // and its second offset is a negative zero, which differs from a plain zero in its bytes.
    for (int i = 0; i < n; ++i) keys.push_back(Key(0.01f * i, -0.02f * i, 1 + 0.1f * i, 3.0f * i, int16_t(i - 1)));
    return keys;
}

// Every corner starts at (-5, -6), values the recording library does not answer with, so an
// element that still holds them was not written.
std::vector<Local::FLOATPOINT> Corners(size_t n) { return std::vector<Local::FLOATPOINT>(n, Local::FLOATPOINT{-5, -6}); }

class CameraBindingTest : public bindingtest::BindingSandbox {
protected:
    void SetUp() override {
        BindingSandbox::SetUp();
        InstallRecording();
    }

    // The stand-in's history of this family's calls.
    static int32_t HistorySize() { return Declares::Bind<int32_t()>("RecHistorySize")(); }
    // The first index picks the call, counted from the oldest since the last clear; in HistoryInt
    // the second picks that call's integer argument.
    static std::string HistoryName(int32_t i) { return Declares::Bind<const char*(int32_t)>("RecHistoryName")(i); }
    static int64_t HistoryInt(int32_t i, int32_t j) {
        return Declares::Bind<int64_t(int32_t, int32_t)>("RecHistoryInt")(i, j);
    }
    // Asks for the size with a null buffer first, then reads the bytes of call i into a vector of
    // that size.
    static std::vector<uint8_t> HistoryBytes(int32_t i) {
        auto read = Declares::Bind<int32_t(int32_t, uint8_t*, int32_t)>("RecHistoryBytes");
        std::vector<uint8_t> bytes(size_t(read(i, nullptr, 0)));
        read(i, bytes.data(), int32_t(bytes.size()));
        return bytes;
    }

    Declares::EnginePicture mPic{8, 6};
};

// What CameraSetTrack and the following CurveSetPoint were handed: kind, count, tension, null block.
struct SetTrackCase {
    const char* name;
    int32_t kind;
    // Held by shared pointer so that a row can carry no track at all, and so that the track
    // outlives the table's construction.
    std::shared_ptr<CameraPack> track;
    // The values CameraSetTrack should receive; the null flag is 1 when the key pointer is
    // expected to be null.
    int64_t keyCount, tension, keysNull;
    // Written out by hand and not computed from the count, as a check on KeyBytes itself: 3 keys
    // are 72 bytes, 100 keys 2400.
    size_t keyBytes;
    int64_t curveCount, style, curveNull;
};

std::shared_ptr<CurvePack> ThreePointCurve() {
    auto curve = std::make_shared<CurvePack>();
    curve->Point = 3;
    curve->Style = 1;
    curve->XY = {{0, 0}, {128, 200}, {255, 255}};
    return curve;
}

// The point count and the number of keys held are separate, so a test can build a track that
// counts fewer keys than it holds, or more.
std::shared_ptr<CameraPack> Track(int32_t point, size_t keys, int32_t tension, std::shared_ptr<CurvePack> curve) {
    auto track = std::make_shared<CameraPack>();
    track->Point = point;
    track->TSR = Keys(int(keys));
    track->Tension = tension;
    track->Curve = std::move(curve);
    return track;
}

TEST_F(CameraBindingTest, SetTrackSendsTheKeysThenTheSpeedCurveOfKindPlusThree) {
    // A track that counts no keys sends a null block and tension 0 even though it holds 4 keys and
    // a tension of 7, yet its curve still goes out. A track counting 3 of its 10 keys sends 3, one
    // counting 120 is cut to 100, and a negative tension passes unchanged.
    const SetTrackCase cases[] = {
        {"nil track", 0, nullptr, 0, 0, 1, 0, 0, 0, 1},
        {"no keys, own curve", 14, Track(0, 4, 7, ThreePointCurve()), 0, 0, 1, 0, 3, 1, 0},
        {"keys, nil curve", 5, Track(3, 10, 6, nullptr), 3, 6, 0, 72, 0, 0, 1},
        {"keys and curve", 7, Track(2, 2, -4, ThreePointCurve()), 2, -4, 0, 48, 3, 1, 0},
        {"longer than the engine holds", 1, Track(120, 120, 5, nullptr), 100, 5, 0, 2400, 0, 0, 1},
    };
    for (const SetTrackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the calls of earlier rows would stay in the history, and neither the count
        // of 2 nor the indices 0 and 1 would fit.
        Declares::Bind<void()>("RecHistoryClear")();
        Declares::libCameraSetTrack(c.kind, c.track.get());
        ASSERT_EQ(HistorySize(), 2);
        EXPECT_EQ(HistoryName(0), "CameraSetTrack");
        EXPECT_EQ(HistoryInt(0, 0), c.kind);
        EXPECT_EQ(HistoryInt(0, 1), c.keyCount);
        EXPECT_EQ(HistoryInt(0, 2), c.tension);
        EXPECT_EQ(HistoryInt(0, 3), c.keysNull);
        // The row without a track has no keys to build an image from; its empty block is covered
        // by the size check that follows.
        if (c.track) {
            EXPECT_EQ(HistoryBytes(0), KeyBytes(c.track->TSR, size_t(c.keyCount)));
        }
        EXPECT_EQ(HistoryBytes(0).size(), c.keyBytes);
        EXPECT_EQ(HistoryName(1), "CurveSetPoint");
        // The curve goes to the slot three above the track's kind, so kind 14 sets curve 17.
        EXPECT_EQ(HistoryInt(1, 0), c.kind + 3);
        EXPECT_EQ(HistoryInt(1, 1), c.curveCount);
        EXPECT_EQ(HistoryInt(1, 2), c.style);
        EXPECT_EQ(HistoryInt(1, 3), 0);  // no thrown point for a speed curve
        EXPECT_EQ(HistoryInt(1, 4), c.curveNull);
        if (c.curveCount == 3) {
            // Curve coordinates cross as one byte each, x before y: (128, 200) is 80 C8.
            EXPECT_EQ(HistoryBytes(1), (std::vector<uint8_t>{0, 0, 0x80, 0xC8, 0xFF, 0xFF}));
        }
    }
}

// The expected bytes are spelled out instead of built by KeyBytes, so an error shared by helper
// and wrapper cannot hide. 0.5 is 3F000000, stored low byte first as 00 00 00 3F. Aspect -1 must
// fill all four bytes with FF; widened without its sign it would read FF FF 00 00.
TEST_F(CameraBindingTest, KeyAspectIsWidenedWithItsSign) {
    const std::vector<Local::CAMERAPOINT> keys = {Key(0.5f, -0.25f, 1, 90, -1), Key(0, 0, 2, 0, 1)};
    CameraPack track;
    track.Point = 2;
    track.TSR = keys;
    track.Tension = 3;
    Declares::libCameraSetTrack(0, &track);
    ASSERT_EQ(HistorySize(), 2);
    const std::vector<uint8_t> expected = {
        0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x80, 0xBE, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40,
        0x00, 0x00, 0xB4, 0x42, 0xFF, 0xFF, 0xFF, 0xFF,  // aspect -1
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x80, 0x40,
        0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,  // aspect 1
    };
    EXPECT_EQ(HistoryBytes(0), expected);
}

// The track counts 4 keys but holds 3. The empty history shows that the check comes before both
// exports, so the valid curve is not sent on its own either.
TEST_F(CameraBindingTest, TrackCountingMoreKeysThanItHoldsSendsNothing) {
    const auto track = Track(4, 3, 5, ThreePointCurve());
    EXPECT_THROW(Declares::libCameraSetTrack(2, track.get()), std::out_of_range);
    EXPECT_EQ(HistorySize(), 0);
}

TEST_F(CameraBindingTest, EditBoxSendsEveryKeyAndTheirCount) {
    const auto keys = Keys(10);
    auto corners = Corners(6);
    Declares::libCameraDrawEditBox(mPic, 3, 4, keys, 7, 10, 11, 320, 240, 0xFF00FF00u, corners);
    EXPECT_EQ(LastName(), "CameraDrawEditBox");
    EXPECT_EQ(LastBytes(), KeyBytes(keys, 10));  // 240 bytes whatever the track's own count
    // The arguments in the export's order, with the key count 10 as the third. The colour has its
    // top bit set and must come back as a positive number, not sign-extended.
    const int64_t ints[] = {3, 4, 10, 7, 10, 11, 320, 240, 0xFF00FF00u, 8};
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(LastInt(i), ints[i]) << i;
    // The recording library answers corner i with (100 + i, 200 + i).
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(corners[i].x, 100.0f + float(i));
        EXPECT_EQ(corners[i].y, 200.0f + float(i));
    }
    EXPECT_EQ(corners[4].x, -5);  // elements past the fourth keep their values
    EXPECT_EQ(corners[5].y, -6);

    EXPECT_EQ(Declares::libCameraCheckInEditBox(2, 2, keys, 1, 2, 30, 40, 5.5f, 6.5f), 9);
    EXPECT_EQ(LastName(), "CameraCheckInEditBox");
    EXPECT_EQ(LastBytes().size(), 240u);
    // Here too the key count follows the first two integers; the two floats are recorded in a list
    // of their own.
    const int64_t checkInts[] = {2, 2, 10, 1, 2, 30, 40};
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(LastInt(i), checkInts[i]) << i;
    EXPECT_EQ(LastFloat(0), 5.5f);
    EXPECT_EQ(LastFloat(1), 6.5f);
}

TEST_F(CameraBindingTest, KeyIndicesOutsideTheKeysAreRefusedBeforeTheCall) {
    const auto keys = Keys(3);
    auto corners = Corners(4);
    const int32_t before = Calls();
    // With three keys the valid indices are 0 to 2, so 3 is the nearest wrong one above and -1 the
    // nearest below.
    for (int32_t index : {3, -1, 100})
        EXPECT_THROW(Declares::libCameraDrawEditBox(mPic, 0, 0, keys, index, 0, 0, 10, 10, 0, corners),
                     std::out_of_range)
            << index;
    // With no keys at all even index 0 is refused.
    EXPECT_THROW(Declares::libCameraDrawEditBox(mPic, 0, 0, {}, 0, 0, 0, 10, 10, 0, corners), std::out_of_range);
    struct Range {
        int32_t first, last;
    };
    // Either end of the range may be the wrong one: the first row fails at its start, the second
    // and fourth at their end, the third at both.
    for (Range r : {Range{-1, 2}, Range{0, 3}, Range{3, 3}, Range{0, 99}})
        EXPECT_THROW(Declares::libCameraCheckInEditBox(r.first, r.last, keys, 0, 0, 10, 10, 1, 1), std::out_of_range)
            << r.first << ".." << r.last;
    EXPECT_EQ(Calls(), before);
    EXPECT_EQ(corners[0].x, -5);
    // first after last tests nothing: it is not an index, and the engine answers for the empty range.
    EXPECT_EQ(Declares::libCameraCheckInEditBox(3, 1, keys, 0, 0, 10, 10, 1, 1), 9);
    EXPECT_EQ(Declares::libCameraCheckInEditBox(0, -1, {}, 0, 0, 10, 10, 1, 1), 9);
    // The empty key list crosses as count 0 with no bytes.
    EXPECT_EQ(LastInt(2), 0);
    EXPECT_TRUE(LastBytes().empty());
}

// The size of the corner array is not checked before the call: the export runs, then corners are
// copied one by one until an element is missing. A caller that catches the exception may therefore
// find the first corners already changed, and the vector is not grown to make room.
TEST_F(CameraBindingTest, ShortCornerArraysFailDuringTheCopyBack) {
    auto three = Corners(3);
    EXPECT_THROW(Declares::libCameraGetPos(4, 640, 480, 0.5f, three, true), std::out_of_range);
    EXPECT_EQ(LastName(), "CameraGetPos");  // the engine was called first
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(three[i].x, 100.0f + float(i));  // copied before the failure
    EXPECT_EQ(three.size(), 3u);
    std::vector<Local::FLOATPOINT> none;
    EXPECT_THROW(Declares::libCameraDrawPreviewBox(0, mPic, 0, 0, 0, 0, 0, 1, 1, 0, none), std::out_of_range);
    EXPECT_EQ(LastName(), "CameraDrawPreviewBox");
    EXPECT_TRUE(none.empty());
}

TEST_F(CameraBindingTest, ArgumentsReachTheExportsInTheirOwnOrder) {
    auto corners = Corners(4);
    Declares::libCameraGetPos(9, 640, 480, 0.25f, corners, true);
    EXPECT_EQ(LastInt(0), 9);
    EXPECT_EQ(LastInt(1), 640);
    EXPECT_EQ(LastInt(2), 480);
    EXPECT_EQ(LastInt(3), 1);  // raw as 1
    EXPECT_EQ(LastFloat(0), 0.25f);
    Declares::libCameraGetPos(9, 640, 480, 0.25f, corners, false);
    EXPECT_EQ(LastInt(3), 0);
    EXPECT_EQ(corners[3].y, 203);

    Declares::libCameraDrawPreviewBox(2, mPic, 1, 2, 0.75f, 3, 4, 50, 60, 0x80FF0000u, corners);
    // Integers only: the 0.75 passed between the 2 and the 3 lands in the list of floats, so the
    // integers close up around it.
    const int64_t preview[] = {2, 1, 2, 3, 4, 50, 60, 0x80FF0000u, 8};
    for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(LastInt(i), preview[i]) << i;
    EXPECT_EQ(LastFloat(0), 0.75f);

    // Both start at -1 so that the values checked afterwards can only have come from the call.
    float x = -1, y = -1;
    Declares::libCameraPercentLocate(6, 0.4f, x, y);
    EXPECT_EQ(LastInt(0), 6);
    EXPECT_EQ(LastFloat(0), 0.4f);
    EXPECT_EQ(x, 0.75f);
    EXPECT_EQ(y, 0.5f);

    EXPECT_EQ(Declares::libCameraTrackCheck(3, 100, 90, 0.1f, 0.2f, 1.5f, 1.25f, 40, 50, 4), -1);
    // The last seven arguments are recorded as floats in the order passed, the whole numbers 40,
    // 50 and 4 included.
    const float check[] = {0.1f, 0.2f, 1.5f, 1.25f, 40, 50, 4};
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(LastFloat(i), check[i]) << i;
    EXPECT_EQ(Declares::libCameraTrackCatch(3, 0.6f, 0.55f), 4);
    EXPECT_EQ(LastFloat(0), 0.6f);
    EXPECT_FLOAT_EQ(Declares::libCameraPercentCatch(3, 2), 0.25f);
    EXPECT_EQ(LastInt(1), 2);
}

TEST_F(CameraBindingTest, CalcRotateIsTheVectorsDirectionInDegrees) {
    struct Case {
        float x, y, degrees;
    };
    // The result follows atan2: it lies between -180 and 180, so (-2, -2) gives -135 and not 225,
    // and the zero vector gives 0.
    const Case cases[] = {{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, -90}, {0, 0, 0}, {1, 1, 45}, {-2, -2, -135}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Declares::libCameraCalcRotate(c.x, c.y), c.degrees) << c.x << "," << c.y;
    // It binds nothing: no engine needed.
    Declares::EngineLibraryFile(QString::fromStdString(mDir.File("none/Blendivore.so")));
    // The fixture has installed a library, so the path is first moved to a folder that does not
    // exist; a wrapper that tried to bind would now throw.
    EXPECT_NO_THROW(Declares::libCameraCalcRotate(3, 4));
}

TEST(CameraViewUnits, InvertsTheDrawingsMapping) {
    // The drawing maps (u, v) to (x + width / viewWidth * (u - viewLeft), y + height / viewHeight * (v - viewTop)).
    const float u = 0.7f, v = 0.35f;
    const int32_t x = 12, y = 30, width = 200, height = 150;
    const float left = -0.25f, top = 0.1f, viewWidth = 1.5f, viewHeight = 0.75f;
    // With these numbers px is 12 + 200 / 1.5 * 0.95, about 138.67, and py is 30 + 150 / 0.75 *
    // 0.25 = 80; the method has to lead back to (0.7, 0.35).
    const float px = float(x) + float(width) / viewWidth * (u - left);
    const float py = float(y) + float(height) / viewHeight * (v - top);
    const Local::FLOATPOINT units = Declares::CameraViewUnits(px, py, x, y, width, height, left, top, viewWidth,
                                                              viewHeight);
    EXPECT_NEAR(units.x, u, 1e-5);
    EXPECT_NEAR(units.y, v, 1e-5);
    // A zero width or a negative height has no usable scale, so the method answers with the view's
    // left and top edge.
    const Local::FLOATPOINT flat = Declares::CameraViewUnits(px, py, x, y, 0, -3, left, top, viewWidth, viewHeight);
    EXPECT_EQ(flat.x, left);
    EXPECT_EQ(flat.y, top);
}

}  // namespace
