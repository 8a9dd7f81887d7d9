// Overlay layer slots: the mask curve and light conversion of layer pictures, texture sizes of
// loaded pictures and of the trail and glow images, slot state through the exports, and the
// deferred re-upload of one slot at the next frame.
#include "engine/morph/MorphView.h"
#include "engine/overlays/OverlayLayers.h"
#include "tests/engine/MorphViewFixture.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/PngFixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gl::OffscreenGLHost;

// Multiplying by 0x010101 copies the level into red, green and blue under full alpha, so 228 gives
// 0xFFE4E4E4. The level must lie in 0 to 255; a larger one would carry from one channel into the
// next.
uint32_t Grey(int level) { return 0xFF000000u | uint32_t(level) * 0x010101u; }

// ---- the mask curve and light conversion (CPU, exact) ----

struct MaskCase {
    // Strength of the mask: 0 and below keep the grey as the alpha, 1 to 100 raise it, and above
    // 100 the result is inverted.
    int32_t para1;
    int grey;
    uint32_t alpha;
};

class MaskCurve : public ::testing::TestWithParam<MaskCase> {};

// Builds the table from the strength alone, then converts one pixel with it. Inversion is a
// separate argument that the caller must derive as para1 > 100, because the table itself rises in
// both cases.
TEST_P(MaskCurve, GreyLevelGivesAlpha) {
    const MaskCase c = GetParam();
    const auto table = overlay::MaskTable(c.para1);
    const uint32_t word = overlay::MaskPixel(Grey(c.grey), table, c.para1 > 100);
    EXPECT_EQ(word >> 24, c.alpha);
    EXPECT_EQ(word & 0xFFFFFFu, Grey(c.grey) & 0xFFFFFFu) << "the colour stays as drawn";
}

// At 50 the expected values lie on a quarter circle: grey 128 gives 255 * sqrt(1 - (127/255)^2) =
// 221. At 100 the curve is a step, where 0 stays 0 and grey 1 is already 255. Above 100 the ends
// swap, so black becomes opaque and white transparent.
INSTANTIATE_TEST_SUITE_P(Strengths, MaskCurve,
                         ::testing::Values(MaskCase{0, 0, 0}, MaskCase{0, 77, 77}, MaskCase{0, 255, 255},
                                           MaskCase{-50, 90, 90},  // cut further at drawing time only
                                           MaskCase{50, 128, 221}, MaskCase{50, 64, 168}, MaskCase{100, 0, 0},
                                           MaskCase{100, 1, 255}, MaskCase{100, 128, 255},
                                           MaskCase{100, 255, 255}, MaskCase{156, 128, 233},
                                           MaskCase{156, 0, 255}, MaskCase{156, 255, 0}));

TEST(MaskCurve, InvertedStrengthOfZeroIsTheIdentityAndEveryCurveRises) {
    // t = 0 (strength 256, an inverted mask of exponent 2) is the identity curve, turned over.
    const auto identity = overlay::MaskTable(256);
    // One level of tolerance leaves room for rounding in the curve.
    for (int i = 0; i < 256; ++i) EXPECT_NEAR(identity[size_t(i)], i, 1) << i;
    // Strengths beyond what callers send still give a table, read only within its 256 entries.
    for (int32_t p : {1, 33, 99, 101, 200, 300, 356, 357, 1000, 0x7FFFFFFF}) {
        // The strengths sit on both sides of 100 and of 356 and go up to the largest int32_t.
        // Equal neighbours are allowed, since a steep curve has flat stretches once it is held to
        // whole levels.
        const auto table = overlay::MaskTable(p);
        for (int i = 1; i < 256; ++i) EXPECT_GE(table[size_t(i)], table[size_t(i - 1)]) << p << " at " << i;
    }
}

// The low byte of para1 (B) scales light and the next byte (K) scales darkening. The distance from
// grey 128 is multiplied by the strength over 50 and held at 255: grey 228 at B = 50 gives 100 *
// 50 / 50 = 100, or 0x64. Light goes into the colour with alpha 0 and darkening into the alpha
// with colour 0, so a single premultiplied blend can do either.
TEST(LightConversion, BrightensAboveMiddleGreyAndDarkensBelow) {
    struct Case {
        int32_t para1;
        int grey;
        uint32_t word;
    };
    const Case cases[] = {
        {0x3232, 228, 0x00646464u},  // (100, 100, 100, 0): light added
        {0x3232, 28, 0x64000000u},   // black with alpha 100
        {0x3232, 128, 0x00000000u},  // middle grey: nothing
        {0x32C8, 255, 0x00FFFFFFu},  // B = 200: D = 508 held at 255
        {0xC832, 0, 0xFF000000u},    // K = 200: D = 512 held at 255
        {0x0032, 0, 0x00000000u},    // K = 0: no darkening
        {0x3200, 255, 0x00000000u},  // B = 0: no light
    };
    for (const Case& c : cases)
        EXPECT_EQ(overlay::LightPixel(Grey(c.grey), c.para1), c.word) << std::hex << c.para1 << " grey " << std::dec
                                                                      << c.grey;
}

