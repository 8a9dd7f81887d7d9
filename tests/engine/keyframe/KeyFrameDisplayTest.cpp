// Key frames drawn on the editor's pictures: placement of the frame, the grid's lines and dashes, the
// interpolation switch, dots and selection marks, connect lines, triangles, the checkerboard, the
// thumbnail and regions of the turned source picture, probed pixel by pixel.
#include "engine/draw/DrawTarget.h"
#include "engine/draw/Graph.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"
#include "tests/engine/keyframe/KeyFrameEditingFixture.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace keyframeediting;

constexpr uint32_t kBlack = Argb(255, 0, 0, 0);
constexpr uint32_t kGridColour = Argb(255, 255, 255, 0);
constexpr uint32_t kLineColour = Argb(255, 255, 0, 0);
constexpr uint32_t kSelectedLineColour = Argb(255, 0, 255, 0);
constexpr uint32_t kTriangleColour = Argb(255, 0, 0, 255);

// A square picture of one colour, for dot pictures.
gfx::ImageRef SolidPicture(int side, uint32_t word) {
    std::vector<uint32_t> px(size_t(side) * side, word);
    return gfx::ImageCreateCopy(reinterpret_cast<const unsigned char*>(px.data()), side, side, side * 4, false);
}

// Sets and afterwards restores every drawing global the key-frame display reads.
class KeyFrameDisplay : public KeyFrameEditing {
protected:
    void SetUp() override {
        KeyFrameEditing::SetUp();
        std::copy(std::begin(TrackColor), std::end(TrackColor), savedColours.begin());
        savedGrid = {GridEvery, GridSubdivisions, CurrentViewHeight, DotMultiColor, TotalTri};
        savedSize = DotSize;
        std::copy(std::begin(DotStyle), std::end(DotStyle), savedStyles.begin());
        std::copy(std::begin(DotMultiColorStyle), std::end(DotMultiColorStyle), savedMulti.begin());
        std::memcpy(savedTri.data(), Tri, sizeof(Tri));
        TotalTri = 0;
        DotMultiColor = 0;
        GridEvery = 100;
        GridSubdivisions = 10;
        TrackColor[0] = kLineColour;
        TrackColor[1] = kSelectedLineColour;
        TrackColor[2] = kTriangleColour;
        TrackColor[5] = kGridColour;
        // Dot pictures: 0 red, 1 green, 2 (selection mark) blue; the eight colours 10, 20, ... in red.
        DotSize = {5, 5};
        for (int i = 0; i < 5; ++i) DotStyle[i] = nullptr;
        for (int i = 0; i < 8; ++i) DotMultiColorStyle[i] = SolidPicture(5, Argb(255, 10 * (i + 1), 0, 0));
        DotStyle[0] = SolidPicture(5, Argb(255, 255, 0, 0));
        DotStyle[1] = SolidPicture(5, Argb(255, 0, 255, 0));
        DotStyle[2] = SolidPicture(5, Argb(255, 0, 0, 255));
    }
    void TearDown() override {
        for (gfx::ImageRef& p : DotStyle) gfx::ImageRelease(p);
        for (gfx::ImageRef& p : DotMultiColorStyle) gfx::ImageRelease(p);
        std::copy(savedStyles.begin(), savedStyles.end(), std::begin(DotStyle));
        std::copy(savedMulti.begin(), savedMulti.end(), std::begin(DotMultiColorStyle));
        DotSize = savedSize;
        std::copy(savedColours.begin(), savedColours.end(), std::begin(TrackColor));
        GridEvery = savedGrid[0];
        GridSubdivisions = savedGrid[1];
        CurrentViewHeight = savedGrid[2];
        DotMultiColor = savedGrid[3];
        TotalTri = savedGrid[4];
        std::memcpy(Tri, savedTri.data(), sizeof(Tri));
        KeyFrameEditing::TearDown();
    }
    // A built key frame of the picture in the slot, with dots (and lines) set.
    KeyFrame* Built(int32_t slot, const fixtures::Pixels& p, const std::vector<KEYPOINT>& dots = {},
                    const std::vector<CONNECTLINE>& lines = {}) {
        const int64_t h = Load(slot, p, "k" + std::to_string(owned.size()) + ".png");
        if (!h || !KeyFrameCreateFrame(slot)) return nullptr;
        if (!KeyFrameSetPoints(slot, int32_t(dots.size()), dots.data())) return nullptr;
        if (!KeyFrameSetLines(slot, int32_t(lines.size()), lines.data())) return nullptr;
        return KeyFrameFromHandle(h);
    }
    // The whole frame at its own size at the top left of a target of the same height.
    static int32_t ShowWhole(int32_t slot, Target& target, const KeyFrame& k, bool grid, bool dots, bool lines,
                             bool triangles) {
        CurrentViewHeight = target.t.height;
        return KeyFrameShowFrame(slot, &target.t, 0, 0, target.t.width, target.t.height, 0, 0, k.mFrameWidth,
                                 k.mFrameHeight, 0, 0, float(k.mFrameWidth), float(k.mFrameHeight), grid, dots,
                                 lines, triangles);
    }

    std::array<uint32_t, 7> savedColours{};
    std::array<int32_t, 5> savedGrid{};
    DotSizeT savedSize;
    std::array<gfx::ImageRef, 5> savedStyles{};
    std::array<gfx::ImageRef, 8> savedMulti{};
    std::array<TRIANGLE, 4096> savedTri{};
};

