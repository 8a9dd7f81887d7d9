// Captions over the morph view's frames: the caption box and its alignment, texture sizes, what an
// empty or missing text and a zero frame size do, and the caption drawn over a frame, camera or not.
#include "engine/morph/MorphView.h"
#include "tests/engine/MorphViewFixture.h"
#include "tests/engine/captions/CaptionTestKernels.h"
#include "tests/support/NearWord.h"
#include "platform/gl/OffscreenGLHost.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using testsupport::Near;
using gl::OffscreenGLHost;

class MorphCaptions : public testsupport::MorphViewFixture {
protected:
    void SetUp() override {
        MorphViewFixture::SetUp();
        if (HasFatalFailure()) return;
        savedAnySize = HardwareSupportTextureAnySize;
    }
    void TearDown() override {
        HardwareSupportTextureAnySize = savedAnySize;
        MorphViewFixture::TearDown();
    }
    // A caption of the default test style at (x, y) for a frame of w x h.
    static void Set(int32_t slot, const char* text, float x, float y, int32_t w = 640, int32_t h = 480,
                    int32_t alignment = 0, const char* font = "Liberation Sans") {
        MorphSetCaption(slot, text, w, h, font, 24, x, y, 0xFF112233u, 2, 0xFF445566u, 1, alignment, 45,
                        0x80000000u, 3, 4);
    }
    static void TextureSize(int32_t slot, int& w, int& h) {
        glBindTexture(GL_TEXTURE_2D, textureID[18 + slot]);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    }

    bool savedAnySize = false;
};

TEST_F(MorphCaptions, BoxIsKeptAsFractionsOfTheFrameItWasMadeFor) {
    captiontest::Registered kernels;
    HardwareSupportTextureAnySize = true;
    Set(0, "Hello", 0.5f, 0.9f);
    const ViewCaptions::MorphCaption& c = MV->mCaptions.mCaption[0];
    ASSERT_TRUE(c.mImage);
    EXPECT_EQ(c.mTexWidth, 101);
    EXPECT_EQ(c.mTexHeight, 21);
    EXPECT_FLOAT_EQ(c.mBox[0], 0.5f);
    EXPECT_FLOAT_EQ(c.mBox[1], 0.9f);
    EXPECT_NEAR(c.mBox[2], 0.6578125f, 1e-6);
    EXPECT_NEAR(c.mBox[3], 0.94375f, 1e-6);
    // Measured in the room right and below of its place, drawn with the measured origin's move.
    ASSERT_EQ(captiontest::measured.size(), 1u);
    EXPECT_FLOAT_EQ(captiontest::measured[0].x, 320);
    EXPECT_FLOAT_EQ(captiontest::measured[0].y, 432);
    EXPECT_FLOAT_EQ(captiontest::measured[0].w, 320);
    EXPECT_FLOAT_EQ(captiontest::measured[0].h, 48);
    ASSERT_EQ(captiontest::drawn.size(), 1u);
    EXPECT_EQ(captiontest::drawn[0].ox, 3);
    EXPECT_EQ(captiontest::drawn[0].oy, 15);
    EXPECT_EQ(captiontest::drawn[0].text, "Hello");
    EXPECT_EQ(captiontest::drawn[0].font, "Liberation Sans");
    int tw = 0, th = 0;
    TextureSize(0, tw, th);
    EXPECT_EQ(tw, 101);
    EXPECT_EQ(th, 21);

    Set(1, "Hello", 0.0f, 0.9f, 640, 480, 1);
    EXPECT_FLOAT_EQ(MV->mCaptions.mCaption[1].mBox[0] * 640, 269.5f) << "centred in the room";
    Set(1, "Hello", 0.0f, 0.9f, 640, 480, 2);
    EXPECT_FLOAT_EQ(MV->mCaptions.mCaption[1].mBox[0] * 640, 539.0f) << "right aligned";
    EXPECT_FLOAT_EQ(MV->mCaptions.mCaption[1].mBox[1], 0.9f) << "y never moves";
}

TEST_F(MorphCaptions, WithoutNonPowerOfTwoTexturesThePictureIsAtLeastTwiceAsLarge) {
    captiontest::Registered kernels;
    HardwareSupportTextureAnySize = false;
    Set(0, "Hello", 0.5f, 0.9f);
    EXPECT_EQ(MV->mCaptions.mCaption[0].mTexWidth, 256);
    EXPECT_EQ(MV->mCaptions.mCaption[0].mTexHeight, 64);
    ASSERT_TRUE(MV->mCaptions.mCaption[0].mImage);
    EXPECT_EQ(MV->mCaptions.mCaption[0].mImage->mWidth, 256);
    int tw = 0, th = 0;
    TextureSize(0, tw, th);
    EXPECT_EQ(tw, 256);
    EXPECT_EQ(th, 64);
    // The box is the caption's own size whatever the texture's.
    EXPECT_NEAR(MV->mCaptions.mCaption[0].mBox[2], 0.6578125f, 1e-6);
}