// ---- slots on the test host ----

class OverlaySlots : public testsupport::MorphViewFixture {
protected:
    // The two texture limits are globals that outlive a test, so their values are kept here for
    // TearDown to put back. Tests may then change them freely.
    void SetUp() override {
        MorphViewFixture::SetUp();
        if (HasFatalFailure()) return;
        savedAnySize = HardwareSupportTextureAnySize;
        savedMax = MaxTextureSize;
    }
    void TearDown() override {
        HardwareSupportTextureAnySize = savedAnySize;
        MaxTextureSize = savedMax;
        MorphViewFixture::TearDown();
    }
    // A PNG of one opaque colour (straight r, g, b) and its URL.
    std::string Picture(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
        // The running number gives each picture a file of its own, so a later picture in the same
        // test cannot overwrite an earlier one.
        const fixtures::Pixels p = fixtures::Solid(w, h, r, g, b);
        fixtures::PngLayout layout;
        layout.colour = fixtures::PngColour::Rgb;
        const std::string name = "p" + std::to_string(count++) + ".png";
        fixtures::WriteFile(dir.File(name), fixtures::MakePng(p, layout));
        return dir.FileURL(name);
    }
    // The slot texture's size and first texel (0xAARRGGBB), as OpenGL holds them.
    static uint32_t Texel(int32_t slot, int* w = nullptr, int* h = nullptr) {
        // The slots' textures start at index 4 of textureID. The texture stays bound afterwards.
        glBindTexture(GL_TEXTURE_2D, textureID[4 + slot]);
        GLint tw = 0, th = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &tw);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &th);
        if (w) *w = tw;
        if (h) *h = th;
        // A texture with no image yet reports size 0; there is nothing to read and the result is
        // 0.
        if (tw <= 0 || th <= 0) return 0;
        std::vector<uint32_t> pixels(size_t(tw) * size_t(th));
        // OpenGL returns the whole level, so the buffer must hold every texel although only the
        // first is used. BGRA bytes read as a little-endian word give 0xAARRGGBB, the same order
        // as the words in a MemImage.
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels[0];
    }
    // Rows are stepped by mPitch, not by the width, so the fill holds for any row layout. This
    // changes memory only; the texture keeps its old content until the slot is uploaded again.
    static void Fill(MemImage& image, uint32_t word) {
        for (int32_t y = 0; y < image.mHeight; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(image.mBits + int64_t(y) * image.mPitch);
            for (int32_t x = 0; x < image.mWidth; ++x) row[x] = word;
        }
    }

    int count = 0;
    bool savedAnySize = false;
    int32_t savedMax = 0;
};

// The globals are set before each load because the size is chosen while loading. Without support
// for any size, each side goes up to a power of two: 300 x 200 becomes 512 x 256.
TEST_F(OverlaySlots, TextureSizeFollowsNonPowerOfTwoSupportAndTheLargestTexture) {
    const std::string small = Picture(300, 200, 10, 20, 30);
    HardwareSupportTextureAnySize = false;
    MorphStuff(0, small.c_str());
    EXPECT_EQ(MV->mOverlays.mStuff[0].mWidth, 512);
    EXPECT_EQ(MV->mOverlays.mStuff[0].mHeight, 256);
    int tw = 0, th = 0;
    EXPECT_EQ(Texel(0, &tw, &th), 0xFF0A141Eu);  // stretched over the whole texture
    EXPECT_EQ(tw, 512);
    EXPECT_EQ(th, 256);

    HardwareSupportTextureAnySize = true;
    MorphStuff(6, small.c_str());
    EXPECT_EQ(MV->mOverlays.mStuff[6].mWidth, 300);
    EXPECT_EQ(MV->mOverlays.mStuff[6].mHeight, 200);

    const std::string large = Picture(3000, 2000, 200, 100, 0);
    MaxTextureSize = 2048;
    MorphStuff(2, large.c_str());
    EXPECT_EQ(MV->mOverlays.mStuff[2].mWidth, 2048);
    // The longer side is brought down to 2048 and the other follows in proportion: 2000 * 2048 /
    // 3000 = 1365, rounded down.
    EXPECT_EQ(MV->mOverlays.mStuff[2].mHeight, 1365);
    HardwareSupportTextureAnySize = false;
    MorphStuff(8, large.c_str());
    EXPECT_EQ(MV->mOverlays.mStuff[8].mWidth, 2048);
    // With powers of two the proportion is given up: both sides end at 2048, and the picture is
    // stretched to fit.
    EXPECT_EQ(MV->mOverlays.mStuff[8].mHeight, 2048);
}