TEST_F(KeyFrameDisplay, TheSourceRectangleLandsInTheDestinationInTopLeftCoordinates) {
    fixtures::Pixels p = Solid(40, 40, 0, 0, 255);
    Paint(p, 0, 0, 20, 20, 255, 0, 0);  // the top-left quarter red
    ASSERT_NE(Built(0, p), nullptr);
    Target target(100, 60);
    CurrentViewHeight = 60;
    // The red quarter, doubled, into (50, 10, 40, 40) of the view.
    ASSERT_EQ(KeyFrameShowFrame(0, &target.t, 0, 0, 100, 60, 50, 10, 40, 40, 0, 0, 20, 20, 0, 0, 0, 0), 1);
    EXPECT_TRUE(Near(target.At(52, 12), Argb(255, 255, 0, 0)));
    EXPECT_TRUE(Near(target.At(87, 47), Argb(255, 255, 0, 0)));
    EXPECT_EQ(target.At(48, 30), 0u);
    EXPECT_EQ(target.At(70, 8), 0u);
    EXPECT_EQ(target.At(70, 51), 0u);
}

// A view under half the frame's size draws from the frame halved until it is just above the view's
// size, each part where it belongs (an odd side included); from 1:2 up, the frame itself is drawn
// and nothing is halved.
TEST_F(KeyFrameDisplay, OnlyAViewUnderHalfSizeDrawsFromHalvedCopies) {
    fixtures::Pixels p = Solid(161, 81, 0, 0, 255);
    Paint(p, 0, 0, 80, 81, 255, 0, 0);  // the left half red
    KeyFrame* k = Built(0, p);
    ASSERT_NE(k, nullptr);
    struct Case {
        int32_t w, h;
        size_t halves;
    };
    for (const Case c : {Case{1288, 648, 0}, Case{161, 81, 0}, Case{100, 50, 0}, Case{80, 40, 1}, Case{20, 10, 3}}) {
        Target target(1288, 648);
        CurrentViewHeight = 648;
        ASSERT_EQ(KeyFrameShowFrame(0, &target.t, 0, 0, c.w, c.h, 0, 0, c.w, c.h, 0, 0, 161, 81, 0, 0, 0, 0), 1);
        EXPECT_EQ(k->mTextureHalves.size(), c.halves) << c.w;
        EXPECT_TRUE(Near(target.At(c.w / 8, c.h / 2), Argb(255, 255, 0, 0), 8)) << c.w;
        EXPECT_TRUE(Near(target.At(c.w - 1 - c.w / 8, c.h / 2), Argb(255, 0, 0, 255), 8)) << c.w;
        if (c.w + 1 < 1288) {
            EXPECT_EQ(target.At(c.w + 1, c.h / 2), 0u) << c.w;
        }
    }
}

TEST_F(KeyFrameDisplay, NothingIsDrawnOutsideTheClip) {
    ASSERT_NE(Built(0, Solid(40, 40, 255, 0, 0)), nullptr);
    Target target(40, 40);
    CurrentViewHeight = 40;
    ASSERT_EQ(KeyFrameShowFrame(0, &target.t, 10, 5, 20, 10, 0, 0, 40, 40, 0, 0, 40, 40, 1, 0, 0, 0), 1);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 5 && y < 15;
            if (!inside) {
                ASSERT_EQ(target.At(x, y), 0u) << x << "," << y;
            }
        }
    EXPECT_TRUE(Near(target.At(12, 7), Argb(255, 255, 0, 0)));
}

TEST_F(KeyFrameDisplay, GridHasALineEveryStepAndEveryTenthIsSolid) {
    // 300 x 9: no horizontal line fits, so every lit pixel belongs to a vertical line.
    KeyFrame* k = Built(0, Solid(300, 9, 0, 0, 0));
    ASSERT_NE(k, nullptr);
    Target target(310, 9, kBlack);
    ASSERT_EQ(ShowWhole(0, target, *k, true, false, false, false), 1);
    std::vector<int> litColumns;
    for (int x = 0; x < 310; ++x) {
        int lit = 0;
        for (int y = 0; y < 9; ++y) lit += target.At(x, y) == kGridColour;
        if (lit == 0) continue;
        litColumns.push_back(x);
        const bool major = x == 99 || x == 199 || x == 299;
        if (major)
            EXPECT_EQ(lit, 9) << "solid line at " << x;
        else
            EXPECT_TRUE(lit >= 4 && lit <= 5) << "dotted line at " << x << " lit " << lit;
        // Antialiasing is off: a line is one column of the grid colour, nothing blended beside it.
        for (int y = 0; y < 9; ++y) {
            const uint32_t word = target.At(x, y);
            EXPECT_TRUE(word == kGridColour || word == kBlack) << std::hex << word;
        }
    }
    // Unsmoothed, a one-pixel line along view x = 10 * i fills the pixel column left of it, x - 1.
    std::vector<int> expected;
    for (int x = 10; x <= 300; x += 10) expected.push_back(x - 1);
    EXPECT_EQ(litColumns, expected);
}

