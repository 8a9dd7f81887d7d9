// The preview on the test host: the grid's lines and stipple, the mesh only with both key frames, the
// dots' tracks left out for dots outside the morph, and the read-back frame shown on a caller's picture.
#include "engine/draw/DrawTarget.h"
#include "engine/draw/Graph.h"
#include "engine/morph/MorphView.h"
#include "tests/engine/MorphViewFixture.h"
#include "tests/engine/keyframe/KeyFrameEditingFixture.h"
#include "platform/gl/OffscreenGLHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using keyframeediting::Argb;
using keyframeediting::Near;
using keyframeediting::Solid;
using keyframeediting::Target;
using gl::OffscreenGLHost;

int Red(uint32_t w) { return int((w >> 16) & 0xFF); }
int Green(uint32_t w) { return int((w >> 8) & 0xFF); }
int Blue(uint32_t w) { return int(w & 0xFF); }

class MorphPreview : public testsupport::MorphViewFixture {
protected:
    void SetUp() override {
        MorphViewFixture::SetUp();
        if (HasFatalFailure()) return;
        std::copy(std::begin(TrackColor), std::end(TrackColor), saved);
        savedEvery = GridEvery;
        savedSubdivisions = GridSubdivisions;
        savedViewHeight = CurrentViewHeight;
        SetTrColor(2, Argb(255, 0, 255, 0));
        SetTrColor(3, Argb(255, 255, 0, 0));
        SetTrColor(4, Argb(255, 0, 0, 255));
        SetTrColor(5, Argb(255, 255, 255, 255));
    }
    void TearDown() override {
        MorphViewFixture::TearDown();
        std::copy(saved, saved + 7, TrackColor);
        SetGridStyle(savedEvery, savedSubdivisions);
        CurrentViewHeight = savedViewHeight;
    }
    int64_t Load(int32_t slot, const fixtures::Pixels& p, const std::vector<KEYPOINT>& dots = {}) {
        const std::string name = "k" + std::to_string(owned.size()) + ".png";
        fixtures::PngLayout layout;
        layout.colour = fixtures::PngColour::Rgb;
        fixtures::WriteFile(dir.File(name), fixtures::MakePng(p, layout));
        const int64_t h = KeyFrameSetSource(slot, dir.FileURL(name).c_str());
        if (!h) return 0;
        owned.push_back(h);
        if (!KeyFrameCreateFrame(slot) || !KeyFrameSetPoints(slot, int32_t(dots.size()), dots.data())) return 0;
        return h;
    }
    // The preview surface: a framebuffer of the frame's size showing the whole frame.
    std::vector<uint32_t> Preview(int w, int h, int64_t source, int64_t target, int32_t grid, int32_t mesh,
                                  int32_t tracks, float position = 0) {
        gl::OffscreenGLHost::Framebuffer fb(host, w, h);
        EXPECT_TRUE(fb.IsReady()) << fb.Error();
        MorphSetSize(0, 0, w, h, w, h, w, h, 0);
        MorphSegment(source, target);
        MorphGen();
        EXPECT_EQ(MorphPreviewPercent(position, 0, 0, grid, mesh, tracks, 0), 1);
        return fb.ReadPixels();
    }

    uint32_t saved[7] = {};
    int32_t savedEvery = 0, savedSubdivisions = 0, savedViewHeight = 0;
};

TEST_F(MorphPreview, GridLinesEveryStepWithEachTenthSolid) {
    // 250 x 8: vertical lines at 10, 20, ... 240 inside the frame (250 falls on its edge); no
    // horizontal line fits.
    SetGridStyle(100, 10);
    const int64_t s = Load(0, Solid(250, 8, 0, 0, 0)), t = Load(1, Solid(250, 8, 0, 0, 0));
    ASSERT_TRUE(s && t);
    const std::vector<uint32_t> px = Preview(250, 8, s, t, 1, 0, 0);
    ASSERT_EQ(px.size(), 250u * 8u);
    // Rows of a column with grid colour (a smoothed line is shared by the two columns beside it).
    auto litRows = [&](int x0, int x1) {
        int rows = 0;
        for (int y = 0; y < 8; ++y) {
            bool lit = false;
            for (int x = x0; x <= x1; ++x) lit = lit || Red(px[size_t(y) * 250 + size_t(x)]) > 40;
            rows += lit;
        }
        return rows;
    };
    for (int x = 10; x < 250; x += 10) {
        const int rows = litRows(x - 1, x);
        if (x % 100 == 0)
            EXPECT_EQ(rows, 8) << "solid line at " << x;
        else
            EXPECT_TRUE(rows >= 2 && rows <= 6) << "stippled line at " << x << ": " << rows;
        EXPECT_EQ(litRows(x + 2, x + 7), 0) << "between lines after " << x;
    }
    EXPECT_EQ(litRows(0, 7), 0);
    // Grid off: the black frame alone.
    const std::vector<uint32_t> plain = Preview(250, 8, s, t, 0, 0, 0);
    for (uint32_t w : plain) ASSERT_LE(Red(w), 1);
}