// Slots 1 and 10 convert their picture during MorphStuff, so the parameter has to be set before
// the load. The pictures are of one colour, which makes the first pixel stand for all of them.
TEST_F(OverlaySlots, MaskAndLightArePreparedFromTheParameterHeldAtLoading) {
    const std::string grey = Picture(16, 16, 128, 128, 128);
    MorphStuffParam(1, 50, 0);
    MorphStuff(1, grey.c_str());
    ASSERT_TRUE(MV->mOverlays.mStuff[1].mImage);
    EXPECT_EQ(*reinterpret_cast<uint32_t*>(MV->mOverlays.mStuff[1].mImage->mBits) >> 24, 221u);
    EXPECT_EQ(Texel(1) >> 24, 221u) << "the prepared picture is what was uploaded";
    // A later parameter changes nothing until the picture is loaded again.
    MorphStuffParam(1, 156, 0);
    EXPECT_EQ(*reinterpret_cast<uint32_t*>(MV->mOverlays.mStuff[1].mImage->mBits) >> 24, 221u);
    MorphStuff(1, grey.c_str());
    // Loading again starts from the file's grey 128, not from the converted picture: strength 156
    // gives the 233 of the curve test.
    EXPECT_EQ(*reinterpret_cast<uint32_t*>(MV->mOverlays.mStuff[1].mImage->mBits) >> 24, 233u);

    const std::string bright = Picture(16, 16, 228, 228, 228);
    MorphStuffParam(10, 0x3232, 0);
    MorphStuff(10, bright.c_str());
    EXPECT_EQ(*reinterpret_cast<uint32_t*>(MV->mOverlays.mStuff[10].mImage->mBits), 0x00646464u);
    // The same picture in a slot of another kind stays as drawn.
    MorphStuffParam(0, 0x3232, 0);
    MorphStuff(0, bright.c_str());
    // Slot 0 is a background, so the value that drives the light conversion in slot 10 leaves
    // these pixels alone.
    EXPECT_EQ(*reinterpret_cast<uint32_t*>(MV->mOverlays.mStuff[0].mImage->mBits), Grey(228));
}

// A failed load must not free or resize what the slot already holds. The picture's address, the
// slot's size and the texture are all compared with those of the good 40 x 30 picture.
TEST_F(OverlaySlots, NoUrlOrAnUnreadablePictureLeavesTheSlotAsItWas) {
    HardwareSupportTextureAnySize = true;
    MorphStuff(0, Picture(40, 30, 0, 255, 0).c_str());
    const MemImage* image = MV->mOverlays.mStuff[0].mImage.get();
    ASSERT_NE(image, nullptr);
    // The file starts with the first four bytes of the PNG signature and then breaks off, so it
    // exists but cannot be decoded.
    fixtures::WriteFile(dir.File("broken.png"), {0x89, 'P', 'N', 'G', 1, 2, 3});
    for (const std::string& url : {std::string(), dir.FileURL("broken.png"), dir.FileURL("missing.png")}) {
        // The empty string stands for the case without a URL and is passed as a null pointer.
        MorphStuff(0, url.empty() ? nullptr : url.c_str());
        EXPECT_EQ(MV->mOverlays.mStuff[0].mImage.get(), image) << url;
        EXPECT_EQ(MV->mOverlays.mStuff[0].mWidth, 40);
        EXPECT_EQ(MV->mOverlays.mStuff[0].mHeight, 30);
        int tw = 0, th = 0;
        EXPECT_EQ(Texel(0, &tw, &th), 0xFF00FF00u);
        EXPECT_EQ(tw, 40);
        EXPECT_EQ(th, 30);
    }
}