TEST_F(KeyFrameDisplay, GridFollowsTheZoomAndHorizontalLinesToo) {
    // 40 x 40 shown at twice its size: lines every 10 frame pixels are 20 view pixels apart.
    GridEvery = 20;
    GridSubdivisions = 2;
    KeyFrame* k = Built(0, Solid(40, 40, 0, 0, 0));
    ASSERT_NE(k, nullptr);
    Target target(90, 90, kBlack);
    CurrentViewHeight = 90;
    ASSERT_EQ(KeyFrameShowFrame(0, &target.t, 0, 0, 90, 90, 0, 0, 80, 80, 0, 0, 40, 40, 1, 0, 0, 0), 1);
    std::vector<int> rows, columns;
    for (int i = 0; i < 90; ++i) {
        if (target.At(i, 5) == kGridColour) columns.push_back(i);  // row 5: away from every horizontal line
        if (target.At(5, i) == kGridColour) rows.push_back(i);
    }
    // Lines along view 20, 40, 60 and 80 fill the pixel before; the dotted ones (20 and 60) may be
    // off on the probed pixel, the solid ones never are.
    EXPECT_TRUE(std::find(columns.begin(), columns.end(), 39) != columns.end());
    EXPECT_TRUE(std::find(columns.begin(), columns.end(), 79) != columns.end());
    EXPECT_TRUE(std::find(rows.begin(), rows.end(), 39) != rows.end());
    EXPECT_TRUE(std::find(rows.begin(), rows.end(), 79) != rows.end());
    for (int c : columns) EXPECT_TRUE(c == 19 || c == 39 || c == 59 || c == 79) << c;
    for (int r : rows) EXPECT_TRUE(r == 19 || r == 39 || r == 59 || r == 79) << r;
    // Lines stop at the frame's bottom and right edges.
    for (int i = 81; i < 90; ++i) {
        EXPECT_EQ(target.At(39, i), kBlack) << i;
        EXPECT_EQ(target.At(i, 39), kBlack) << i;
    }
}

TEST_F(KeyFrameDisplay, GridWithoutSubdivisionsDrawsNothingAndEnds) {
    GridSubdivisions = 0;
    KeyFrame* k = Built(0, Solid(30, 30, 0, 0, 0));
    ASSERT_NE(k, nullptr);
    Target target(30, 30, kBlack);
    ASSERT_EQ(ShowWhole(0, target, *k, true, false, false, false), 1);
    for (uint32_t w : target.words) ASSERT_EQ(w, kBlack);
}

struct ZoomCase {
    int32_t w, h;
    bool smoothed;
};

class InterpolationSwitch : public KeyFrameDisplay, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(InterpolationSwitch, HighQualityOnlyBelowThreeQuartersBothWays) {
    // A one-pixel checkerboard: nearest-neighbour scaling keeps pure black and white, smoothing greys it.
    fixtures::Pixels p = Solid(40, 40, 0, 0, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = (y % 2); x < 40; x += 2) Paint(p, x, y, x + 1, y + 1, 255, 255, 255);
    ASSERT_NE(Built(0, p), nullptr);
    const ZoomCase& z = GetParam();
    Target target(40, 40);
    CurrentViewHeight = 40;
    // The caller's own setting: no interpolation at all.
    ContextForTarget(&target.t)->SetInterpolationQuality(gfx::Interpolation::None);
    ASSERT_EQ(KeyFrameShowFrame(0, &target.t, 0, 0, 40, 40, 0, 0, z.w, z.h, 0, 0, 40, 40, 0, 0, 0, 0), 1);
    int grey = 0;
    for (int y = 1; y < z.h - 1; ++y)
        for (int x = 1; x < z.w - 1; ++x) {
            const int red = int((target.At(x, y) >> 16) & 0xFF);
            grey += red > 40 && red < 215;
        }
    if (z.smoothed)
        EXPECT_GT(grey, (z.w - 2) * (z.h - 2) / 2);
    else
        EXPECT_EQ(grey, 0);
}

INSTANTIATE_TEST_SUITE_P(Zooms, InterpolationSwitch,
                         ::testing::Values(ZoomCase{20, 20, true}, ZoomCase{29, 29, true}, ZoomCase{32, 32, false},
                                           ZoomCase{20, 40, false}, ZoomCase{40, 20, false}));

struct DotCase {
    const char* name;
    uint8_t status;
    uint8_t selected;
    uint32_t expected;  // 0: nothing drawn
};

void PrintTo(const DotCase& c, std::ostream* os) { *os << c.name; }

class DotPictures : public KeyFrameDisplay, public ::testing::WithParamInterface<DotCase> {};

TEST_P(DotPictures, EachStatusTakesItsPictureAndSelectionShowsOnlyTheMark) {
    const DotCase& c = GetParam();
    KeyFrame* k = Built(0, Solid(20, 20, 0, 0, 0), {{10.5f, 10.5f, c.status, 0, 0, c.selected}});
    ASSERT_NE(k, nullptr);
    Target target(20, 20, kBlack);
    ASSERT_EQ(ShowWhole(0, target, *k, false, true, false, false), 1);
    const uint32_t expected = c.expected ? c.expected : kBlack;
    // The picture covers 5 x 5 view pixels centred on the dot, whatever the zoom.
    for (int y = 8; y <= 12; ++y)
        for (int x = 8; x <= 12; ++x) EXPECT_TRUE(Near(target.At(x, y), expected, 0)) << x << "," << y;
    EXPECT_EQ(target.At(7, 10), kBlack);
    EXPECT_EQ(target.At(13, 10), kBlack);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, DotPictures,
    ::testing::Values(DotCase{"paired", 0, 0, Argb(255, 255, 0, 0)}, DotCase{"unpaired", 1, 0, Argb(255, 0, 255, 0)},
                      DotCase{"pairedSelected", 0, 1, Argb(255, 0, 0, 255)},
                      DotCase{"unpairedSelected", 1, 1, Argb(255, 0, 0, 255)}, DotCase{"outOfMorph", 2, 0, 0},
                      DotCase{"outOfMorphSelected", 2, 1, 0}, DotCase{"unknownStatus", 3, 0, 0}),
    testsupport::CaseName());

