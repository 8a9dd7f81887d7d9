// Frames from more than one segment on the test host: the layer morph's working picture and two
// sequences composed as layers, and the multi-source morph's mean shape and weighted sum.
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"
#include "tests/engine/MorphViewFixture.h"
#include "tests/support/NearWord.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/PngFixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using testsupport::Near;
using gl::OffscreenGLHost;

// Pictures and frames share one size, so a texture coordinate times kW or kH is directly a frame
// pixel. 64 is also a power of two.
constexpr int kW = 64, kH = 64;

class LayerAndMultiMorph : public testsupport::MorphViewFixture {
protected:
    // A fatal assertion in the base SetUp leaves only that function, so it is checked for here
    // before going on.
    void SetUp() override {
        MorphViewFixture::SetUp();
        if (HasFatalFailure()) return;
        savedAnySize = HardwareSupportTextureAnySize;
    }
    // The flag is global and outlives the test, so it is put back for the tests that follow.
    void TearDown() override {
        HardwareSupportTextureAnySize = savedAnySize;
        MorphViewFixture::TearDown();
    }
    // A key frame of a picture whose left half is `left` and right half `right` (straight RGBA).
    int64_t Load(int32_t slot, std::array<uint8_t, 4> left, std::array<uint8_t, 4> right,
                 const std::vector<KEYPOINT>& dots = {}) {
        // Columns 0 to 31 take `left` and 32 to 63 take `right`, the same in each row.
        fixtures::Pixels p{kW, kH, {}};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const auto& c = x < kW / 2 ? left : right;
                p.rgba.insert(p.rgba.end(), c.begin(), c.end());
            }
        fixtures::PngLayout layout;
        // One half that is not fully opaque is enough to need a file with alpha; two opaque halves
        // are written as plain RGB.
        layout.colour = left[3] == 255 && right[3] == 255 ? fixtures::PngColour::Rgb : fixtures::PngColour::Rgba;
        // Each loaded key frame adds to `owned`, so the number in the name grows and a later
        // picture does not overwrite the file of an earlier key frame, even one loaded into the
        // same slot.
        const std::string name = "k" + std::to_string(owned.size()) + ".png";
        fixtures::WriteFile(dir.File(name), fixtures::MakePng(p, layout));
        const int64_t h = KeyFrameSetSource(slot, dir.FileURL(name).c_str());
        if (!h) return 0;
        // Handed to the fixture before the next steps, so the key frame is freed even when one of
        // them fails and 0 is returned.
        owned.push_back(h);
        if (!KeyFrameCreateFrame(slot) || !KeyFrameSetPoints(slot, int32_t(dots.size()), dots.data())) return 0;
        return h;
    }
    // Fetches the rendered image anew on each call, so it shows what has been drawn up to now.
    // Rows are mPitch bytes apart, columns are 32-bit words 0xAARRGGBB. Nothing checks the range:
    // x and y must lie inside the image.
    static uint32_t Pixel(int x, int y) {
        MV->GetImage();
        const MemImage& image = *MV->mRenderImage;
        return reinterpret_cast<const uint32_t*>(image.mBits + int64_t(y) * image.mPitch)[x];
    }
    // Sets curve 0 through (0, 255) and (255, 255), the same top value over the whole byte range.
    static void FullMaster() {
        const BYTEPOINT flat[2] = {{0, 255}, {255, 255}};
        CurveSetPoint(0, 2, flat, 1, 0);
    }

    bool savedAnySize = false;
};

TEST_F(LayerAndMultiMorph, LayerImageTakesThePowerOfTwoSizeOfTheTarget) {
    // Without textures of any size each side goes up to the next power of two: 300 becomes 512 and
    // 200 becomes 256.
    HardwareSupportTextureAnySize = false;
    MorphSetSize(0, 0, 300, 200, 300, 200, 300, 200, 0);  // the preview, no off-screen rendering
    ASSERT_TRUE(MV->LayerMorphStart());
    ASSERT_TRUE(MV->mLayerImage);
    EXPECT_EQ(MV->mLayerImage->mWidth, 512);
    EXPECT_EQ(MV->mLayerImage->mHeight, 256);
    MemImage* image = MV->mLayerImage.get();
    // A white mark in the first pixel: finding it 0 after the second start shows that the kept
    // image was cleared.
    reinterpret_cast<uint32_t*>(image->mBits)[0] = 0xFFFFFFFFu;
    ASSERT_TRUE(MV->LayerMorphStart());
    EXPECT_EQ(MV->mLayerImage.get(), image) << "the same size only clears the image";
    EXPECT_EQ(reinterpret_cast<uint32_t*>(image->mBits)[0], 0u);

    // Off-screen rendering now sets the size; 256 is a power of two already and stays as it is.
    ASSERT_EQ(MorphRenderStart(256, 256, 1), 1);
    ASSERT_TRUE(MV->LayerMorphStart());
    EXPECT_EQ(MV->mLayerImage->mWidth, 256);
    EXPECT_EQ(MV->mLayerImage->mHeight, 256);
    MorphClear();
    EXPECT_FALSE(MV->mLayerImage);
}

