// The segment's mesh and mesh points, without OpenGL: which dots the mesh is built from, the dots'
// in-between positions straight and along the track curve, retriangulation, the transition layer's
// alpha, and the lists that must never be read or written past their ends.
#include "engine/geometry/Triangle.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <vector>

namespace {

struct Dot {
    float x, y;
    uint8_t status = 0;
};

std::unique_ptr<KeyFrame> MakeKeyFrame(int w, int h, const std::vector<Dot>& dots) {
    auto k = std::make_unique<KeyFrame>();
    k->mFrameWidth = w;
    k->mFrameHeight = h;
    std::vector<KEYPOINT> points;
    for (const Dot& d : dots) points.push_back(KEYPOINT{d.x, d.y, d.status, 0, 0, 0});
    EXPECT_TRUE(k->SetPoints(int32_t(points.size()), points.data()));
    return k;
}

using TriangleSet = std::set<std::set<int>>;

TriangleSet MeshTriangles() {
    TriangleSet s;
    for (int32_t t = 0; t < TotalTri; ++t) s.insert({Tri[t].p[0], Tri[t].p[1], Tri[t].p[2]});
    return s;
}

bool MeshStaysBelow(int32_t count) {
    for (int32_t t = 0; t < TotalTri; ++t)
        for (uint16_t v : Tri[t].p)
            if (v >= count) return false;
    return true;
}

// A morph view without OpenGL (nothing here draws), reached through MV like the exports reach it.
class MorphMesh : public ::testing::Test {
protected:
    void SetUp() override {
        MorphEnd();
        MV = new MorphView();
        MV->mFrameWidth = 200;
        MV->mFrameHeight = 100;
    }
    void TearDown() override { MorphEnd(); }
    void Segment(KeyFrame* source, KeyFrame* target) {
        MV->SetKeyFrame(0, source);
        MV->SetKeyFrame(1, target);
    }
};

TEST_F(MorphMesh, WithoutKeyFramesNothingChanges) {
    TotalTri = 3;
    Tri[0] = TRIANGLE{{7, 8, 9}};
    EXPECT_EQ(MorphGen(), 0);
    EXPECT_EQ(TotalTri, 3);
    EXPECT_EQ(Tri[0].p[0], 7);
    MV->mMidCount = 6;
    MV->CalcShapePoint(0.5f);
    EXPECT_EQ(MV->mMidCount, 6);
}

TEST_F(MorphMesh, GenBuildsTheMeshOfTheSourcesDotsAndZeroesThePoints) {
    auto source = MakeKeyFrame(100, 100, {{50, 50}});
    auto target = MakeKeyFrame(100, 100, {{10, 90}});  // the mesh does not follow the target's dots
    Segment(source.get(), target.get());
    std::fill(std::begin(MV->mMidPoint), std::end(MV->mMidPoint), FPOINT{3, 3});
    EXPECT_EQ(MorphGen(), 5);
    EXPECT_EQ(MV->mMidCount, 5);
    EXPECT_EQ(MeshTriangles(), (TriangleSet{{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MV->mMidPoint[i].x, 0) << i;
    EXPECT_EQ(MV->mMidPoint[5].x, 3);  // nothing past the points
    EXPECT_EQ(MorphGetMidPoint(nullptr), 1);
}

TEST_F(MorphMesh, TargetAloneGivesItsOwnMesh) {
    auto target = MakeKeyFrame(100, 100, {{50, 50}});
    Segment(nullptr, target.get());
    EXPECT_EQ(MorphGen(), 5);
    EXPECT_EQ(TotalTri, 4);
}

// A dot of status 2, in either picture, is left out: the mesh is the one of the other dots, under their
// own indices, so it joins the same dots in both pictures.
struct HiddenCase {
    const char* name;
    bool inSource;
};

class HiddenDot : public MorphMesh, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenDot, IsLeftOutOfTheMesh) {
    const std::vector<Dot> all = {{30, 30}, {100, 50}, {60, 70}, {150, 20}, {170, 80}};
    std::vector<Dot> withHidden = all;
    withHidden[1].status = 2;
    auto source = MakeKeyFrame(200, 100, GetParam().inSource ? withHidden : all);
    auto target = MakeKeyFrame(200, 100, GetParam().inSource ? all : withHidden);
    Segment(source.get(), target.get());
    ASSERT_EQ(MorphGen(), 9);
    TriangleSet mesh = MeshTriangles();

    // The same dots without the hidden one, indices moved back to the full list's.
    std::vector<Dot> without = all;
    without.erase(without.begin() + 1);
    auto lone = MakeKeyFrame(200, 100, without);
    Segment(lone.get(), nullptr);
    ASSERT_EQ(MorphGen(), 8);
    TriangleSet expected;
    for (const auto& t : MeshTriangles()) {
        std::set<int> moved;
        for (int v : t) moved.insert(v >= 5 ? v + 1 : v);
        expected.insert(moved);
    }
    EXPECT_EQ(mesh, expected);
    for (const auto& t : mesh) EXPECT_EQ(t.count(5), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pictures, HiddenDot,
                         ::testing::Values(HiddenCase{"Source", true}, HiddenCase{"Target", false}),
                         testsupport::CaseName());

TEST_F(MorphMesh, UnequalDotCountsUseTheSmallerList) {
    auto source = MakeKeyFrame(200, 100, {{10, 10}, {20, 80}, {50, 50}, {120, 30}, {180, 60}, {90, 90}});
    auto target = MakeKeyFrame(200, 100, {{15, 15}, {25, 75}, {55, 45}});
    for (auto [first, second] : {std::pair{source.get(), target.get()}, std::pair{target.get(), source.get()}}) {
        Segment(first, second);
        EXPECT_EQ(MorphGen(), 7);
        EXPECT_TRUE(MeshStaysBelow(7));
        MV->CalcShapePoint(0.5f);  // the sanitizer build catches a read past the target's seven points
        EXPECT_EQ(MV->mMidCount, 7);
        EXPECT_EQ(MorphGetMidPoint(nullptr), 3);
    }
}

// 2044 dots, one of them outside the frame, need an enclosing triangle, and the mesh runs out of room:
// the triangles that still stand on the enclosing triangle are dropped, not drawn from past the points.
TEST_F(MorphMesh, AnOverflowKeepsTheMeshInsideThePoints) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(1, 199), y(1, 99);
    std::vector<Dot> dots = {{-1, 50}};
    while (int(dots.size()) < kMaxKeyFrameDots) dots.push_back({x(random), y(random)});
    auto source = MakeKeyFrame(200, 100, dots);

    // The same list straight into Triangulate overflows and leaves the enclosing triangle in.
    std::vector<FPOINT> list(kMaxMeshPoints + 3);
    for (int i = 0; i < kMaxMeshPoints; ++i) list[i] = {source->mPT[i].x, source->mPT[i].y};
    std::vector<TRIANGLE> raw(kMaxTriangles);
    ASSERT_EQ(Triangulate(kMaxMeshPoints, list.data(), raw.data(), 0), kMaxTriangles);
    ASSERT_TRUE(std::any_of(raw.begin(), raw.end(), [](const TRIANGLE& t) {
        return t.p[0] >= kMaxMeshPoints || t.p[1] >= kMaxMeshPoints || t.p[2] >= kMaxMeshPoints;
    }));

    Segment(source.get(), nullptr);
    ASSERT_EQ(MorphGen(), kMaxMeshPoints);
    EXPECT_GT(TotalTri, 3900);
    EXPECT_LT(TotalTri, kMaxTriangles);
    EXPECT_TRUE(MeshStaysBelow(kMaxMeshPoints));

    MorphSetType(1024);  // the same when the mesh is built from the in-between positions
    TotalTri = 0;
    MV->CalcShapePoint(0.3f);
    EXPECT_GT(TotalTri, 3900);
    EXPECT_TRUE(MeshStaysBelow(kMaxMeshPoints));
}

TEST_F(MorphMesh, MidPointsCopyTheDotsWithoutTheCorners) {
    auto source = MakeKeyFrame(200, 100, {{20, 10}, {40, 30}});
    Segment(source.get(), nullptr);
    MorphGen();
    MV->CalcShapePoint(0);
    std::vector<FPOINT> out(3, FPOINT{-1, -1});
    EXPECT_EQ(MorphGetMidPoint(out.data()), 2);
    EXPECT_FLOAT_EQ(out[0].x, 20);
    EXPECT_FLOAT_EQ(out[1].y, 30);
    EXPECT_EQ(out[2].x, -1);

    auto bare = MakeKeyFrame(200, 100, {});
    Segment(bare.get(), nullptr);
    MorphGen();
    EXPECT_EQ(MorphGetMidPoint(out.data()), 0);  // four points: nothing written
    EXPECT_EQ(out[2].x, -1);
    MV->mMidCount = 0;
    EXPECT_EQ(MorphGetMidPoint(out.data()), 0);
}

// Straight from source to target, the ends are exactly the key frames' dots, taken to the frame's size.
class StraightShape : public MorphMesh {
protected:
    void SetUp() override {
        MorphMesh::SetUp();
        source = MakeKeyFrame(300, 150, {{30, 15}, {150, 75}, {299, 1}});
        target = MakeKeyFrame(300, 150, {{60, 120}, {10, 140}, {1, 149}});
        Segment(source.get(), target.get());
        MorphGen();
    }
    void ExpectPoints(const KeyFrame& k) {
        for (int i = 0; i < k.mTotalPT; ++i) {
            EXPECT_EQ(MV->mMidPoint[i].x, k.mTexCoord[i].x * 200.0f) << i;
            EXPECT_EQ(MV->mMidPoint[i].y, k.mTexCoord[i].y * 100.0f) << i;
        }
    }
    std::unique_ptr<KeyFrame> source, target;
};

TEST_F(StraightShape, EndsAreExactlyTheKeyFramesDots) {
    MV->CalcShapePoint(0.000005f);
    ExpectPoints(*source);
    MV->CalcShapePoint(0.999995f);
    ExpectPoints(*target);
    EXPECT_EQ(MV->mMidCount, 7);
}

TEST_F(StraightShape, BetweenTheEndsTheDotsMoveInAStraightLine) {
    MV->CalcShapePoint(0.25f);
    EXPECT_FLOAT_EQ(MV->mMidPoint[4].x, (0.1f - 0.25f * (0.1f - 0.2f)) * 200);
    EXPECT_FLOAT_EQ(MV->mMidPoint[4].y, (0.1f - 0.25f * (0.1f - 0.8f)) * 100);
    EXPECT_FLOAT_EQ(MV->mMidPoint[2].x, 200);  // the corners stay
    EXPECT_FLOAT_EQ(MV->mMidPoint[2].y, 100);
}

TEST_F(StraightShape, TheStraightTrackIsNoTrackCurve) {
    const FPOINT straight[3] = {{0, 0}, {255, 0}, {300, 40}};  // points after the target play no part
    ASSERT_TRUE(MV->mTiming.SetTrackPoint(3, straight, 5));
    EXPECT_FALSE(MV->HasTrackCurve());
    MV->CalcShapePoint(0.000005f);
    ExpectPoints(*source);
    MV->CalcShapePoint(0.999995f);
    ExpectPoints(*target);
}

TEST_F(StraightShape, OneKeyFrameKeepsItsOwnDots) {
    Segment(nullptr, target.get());
    MV->CalcShapePoint(0.4f);
    ExpectPoints(*target);
}

// A track that bends sideways by a quarter of the way at its middle moves a dot a quarter of its own
// move to the side, measured in frame pixels whatever the frame's aspect.
TEST_F(MorphMesh, TheTrackBendsTheDotsPathsSideways) {
    const FPOINT bump[3] = {{0, 0}, {127.5f, 63.75f}, {255, 0}};
    ASSERT_TRUE(MV->mTiming.SetTrackPoint(3, bump, 5));
    ASSERT_TRUE(MV->HasTrackCurve());
    // 200 x 100: one dot moves 100 pixels right, another 100 pixels down.
    auto source = MakeKeyFrame(200, 100, {{50, 50}, {150, 0}});
    auto target = MakeKeyFrame(200, 100, {{150, 50}, {150, 100}});
    Segment(source.get(), target.get());
    MorphGen();

    MV->CalcShapePoint(0.5f);
    EXPECT_NEAR(MV->mMidPoint[4].x, 100, 0.5);
    EXPECT_NEAR(MV->mMidPoint[4].y, 75, 0.5);  // y grows downward: to the right of a move to the right
    EXPECT_NEAR(MV->mMidPoint[5].x, 125, 0.5);  // the same 25 pixels, to the side of a move down
    EXPECT_NEAR(MV->mMidPoint[5].y, 50, 0.5);
    EXPECT_FLOAT_EQ(MV->mMidPoint[0].x, 0);  // corners do not move
    EXPECT_FLOAT_EQ(MV->mMidPoint[2].y, 100);

    MV->CalcShapePoint(0);
    EXPECT_FLOAT_EQ(MV->mMidPoint[4].x, 50);
    EXPECT_FLOAT_EQ(MV->mMidPoint[4].y, 50);
    MV->CalcShapePoint(1);
    EXPECT_NEAR(MV->mMidPoint[4].x, 150, 1e-3);
    EXPECT_NEAR(MV->mMidPoint[4].y, 50, 1e-3);
}

TEST(ScaleRotateTranslateBasic, TurnsScalesAndMoves) {
    float x = 1, y = 0;
    MorphView::ScaleRotateTranslateBasic(x, y, 2, float(M_PI / 2), 10, 20);
    EXPECT_NEAR(x, 10, 1e-5);
    EXPECT_NEAR(y, 22, 1e-5);
    x = 0.5f, y = 0.25f;
    MorphView::ScaleRotateTranslateBasic(x, y, 4, 0, -1, 1);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 2);
}

// Retriangulating builds the mesh of the in-between positions, of the dots that take part.
TEST_F(MorphMesh, RetriangulationFollowsTheInBetweenPositions) {
    // Two dots that swap sides: the mesh of the source's positions is wrong three quarters of the way.
    auto source = MakeKeyFrame(200, 100, {{20, 40}, {180, 60}, {100, 10}, {100, 90, 2}});
    auto target = MakeKeyFrame(200, 100, {{180, 40}, {20, 60}, {100, 10}, {100, 90}});
    Segment(source.get(), target.get());
    MorphGen();
    const TriangleSet fixed = MeshTriangles();
    MorphSetType(1024);
    MV->CalcShapePoint(0.75f);
    const TriangleSet moved = MeshTriangles();
    EXPECT_NE(moved, fixed);

    auto alone = MakeKeyFrame(200, 100, {{140, 40}, {60, 60}, {100, 10}});
    Segment(alone.get(), nullptr);
    MorphSetType(0);
    MorphGen();
    EXPECT_EQ(moved, MeshTriangles());  // the in-between positions, the hidden dot left out
}

struct TransitionCase {
    int softness;
    bool reversed;
    float position;
    uint8_t grey;
    uint8_t alpha;
};

class Transition : public MorphMesh, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(Transition, AlphaFollowsTheGreyLevels) {
    const TransitionCase c = GetParam();
    LayerSlots::StuffSlot& slot = MV->mOverlays.mStuff[LayerSlots::kTransitionSlot];
    slot.mImage = std::make_unique<MemImage>(3, 2, 32);
    slot.mWidth = 3;
    slot.mHeight = 2;
    slot.Para1 = c.softness | (c.reversed ? 0x100 : 0);
    const uint32_t word = 0x7F000000u | uint32_t(c.grey) << 16 | 0x3456u;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) reinterpret_cast<uint32_t*>(slot.mImage->mBits + y * slot.mImage->mPitch)[x] = word;
    MV->mOverlays.SetTransition(c.position);
    const uint32_t got = reinterpret_cast<uint32_t*>(slot.mImage->mBits + slot.mImage->mPitch)[2];
    EXPECT_EQ(got >> 24, c.alpha);
    EXPECT_EQ(got & 0x00FFFFFFu, word & 0x00FFFFFFu);  // colour untouched
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Transition,
    ::testing::Values(TransitionCase{0, false, 0.0f, 0, 0}, TransitionCase{40, false, 0.0f, 0, 0},
                      TransitionCase{0, false, 1.0f, 255, 255}, TransitionCase{40, false, 1.0f, 255, 255},
                      // softness 0 at 0.5: t = 127, a hard edge and no division
                      TransitionCase{0, false, 0.5f, 127, 255}, TransitionCase{0, false, 0.5f, 128, 0},
                      // softness 64 at 0.5: t = 95, a ramp from 95 to 159
                      TransitionCase{64, false, 0.5f, 95, 255}, TransitionCase{64, false, 0.5f, 127, 127},
                      TransitionCase{64, false, 0.5f, 158, 3}, TransitionCase{64, false, 0.5f, 159, 0},
                      TransitionCase{0, true, 0.5f, 255, 255}, TransitionCase{0, true, 0.5f, 0, 0},
                      TransitionCase{0, false, -3.0f, 0, 0}, TransitionCase{0, false, 7.0f, 255, 255}));

TEST_F(MorphMesh, TransitionWithoutAPictureChangesNothing) {
    MV->mOverlays.mStuff[LayerSlots::kTransitionSlot].Para1 = 0;
    MV->mOverlays.SetTransition(0.5f);
    EXPECT_FALSE(MV->mOverlays.SetStuffTexture(LayerSlots::kTransitionSlot));
    EXPECT_FALSE(MV->mOverlays.SetStuffTexture(14));
}

TEST_F(MorphMesh, ClearFreesTheSlotPicturesAndKeepsTheirSettings) {
    LayerSlots::StuffSlot& slot = MV->mOverlays.mStuff[LayerSlots::kTransitionSlot];
    slot.mImage = std::make_unique<MemImage>(4, 4, 32);
    slot.mOn = true;
    slot.Para1 = 0x120;
    MorphClear();
    EXPECT_FALSE(slot.mImage);
    EXPECT_TRUE(slot.mOn);
    EXPECT_EQ(slot.Para1, 0x120);
}

}  // namespace