TEST_F(KeyFrameDisplay, DotsKeepTheirSizeAtAnyZoom) {
    KeyFrame* k = Built(0, Solid(20, 20, 0, 0, 0), {{5.375f, 5.375f, 0, 0, 0, 0}});
    ASSERT_NE(k, nullptr);
    Target target(80, 80, kBlack);
    CurrentViewHeight = 80;
    // Four times the frame: the dot sits at view (21.5, 21.5), its picture still 5 x 5.
    ASSERT_EQ(KeyFrameShowFrame(0, &target.t, 0, 0, 80, 80, 0, 0, 80, 80, 0, 0, 20, 20, 0, 1, 0, 0), 1);
    EXPECT_EQ(target.At(19, 21), Argb(255, 255, 0, 0));
    EXPECT_EQ(target.At(23, 21), Argb(255, 255, 0, 0));
    EXPECT_EQ(target.At(18, 21), kBlack);
    EXPECT_EQ(target.At(24, 21), kBlack);
}

TEST_F(KeyFrameDisplay, MultiColourDotsCycleThroughEightPicturesByIndex) {
    DotMultiColor = 1;
    std::vector<KEYPOINT> dots;
    for (int i = 0; i < 10; ++i) dots.push_back({10.5f + 10 * i, 5.5f, 0, 0, 0, 0});
    dots[3].status = 1;  // an unpaired dot keeps its own picture
    KeyFrame* k = Built(0, Solid(110, 11, 0, 0, 0), dots);
    ASSERT_NE(k, nullptr);
    Target target(110, 11, kBlack);
    ASSERT_EQ(ShowWhole(0, target, *k, false, true, false, false), 1);
    for (int i = 0; i < 10; ++i) {
        const uint32_t expected = i == 3 ? Argb(255, 0, 255, 0) : Argb(255, 10 * (i % 8 + 1), 0, 0);
        EXPECT_EQ(target.At(10 + 10 * i, 5), expected) << i;
    }
}

TEST_F(KeyFrameDisplay, ConnectLinesTakeTheirColourAndSkipDotsOutsideTheMorph) {
    const std::vector<KEYPOINT> dots = {{10, 10.5f, 0, 0, 0, 0}, {90, 10.5f, 0, 0, 0, 0}, {10, 50.5f, 0, 0, 0, 0},
                                        {90, 50.5f, 0, 0, 0, 0}, {30.5f, 20, 0, 0, 0, 0}, {30.5f, 40, 2, 0, 0, 0}};
    const std::vector<CONNECTLINE> lines = {{0, 1, 0}, {2, 3, 1}, {4, 5, 0}};
    KeyFrame* k = Built(0, Solid(100, 60, 0, 0, 0), dots, lines);
    ASSERT_NE(k, nullptr);
    Target target(100, 60, kBlack);
    ASSERT_EQ(ShowWhole(0, target, *k, false, false, true, false), 1);
    EXPECT_TRUE(Near(target.At(50, 10), kLineColour));
    EXPECT_TRUE(Near(target.At(50, 50), kSelectedLineColour));
    for (int y = 18; y <= 42; ++y)
        for (int x = 28; x <= 33; ++x) ASSERT_EQ(target.At(x, y), kBlack) << x << "," << y;
    // Lines off: nothing.
    Target plain(100, 60, kBlack);
    ASSERT_EQ(ShowWhole(0, plain, *k, false, false, false, false), 1);
    EXPECT_EQ(plain.At(50, 10), kBlack);
}

// One line whose end lies outside the dot list (a dot index too high, or negative) hides nothing
// but itself: every other line of the key frame is drawn.
TEST_F(KeyFrameDisplay, ALineToNoDotIsPassedOverAndTheOthersAreDrawn) {
    const std::vector<KEYPOINT> dots = {{10, 10.5f, 0, 0, 0, 0}, {90, 10.5f, 0, 0, 0, 0}, {10, 50.5f, 0, 0, 0, 0},
                                        {90, 50.5f, 0, 0, 0, 0}};
    for (const CONNECTLINE bad : {CONNECTLINE{1, 4, 0}, CONNECTLINE{-1, 2, 0}, CONNECTLINE{0, 2044, 1}}) {
        const std::vector<CONNECTLINE> lines = {{0, 1, 0}, bad, {2, 3, 1}};
        KeyFrame* k = Built(0, Solid(100, 60, 0, 0, 0), dots, lines);
        ASSERT_NE(k, nullptr) << bad.dot0 << "-" << bad.dot1;
        EXPECT_EQ(k->mTotalCL, 3);
        Target target(100, 60, kBlack);
        ASSERT_EQ(ShowWhole(0, target, *k, false, false, true, false), 1);
        EXPECT_TRUE(Near(target.At(50, 10), kLineColour)) << bad.dot0 << "-" << bad.dot1;
        EXPECT_TRUE(Near(target.At(50, 50), kSelectedLineColour)) << bad.dot0 << "-" << bad.dot1;
        // Nothing along the left side, where the line from dot 0 to dot 2 would have run.
        for (int y = 14; y <= 46; ++y) ASSERT_EQ(target.At(10, y), kBlack) << y;
    }
}

