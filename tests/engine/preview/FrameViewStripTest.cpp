// The frame-view strip on the test host: entries made, filled from the frames rendered at thumbnail
// size, checked indexes, and rows of thumbnails drawn with rows outside the view and empty entries skipped.
#include "engine/morph/MorphView.h"
#include "tests/engine/MorphViewFixture.h"
#include "tests/engine/keyframe/KeyFrameEditingFixture.h"
#include "platform/gl/OffscreenGLHost.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using keyframeediting::Argb;
using keyframeediting::Near;
using keyframeediting::Paint;
using keyframeediting::Solid;
using keyframeediting::Target;

constexpr int kThumbW = 16, kThumbH = 12;
constexpr uint32_t kRed = Argb(255, 255, 0, 0), kGreen = Argb(255, 0, 255, 0);
constexpr uint32_t kBlue = Argb(255, 0, 0, 255), kWhite = Argb(255, 255, 255, 255);

class FrameViewStrip : public testsupport::MorphViewFixture {
protected:
    void SetUp() override {
        MorphViewFixture::SetUp();
        if (HasFatalFailure()) return;
        // Source: top half red, bottom half green; target: top half blue, bottom half white.
        fixtures::Pixels from = Solid(kThumbW, kThumbH, 0, 255, 0), to = Solid(kThumbW, kThumbH, 255, 255, 255);
        Paint(from, 0, 0, kThumbW, kThumbH / 2, 255, 0, 0);
        Paint(to, 0, 0, kThumbW, kThumbH / 2, 0, 0, 255);
        const int64_t s = Load(0, from), t = Load(1, to);
        ASSERT_TRUE(s && t);
        MorphSegment(s, t);
        MorphGen();
    }
    int64_t Load(int32_t slot, const fixtures::Pixels& p) {
        const std::string name = "k" + std::to_string(owned.size()) + ".png";
        fixtures::PngLayout layout;
        layout.colour = fixtures::PngColour::Rgb;
        fixtures::WriteFile(dir.File(name), fixtures::MakePng(p, layout));
        const int64_t h = KeyFrameSetSource(slot, dir.FileURL(name).c_str());
        if (!h) return 0;
        owned.push_back(h);
        return KeyFrameCreateFrame(slot) && KeyFrameSetPoints(slot, 0, nullptr) ? h : 0;
    }
    // The strip of `frames` entries with the listed frames rendered (frame i at segment position i / 5).
    void Fill(int32_t frames, const std::vector<int32_t>& rendered) {
        ASSERT_EQ(MorphInitFrameView(frames), frames);
        ASSERT_EQ(MorphCreateFrameViewStart(kThumbW, kThumbH), 1);
        for (int32_t i : rendered) {
            ASSERT_EQ(MorphRenderFrame(float(i) / 5.0f, 0, 0), 1);
            MorphCreateFrameViewFrame(i);
        }
        MorphRenderEnd();
    }
    // The top and bottom colours of a thumbnail drawn with its top left at (x, y).
    void ExpectThumb(const Target& t, int x, int y, uint32_t top, uint32_t bottom, const char* what,
                     int tolerance = 1) {
        EXPECT_TRUE(Near(t.At(x + 8, y + 2), top, tolerance)) << what;
        EXPECT_TRUE(Near(t.At(x + 8, y + 9), bottom, tolerance)) << what;
    }
    static bool Empty(const Target& t, int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (t.At(x, y) != 0) return false;
        return true;
    }

};

TEST_F(FrameViewStrip, InitMakesTheCountTheCurvesMarkAndNoMore) {
    EXPECT_EQ(MorphInitFrameView(6), 6);
    EXPECT_EQ(MV->mStrip.mFrameView.size(), 6u);
    for (const auto& entry : MV->mStrip.mFrameView) EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(MorphInitFrameView(-3), 0);
    EXPECT_TRUE(MV->mStrip.mFrameView.empty());
    EXPECT_EQ(MorphInitFrameView(0), 0);
}

TEST_F(FrameViewStrip, FillsAndDrawsRowsOfThumbnailsUpright) {
    Fill(6, {0, 1, 2, 3, 4, 5});
    for (const auto& entry : MV->mStrip.mFrameView) EXPECT_NE(entry, nullptr);
    Target target(100, 60);
    // 4 columns 20 apart, rows 20 apart from 12 below the top, shifted 2 right.
    MorphDrawFrameView(&target.t, 4, 20, 20, 2, 0, 0, 0, 16, 60);
    ExpectThumb(target, 2, 12, kRed, kGreen, "frame 0");
    ExpectThumb(target, 22, 32, kBlue, kWhite, "frame 5 (row 1, column 1)");
    // Frame 2 lies between: neither the source's colours nor the target's.
    const uint32_t mid = target.At(42 + 8, 12 + 2);
    EXPECT_FALSE(Near(mid, kRed, 20));
    EXPECT_FALSE(Near(mid, kBlue, 20));
    EXPECT_TRUE(Empty(target, 0, 0, 100, 12));
    EXPECT_TRUE(Empty(target, 42, 32, 100, 60));  // entries 6 and 7 do not exist
}