TEST_F(MorphPreview, MeshOnlyWhenBothKeyFramesAreThere) {
    const std::vector<KEYPOINT> dots = {{20, 20, 0, 0, 0, 0}, {44, 30, 0, 0, 0, 0}, {30, 48, 0, 0, 0, 0}};
    const int64_t s = Load(0, Solid(64, 64, 0, 0, 0), dots), t = Load(1, Solid(64, 64, 0, 0, 0), dots);
    ASSERT_TRUE(s && t);
    auto meshPixels = [](const std::vector<uint32_t>& px) {
        int n = 0;
        for (uint32_t w : px) n += Green(w) > 40 && Red(w) < 40;
        return n;
    };
    EXPECT_GT(meshPixels(Preview(64, 64, s, t, 0, 1, 0)), 64);
    // The source alone: nothing but the frame, mesh asked or not.
    const std::vector<uint32_t> alone = Preview(64, 64, s, 0, 0, 1, 1);
    EXPECT_EQ(meshPixels(alone), 0);
    EXPECT_EQ(alone, Preview(64, 64, s, 0, 0, 0, 0));
}

TEST_F(MorphPreview, AFoldedMeshShowsThePictureOncePerPixel) {
    // Two dots swap places: late in the segment the triangles between them lie over their neighbours.
    const std::vector<KEYPOINT> from = {{20, 32, 0, 0, 0, 0}, {44, 32, 0, 0, 0, 0}, {32, 14, 0, 0, 0, 0}};
    const std::vector<KEYPOINT> to = {{44, 32, 0, 0, 0, 0}, {20, 32, 0, 0, 0, 0}, {32, 14, 0, 0, 0, 0}};
    const int64_t s = Load(0, Solid(64, 64, 200, 40, 100), from), t = Load(1, Solid(64, 64, 20, 180, 60), to);
    ASSERT_TRUE(s && t);
    // The source alone, added over the cleared frame: a pixel laid twice would read twice as bright.
    MorphSetType(2);
    const std::vector<uint32_t> px = Preview(64, 64, s, t, 0, 0, 0, 0.8f);
    ASSERT_EQ(px.size(), 64u * 64u);
    for (size_t i = 0; i < px.size(); ++i)
        ASSERT_TRUE(Near(px[i], Argb(255, 200, 40, 100))) << "pixel " << i % 64 << ", " << i / 64;
}

TEST_F(MorphPreview, TracksAreLeftOutForADotOutsideTheMorph) {
    // Dot 0 moves down the left side, dot 1 down the right side; dot 1 has status 2 in the target.
    const std::vector<KEYPOINT> from = {{12, 10, 0, 0, 0, 0}, {52, 10, 0, 0, 0, 0}};
    std::vector<KEYPOINT> to = {{12, 54, 0, 0, 0, 0}, {52, 54, 2, 0, 0, 0}};
    const int64_t s = Load(0, Solid(64, 64, 0, 0, 0), from), t = Load(1, Solid(64, 64, 0, 0, 0), to);
    ASSERT_TRUE(s && t);
    const std::vector<uint32_t> px = Preview(64, 64, s, t, 0, 0, 1);
    auto trackPixels = [&](int x0, int x1) {
        int n = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = x0; x <= x1; ++x) {
                const uint32_t w = px[size_t(y) * 64 + size_t(x)];
                n += Red(w) > 40 || Blue(w) > 40;
            }
        return n;
    };
    EXPECT_GT(trackPixels(6, 18), 20);  // the tracks, the plus sign and the square of dot 0
    EXPECT_EQ(trackPixels(40, 63), 0);
    // The square of dot 0 (three preview pixels around it) is drawn in the shape track's colour.
    EXPECT_GT(Blue(px[size_t(10 - 3) * 64 + 12]) + Blue(px[size_t(10 - 3 - 1) * 64 + 12]), 40);
}

class ShownFrame : public MorphPreview {
protected:
    void SetUp() override {
        MorphPreview::SetUp();
        // Top half red, bottom half blue.
        fixtures::Pixels p = Solid(64, 32, 0, 0, 255);
        keyframeediting::Paint(p, 0, 0, 64, 16, 255, 0, 0);
        source = Load(0, p);
        ASSERT_TRUE(source);
        ASSERT_EQ(MorphRenderStart(64, 32, 1), 1);
        MorphSegment(source, 0);
        MorphGen();
        ASSERT_EQ(MorphRenderFrame(0, 0, 0), 1);
    }
    int64_t source = 0;
};