TEST_F(KeyFrameDisplay, TrianglesOfTheMeshAreOutlinedAndThoseBeyondTheDotsSkipped) {
    KeyFrame* k = Built(0, Solid(60, 60, 0, 0, 0),
                        {{10.5f, 10.5f, 0, 0, 0, 0}, {50.5f, 10.5f, 0, 0, 0, 0}, {10.5f, 50.5f, 0, 0, 0, 0}});
    ASSERT_NE(k, nullptr);
    Tri[0] = TRIANGLE{{4, 5, 6}};
    Tri[1] = TRIANGLE{{4, 5, 200}};  // a point the key frame does not have
    TotalTri = 2;
    Target target(60, 60, kBlack);
    ASSERT_EQ(ShowWhole(0, target, *k, false, false, false, true), 1);
    EXPECT_TRUE(Near(target.At(30, 10), kTriangleColour));  // top edge
    EXPECT_TRUE(Near(target.At(10, 30), kTriangleColour));  // left edge
    EXPECT_EQ(target.At(25, 25), kBlack);                    // inside: an outline only
    // Without dots there is no mesh to show.
    KeyFrame* bare = Built(1, Solid(60, 60, 0, 0, 0));
    ASSERT_NE(bare, nullptr);
    Target empty(60, 60, kBlack);
    ASSERT_EQ(ShowWhole(1, empty, *bare, false, false, false, true), 1);
    for (uint32_t w : empty.words) ASSERT_EQ(w, kBlack);
}

TEST_F(KeyFrameDisplay, ATransparentFrameIsShownOverTheCheckerboard) {
    KeyFrame* k = Built(0, Solid(32, 32, 0, 0, 0, 0));
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->mHasAlpha);
    TrackColor[6] = 0;
    Target target(40, 40);
    CurrentViewHeight = 40;
    ASSERT_EQ(KeyFrameShowFrame(0, &target.t, 0, 0, 40, 40, 4, 4, 32, 32, 0, 0, 32, 32, 0, 0, 0, 0), 1);
    std::vector<uint32_t> seen;
    for (int y = 4; y < 36; ++y)
        for (int x = 4; x < 36; ++x) {
            const uint32_t w = target.At(x, y);
            ASSERT_EQ(w >> 24, 0xFFu) << x << "," << y;
            if (std::find(seen.begin(), seen.end(), w) == seen.end()) seen.push_back(w);
        }
    EXPECT_EQ(seen.size(), 2u);  // white and grey squares
    EXPECT_EQ(target.At(2, 20), 0u);
}

TEST_F(KeyFrameDisplay, AnEmptySlotAnswersZeroAndDrawsNothing) {
    ASSERT_EQ(kf[1], nullptr);
    Target target(20, 20);
    CurrentViewHeight = 20;
    EXPECT_EQ(KeyFrameShowFrame(1, &target.t, 0, 0, 20, 20, 0, 0, 20, 20, 0, 0, 20, 20, 1, 1, 1, 1), 0);
    EXPECT_EQ(KeyFrameShowFrame(7, &target.t, 0, 0, 20, 20, 0, 0, 20, 20, 0, 0, 20, 20, 1, 1, 1, 1), 0);
    EXPECT_EQ(KeyFrameShowFrameDirect(0, &target.t, 0, 0, 20, 20), 0);
    EXPECT_EQ(KeyFrameShowSource(0, &target.t, 0, 0, 20, 20, 0, 0, 20, 20), 0);
    KeyFrameShowFrameThumb(0, &target.t, 0, 0, 20, 20);
    for (uint32_t w : target.words) ASSERT_EQ(w, 0u);
}

TEST_F(KeyFrameDisplay, AnEmptySourceRectangleDrawsNothingButStillAnswers) {
    ASSERT_NE(Built(0, Solid(20, 20, 255, 0, 0)), nullptr);
    Target target(20, 20);
    CurrentViewHeight = 20;
    EXPECT_EQ(KeyFrameShowFrame(0, &target.t, 0, 0, 20, 20, 0, 0, 20, 20, 0, 0, 0, 20, 1, 1, 1, 1), 1);
    for (uint32_t w : target.words) ASSERT_EQ(w, 0u);
}

TEST_F(KeyFrameDisplay, DirectShowRebuildsAReleasedFrameFromTheFile) {
    const int64_t h = Load(0, Solid(30, 20, 0, 200, 0), "direct.png");
    ASSERT_TRUE(h);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    KeyFrameReleaseMemory(h);
    ASSERT_EQ(KeyFrameFromHandle(h)->mTextureImage, nullptr);
    Target target(40, 40);
    CurrentViewHeight = 40;
    ASSERT_EQ(KeyFrameShowFrameDirect(h, &target.t, 5, 10, 15, 10), 1);
    EXPECT_NE(KeyFrameFromHandle(h)->mTextureImage, nullptr);
    EXPECT_TRUE(Near(target.At(10, 15), Argb(255, 0, 200, 0)));
    EXPECT_EQ(target.At(10, 5), 0u);
    EXPECT_EQ(target.At(25, 15), 0u);
}

TEST_F(KeyFrameDisplay, AFrameThatCannotBeBuiltDrawsNothingButTheExportAnswers) {
    const int64_t h = Load(0, Solid(30, 20, 0, 200, 0), "gone.png");
    ASSERT_TRUE(h);
    ASSERT_EQ(std::remove(dir.File("gone.png").c_str()), 0);
    Target target(40, 40);
    CurrentViewHeight = 40;
    KeyFrameFromHandle(h)->DeleteSourceImage();
    EXPECT_EQ(KeyFrameShowFrameDirect(h, &target.t, 0, 0, 30, 20), 1);
    EXPECT_EQ(KeyFrameShowSource(h, &target.t, 0, 0, 30, 20, 0, 0, 30, 20), 1);
    for (uint32_t w : target.words) ASSERT_EQ(w, 0u);
}

