// Frames of a segment rendered off screen on the test host: the blends of the morph types, the warp
// over the mesh and over a mesh that folds, the transition layer, the sequence's camera, and frames
// with missing pictures.
#include "engine/geometry/Triangle.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"
#include "tests/engine/MorphViewFixture.h"
#include "tests/support/CaseName.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/SurfaceCompare.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/PngFixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using gl::OffscreenGLHost;

constexpr int kW = 64, kH = 64;

struct Rgba {
    uint8_t r, g, b, a;
};

fixtures::Pixels Solid(int w, int h, Rgba c) { return fixtures::Solid(w, h, c.r, c.g, c.b, c.a); }

// Red left of x = 32, blue from there on.
fixtures::Pixels Halves(int w, int h) {
    fixtures::Pixels p = Solid(w, h, {0, 0, 255, 255});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* px = p.At(x, y);
            px[0] = 255;
            px[2] = 0;
        }
    return p;
}

constexpr Rgba kSourceColour{200, 40, 100, 255};
constexpr Rgba kTargetColour{20, 180, 60, 255};
constexpr Rgba kSeeThroughTarget{20, 180, 60, 128};

// Channel (0 blue, 1 green, 2 red, 3 alpha) of a premultiplied word, from 0 to 1.
float Channel(uint32_t word, int c) { return float((word >> (8 * c)) & 0xFF) / 255.0f; }

// A word made channel by channel from the source's and target's premultiplied channels and alphas.
uint32_t Compose(uint32_t s, uint32_t t, const std::function<float(float s, float t, float ta)>& f) {
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
        float v = std::clamp(f(Channel(s, c), Channel(t, c), Channel(t, 3)), 0.0f, 1.0f);
        out |= uint32_t(std::lround(v * 255)) << (8 * c);
    }
    return out;
}

class MorphFrame : public testsupport::MorphViewFixture {
protected:
    void SetUp() override {
        MorphViewFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(MorphRenderStart(kW, kH, 1), 1);
    }
    void Segment(int64_t source, int64_t target) {
        MorphSegment(source, target);
        MorphGen();
    }
    std::vector<uint32_t> Render(float a, float b = 0.5f, float c = 0.5f) {
        EXPECT_EQ(MorphRenderFrame(a, b, c), 1);
        MV->GetImage();
        const auto* words = reinterpret_cast<const uint32_t*>(MV->mRenderImage->mBits);
        return std::vector<uint32_t>(words, words + kW * kH);
    }
    // The first pixel of a key frame's texture picture, as it was uploaded.
    static uint32_t Texel(int64_t h) {
        KeyFrame* k = KeyFrameFromHandle(h);
        uint32_t word = *reinterpret_cast<const uint32_t*>(k->mTextureImage->mBits);
        return k->mHasAlpha ? word : word | 0xFF000000u;
    }
    void SetMaster(uint8_t level) {
        const BYTEPOINT flat[2] = {{0, level}, {255, level}};
        CurveSetPoint(0, 2, flat, 1, 0);
    }
};

// Dots that move, so that every frame is warped; solid pictures stay solid under any warp.
const std::vector<KEYPOINT> kSourceDots = {{20, 20, 0, 0, 0, 0}, {40, 44, 0, 0, 0, 0}, {10, 50, 0, 0, 0, 0}};
const std::vector<KEYPOINT> kTargetDots = {{30, 16, 0, 0, 0, 0}, {36, 50, 0, 0, 0, 0}, {14, 40, 0, 0, 0, 0}};

