// Crop editing of a key frame: the dots carried through a change of crop, rotation and mirroring,
// the caller's record count respected, and the crop dialog's previews: the turned picture, the blue
// tint outside the crop, the dots and lines drawn with the picture, and the other frame's ghost.
#include "engine/draw/Graph.h"
#include "platform/threads/GiveWay.h"
#include "tests/engine/keyframe/KeyFrameEditingFixture.h"
#include "tests/support/ProcessThreads.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <thread>

namespace {

using namespace keyframeediting;

KEYPOINT Dot(float x, float y, uint8_t status = 0) { return {x, y, status, 7, 9, 1}; }

struct Turn {
    int32_t rotation, mirror;
    FRECT crop;  // in the turned picture's box
};

void PrintTo(const Turn& t, std::ostream* os) { *os << t.rotation << " degrees, mirror " << t.mirror; }

class CropDots : public KeyFrameEditing, public ::testing::WithParamInterface<Turn> {};

TEST_P(CropDots, PreparedThenCalculatedComeBackWhereTheyWereTwice) {
    const Turn& t = GetParam();
    ASSERT_NE(Load(0, fixtures::Noise(60, 40), "p.png"), 0);
    ASSERT_EQ(KeyFrameSetCrop(0, t.rotation, t.mirror, &t.crop), 1);
    const std::vector<KEYPOINT> dots = {Dot(0, 0), Dot(3.25f, 17.5f, 1), Dot(20, 5, 2), Dot(11.75f, 29)};
    ASSERT_EQ(KeyFrameSetPoints(0, int32_t(dots.size()), dots.data()), 1);
    float rw, rh;
    CalcRotateSize(60, 40, t.rotation, &rw, &rh);
    KeyFramePrepareCropDots(0, rw, rh);
    std::vector<KEYPOINT> first(dots.size(), Dot(-1, -1, 5)), second = first;
    KeyFrameCalcCropNewDots(0, first.data(), int32_t(first.size()));
    KeyFrameCalcCropNewDots(0, second.data(), int32_t(second.size()));
    for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_NEAR(first[i].x, dots[i].x, 1e-3) << i;
        EXPECT_NEAR(first[i].y, dots[i].y, 1e-3) << i;
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].status, 5);  // only x and y are written
        EXPECT_EQ(first[i].selected, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Turns, CropDots,
    ::testing::Values(Turn{0, 0, {0, 0, 60, 40}}, Turn{0, 0, {5.5f, 3, 50, 35}}, Turn{0, 1, {2, 2, 58, 38}},
                      Turn{30, 0, {4, 6, 50, 40}}, Turn{90, 1, {0, 0, 40, 60}}, Turn{180, 2, {10, 5, 55, 30}},
                      Turn{270, 3, {-5, -5, 30, 50}}, Turn{-45, 3, {8, 8, 60, 60}}));

TEST_F(KeyFrameEditing, MovingTheCropMovesTheDotsTheOtherWay) {
    ASSERT_NE(Load(0, fixtures::Noise(60, 40), "p.png"), 0);
    const FRECT before{10, 10, 50, 30}, after{14, 7, 54, 27};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &before), 1);
    const KEYPOINT dots[2] = {Dot(1, 2), Dot(30.5f, 18)};
    ASSERT_EQ(KeyFrameSetPoints(0, 2, dots), 1);
    KeyFramePrepareCropDots(0, 60, 40);
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &after), 1);
    KEYPOINT out[2] = {};
    KeyFrameCalcCropNewDots(0, out, 2);
    EXPECT_FLOAT_EQ(out[0].x, -3);
    EXPECT_FLOAT_EQ(out[0].y, 5);
    EXPECT_FLOAT_EQ(out[1].x, 26.5f);
    EXPECT_FLOAT_EQ(out[1].y, 21);
}