TEST_F(KeyFrameDisplay, TheThumbnailIsDrawnScaledIntoTheRectangle) {
    const int64_t h = Load(0, Solid(128, 64, 0, 0, 220), "thumb.png");
    ASSERT_TRUE(h);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    Target target(50, 50);
    CurrentViewHeight = 50;
    KeyFrameShowFrameThumb(h, &target.t, 10, 20, 30, 10);
    EXPECT_TRUE(Near(target.At(12, 22), Argb(255, 0, 0, 220)));
    EXPECT_TRUE(Near(target.At(38, 28), Argb(255, 0, 0, 220)));
    EXPECT_EQ(target.At(12, 18), 0u);
    EXPECT_EQ(target.At(12, 31), 0u);
}

TEST_F(KeyFrameDisplay, SourceRegionsComeFromTheTurnedPictureWhateverTheCrop) {
    // Left half red, right half blue; a quarter turn clockwise puts the red half on top.
    fixtures::Pixels p = Solid(40, 20, 0, 0, 255);
    Paint(p, 0, 0, 20, 20, 255, 0, 0);
    const int64_t h = Load(0, p, "turn.png");
    ASSERT_TRUE(h);
    const FRECT crop{2, 2, 12, 12};
    ASSERT_EQ(KeyFrameSetCrop(0, 90, 0, &crop), 1);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    KeyFrame* k = KeyFrameFromHandle(h);
    ASSERT_EQ(k->mSource, nullptr);
    Target target(40, 20);
    CurrentViewHeight = 20;
    EXPECT_EQ(KeyFrameShowSource(h, &target.t, 0, 0, 20, 20, 0, 0, 20, 20), 1);
    EXPECT_EQ(KeyFrameShowSource(h, &target.t, 20, 0, 20, 20, 0, 20, 20, 20), 1);
    EXPECT_TRUE(Near(target.At(10, 10), Argb(255, 255, 0, 0)));
    EXPECT_TRUE(Near(target.At(30, 10), Argb(255, 0, 0, 255)));
    // The crop and the alpha flag are as they were; the picture stays loaded.
    EXPECT_EQ(k->mCrop.left, 2);
    EXPECT_EQ(k->mCrop.bottom, 12);
    EXPECT_FALSE(k->mHasAlpha);
    EXPECT_NE(k->mSource, nullptr);
}

// A region drawn turned by another angle than the key frame's: the same pixels as the key frame shows
// at that turn, mirrored as it mirrors, and the key frame keeps its own turn.
TEST_F(KeyFrameDisplay, ASourceRegionDrawnTurnedIsTheRegionOfThePictureAtThatTurn) {
    // Left half red, right half blue: a quarter turn clockwise puts the red half on top, against the
    // clock at the bottom, and mirrored top to bottom after that turn on top again.
    fixtures::Pixels p = Solid(40, 20, 0, 0, 255);
    Paint(p, 0, 0, 20, 20, 255, 0, 0);
    const int64_t h = Load(0, p, "turned.png");
    ASSERT_TRUE(h);
    const FRECT crop{0, 0, 40, 20};
    struct Case {
        int32_t own, flip, shown;
        uint32_t top;
    };
    for (const Case c : {Case{0, 0, 90, Argb(255, 255, 0, 0)}, Case{0, 0, -90, Argb(255, 0, 0, 255)},
                         Case{90, 0, -90, Argb(255, 0, 0, 255)}, Case{0, 2, -90, Argb(255, 255, 0, 0)}}) {
        ASSERT_EQ(KeyFrameSetCrop(0, c.own, c.flip, &crop), 1);
        Target target(20, 40);
        CurrentViewHeight = 40;
        EXPECT_EQ(KeyFrameShowSourceTurned(h, &target.t, c.shown, 0, 0, 20, 40, 0, 0, 20, 40), 1);
        EXPECT_TRUE(Near(target.At(10, 10), c.top)) << c.own << " " << c.flip << " " << c.shown;
        EXPECT_FALSE(Near(target.At(10, 30), c.top)) << c.own << " " << c.flip << " " << c.shown;
        EXPECT_EQ(KeyFrameFromHandle(h)->mRotate, c.own);
    }
    Target target(20, 40);
    EXPECT_EQ(KeyFrameShowSourceTurned(0, &target.t, 90, 0, 0, 20, 40, 0, 0, 20, 40), 0);
}