struct BlendCase {
    const char* name;
    int32_t type;
    bool seeThroughTarget;
    float a;
    uint8_t master;
    // A channel of the frame from the channels s, t and the target's alpha ta, at feature F and master L.
    float (*frame)(float s, float t, float ta, float F, float L);
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

// The source at L with the target over it at F x L.
float Over(float s, float t, float ta, float F, float L) { return F * L * t + (1 - F * L * ta) * L * s; }
// The target at F x L plus the source at (1 - F) x L.
float Sum(float s, float t, float, float F, float L) { return F * L * t + (1 - F) * L * s; }
float SourceAtMaster(float s, float, float, float, float L) { return L * s; }
float TargetAtMaster(float, float t, float, float, float L) { return L * t; }
float SourceFading(float s, float, float, float F, float L) { return (1 - F) * L * s; }
float TargetGrowing(float, float t, float, float F, float L) { return F * L * t; }

class Blend : public MorphFrame, public ::testing::WithParamInterface<BlendCase> {
protected:
    // The case's frame of two solid pictures with these dots, and in `want` the one colour its blend
    // gives every pixel.
    std::vector<uint32_t> RenderCase(const std::vector<KEYPOINT>& from, const std::vector<KEYPOINT>& to,
                                     uint32_t& want) {
        const BlendCase& c = GetParam();
        int64_t source = Load(0, Solid(kW, kH, kSourceColour), from);
        int64_t target = Load(1, Solid(kW, kH, c.seeThroughTarget ? kSeeThroughTarget : kTargetColour), to);
        EXPECT_TRUE(source && target);
        if (!source || !target) return {};
        Segment(source, target);
        MorphSetType(c.type);
        SetMaster(c.master);
        const float F = MV->mTiming.CalcCurveFramePos(1, 255 * c.a), L = MV->mTiming.CalcCurveFramePos(0, 255 * c.a);
        want = Compose(Texel(source), Texel(target), [&](float s, float t, float ta) { return c.frame(s, t, ta, F, L); });
        return Render(c.a);
    }
};

TEST_P(Blend, EachTypeWeighsItsPictures) {
    uint32_t want = 0;
    const std::vector<uint32_t> frame = RenderCase(kSourceDots, kTargetDots, want);
    EXPECT_TRUE(testsupport::SameWords(frame, std::vector<uint32_t>(kW * kH, want), kW, 1));
    EXPECT_EQ(MV->mMorphType, GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(
    Types, Blend,
    ::testing::Values(
        BlendCase{"OpaqueType0", 0, false, 0.25f, 255, Over},  // 0.25 x target + 0.75 x source
        BlendCase{"OpaqueType0AtTheStart", 0, false, 0, 255, Over},
        BlendCase{"OpaqueType0AtTheEnd", 0, false, 1, 255, Over},
        BlendCase{"OpaqueType0HalfMaster", 0, false, 0.6f, 128, Over},
        BlendCase{"SeeThroughType0TwoPasses", 0, true, 0.25f, 128, Sum},  // 0.125 x target + 0.375 x source
        BlendCase{"OpaqueType1AsType0", 1, false, 0.25f, 255, Over},
        BlendCase{"SeeThroughType1", 1, true, 0.4f, 200, Over},
        BlendCase{"SourceAlone", 2, true, 0.6f, 200, SourceAtMaster},
        BlendCase{"TargetAlone", 3, true, 0.6f, 200, TargetAtMaster},
        BlendCase{"SourceFading", 4, true, 0.3f, 255, SourceFading},
        BlendCase{"TargetGrowing", 5, true, 0.3f, 200, TargetGrowing}),
    testsupport::CaseName());

// Two dots that swap places between the key frames, so that past the middle of the segment the
// triangles between them are turned over and lie across their neighbours: the mesh folds.
const std::vector<KEYPOINT> kFoldSourceDots = {
    {20, 32, 0, 0, 0, 0}, {44, 32, 0, 0, 0, 0}, {32, 14, 0, 0, 0, 0}, {32, 50, 0, 0, 0, 0}};
const std::vector<KEYPOINT> kFoldTargetDots = {
    {44, 32, 0, 0, 0, 0}, {20, 32, 0, 0, 0, 0}, {32, 14, 0, 0, 0, 0}, {32, 50, 0, 0, 0, 0}};

// Whether the mesh as last drawn has triangles of both turns, that is lies over itself somewhere.
bool MeshFolds() {
    bool clockwise = false, counter = false;
    for (int32_t t = 0; t < TotalTri; ++t) {
        const FPOINT& p = MV->mMidPoint[Tri[t].p[0]];
        const FPOINT& q = MV->mMidPoint[Tri[t].p[1]];
        const FPOINT& r = MV->mMidPoint[Tri[t].p[2]];
        const float area = (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
        clockwise = clockwise || area < -1;
        counter = counter || area > 1;
    }
    return clockwise && counter;
}

class Fold : public Blend {};

// Every pixel of the folded frame is still covered, and each picture weighs it once: the frame of
// two solid pictures is the one colour the blend gives, nowhere brighter where triangles overlap.
TEST_P(Fold, EachPictureWeighsEveryPixelOnce) {
    uint32_t want = 0;
    const std::vector<uint32_t> frame = RenderCase(kFoldSourceDots, kFoldTargetDots, want);
    ASSERT_TRUE(MeshFolds());
    EXPECT_TRUE(testsupport::SameWords(frame, std::vector<uint32_t>(kW * kH, want), kW, 1));
}

INSTANTIATE_TEST_SUITE_P(Types, Fold,
                         ::testing::Values(BlendCase{"OpaqueType0", 0, false, 0.8f, 255, Over},
                                           BlendCase{"SeeThroughType0TwoPasses", 0, true, 0.8f, 128, Sum},
                                           BlendCase{"SeeThroughType1", 1, true, 0.8f, 200, Over},
                                           BlendCase{"SourceAlone", 2, true, 0.8f, 200, SourceAtMaster},
                                           BlendCase{"SourceFading", 4, true, 0.7f, 255, SourceFading},
                                           BlendCase{"TargetGrowing", 5, true, 0.8f, 200, TargetGrowing}),
                         testsupport::CaseName());

TEST_F(MorphFrame, Type1OfTwoOpaquePicturesIsDrawnAsType0) {
    int64_t source = Load(0, Halves(kW, kH), kSourceDots);
    int64_t target = Load(1, Solid(kW, kH, kTargetColour), kTargetDots);
    ASSERT_TRUE(source && target);
    Segment(source, target);
    MorphSetType(0);
    std::vector<uint32_t> type0 = Render(0.35f);
    MorphSetType(1);
    EXPECT_EQ(Render(0.35f), type0);
    EXPECT_EQ(MV->mMorphType, 1);
}

// The source's colour boundary at x = 32 runs through its one dot (32, 32), which moves to (48, 32).
class Warp : public MorphFrame {
protected:
    void SetUp() override {
        MorphFrame::SetUp();
        int64_t source = Load(0, Halves(kW, kH), {{32, 32, 0, 0, 0, 0}});
        int64_t target = Load(1, Solid(kW, kH, kTargetColour), {{48, 32, 0, 0, 0, 0}});
        ASSERT_TRUE(source && target);
        Segment(source, target);
    }
    static uint32_t At(const std::vector<uint32_t>& frame, int x, int y) { return frame[size_t(y) * kW + x]; }
    static constexpr uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kGreen = 0xFF14B43Cu;
};

TEST_F(Warp, TheSourceFollowsItsDots) {
    MorphSetType(2);
    std::vector<uint32_t> start = Render(0);
    EXPECT_EQ(At(start, 38, 30), kBlue);
    EXPECT_EQ(At(start, 20, 30), kRed);
    std::vector<uint32_t> end = Render(1);
    EXPECT_EQ(At(end, 38, 30), kRed);  // pulled right with the dot
    EXPECT_EQ(At(end, 20, 30), kRed);
    EXPECT_EQ(At(end, 56, 30), kBlue);
}

TEST_F(Warp, Type6ShowsTheWholeSourceUntilTheVeryEnd) {
    MorphSetType(6);
    std::vector<uint32_t> before = Render(0.99f);
    EXPECT_EQ(At(before, 38, 30), kBlue);  // not warped
    EXPECT_EQ(At(before, 20, 30), kRed);
    std::vector<uint32_t> end = Render(1);
    EXPECT_TRUE(testsupport::SameWords(end, std::vector<uint32_t>(kW * kH, kGreen), kW, 1));
}

// The sequence's transition layer: a mask, black on the left half and white on the right.
struct TransitionCase {
    const char* name;
    int32_t type;
    int32_t para1;
    bool targetOnTheLeft, targetOnTheRight;  // where the masked target shows at position 0.5
};

void PrintTo(const TransitionCase& c, std::ostream* os) { *os << c.name; }

class TransitionLayer : public MorphFrame, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionLayer, LetsTheTargetInWhereTheMaskIsDarkFirst) {
    const TransitionCase& c = GetParam();
    int64_t source = Load(0, Solid(kW, kH, kSourceColour), kSourceDots);
    int64_t target = Load(1, Solid(kW, kH, kTargetColour), kTargetDots);
    ASSERT_TRUE(source && target);
    Segment(source, target);
    MorphSetType(c.type);
    LayerSlots::StuffSlot& slot = MV->mOverlays.mStuff[LayerSlots::kTransitionSlot];
    slot.mOn = true;
    slot.Para1 = c.para1;
    slot.mWidth = 16;
    slot.mHeight = 8;
    slot.mImage = std::make_unique<MemImage>(16, 8, 32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            reinterpret_cast<uint32_t*>(slot.mImage->mBits + y * slot.mImage->mPitch)[x] =
                x < 8 ? 0xFF000000u : 0xFFFFFFFFu;

    std::vector<uint32_t> frame = Render(0.5f, 0.5f);
    const uint32_t s = Texel(source), t = Texel(target);
    // Where the target shows: half of it (F = 0.5) with the source behind; elsewhere the source alone.
    const uint32_t mixed = Compose(s, t, [](float sc, float tc, float) { return 0.5f * tc + 0.5f * sc; });
    const uint32_t left = c.type == 3 ? t : (c.targetOnTheLeft ? mixed : s);
    const uint32_t right = c.type == 3 ? t : (c.targetOnTheRight ? mixed : s);
    std::vector<uint32_t> leftColumn, rightColumn;
    for (int y = 0; y < kH; ++y) {
        leftColumn.push_back(frame[size_t(y) * kW + 10]);
        rightColumn.push_back(frame[size_t(y) * kW + 54]);
    }
    EXPECT_TRUE(testsupport::SameWords(leftColumn, std::vector<uint32_t>(kH, left), 1, 1));
    EXPECT_TRUE(testsupport::SameWords(rightColumn, std::vector<uint32_t>(kH, right), 1, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Masks, TransitionLayer,
    ::testing::Values(TransitionCase{"HardEdge", 0, 0, true, false},            // softness 0: no ramp, no division
                      TransitionCase{"Reversed", 0, 0x100, false, true},        // light pixels turn first
                      TransitionCase{"NotForTheTargetAlone", 3, 0, true, true}),  // type 3 skips the transition
    testsupport::CaseName());

TEST_F(MorphFrame, TheTransitionAtTheSequencesEndsShowsOnePicture) {
    int64_t source = Load(0, Solid(kW, kH, kSourceColour), kSourceDots);
    int64_t target = Load(1, Solid(kW, kH, kTargetColour), kTargetDots);
    ASSERT_TRUE(source && target);
    Segment(source, target);
    LayerSlots::StuffSlot& slot = MV->mOverlays.mStuff[LayerSlots::kTransitionSlot];
    slot.mOn = true;
    slot.Para1 = 30;
    slot.mWidth = slot.mHeight = 4;
    slot.mImage = std::make_unique<MemImage>(4, 4, 32);  // black: every pixel turns at once
    std::vector<uint32_t> start = Render(1, 0);          // mask all transparent: the source
    EXPECT_TRUE(testsupport::SameWords(start, std::vector<uint32_t>(kW * kH, Texel(source)), kW, 1));
    std::vector<uint32_t> end = Render(1, 1);  // mask all opaque: the target at F = 1
    EXPECT_TRUE(testsupport::SameWords(end, std::vector<uint32_t>(kW * kH, Texel(target)), kW, 1));
}

TEST_F(MorphFrame, AnIdentityCameraPushesNoMatrix) {
    MV->mCameraScaleX = 7;
    MV->mCameraScaleY = 9;
    GLint before = 0, during = 0, after = 0;
    glMatrixMode(GL_MODELVIEW);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
    MV->TurnCamera(0, 0.5f, true);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &during);
    MV->TurnCamera(0, 0.5f, false);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
    EXPECT_EQ(during, before);
    EXPECT_EQ(after, before);
    EXPECT_EQ(MV->mCameraScaleX, 7);
    EXPECT_EQ(MV->mCameraScaleY, 9);
}

TEST_F(MorphFrame, TheSequenceCameraMovesTheWholeFrame) {
    int64_t source = Load(0, Solid(kW, kH, kSourceColour), kSourceDots);
    ASSERT_TRUE(source);
    Segment(source, 0);
    MorphSetType(2);
    // Half size, moved right by a quarter of the frame: the picture covers x 32..64, y 16..48.
    const CAMERAPOINT keys[2] = {{0.25f, 0, 0.5f, 0.5f, 0, 0}, {0.25f, 0, 0.5f, 0.5f, 0, 0}};
    CameraSetTrack(0, 2, keys, 0);
    GLint before = 0, during = 0, after = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
    MV->TurnCamera(0, 0.5f, true);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &during);
    MV->TurnCamera(0, 0.5f, false);
    EXPECT_EQ(during, before + 1);
    EXPECT_FLOAT_EQ(MV->mCameraScaleX, 0.5f);

    std::vector<uint32_t> frame = Render(0.5f);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
    EXPECT_EQ(after, before);  // pushed and popped within the frame
    const uint32_t s = Texel(source);
    EXPECT_EQ(frame[32 * kW + 16], 0u);
    EXPECT_EQ(frame[8 * kW + 48], 0u);
    EXPECT_TRUE(testsupport::SameWords({frame[32 * kW + 48]}, {s}, 1, 1));
}

TEST_F(MorphFrame, WithoutKeyFramesTheFrameIsEmpty) {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Segment(0, 0);
    for (int type : {0, 3, 6}) {
        MorphSetType(type);
        EXPECT_EQ(Render(0.5f), std::vector<uint32_t>(kW * kH, 0u)) << type;
    }
    EXPECT_EQ(MorphRenderFrameEx(0.5f, 0.5f, 0.5f, 0, 0, 0, 0, 0), 1);
}

// A key frame the segment never uploaded has no texture of its own: it draws nothing rather than
// whatever texture happens to be bound.
TEST_F(MorphFrame, AKeyFrameWithoutItsTextureDrawsNothing) {
    int64_t source = Load(0, Solid(kW, kH, kSourceColour), kSourceDots);
    ASSERT_TRUE(source);
    MV->SetKeyFrame(0, KeyFrameFromHandle(source));
    MorphGen();
    MorphSetType(2);
    glBindTexture(GL_TEXTURE_2D, textureID[0]);  // the checkerboard
    EXPECT_EQ(Render(0.5f), std::vector<uint32_t>(kW * kH, 0u));
}

// An upload in decal mode (the preview's checkerboard) between frames must not stop the weights.
TEST_F(MorphFrame, WeightsHoldAfterAnotherUpload) {
    int64_t source = Load(0, Solid(kW, kH, kSourceColour), kSourceDots);
    int64_t target = Load(1, Solid(kW, kH, kTargetColour), kTargetDots);
    ASSERT_TRUE(source && target);
    Segment(source, target);
    ASSERT_EQ(MorphCreatePreviewBack(), 1);
    const uint32_t want = Compose(Texel(source), Texel(target), [](float s, float t, float ta) {
        return Over(s, t, ta, 0.25f, 1);
    });
    EXPECT_TRUE(testsupport::SameWords(Render(0.25f), std::vector<uint32_t>(kW * kH, want), kW, 1));
}

TEST(MorphFrameExports, WithoutAMorphViewAnswerZero) {
    MorphEnd();
    FPOINT p[2];
    EXPECT_EQ(MorphGen(), 0);
    EXPECT_EQ(MorphGetMidPoint(p), 0);
    EXPECT_EQ(MorphRenderFrame(0.5f, 0.5f, 0.5f), 0);
    EXPECT_EQ(MorphRenderFrameEx(0.5f, 0.5f, 0.5f, 1, 1, 1, 1, 1), 0);
}

}  // namespace

namespace {

// The sequence's filter chain runs on every rendered frame: a negative turns the frame's colours.
TEST_F(MorphFrame, TheSequenceFilterChainShowsOnTheRenderedFrame) {
    int64_t source = Load(0, Solid(kW, kH, kSourceColour), kSourceDots);
    int64_t target = Load(1, Solid(kW, kH, kSourceColour), kTargetDots);
    ASSERT_TRUE(source && target);
    Segment(source, target);
    MorphSetType(0);
    const uint32_t plain = Render(0.5f)[kW * kH / 2];
    FILTER chain{};
    chain.count = 1;
    chain.block[0] = {8, 1, 0};  // negative, enabled
    MorphSetFilter(0, &chain);
    const uint32_t filtered = Render(0.5f)[kW * kH / 2];
    for (int shift : {0, 8, 16}) {
        const int before = int((plain >> shift) & 0xFF), after = int((filtered >> shift) & 0xFF);
        EXPECT_NEAR(after, 255 - before, 1) << "channel at bit " << shift;
    }
    chain.block[0].enabled = 0;  // a disabled block leaves the frame as it was
    MorphSetFilter(0, &chain);
    EXPECT_EQ(Render(0.5f)[kW * kH / 2], plain);
}

}  // namespace