TEST_F(KeyFrameEditing, AQuarterTurnTakesTheTopLeftCornerToTheTopRight) {
    ASSERT_NE(Load(0, fixtures::Noise(400, 300), "p.png"), 0);
    const FRECT whole{0, 0, 400, 300}, turned{0, 0, 300, 400};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &whole), 1);
    const KEYPOINT corner = Dot(0, 0);
    ASSERT_EQ(KeyFrameSetPoints(0, 1, &corner), 1);
    KeyFramePrepareCropDots(0, 400, 300);
    ASSERT_EQ(KeyFrameSetCrop(0, 90, 0, &turned), 1);
    KEYPOINT out = {};
    KeyFrameCalcCropNewDots(0, &out, 1);
    EXPECT_NEAR(out.x, 300, 1e-3);
    EXPECT_NEAR(out.y, 0, 1e-3);
}

TEST_F(KeyFrameEditing, NewDotsAreWrittenOnlyIntoTheCallersRecords) {
    ASSERT_NE(Load(0, fixtures::Noise(60, 40), "p.png"), 0);
    const FRECT crop{0, 0, 60, 40};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &crop), 1);
    const std::vector<KEYPOINT> dots = {Dot(1, 1), Dot(2, 2), Dot(3, 3), Dot(4, 4), Dot(5, 5)};
    ASSERT_EQ(KeyFrameSetPoints(0, 5, dots.data()), 1);
    const KEYPOINT untouched = Dot(-9, -9, 3);
    std::vector<KEYPOINT> out(7, untouched);
    // Nothing prepared yet.
    KeyFrameCalcCropNewDots(0, out.data(), 7);
    EXPECT_EQ(out[0].x, -9);
    KeyFramePrepareCropDots(0, 60, 40);
    for (int32_t capacity : {0, -1, std::numeric_limits<int32_t>::min()}) KeyFrameCalcCropNewDots(0, out.data(), capacity);
    KeyFrameCalcCropNewDots(0, nullptr, 5);
    KeyFrameCalcCropNewDots(1, out.data(), 7);  // an empty slot
    KeyFrameCalcCropNewDots(2, out.data(), 7);
    EXPECT_EQ(out[0].x, -9);
    KeyFrameCalcCropNewDots(0, out.data(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out[size_t(i)].x, float(i + 1)) << i;
    for (int i = 3; i < 7; ++i) EXPECT_EQ(out[size_t(i)].x, -9) << i;
    // More room than dots: only the dots are written.
    KeyFrameCalcCropNewDots(0, out.data(), 7);
    EXPECT_EQ(out[4].x, 5);
    EXPECT_EQ(out[5].x, -9);
    // Fewer dots since the preparation: nothing is read or written past them.
    ASSERT_EQ(KeyFrameSetPoints(0, 2, dots.data()), 1);
    std::vector<KEYPOINT> room(5, untouched);
    KeyFrameCalcCropNewDots(0, room.data(), 5);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(room[size_t(i)].x, -9) << i;
    KeyFramePrepareCropDots(1, 60, 40);  // an empty slot does nothing
}

// The crop dialog's preview: a 40 x 30 picture shown 1:1 at (30, 25) of a 100 x 80 preview.
class CropPreview : public KeyFrameEditing {
protected:
    static constexpr int kW = 100, kH = 80, kX0 = 30, kY0 = 25;
    static constexpr uint32_t kBack = 0xFF102030u;
    // Top half (200, 101, 50), bottom half (20, 220, 120).
    fixtures::Pixels Picture() {
        fixtures::Pixels p = Solid(40, 30, 200, 101, 50);
        Paint(p, 0, 15, 40, 30, 20, 220, 120);
        return p;
    }
    void Start(int32_t index = 0) { KeyFrameStartCrop(index, kW, kH, kBack, 1, kX0, kY0, 40, 30); }
};