// A region shown much smaller than it is comes from one reduced copy of the source, kept while a
// drag changes the region a little, at the right place whether the picture is turned or not; a
// view near the region's own size draws from the source itself.
TEST_F(KeyFrameDisplay, ASmallViewOfALargeRegionDrawsFromOneKeptReducedCopy) {
    // Left half red, right half blue, a green band across the top quarter of the blue half.
    fixtures::Pixels p = Solid(800, 600, 0, 0, 255);
    Paint(p, 0, 0, 400, 600, 255, 0, 0);
    Paint(p, 400, 0, 800, 150, 0, 255, 0);
    for (int rotate : {0, 90}) {
        const int64_t h = Load(0, p, "large" + std::to_string(rotate) + ".png");
        ASSERT_TRUE(h);
        if (rotate) {
            const FRECT crop{0, 0, 600, 800};
            ASSERT_EQ(KeyFrameSetCrop(0, rotate, 0, &crop), 1);
        }
        KeyFrame* k = KeyFrameFromHandle(h);
        const int32_t W = rotate ? 600 : 800, H = rotate ? 800 : 600;
        Target target(40, 40);
        CurrentViewHeight = 40;
        ASSERT_EQ(KeyFrameShowSource(h, &target.t, 0, 0, 40, 40, 0, 0, W, H), 1);
        ASSERT_NE(k->mReducedSource, nullptr) << rotate;
        EXPECT_LE(k->mReducedSource->mWidth, 800 / 8) << rotate;
        const MemImage* copy = k->mReducedSource.get();
        // The next drag steps: the region a few pixels larger, then smaller.
        for (int32_t d : {8, -8, 0}) {
            ASSERT_EQ(KeyFrameShowSource(h, &target.t, 0, 0, 40, 40, 0, 0, W + d, H + d), 1);
            EXPECT_EQ(k->mReducedSource.get(), copy) << rotate << " " << d;
        }
        if (!rotate) {
            EXPECT_TRUE(Near(target.At(10, 20), Argb(255, 255, 0, 0), 8));
            EXPECT_TRUE(Near(target.At(30, 30), Argb(255, 0, 0, 255), 8));
            EXPECT_TRUE(Near(target.At(30, 4), Argb(255, 0, 255, 0), 8));
        } else {
            // A quarter turn clockwise: red on top, blue below, the green band down its right edge.
            EXPECT_TRUE(Near(target.At(20, 10), Argb(255, 255, 0, 0), 8));
            EXPECT_TRUE(Near(target.At(15, 30), Argb(255, 0, 0, 255), 8));
            EXPECT_TRUE(Near(target.At(37, 30), Argb(255, 0, 255, 0), 8));
        }
        // A view of a region nearly its own size: the source itself, no copy kept.
        ASSERT_EQ(KeyFrameShowSource(h, &target.t, 0, 0, 40, 40, 380, 280, 60, 60), 1);
        EXPECT_EQ(k->mReducedSource, nullptr) << rotate;
    }
}

TEST_F(KeyFrameDisplay, ASmallViewOfTheFrameDrawsFromKeptHalvingsOfItsPicture) {
    // Left half red, right half blue, a green band across the top quarter of the blue half.
    fixtures::Pixels p = Solid(800, 600, 0, 0, 255);
    Paint(p, 0, 0, 400, 600, 255, 0, 0);
    Paint(p, 400, 0, 800, 150, 0, 255, 0);
    KeyFrame* k = Built(0, p);
    ASSERT_NE(k, nullptr);
    // A tenth of the frame's size, in a view with room around it, clipped to the view.
    Target target(100, 80, Argb(255, 1, 2, 3));
    CurrentViewHeight = 80;
    ASSERT_EQ(KeyFrameShowFrame(0, &target.t, 5, 5, 90, 70, 10, 10, 80, 60, 0, 0, 800, 600, 0, 0, 0, 0), 1);
    // Halved until the view is more than half its size: 800 to 100 pixels wide, kept.
    ASSERT_EQ(k->mTextureHalves.size(), 3u);
    EXPECT_EQ(k->mTextureHalves.back()->mWidth, 100);
    const MemImage* kept = k->mTextureHalves.back().get();
    EXPECT_TRUE(Near(target.At(30, 50), Argb(255, 255, 0, 0), 8));
    EXPECT_TRUE(Near(target.At(70, 55), Argb(255, 0, 0, 255), 8));
    EXPECT_TRUE(Near(target.At(70, 15), Argb(255, 0, 255, 0), 8));
    // Outside the clip nothing; inside it, around the frame, nothing either.
    EXPECT_EQ(target.At(2, 40), Argb(255, 1, 2, 3));
    EXPECT_EQ(target.At(7, 40), Argb(255, 1, 2, 3));
    // The next draw at another small scale takes the halvings kept.
    ASSERT_EQ(KeyFrameShowFrame(0, &target.t, 0, 0, 100, 80, 0, 0, 100, 75, 0, 0, 800, 600, 0, 0, 0, 0), 1);
    EXPECT_EQ(k->mTextureHalves.back().get(), kept);
    EXPECT_TRUE(Near(target.At(25, 40), Argb(255, 255, 0, 0), 8));
    EXPECT_TRUE(Near(target.At(75, 60), Argb(255, 0, 0, 255), 8));
}