TEST_F(LayerAndMultiMorph, TwoLayersAreComposedTheLaterOneOnTop) {
    for (bool anySize : {true, false}) {
        HardwareSupportTextureAnySize = anySize;
        ASSERT_EQ(MorphRenderStart(kW, kH, 1), 1);
        FullMaster();
        const int64_t bottom = Load(0, {0, 0, 255, 255}, {0, 0, 255, 255});
        // Red on the left, fully transparent on the right, so the blue layer below must show
        // through the right half.
        const int64_t top = Load(1, {255, 0, 0, 255}, {0, 0, 0, 0});
        ASSERT_NE(bottom, 0);
        ASSERT_NE(top, 0);
        // The matrix stack is small, so a push without its pop would add up from frame to frame;
        // the depth must be the same after the composition.
        GLint depthBefore = 0, depthAfter = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
        MorphLayerStart();
        // Both ends of the segment are the same key frame, so the picture does not depend on how
        // far the morph has gone. Each layer is segment, mesh, then its percent call with the
        // layer's number last.
        MorphSegment(bottom, bottom);
        MorphGen();
        EXPECT_EQ(MorphLayerPercent(0, 0.5f, 0.5f, 0, 0, 0), 1);
        MorphSegment(top, top);
        MorphGen();
        EXPECT_EQ(MorphLayerPercent(0, 0.5f, 0.5f, 0, 0, 1), 1);
        MorphLayerRender(0.5f, 1, 1, 1);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
        EXPECT_EQ(depthAfter, depthBefore);
        EXPECT_TRUE(Near(Pixel(10, 32), 0xFFFF0000u)) << anySize << std::hex << " " << Pixel(10, 32);
        EXPECT_TRUE(Near(Pixel(54, 32), 0xFF0000FFu)) << anySize << std::hex << " " << Pixel(54, 32);
        // A second point in the clear half, close to the edge of the frame.
        EXPECT_TRUE(Near(Pixel(54, 2), 0xFF0000FFu)) << anySize << std::hex << " " << Pixel(54, 2);
        MorphRenderEnd();
    }
}