TEST_F(CropPreview, TintsThePictureBlueAndFillsAroundItWithTheBackground) {
    ASSERT_NE(Load(0, Picture(), "p.png"), 0);
    KeyFrame* k = kf[0];
    Start();
    ASSERT_TRUE(k->mCropBlueImage && k->mCropSourceImage);
    EXPECT_EQ(k->mCropBlueImage->mWidth, kW);
    EXPECT_EQ(k->mCropBlueImage->GetDepth(), 24);
    const MemImage& tinted = *k->mCropBlueImage;
    const MemImage& plain = *k->mCropSourceImage;
    EXPECT_EQ(WordAt(tinted, kX0 + 5, kY0 + 5), Argb(255, 100, 50, 50));
    EXPECT_EQ(WordAt(tinted, kX0 + 5, kY0 + 25), Argb(255, 10, 110, 120));
    EXPECT_EQ(WordAt(plain, kX0 + 5, kY0 + 5), Argb(255, 200, 101, 50));
    EXPECT_EQ(WordAt(plain, kX0 + 39, kY0 + 29), Argb(255, 20, 220, 120));
    for (auto [x, y] : {std::pair{0, 0}, {kX0 - 1, kY0}, {kX0 + 40, kY0 + 29}, {kW - 1, kH - 1}, {50, kY0 + 30}}) {
        EXPECT_EQ(WordAt(tinted, x, y), kBack) << x << "," << y;
        // The plain preview has the checkerboard there.
        const uint32_t c = WordAt(plain, x, y);
        EXPECT_TRUE(c == 0xFFFFFFFFu || c == 0xFFBFBFBFu) << std::hex << c;
    }
    // The picture is let go at the end, the previews with it.
    EXPECT_TRUE(k->mSource);
    KeyFrameEndCrop(0);
    EXPECT_FALSE(k->mCropBlueImage);
    EXPECT_FALSE(k->mCropSourceImage);
    EXPECT_FALSE(k->mSource);
    KeyFrameStartCrop(1, kW, kH, kBack, 1, 0, 0, 1, 1);  // an empty slot
    KeyFrameEndCrop(1);
}

TEST_F(CropPreview, ShowsTheCropUntintedAndTheRestTinted) {
    ASSERT_NE(Load(0, Picture(), "p.png"), 0);
    const FRECT crop{10, 5, 30, 25};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &crop), 1);
    Start();
    Target t(kW, kH);
    KeyFrameShowCrop(0, &t.t, kW, kH, 0, 1, kX0, kY0);
    EXPECT_EQ(t.At(kX0 + 12, kY0 + 7), Argb(255, 200, 101, 50));   // in the crop, upper half of the picture
    EXPECT_EQ(t.At(kX0 + 28, kY0 + 22), Argb(255, 20, 220, 120));  // in the crop, lower half
    EXPECT_EQ(t.At(kX0 + 5, kY0 + 7), Argb(255, 100, 50, 50));     // left of the crop
    EXPECT_EQ(t.At(kX0 + 12, kY0 + 27), Argb(255, 10, 110, 120));  // below it
    EXPECT_EQ(t.At(3, 3), kBack);
    // Without previews nothing is drawn.
    KeyFrameEndCrop(0);
    Target none(kW, kH);
    KeyFrameShowCrop(0, &none.t, kW, kH, 0, 1, kX0, kY0);
    EXPECT_EQ(none.words, std::vector<uint32_t>(size_t(kW) * kH, 0u));
}

TEST_F(CropPreview, LaysTheOtherFrameFaintlyOverTheCropWhenAsked) {
    ASSERT_NE(Load(0, Picture(), "p.png"), 0);
    const FRECT crop{10, 0, 30, 10};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &crop), 1);
    Start();
    const int x = kX0 + 15, y = kY0 + 5;
    auto show = [&](int32_t ghost) {
        Target t(kW, kH);
        KeyFrameShowCrop(0, &t.t, kW, kH, ghost, 1, kX0, kY0);
        return t.At(x, y);
    };
    // The other slot empty: no ghost, flag or not.
    EXPECT_EQ(show(1), Argb(255, 200, 101, 50));
    ASSERT_NE(Load(1, Solid(8, 8, 0, 0, 255), "other.png"), 0);
    EXPECT_EQ(show(1), Argb(255, 200, 101, 50));  // no texture picture yet
    ASSERT_EQ(KeyFrameCreateFrame(1), 1);
    EXPECT_TRUE(Near(show(1), Argb(255, 150, 76, 101)));  // 3/4 of the picture, 1/4 of the other frame
    EXPECT_EQ(show(0), Argb(255, 200, 101, 50));
    EXPECT_EQ(show(2), Argb(255, 200, 101, 50));  // only the lowest bit counts
}