// Halvings started ahead of a draw (as a window does before its layout) are the ones the draw would
// make itself, byte for byte; a picture replaced before the draw is halved again, and a view near the
// frame's own size has nothing made ahead.
TEST_F(KeyFrameDisplay, HalvingsMadeAheadAreTheDrawsOwnAndFollowAReplacedPicture) {
    fixtures::Pixels p = Solid(800, 600, 0, 0, 255);
    Paint(p, 0, 0, 400, 600, 255, 0, 0);
    Paint(p, 400, 0, 800, 150, 0, 255, 0);
    for (int x = 0; x < 800; x += 7) Paint(p, x, 0, x + 1, 600, uint8_t(x / 4), 200, uint8_t(255 - x / 4));
    KeyFrame* ahead = Built(0, p);
    KeyFrame* own = Built(1, p);
    ASSERT_NE(ahead, nullptr);
    ASSERT_NE(own, nullptr);
    KeyFrameHalveAhead(1, 0.8f);
    EXPECT_EQ(own->mHalvingAhead, nullptr) << "a view at 4/5 of the frame draws from its picture";
    KeyFrameHalveAhead(0, 0.1f);
    ASSERT_NE(ahead->mHalvingAhead, nullptr);
    Target a(100, 80, Argb(255, 1, 2, 3)), b(100, 80, Argb(255, 1, 2, 3));
    CurrentViewHeight = 80;
    ASSERT_EQ(KeyFrameShowFrame(0, &a.t, 0, 0, 100, 80, 10, 10, 80, 60, 0, 0, 800, 600, 0, 0, 0, 0), 1);
    ASSERT_EQ(KeyFrameShowFrame(1, &b.t, 0, 0, 100, 80, 10, 10, 80, 60, 0, 0, 800, 600, 0, 0, 0, 0), 1);
    EXPECT_EQ(ahead->mHalvingAhead, nullptr);
    ASSERT_EQ(ahead->mTextureHalves.size(), 3u);
    ASSERT_EQ(own->mTextureHalves.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const MemImage &x = *ahead->mTextureHalves[i], &y = *own->mTextureHalves[i];
        ASSERT_EQ(x.mWidth, y.mWidth);
        ASSERT_EQ(x.mHeight, y.mHeight);
        for (int row = 0; row < x.mHeight; ++row)
            ASSERT_EQ(std::memcmp(x.mBits + size_t(row) * size_t(x.mPitch), y.mBits + size_t(row) * size_t(y.mPitch),
                                  size_t(x.mWidth) * 4),
                      0)
                << "halving " << i + 1 << ", row " << row;
    }
    EXPECT_EQ(a.words, b.words);

    // Halvings started for a picture that is replaced before the draw: the draw shows the new one.
    KeyFrame* replaced = Built(0, p);
    ASSERT_NE(replaced, nullptr);
    KeyFrameHalveAhead(0, 0.1f);
    fixtures::WriteFile(dir.File("green.png"), fixtures::MakePng(Solid(800, 600, 0, 255, 0), {}));
    ASSERT_EQ(KeyFrameReplaceSource(0, dir.FileURL("green.png").c_str()), 1);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    Target c(100, 80, Argb(255, 1, 2, 3));
    ASSERT_EQ(KeyFrameShowFrame(0, &c.t, 0, 0, 100, 80, 10, 10, 80, 60, 0, 0, 800, 600, 0, 0, 0, 0), 1);
    EXPECT_TRUE(Near(c.At(30, 50), Argb(255, 0, 255, 0), 8));
    EXPECT_TRUE(Near(c.At(70, 55), Argb(255, 0, 255, 0), 8));
}

// An opaque picture whose fourth bytes are not opaque (an upload makes them so where they stand) is
// made so before its halvings start beside the drawing thread, so that no upload, of this key frame
// or of another that shares its picture, writes the bytes a halving reads: the halvings are those of
// the picture as every upload leaves it.
TEST_F(KeyFrameDisplay, HalvingsMadeAheadStartFromThePictureAsAnUploadLeavesIt) {
    KeyFrame* k = Built(0, Solid(800, 600, 40, 90, 200));
    ASSERT_NE(k, nullptr);
    MemImage& picture = *k->mTextureImage;
    ASSERT_EQ(picture.GetDepth(), 24);
    for (int row = 0; row < picture.mHeight; ++row)
        for (int x = 0; x < picture.mWidth; ++x) picture.mBits[size_t(row) * size_t(picture.mPitch) + size_t(x) * 4 + 3] = 7;
    KeyFrameHalveAhead(0, 0.1f);
    ASSERT_NE(k->mHalvingAhead, nullptr);
    for (int row = 0; row < picture.mHeight; row += 97)
        ASSERT_EQ(picture.mBits[size_t(row) * size_t(picture.mPitch) + 3], 255) << "row " << row;
    k->TakeHalvingAhead();
    ASSERT_EQ(k->mTextureHalves.size(), 3u);
    for (const auto& half : k->mTextureHalves)
        for (int row = 0; row < half->mHeight; ++row)
            for (int x = 0; x < half->mWidth; ++x)
                ASSERT_EQ(half->mBits[size_t(row) * size_t(half->mPitch) + size_t(x) * 4 + 3], 255)
                    << half->mWidth << " wide, at " << x << "," << row;
}

TEST_F(KeyFrameDisplay, ASourceRegionReachingOutsideThePictureShowsTheCheckerboard) {
    const int64_t h = Load(0, Solid(20, 20, 255, 0, 0), "outside.png");
    ASSERT_TRUE(h);
    TrackColor[6] = 0;
    Target target(40, 20);
    CurrentViewHeight = 20;
    // Columns 10 to 29 of a 20-pixel picture, at their own size.
    EXPECT_EQ(KeyFrameShowSource(h, &target.t, 0, 0, 20, 20, 10, 0, 20, 20), 1);
    EXPECT_TRUE(Near(target.At(5, 10), Argb(255, 255, 0, 0)));
    EXPECT_EQ(target.At(15, 10) >> 24, 0xFFu);
    EXPECT_NE(target.At(15, 10), Argb(255, 255, 0, 0));
    EXPECT_FALSE(KeyFrameFromHandle(h)->mHasAlpha);
}

TEST_F(KeyFrameDisplay, DrawSourceImageCopiesAFrameRegionInTheContextsOwnCoordinates) {
    fixtures::Pixels p = Solid(40, 40, 0, 0, 255);
    Paint(p, 20, 20, 40, 40, 255, 0, 0);  // bottom-right quarter red
    KeyFrame* k = Built(0, p);
    ASSERT_NE(k, nullptr);
    std::vector<uint32_t> words(16 * 16, 0);
    auto context = gfx::Context::CreateBitmap(reinterpret_cast<unsigned char*>(words.data()), 16, 16, 64, false);
    ASSERT_NE(context, nullptr);
    k->DrawSourceImage(context.get(), 0, 0, 16, 16, 20, 20, 20, 20);
    EXPECT_TRUE(Near(words[8 * 16 + 8], Argb(255, 255, 0, 0)));
    EXPECT_TRUE(Near(words[0], Argb(255, 255, 0, 0)));
}

}  // namespace