TEST_F(FrameViewStrip, RowsScrolledAboveOrBelowTheViewAreSkipped) {
    Fill(8, {0, 1, 2, 3, 4, 5, 6, 7});
    // Scrolled by 25 with rows counted 12 high: row 0 (top at -13) is skipped although its
    // thumbnails, moved 4 down, would still show; row 1 lands at 7 + 4.
    Target scrolled(100, 60);
    MorphDrawFrameView(&scrolled.t, 4, 20, 20, 0, 4, 0, 25, 12, 60);
    EXPECT_TRUE(Empty(scrolled, 0, 0, 100, 11));
    // Frame 4: four fifths of the target over one fifth of the source.
    ExpectThumb(scrolled, 0, 11, Argb(255, 51, 0, 204), Argb(255, 204, 255, 204), "frame 4", 3);
    // A view 30 high at the bottom of the 60-pixel picture (view y 0 is picture row 30): moved 10 up,
    // row 0 shows at rows 32 to 43; row 1 (top at 32) is skipped although it would show from row 52.
    Target low(100, 60);
    MorphDrawFrameView(&low.t, 4, 20, 20, 0, -10, 0, 0, 12, 30);
    ExpectThumb(low, 0, 32, kRed, kGreen, "frame 0");
    EXPECT_TRUE(Empty(low, 0, 44, 100, 60));
    EXPECT_TRUE(Empty(low, 0, 0, 100, 32));
}

TEST_F(FrameViewStrip, EmptyEntriesAndBadIndexesAreSkipped) {
    Fill(4, {0, 2});
    // Indexes outside the strip change nothing (and write nowhere).
    ASSERT_EQ(MorphCreateFrameViewStart(kThumbW, kThumbH), 1);
    ASSERT_EQ(MorphRenderFrame(1, 0, 0), 1);
    for (int32_t bad : {-1, 4, 5, INT_MAX, INT_MIN}) MorphCreateFrameViewFrame(bad);
    MorphRenderEnd();
    for (const auto& entry : MV->mStrip.mFrameView) EXPECT_EQ(entry, nullptr);  // the start emptied them
    Fill(4, {0, 2});
    Target target(100, 40);
    MorphDrawFrameView(&target.t, 4, 20, 20, 0, 0, 0, 0, 16, 40);
    ExpectThumb(target, 0, 12, kRed, kGreen, "frame 0");
    EXPECT_TRUE(Empty(target, 20, 0, 40, 40));  // entry 1 was never filled
    EXPECT_FALSE(Empty(target, 40, 12, 60, 24));
    // No columns: nothing to lay out.
    Target none(100, 40);
    MorphDrawFrameView(&none.t, 0, 20, 20, 0, 0, 0, 0, 16, 40);
    EXPECT_TRUE(Empty(none, 0, 0, 100, 40));
}

TEST_F(FrameViewStrip, AFrameBeforeTheStartOrOfAnotherSizeIsNotKept) {
    ASSERT_EQ(MorphInitFrameView(2), 2);
    MorphCreateFrameViewFrame(0);  // no off-screen rendering yet
    EXPECT_EQ(MV->mStrip.mFrameView[0], nullptr);
    Fill(2, {0});
    // Rendering restarted at another size: its frames do not fit the strip's entries.
    ASSERT_EQ(MorphRenderStart(32, 32, 0), 1);
    ASSERT_EQ(MorphRenderFrame(1, 0, 0), 1);
    MorphCreateFrameViewFrame(1);
    MorphRenderEnd();
    EXPECT_EQ(MV->mStrip.mFrameView[1], nullptr);
    EXPECT_NE(MV->mStrip.mFrameView[0], nullptr);
}

TEST_F(FrameViewStrip, ASecondFrameReplacesTheEntry) {
    Fill(1, {0});
    ASSERT_EQ(MorphCreateFrameViewStart(kThumbW, kThumbH), 1);
    ASSERT_EQ(MorphRenderFrame(0, 0, 0), 1);
    MorphCreateFrameViewFrame(0);
    ASSERT_EQ(MorphRenderFrame(1, 0, 0), 1);
    MorphCreateFrameViewFrame(0);
    MorphRenderEnd();
    Target target(40, 40);
    MorphDrawFrameView(&target.t, 1, 20, 20, 0, 0, 0, 0, 16, 40);
    ExpectThumb(target, 0, 12, kBlue, kWhite, "frame at the end");
}

TEST_F(FrameViewStrip, AFailedStartLeavesTheStripAsItWas) {
    Fill(3, {1});
    EXPECT_EQ(MorphCreateFrameViewStart(0, 0), 0);
    EXPECT_EQ(MV->mStrip.mFrameView.size(), 3u);
    EXPECT_NE(MV->mStrip.mFrameView[1], nullptr);
    EXPECT_EQ(MV->mStrip.mFrameViewWidth, kThumbW);
}

TEST_F(FrameViewStrip, ClearingTheViewFreesTheStrip) {
    Fill(3, {0, 1, 2});
    MorphClear();
    EXPECT_TRUE(MV->mStrip.mFrameView.empty());
}

}  // namespace