TEST_F(MorphCaptions, EmptyAndMissingTextsAndZeroFrameSizes) {
    captiontest::Registered kernels;
    HardwareSupportTextureAnySize = true;
    Set(0, "Hello", 0.5f, 0.9f);
    const MemImage* picture = MV->mCaptions.mCaption[0].mImage.get();
    ASSERT_NE(picture, nullptr);

    Set(0, "", 0.1f, 0.1f);
    EXPECT_EQ(MV->mCaptions.mCaption[0].mImage.get(), picture) << "an empty text changes nothing";
    EXPECT_STREQ(MV->mCaptions.mCaption[0].mText.get(), "Hello");

    // Width 0: the text and values are stored, the picture and its box stay.
    Set(0, "Other", 0.1f, 0.2f, 0, 480, 0, "Liberation Serif");
    EXPECT_EQ(MV->mCaptions.mCaption[0].mImage.get(), picture);
    EXPECT_STREQ(MV->mCaptions.mCaption[0].mText.get(), "Other");
    EXPECT_STREQ(MV->mCaptions.mCaption[0].mFontName, "Liberation Serif");
    EXPECT_FLOAT_EQ(MV->mCaptions.mCaption[0].mBox[0], 0.5f);
    EXPECT_FLOAT_EQ(MV->mCaptions.mCaption[0].mBox[1], 0.9f);

    Set(0, nullptr, 0, 0);
    EXPECT_FALSE(MV->mCaptions.mCaption[0].mImage) << "a null text removes the picture";
    MorphReCreateCaption(0, 0.25f, 0.5f, 640, 480);
    ASSERT_TRUE(MV->mCaptions.mCaption[0].mImage) << "and the caption comes back";
    EXPECT_EQ(captiontest::drawn.back().text, "Other");
    EXPECT_FLOAT_EQ(MV->mCaptions.mCaption[0].mBox[0], 0.25f);

    MorphClear();
    EXPECT_FALSE(MV->mCaptions.mCaption[0].mImage);
    MorphReCreateCaption(0, 0.25f, 0.5f, 640, 480);
    EXPECT_TRUE(MV->mCaptions.mCaption[0].mImage) << "the text outlives a clear";

    // A font name is cut to 31 bytes; captions other than 0 and 1 are ignored.
    const std::string longName(40, 'f');
    Set(1, "Hi", 0, 0, 640, 480, 0, longName.c_str());
    EXPECT_EQ(std::string(MV->mCaptions.mCaption[1].mFontName), longName.substr(0, 31));
    const size_t calls = captiontest::drawn.size();
    Set(2, "Hi", 0, 0);
    Set(-1, "Hi", 0, 0);
    MorphReCreateCaption(7, 0, 0, 640, 480);
    EXPECT_EQ(captiontest::drawn.size(), calls);
}

TEST_F(MorphCaptions, WithoutCallbacksTheCaptionStaysAsItWas) {
    {
        captiontest::Registered kernels;
        Set(0, "Hello", 0.5f, 0.9f);
    }
    const MemImage* picture = MV->mCaptions.mCaption[0].mImage.get();
    ASSERT_NE(picture, nullptr);
    MorphReCreateCaption(0, 0.1f, 0.1f, 640, 480);
    EXPECT_EQ(MV->mCaptions.mCaption[0].mImage.get(), picture);
    EXPECT_FLOAT_EQ(MV->mCaptions.mCaption[0].mBox[0], 0.5f);
}