TEST_F(CropPreview, TurnsAndMirrorsThePicture) {
    // Quadrants: red top left, green top right, blue bottom left, white bottom right.
    fixtures::Pixels p = Solid(40, 30, 255, 0, 0);
    Paint(p, 20, 0, 40, 15, 0, 255, 0);
    Paint(p, 0, 15, 20, 30, 0, 0, 255);
    Paint(p, 20, 15, 40, 30, 255, 255, 255);
    ASSERT_NE(Load(0, p, "p.png"), 0);
    const uint32_t red = Argb(255, 255, 0, 0), green = Argb(255, 0, 255, 0), blue = Argb(255, 0, 0, 255),
                   white = 0xFFFFFFFFu;
    const struct {
        int32_t rotation, mirror;
        uint32_t topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {{0, 0, red, green, blue, white},  {90, 0, blue, red, white, green}, {180, 0, white, blue, green, red},
                 {270, 0, green, white, red, blue}, {0, 1, green, red, white, blue},  {0, 2, blue, white, red, green},
                 {90, 1, red, blue, green, white}};
    for (const auto& c : cases) {
        float rw, rh;
        CalcRotateSize(40, 30, c.rotation, &rw, &rh);
        const FRECT box{0, 0, rw, rh};
        ASSERT_EQ(KeyFrameSetCrop(0, c.rotation, c.mirror, &box), 1);
        const float x0 = (80 - rw) / 2, y0 = (80 - rh) / 2;
        KeyFrameStartCrop(0, 80, 80, kBack, 1, x0, y0, rw, rh);
        const MemImage& plain = *kf[0]->mCropSourceImage;
        auto at = [&](float fx, float fy) { return WordAt(plain, int(x0 + fx * rw), int(y0 + fy * rh)); };
        EXPECT_EQ(at(0.25f, 0.25f), c.topLeft) << c.rotation << " " << c.mirror;
        EXPECT_EQ(at(0.75f, 0.25f), c.topRight) << c.rotation << " " << c.mirror;
        EXPECT_EQ(at(0.25f, 0.75f), c.bottomLeft) << c.rotation << " " << c.mirror;
        EXPECT_EQ(at(0.75f, 0.75f), c.bottomRight) << c.rotation << " " << c.mirror;
    }
}

// The turned picture is drawn in bands shared out over the cores, each through a context and an image
// of its own: the previews come out word for word the same when one thread draws band after band.
TEST_F(CropPreview, ATurnedPreviewIsTheSameDrawnOnOneThreadAsOnAllCores) {
    if (!testsupport::CanGiveWay()) GTEST_SKIP() << "the process runs at the nicest priority already";
    ASSERT_NE(Load(0, fixtures::Noise(300, 200), "p.png"), 0);
    float rw, rh;
    CalcRotateSize(300, 200, 37, &rw, &rh);
    const FRECT box{0, 0, rw, rh};
    ASSERT_EQ(KeyFrameSetCrop(0, 37, 1, &box), 1);
    constexpr int W = 330, H = 290;  // some twenty bands, some without the picture
    const float s = 0.8f, w0 = rw * s, h0 = rh * s, x0 = (W - w0) / 2, y0 = (H - h0) / 2;
    const auto words = [](const MemImage& m) {
        const auto* first = reinterpret_cast<const uint32_t*>(m.mBits);
        return std::vector<uint32_t>(first, first + size_t(m.mWidth) * size_t(m.mHeight));
    };
    KeyFrameStartCrop(0, W, H, kBack, s, x0, y0, w0, h0);
    ASSERT_TRUE(kf[0]->mCropSourceImage && kf[0]->mCropBlueImage);
    const std::vector<uint32_t> plain = words(*kf[0]->mCropSourceImage), tinted = words(*kf[0]->mCropBlueImage);
    std::thread one([&] {
        // A thread that gives way to the renderer runs its slices itself, one after another.
        ASSERT_TRUE(threads::GiveWayToRendering());
        KeyFrameStartCrop(0, W, H, kBack, s, x0, y0, w0, h0);
    });
    one.join();
    ASSERT_TRUE(kf[0]->mCropSourceImage && kf[0]->mCropBlueImage);
    EXPECT_EQ(words(*kf[0]->mCropSourceImage), plain);
    EXPECT_EQ(words(*kf[0]->mCropBlueImage), tinted);
    // The picture is there, turned: the middle is neither the checkerboard nor the background.
    const uint32_t middle = WordAt(*kf[0]->mCropSourceImage, W / 2, H / 2);
    EXPECT_TRUE(middle != 0xFFFFFFFFu && middle != 0xFFBFBFBFu) << std::hex << middle;
    EXPECT_NE(WordAt(*kf[0]->mCropBlueImage, W / 2, H / 2), kBack);
}

// Dot pictures of 4 x 4 pixels: style 0 red, 1 green, 2 (the selection mark) blue.
class CropPreviewDots : public CropPreview {
protected:
    void SetUp() override {
        CropPreview::SetUp();
        const auto sheet = fixtures::MakeSamplePng(Solid(8, 8, 255, 255, 255));
        const int32_t styles[5] = {0, 1, 0, 0, 0};
        const uint32_t colours[5] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
        ASSERT_EQ(DotStyleMake(styles, colours, 0, sheet.data(), int32_t(sheet.size())), 1);
        savedLine = TrackColor[0];
        SetTrColor(0, 0xFFFFFF00u);
    }
    void TearDown() override {
        SetTrColor(0, savedLine);
        GraphQuit();
        CropPreview::TearDown();
    }
    uint32_t savedLine = 0;
};

TEST_F(CropPreviewDots, DrawsDotsAndLinesWithThePicture) {
    ASSERT_NE(Load(0, Solid(40, 30, 100, 100, 100), "p.png"), 0);
    const FRECT whole{0, 0, 40, 30};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &whole), 1);
    const KEYPOINT dots[3] = {Dot(10.5f, 10.5f, 0), Dot(30.5f, 10.5f, 1), Dot(20.5f, 20.5f, 2)};
    ASSERT_EQ(KeyFrameSetPoints(0, 3, dots), 1);
    const CONNECTLINE lines[2] = {{0, 1, 0}, {1, 2, 0}};  // the second ends on a dot of status 2
    ASSERT_EQ(KeyFrameSetLines(0, 2, lines), 1);
    KeyFramePrepareCropDots(0, 40, 30);
    Start();
    const MemImage& plain = *kf[0]->mCropSourceImage;
    const MemImage& tinted = *kf[0]->mCropBlueImage;
    const uint32_t grey = Argb(255, 100, 100, 100), greyTinted = Argb(255, 50, 50, 100);
    const uint32_t red = Argb(255, 255, 0, 0), green = Argb(255, 0, 255, 0), blue = Argb(255, 0, 0, 255),
                   yellow = Argb(255, 255, 255, 0);
    EXPECT_EQ(WordAt(plain, kX0 + 10, kY0 + 10), red);
    EXPECT_EQ(WordAt(plain, kX0 + 30, kY0 + 10), green);
    EXPECT_EQ(WordAt(plain, kX0 + 20, kY0 + 20), grey);  // status 2: no dot
    EXPECT_EQ(WordAt(tinted, kX0 + 10, kY0 + 10), blue);
    EXPECT_EQ(WordAt(tinted, kX0 + 30, kY0 + 10), blue);
    EXPECT_EQ(WordAt(tinted, kX0 + 20, kY0 + 20), greyTinted);
    EXPECT_EQ(WordAt(plain, kX0 + 20, kY0 + 10), yellow);  // the line between the first two
    EXPECT_EQ(WordAt(tinted, kX0 + 20, kY0 + 10), yellow);
    EXPECT_EQ(WordAt(plain, kX0 + 25, kY0 + 15), grey);  // no line to a dot of status 2

    // Turned a quarter clockwise (the picture's box 30 x 40 in an 80 x 80 preview), the dots go with it.
    // The dots were prepared on the crop they were set on, before the turn.
    const FRECT turned{0, 0, 30, 40};
    ASSERT_EQ(KeyFrameSetCrop(0, 90, 0, &turned), 1);
    KeyFrameStartCrop(0, 80, 80, kBack, 1, 25, 20, 30, 40);
    // Source (10.5, 10.5) lies 9.5 left of and 4.5 above the centre: turned, 4.5 right and 9.5 above.
    EXPECT_EQ(WordAt(*kf[0]->mCropSourceImage, 25 + 15 + 4, 20 + 20 - 10), red);
}