TEST_F(LayerAndMultiMorph, MeanPointsAreWeightedAndNeverReadPastAKeyFrame) {
    ASSERT_EQ(MorphRenderStart(kW, kH, 1), 1);
    const std::vector<KEYPOINT> a = {{10, 10, 0, 0, 0, 0}, {50, 12, 0, 0, 0, 0}, {30, 40, 0, 0, 0, 0},
                                     {12, 50, 0, 0, 0, 0}};
    const std::vector<KEYPOINT> b = {{14, 6, 0, 0, 0, 0}, {40, 20, 0, 0, 0, 0}, {34, 30, 0, 0, 0, 0},
                                     {20, 44, 0, 0, 0, 0}};
    const int64_t ka = Load(0, {200, 0, 0, 255}, {200, 0, 0, 255}, a);
    const int64_t kb = Load(1, {0, 0, 200, 255}, {0, 0, 200, 255}, b);
    ASSERT_NE(ka, 0);
    ASSERT_NE(kb, 0);
    // Filled with a value other than 0, so that the zeros below can only come from the start call.
    for (int i = 0; i < 8; ++i) MV->mMidPoint[i] = {7, 7};
    // Four points come on top of the dots: 4 + 4 = 8. They stand first, so dot i is at index i +
    // 4.
    EXPECT_EQ(MorphMultiComposeStart(4), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(MV->mMidPoint[i].x, 0) << i;
    MorphMultiCalc(ka, 4, 0.5f);
    MorphMultiCalc(kb, 4, 0.5f);
    const FPOINT* ta = KeyFrameFromHandle(ka)->mTexCoord.get();
    const FPOINT* tb = KeyFrameFromHandle(kb)->mTexCoord.get();
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(MV->mMidPoint[i].x, (ta[i].x + tb[i].x) / 2 * kW, 1e-3) << i;
        EXPECT_NEAR(MV->mMidPoint[i].y, (ta[i].y + tb[i].y) / 2 * kH, 1e-3) << i;
    }
    // (10 + 14) / 2 = 12 across and (10 + 6) / 2 = 8 down.
    EXPECT_NEAR(MV->mMidPoint[4].x, 12, 1e-3);  // the mean of the first dots, in frame pixels
    EXPECT_NEAR(MV->mMidPoint[4].y, 8, 1e-3);

    // Starting again clears the sums; otherwise these weights would add to the mean from before.
    // With 1 and 0 the result is the first shape alone.
    MorphMultiComposeStart(4);
    MorphMultiCalc(ka, 4, 1);
    MorphMultiCalc(kb, 4, 0);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(MV->mMidPoint[i].x, ta[i].x * kW, 1e-3) << i;

    // More dots than a key frame holds, or a count out of range: refused.
    MorphMultiComposeStart(6);
    // The key frame has 4 dots, so asking for 6 adds nothing at all, not even the part it could
    // give: all 6 + 4 points stay 0.
    MorphMultiCalc(ka, 6, 1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(MV->mMidPoint[i].x, 0) << i;
    EXPECT_EQ(MorphMultiComposeStart(2045), 0);
    EXPECT_EQ(MorphMultiComposeStart(-1), 0);
    // No result to compare here: the calls only have to return with counts that are out of range.
    MorphMultiCalc(ka, -3, 1);
    MorphMultiCalcTri(5000);
}

TEST_F(LayerAndMultiMorph, SourcesAreSummedByTheirWeights) {
    ASSERT_EQ(MorphRenderStart(kW, kH, 1), 1);
    // Both sources get the same dots, so the mean shape equals each of them and only the colours
    // are mixed.
    const std::vector<KEYPOINT> dots = {{20, 20, 0, 0, 0, 0}, {44, 24, 0, 0, 0, 0}, {30, 46, 0, 0, 0, 0}};
    const int64_t ka = Load(0, {200, 0, 0, 255}, {200, 0, 0, 255}, dots);
    const int64_t kb = Load(1, {0, 0, 200, 255}, {0, 0, 200, 255}, dots);
    ASSERT_NE(ka, 0);
    ASSERT_NE(kb, 0);
    GLint depthBefore = 0, depthAfter = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
    ASSERT_EQ(MorphMultiComposeStart(3), 7);
    EXPECT_FALSE(MV->mAccumAvailable) << "this host has no accumulation buffer";
    MorphMultiCalc(ka, 3, 0.5f);
    MorphMultiCalc(kb, 3, 0.5f);
    // The triangles are made after both shapes are in the mean and before the first source is
    // composed.
    MorphMultiCalcTri(3);
    EXPECT_GT(TotalTri, 0);
    EXPECT_EQ(MorphMultiCompose(ka, 0.5f, 0), 1);
    // The last argument is 1 for the final source, which completes the sum; the pixels are read
    // only after it.
    EXPECT_EQ(MorphMultiCompose(kb, 0.5f, 1), 1);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
    EXPECT_EQ(depthAfter, depthBefore);
    // Half of 200 is 100, or 0x64, in red and in blue; the weights add up to 1, so the result is
    // opaque.
    for (auto [x, y] : {std::pair{5, 5}, {32, 32}, {60, 60}})
        EXPECT_TRUE(Near(Pixel(x, y), 0xFF640064u)) << x << "," << y << std::hex << " " << Pixel(x, y);
}

// In the preview, ten sources (more than the texture units of one pass) are summed by their weights
// from textures of their own, kept from one step of the weights to the next; a source left out of
// a composite gives its texture back, and the morph gives back the rest.
TEST_F(LayerAndMultiMorph, ThePreviewSumsManySourcesFromTexturesKeptBetweenSteps) {
    // The preview draws into this framebuffer, and the pixels are read back from it rather than
    // from the render image.
    gl::OffscreenGLHost::Framebuffer fb(host, kW, kH);
    ASSERT_TRUE(fb.IsReady()) << fb.Error();
    MorphSetSize(0, 0, kW, kH, kW, kH, kW, kH, 0);
    const std::vector<KEYPOINT> dots = {{20, 20, 0, 0, 0, 0}, {44, 24, 0, 0, 0, 0}, {30, 46, 0, 0, 0, 0}};
    std::vector<int64_t> sources;
    for (int k = 0; k < 10; ++k) {
        const uint8_t r = uint8_t(20 * k), b = uint8_t(250 - 20 * k);
        // Ten key frames take turns in two slots; from here on they are reached by their handles.
        sources.push_back(Load(k % 2, {r, 0, b, 255}, {r, 0, b, 255}, dots));
        ASSERT_NE(sources.back(), 0) << k;
    }
    // Shape weights as given, else the feature weights.
    auto compose = [&](const std::vector<float>& weights, std::vector<float> shape = {}) {
        if (shape.empty()) shape = weights;
        EXPECT_EQ(MorphMultiComposeStart(3), 7);
        // The shape weights move the points, the feature weights below mix the colours; keeping
        // them apart lets one change without the other.
        for (size_t k = 0; k < weights.size(); ++k) MorphMultiCalc(sources[k], 3, shape[k]);
        MorphMultiCalcTri(3);
        for (size_t k = 0; k < weights.size(); ++k)
            EXPECT_EQ(MorphMultiCompose(sources[k], weights[k], k + 1 == weights.size()), 1);
        return fb.ReadPixels();
    };
    std::vector<uint32_t> px = compose(std::vector<float>(10, 0.1f));
    // Red 0.1 x (0 + 20 + ... + 180) = 90, blue 0.1 x (250 + 230 + ... + 70) = 160.
    for (auto [x, y] : {std::pair{5, 5}, {32, 32}, {60, 60}})
        EXPECT_TRUE(Near(px[size_t(y * kW + x)], 0xFF5A00A0u, 2)) << x << "," << y;
    ASSERT_EQ(MV->mMultiTextures.size(), 10u);
    std::vector<uint32_t> names;
    for (const MorphView::MultiSourceTexture& t : MV->mMultiTextures) names.push_back(t.name);
    // The next steps: source 9 alone, from the same textures; then the feature weights alone
    // change, and the sources' warped pictures are kept as well.
    std::vector<float> weights(10, 0.0f);
    weights[9] = 1.0f;
    px = compose(weights);
    // Source 9 alone: red 20 x 9 = 180 (0xB4), blue 250 - 180 = 70 (0x46). The nine sources of
    // weight 0 still take part, so their textures stay.
    EXPECT_TRUE(Near(px[size_t(32 * kW + 32)], 0xFFB40046u, 1));
    ASSERT_EQ(MV->mMultiTextures.size(), 10u);
    for (size_t k = 0; k < 10; ++k) EXPECT_EQ(MV->mMultiTextures[k].name, names[k]) << k;
    std::vector<uint32_t> layers;
    for (const MorphView::MultiSourceTexture& t : MV->mMultiTextures) layers.push_back(t.layer);
    // A copy, so the comparison after the next step is with the key as it was.
    const std::vector<float> madeFrom = MV->mMultiLayerKey;
    ASSERT_FALSE(madeFrom.empty());
    std::vector<float> feature(10, 0.0f);
    feature[0] = feature[8] = 0.5f;
    // The shape weights are those of the step before, so the warped pictures still fit and must
    // not be made again.
    px = compose(feature, weights);
    // Red (0 + 160) / 2, blue (250 + 90) / 2: the second group of units adds source 8.
    for (auto [x, y] : {std::pair{5, 5}, {32, 32}, {60, 60}})
        EXPECT_TRUE(Near(px[size_t(y * kW + x)], 0xFF5000AAu, 1)) << x << "," << y;
    for (size_t k = 0; k < 10; ++k) EXPECT_EQ(MV->mMultiTextures[k].layer, layers[k]) << k;
    EXPECT_EQ(MV->mMultiLayerKey, madeFrom) << "the layers were made again";
    // Two sources only: the other eight textures go.
    px = compose({0.5f, 0.5f});
    // Red (0 + 20) / 2 = 10, blue (250 + 230) / 2 = 240.
    EXPECT_TRUE(Near(px[size_t(32 * kW + 32)], 0xFF0A00F0u, 1));
    EXPECT_EQ(MV->mMultiTextures.size(), 2u);
    // An ordinary segment drawn in the preview ends the multi-source morph, and the two textures
    // left must go with it.
    MorphSegment(sources[0], sources[1]);
    MorphGen();
    EXPECT_EQ(MorphPreviewPercent(0, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_TRUE(MV->mMultiTextures.empty());
}

}  // namespace