TEST_F(ShownFrame, RenderFrameShowPlacesTheFrameInTopLeftCoordinates) {
    // In a view 480 high, (10, 20, 100, 50) is the rectangle (10, 410, 100, 50) from the bottom left.
    Target target(200, 480);
    ImageSetViewHeight(480);
    MorphRenderFrameShow(&target.t, 10, 20, 100, 50);
    EXPECT_TRUE(Near(target.At(60, 25), Argb(255, 255, 0, 0)));
    EXPECT_TRUE(Near(target.At(60, 65), Argb(255, 0, 0, 255)));
    EXPECT_EQ(target.At(5, 40), 0u);
    EXPECT_EQ(target.At(60, 18), 0u);
    EXPECT_EQ(target.At(60, 71), 0u);
    EXPECT_EQ(target.At(112, 40), 0u);
}

TEST_F(ShownFrame, ShowRenderDrawsTheFrameAtItsSizeFromTheBottomLeft) {
    Target target(100, 100);
    MorphShowRender(&target.t);
    EXPECT_TRUE(Near(target.At(10, 70), Argb(255, 255, 0, 0)));
    EXPECT_TRUE(Near(target.At(10, 95), Argb(255, 0, 0, 255)));
    EXPECT_EQ(target.At(10, 60), 0u);
    EXPECT_EQ(target.At(70, 90), 0u);
}

// An export's frame view shows a large frame much smaller: reduced by the engine to the box where the
// frame is at least four times the box (also where the box does not fit the frame a whole number of
// times), it is the frame drawn straight into the box, within 1 level.
TEST_F(MorphPreview, AFrameShownMuchSmallerLooksAsTheWholeFrameDrawnSmall) {
    const struct {
        int frameW, frameH, boxW, boxH;
    } cases[] = {{256, 192, 32, 24}, {250, 190, 30, 22}, {301, 97, 20, 9}};
    for (const auto& c : cases) {
        fixtures::Pixels p = Solid(c.frameW, c.frameH, 0, 0, 0);
        for (int y = 0; y < c.frameH; ++y)
            for (int x = 0; x < c.frameW; ++x) {
                uint8_t* px = p.At(x, y);
                px[0] = uint8_t(x);
                px[1] = uint8_t((x / 16 + y / 16) % 2 ? 220 : 30);
                px[2] = uint8_t(y * 255 / c.frameH);
            }
        const int64_t source = Load(0, p);
        ASSERT_TRUE(source);
        ASSERT_EQ(MorphRenderStart(c.frameW, c.frameH, 1), 1);
        MorphSegment(source, 0);
        MorphGen();
        ASSERT_EQ(MorphRenderFrame(0, 0, 0), 1);
        Target shown(c.boxW, c.boxH);
        ImageSetViewHeight(c.boxH);
        MorphRenderFrameShow(&shown.t, 0, 0, c.boxW, c.boxH);
        // The same frame, as read back, drawn straight into the box.
        Target straight(c.boxW, c.boxH);
        ContextForTarget(&straight.t)->DrawImage({0, 0, double(c.boxW), double(c.boxH)}, MV->mRenderImage->FreshHandle());
        int worst = 0;
        for (size_t i = 0; i < shown.words.size(); ++i)
            for (int b = 0; b < 32; b += 8)
                worst = std::max(worst, std::abs(int((shown.words[i] >> b) & 0xFF) - int((straight.words[i] >> b) & 0xFF)));
        EXPECT_LE(worst, 1) << c.frameW << "x" << c.frameH << " in " << c.boxW << "x" << c.boxH;
        EXPECT_GT(Green(shown.At(c.boxW / 2, c.boxH / 2)) + Red(shown.At(c.boxW - 1, c.boxH - 1)), 100);
        MorphRenderEnd();
    }
}

TEST_F(MorphPreview, ShowingWithoutOffScreenRenderingDrawsNothing) {
    Target target(40, 40);
    ImageSetViewHeight(40);
    MorphShowRender(&target.t);
    MorphRenderFrameShow(&target.t, 0, 0, 40, 40);
    for (uint32_t w : target.words) ASSERT_EQ(w, 0u);
}

TEST(MorphPreviewWithoutView, ExportsAnswerZeroWithoutAMorphView) {
    ASSERT_EQ(MV, nullptr);
    EXPECT_EQ(MorphPreviewPercent(0, 0, 0, 1, 1, 1, 1), 0);
    EXPECT_EQ(MorphInitFrameView(4), 0);
    EXPECT_EQ(MorphCreateFrameViewStart(8, 8), 0);
    MorphCreateFrameViewFrame(0);
    Target target(8, 8);
    MorphDrawFrameView(&target.t, 4, 8, 8, 0, 0, 0, 0, 8, 8);
    MorphShowRender(&target.t);
    for (uint32_t w : target.words) ASSERT_EQ(w, 0u);
}

}  // namespace