TEST_F(CropPreview, RestartsUntilTheEndOfCropEditingDoNotReadThePictureFileAgain) {
    ASSERT_NE(Load(0, Solid(40, 30, 1, 2, 3), "p.png"), 0);
    const FRECT crop{0, 0, 40, 30};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &crop), 1);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    Start();
    ASSERT_TRUE(kf[0]->mCropBlueImage);
    ASSERT_EQ(std::remove(dir.File("p.png").c_str()), 0);
    ASSERT_EQ(KeyFrameSetCrop(0, 90, 1, &crop), 1);
    Start();  // a turn: the preview is made again from the picture already read
    EXPECT_TRUE(kf[0]->mCropBlueImage);
    KeyFrameEndCrop(0);
    EXPECT_FALSE(kf[0]->mCropBlueImage);
    Start();  // after the end the picture must be read again, and it is gone
    EXPECT_FALSE(kf[0]->mCropBlueImage);
}

TEST_F(CropPreview, AMissingPictureLeavesNoPreviewsAndTheAlphaFlagAsItWas) {
    ASSERT_NE(Load(0, Solid(40, 30, 1, 2, 3, 128), "p.png"), 0);
    KeyFrame* k = kf[0];
    const FRECT crop{0, 0, 40, 30};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &crop), 1);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);  // lets the picture go
    k->mHasAlpha = false;
    Start();
    EXPECT_TRUE(k->mCropBlueImage);
    EXPECT_FALSE(k->mHasAlpha);  // reloading the picture set it for a moment only
    ASSERT_EQ(std::remove(dir.File("p.png").c_str()), 0);
    KeyFrameEndCrop(0);
    Start();
    EXPECT_FALSE(k->mCropBlueImage);
    EXPECT_FALSE(k->mCropSourceImage);
    Target t(kW, kH);
    KeyFrameShowCrop(0, &t.t, kW, kH, 1, 1, kX0, kY0);
    EXPECT_EQ(t.words, std::vector<uint32_t>(size_t(kW) * kH, 0u));
    // A preview too large to make is no preview either.
    ASSERT_NE(Load(1, Solid(4, 4, 1, 2, 3), "q.png"), 0);
    KeyFrameStartCrop(1, 40000, 40000, kBack, 1, 0, 0, 4, 4);
    EXPECT_FALSE(kf[1]->mCropBlueImage);
    KeyFrameStartCrop(1, -5, 10, kBack, 1, 0, 0, 4, 4);
    EXPECT_FALSE(kf[1]->mCropBlueImage);
}

}  // namespace