// Para2 keeps the low 16 bits as a signed number: 0x10132 becomes 0x0132, and 0xFFFF becomes -1.
TEST_F(OverlaySlots, ExportsSetStateAndIgnoreSlotsOutOfRange) {
    MorphStuffParam(12, 0x80FF0000, 0x10132);
    EXPECT_EQ(MV->mOverlays.mStuff[12].Para1, int32_t(0x80FF0000));
    EXPECT_EQ(MV->mOverlays.mStuff[12].Para2, 0x0132);
    MorphStuffParam(13, 0, 0xFFFF);
    EXPECT_EQ(MV->mOverlays.mStuff[13].Para2, -1);
    MorphTurnOnStuff(3, 3);
    EXPECT_TRUE(MV->mOverlays.mStuff[3].mOn);
    MorphTurnOnStuff(3, 2);  // only the lowest bit counts
    EXPECT_FALSE(MV->mOverlays.mStuff[3].mOn);

    const std::string url = Picture(16, 16, 1, 2, 3);
    // Valid slots are 0 to 13, so 14 is the first one past the end.
    for (int32_t slot : {-1, 14, 1000}) {
        MorphStuff(slot, url.c_str());
        MorphTurnOnStuff(slot, 1);
        MorphStuffParam(slot, 5, 5);
        MorphPrepareStuffForML(slot);
        MV->mOverlays.ClearStuff(slot);
        MV->mOverlays.CreateFrameStuff(slot, 64, 64);
    }
    EXPECT_EQ(MV->mOverlays.mPendingPrepare, 0);
    // No picture was loaded into a valid slot in this test and no valid slot was given the value
    // 5, so either one found here would come from an index that went astray.
    for (const auto& s : MV->mOverlays.mStuff) {
        EXPECT_FALSE(s.mImage);
        EXPECT_NE(s.Para1, 5);
    }
}

TEST_F(OverlaySlots, ClearingFreesPicturesButKeepsStateAndParameters) {
    MorphStuffParam(7, 40, 3);
    MorphTurnOnStuff(7, 1);
    MorphStuff(7, Picture(16, 16, 9, 9, 9).c_str());
    ASSERT_TRUE(MV->mOverlays.mStuff[7].mImage);
    MV->mOverlays.ClearStuff(7);
    EXPECT_FALSE(MV->mOverlays.mStuff[7].mImage);
    // The size outlives the picture, so code that needs to know whether a picture is there must
    // look at mImage and not at mWidth.
    EXPECT_EQ(MV->mOverlays.mStuff[7].mWidth, 16);
    // Loaded again so that MorphClear has a picture to free.
    MorphStuff(7, Picture(16, 16, 9, 9, 9).c_str());
    MorphClear();
    EXPECT_FALSE(MV->mOverlays.mStuff[7].mImage);
    EXPECT_TRUE(MV->mOverlays.mStuff[7].mOn);
    EXPECT_EQ(MV->mOverlays.mStuff[7].Para1, 40);
    EXPECT_EQ(MV->mOverlays.mStuff[7].Para2, 3);
}

TEST_F(OverlaySlots, FrameStuffIsHalfTheFrameAndClearedInPlaceAtTheSameSize) {
    for (bool anySize : {true, false}) {
        HardwareSupportTextureAnySize = anySize;
        int32_t w = 640, h = 480;
        // Width and height are passed by reference and overwritten with the result, which is why
        // they are set anew before each call. Half of 640 x 480 is 320 x 240, or 512 x 256 in
        // powers of two.
        MV->mOverlays.GetFrameStuffSize(w, h, 1);
        EXPECT_EQ(w, anySize ? 320 : 512);
        EXPECT_EQ(h, anySize ? 240 : 256);
    }
    MaxTextureSize = 2048;
    HardwareSupportTextureAnySize = false;
    int32_t w = 4000, h = 100;
    MV->mOverlays.GetFrameStuffSize(w, h, 1);
    EXPECT_EQ(w, 2048) << "a side above the largest texture is not divided";
    // The height is still halved, from 100 to 50, and then raised to the power of two 64.
    EXPECT_EQ(h, 64);
    HardwareSupportTextureAnySize = true;
    w = 9000, h = 3000;
    MV->mOverlays.GetFrameStuffSize(w, h, 1);
    EXPECT_EQ(w, 2048);
    // The proportion is kept when the width is held at 2048: 3000 * 2048 / 9000 = 682, rounded
    // down.
    EXPECT_EQ(h, 682);

    MV->mOverlays.CreateFrameStuff(12, 64, 48);
    ASSERT_TRUE(MV->mOverlays.mStuff[12].mImage);
    EXPECT_EQ(MV->mOverlays.mStuff[12].mWidth, 32);
    EXPECT_EQ(MV->mOverlays.mStuff[12].mHeight, 24);
    MemImage* image = MV->mOverlays.mStuff[12].mImage.get();
    // A visible colour is written first, so that the zeros found after the second call show that
    // the image was really cleared.
    Fill(*image, 0xFF123456u);
    MV->mOverlays.CreateFrameStuff(12, 64, 48);
    EXPECT_EQ(MV->mOverlays.mStuff[12].mImage.get(), image) << "the same image, cleared";
    EXPECT_EQ(*reinterpret_cast<uint32_t*>(image->mBits), 0u);
    EXPECT_EQ(Texel(12), 0u);
    MV->mOverlays.CreateFrameStuff(12, 128, 48);
    EXPECT_EQ(MV->mOverlays.mStuff[12].mImage->mWidth, 64);
}