// A caption far larger than its 480 x 600 frame is made as the part the frame shows, and a pixel or two
// beyond for the texture's filter, its box that part's; one wholly beside the frame as a sliver.
TEST_F(MorphCaptions, ACaptionLargerThanItsFrameKeepsWhatTheFrameShows) {
    captiontest::Measure huge;
    huge.w = 20000.0f;  // 20001 x 30001 pixels in all
    huge.h = 30000.0f;
    captiontest::Registered kernels(huge);
    HardwareSupportTextureAnySize = true;
    // Centred in its room from a quarter of the frame's width left of it, a quarter of its height down.
    Set(0, "Hello", -0.5f, 0.25f, 480, 600, 1);
    const ViewCaptions::MorphCaption& c = MV->mCaptions.mCaption[0];
    ASSERT_TRUE(c.mImage);
    EXPECT_LE(c.mImage->mWidth, 480 + 6);
    EXPECT_LE(c.mImage->mHeight, 450 + 6);
    EXPECT_EQ(c.mTexWidth, c.mImage->mWidth);
    EXPECT_EQ(c.mTexHeight, c.mImage->mHeight);
    // The box still covers the frame from the caption's top down.
    EXPECT_LE(c.mBox[0], 0.0f);
    EXPECT_GE(c.mBox[0], -6.0f / 480);
    EXPECT_GE(c.mBox[2], 1.0f);
    EXPECT_LE(c.mBox[2], 1.0f + 6.0f / 480);
    EXPECT_FLOAT_EQ(c.mBox[1], 0.25f);
    EXPECT_GE(c.mBox[3], 1.0f);
    EXPECT_NEAR((c.mBox[2] - c.mBox[0]) * 480, float(c.mImage->mWidth), 1e-2);
    // The draw callback got the part with the shadow's blur around it, the origin moved with it: 4 in
    // the whole picture, whose column 10000.5 is the frame's left edge; the part starts at most the
    // filter's and the blur's reach left of that.
    ASSERT_EQ(captiontest::drawn.size(), 1u);
    const auto& d = captiontest::drawn[0];
    EXPECT_LE(d.bw, 480 + 6 + 2 * 5);
    EXPECT_LE(d.bh, 450 + 6 + 5);
    EXPECT_GE(d.ox, 4 - 10000);
    EXPECT_LE(d.ox, 4 - 9990);
    EXPECT_EQ(d.oy, 15);

    Set(1, "Hello", 2.0f, 0.5f, 480, 600);  // right of the frame
    ASSERT_TRUE(MV->mCaptions.mCaption[1].mImage);
    EXPECT_EQ(MV->mCaptions.mCaption[1].mImage->mWidth, 1);
    EXPECT_LE(MV->mCaptions.mCaption[1].mImage->mHeight, 300 + 6);
}

// A caption laid out for 640 x 480 drawn on a frame of 64 x 48: it scales with the frame, and
// neither the sequence's camera nor the frame's drawing leaves the modelview stack deeper.
TEST_F(MorphCaptions, DrawnOverTheFrameScaledAndUnmovedByTheCamera) {
    captiontest::Measure big;
    big.w = 319.2f;  // 321 x 121 pixels: half the width, a quarter of the height
    big.h = 120.0f;
    captiontest::Registered kernels(big, 0xFF2040C0u);
    HardwareSupportTextureAnySize = true;
    ASSERT_EQ(MorphRenderStart(64, 48, 1), 1);
    Set(0, "Hello", 0.5f, 0.5f);
    auto render = [](bool caption) {
        GLint before = 0, after = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
        EXPECT_EQ(MorphRenderFrameEx(0.5f, 0.5f, 0.5f, 0, caption ? 1 : 0, 0, 0, 0), 1);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
        EXPECT_EQ(after, before);
        MV->GetImage();
        return MV->mRenderImage.get();
    };
    auto pixel = [](const MemImage* image, int x, int y) {
        return reinterpret_cast<const uint32_t*>(image->mBits + int64_t(y) * image->mPitch)[x];
    };
    for (bool camera : {false, true}) {
        if (camera) {
            const CAMERAPOINT keys[2] = {{0.25f, 0.25f, 0.5f, 0.5f, 30, 0}, {0.25f, 0.25f, 0.5f, 0.5f, 30, 0}};
            CameraSetTrack(0, 2, keys, 0);
        }
        const MemImage* image = render(true);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->mWidth, 64);
        // The box on this frame: (32, 24) to (64.1, 36.1), top-left origin.
        for (auto [x, y] : {std::pair{33, 25}, {62, 25}, {33, 35}, {50, 30}})
            EXPECT_TRUE(Near(pixel(image, x, y), 0xFF2040C0u)) << camera << " at " << x << "," << y << std::hex << " "
                                                               << pixel(image, x, y);
        for (auto [x, y] : {std::pair{30, 30}, {50, 22}, {50, 38}, {5, 5}})
            EXPECT_FALSE(Near(pixel(image, x, y), 0xFF2040C0u)) << camera << " at " << x << "," << y;
    }
    const MemImage* without = render(false);
    EXPECT_FALSE(Near(pixel(without, 50, 30), 0xFF2040C0u)) << "no caption without its flag";
    MorphRenderEnd();
}

}  // namespace