struct PrepareCase {
    int32_t slot;
    int32_t para1;
    // Whether the slot is switched on when the frame is rendered.
    bool on;
    bool uploaded;
};

// The fixture already derives from the gtest test class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class DeferredUpload : public OverlaySlots, public ::testing::WithParamInterface<PrepareCase> {};

// The texture is uploaded in red and the picture in memory is then turned blue without an upload.
// The texel's colour after the frame therefore tells whether the slot was uploaded again.
TEST_P(DeferredUpload, OnlyListedSlotsAreUploadedAgainAtTheNextFrame) {
    const PrepareCase c = GetParam();
    ASSERT_EQ(MorphRenderStart(32, 32, 1), 1);
    LayerSlots::StuffSlot& slot = MV->mOverlays.mStuff[c.slot];
    slot.mImage = std::make_unique<MemImage>(16, 16, 32);
    // The picture is put in by hand, so the slot's size has to be set to match it.
    slot.mWidth = slot.mHeight = 16;
    Fill(*slot.mImage, 0xFFFF0000u);
    ASSERT_TRUE(MV->mOverlays.SetStuffTexture(c.slot));
    Fill(*slot.mImage, 0xFF0000FFu);
    MorphStuffParam(c.slot, c.para1, 0);
    MorphTurnOnStuff(c.slot, c.on ? 1 : 0);
    MorphPrepareStuffForML(c.slot);
    // The request is stored as slot + 1, so that 0 can mean that none is waiting, even for slot 0.
    EXPECT_EQ(MV->mOverlays.mPendingPrepare, c.slot + 1);
    EXPECT_EQ(Texel(c.slot), 0xFFFF0000u) << "nothing happens before the frame";
    EXPECT_EQ(MorphRenderFrame(0.5f, 0.5f, 0.5f), 1);
    // The request is used up by the frame even when the slot was not uploaded.
    EXPECT_EQ(MV->mOverlays.mPendingPrepare, 0);
    EXPECT_EQ(Texel(c.slot), c.uploaded ? 0xFF0000FFu : 0xFFFF0000u);
    MorphRenderEnd();
}

// Background and foreground slots (0, 2, 6, 8) are uploaded when on with an opacity above 0. Mask
// and light slots (1, 4, 7, 10) need only be on, since a parameter of 0 still has a meaning for
// them. Slots 3, 5 and 11 are not uploaded even when on.
INSTANTIATE_TEST_SUITE_P(
    Slots, DeferredUpload,
    ::testing::Values(PrepareCase{0, 50, true, true}, PrepareCase{0, 0, true, false}, PrepareCase{0, 50, false, false},
                      PrepareCase{2, 100, true, true}, PrepareCase{6, 1, true, true}, PrepareCase{8, 30, true, true},
                      PrepareCase{1, 0, true, true}, PrepareCase{1, 0, false, false}, PrepareCase{4, 0, true, true},
                      PrepareCase{7, -40, true, true}, PrepareCase{10, 0x3232, true, true},
                      PrepareCase{3, 50, true, false}, PrepareCase{5, int32_t(0xFF00FF00), true, false},
                      PrepareCase{9, 50, false, false}, PrepareCase{11, int32_t(0xFF00FF00), true, false},
                      // Trail and glow off: when on, the frame itself makes and uploads their pictures.
                      PrepareCase{12, int32_t(0xFF00FF00), false, false},
                      PrepareCase{13, int32_t(0xFF00FF00), false, false}));

}  // namespace
