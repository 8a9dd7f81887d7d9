// Overlay layers composed with the frame on the test host: mask, colour, background, foreground and
// light, the glow's rings and the trail of earlier frames, and the GL state they leave behind.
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

namespace {

using testsupport::Near;
using gl::OffscreenGLHost;

class OverlayEffects : public testsupport::MorphViewFixture {
protected:
    void SetUp() override {
        MorphViewFixture::SetUp();
        if (HasFatalFailure()) return;
        HardwareSupportTextureAnySize = true;
        ASSERT_EQ(MorphRenderStart(kSize, kSize, 1), 1);
    }
    // A layer picture of one opaque grey loaded into a slot with its parameter set first.
    void Layer(int32_t slot, int grey, int32_t para1, int16_t para2 = 0) {
        const fixtures::Pixels p = fixtures::Solid(16, 16, uint8_t(grey), uint8_t(grey), uint8_t(grey));
        const std::string name = "l" + std::to_string(count++) + ".png";
        fixtures::WriteFile(dir.File(name), fixtures::MakeSamplePng(p));
        MorphStuffParam(slot, para1, para2);
        MorphStuff(slot, dir.FileURL(name).c_str());
        MorphTurnOnStuff(slot, 1);
    }
    // The frame buffer cleared to a premultiplied colour, with an opaque square of another in its middle.
    static void Frame(std::array<float, 4> clear, const std::array<float, 4>* square = nullptr, int half = 8) {
        glClearColor(clear[0], clear[1], clear[2], clear[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        if (!square) return;
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glColor4f((*square)[0], (*square)[1], (*square)[2], (*square)[3]);
        const int c = kSize / 2;
        glBegin(GL_QUADS);
        glVertex2i(c - half, c - half);
        glVertex2i(c - half, c + half);
        glVertex2i(c + half, c + half);
        glVertex2i(c + half, c - half);
        glEnd();
    }
    static void Effects(int32_t level, float fade = 1.0f) {
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        MV->RenderEffects(0.5f, level, fade);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
    }
    static uint32_t Pixel(int x, int y) {
        MV->GetImage();
        const MemImage& image = *MV->mRenderImage;
        return reinterpret_cast<const uint32_t*>(image.mBits + int64_t(y) * image.mPitch)[x];
    }

    static constexpr int kSize = 64;
    int count = 0;
};

TEST_F(OverlayEffects, MaskCutsTheFrameByItsAlphaAndFurtherForANegativeStrength) {
    struct Case {
        int32_t para1;
        uint32_t expected;
    };
    Layer(7, 200, 0);  // alpha 200 = the grey
    for (const Case& c : {Case{0, 0xC8C8C8C8u}, Case{50, 0xC8C8C8C8u}, Case{-50, 0x64646464u}, Case{-100, 0}}) {
        MorphStuffParam(7, c.para1, 0);  // read at drawing time only: the picture stays as loaded
        Frame({1, 1, 1, 1});
        Effects(1);
        EXPECT_TRUE(Near(Pixel(5, 5), c.expected)) << c.para1 << std::hex << " " << Pixel(5, 5);
    }
    MorphTurnOnStuff(7, 0);
    Frame({1, 1, 1, 1});
    Effects(1);
    EXPECT_EQ(Pixel(5, 5), 0xFFFFFFFFu) << "a mask that is off cuts nothing";
}

TEST_F(OverlayEffects, ColourAndBackgroundFillOnlyWhatTheFrameLeavesTransparent) {
    MorphStuffParam(11, int32_t(0xFF0000FFu), 0);
    MorphTurnOnStuff(11, 1);
    const std::array<float, 4> red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    Frame({0, 0, 0, 0}, &red);
    Effects(1, 0.5f);
    EXPECT_TRUE(Near(Pixel(2, 2), 0x80000080u)) << std::hex << Pixel(2, 2);  // (0, 0, 0.5, 0.5)
    EXPECT_EQ(Pixel(32, 32), 0xFFFF0000u) << "the opaque frame stays";
    MorphTurnOnStuff(11, 0);

    // A background of opacity 0 is not drawn even when on.
    Layer(6, 255, 0);
    Frame({0, 0, 0, 0});
    Effects(1);
    EXPECT_EQ(Pixel(2, 2), 0u);
    MorphStuffParam(6, 50, 0);
    Effects(1);
    EXPECT_TRUE(Near(Pixel(2, 2), 0x80808080u)) << std::hex << Pixel(2, 2);
    // The movie's background at its own level; the sequence's layers are not drawn there.
    MorphTurnOnStuff(6, 0);
    Layer(0, 255, 100);
    Frame({0, 0, 0, 0}, &blue);
    Effects(0, 0.25f);
    EXPECT_TRUE(Near(Pixel(2, 2), 0x40404040u)) << std::hex << Pixel(2, 2);
    EXPECT_EQ(Pixel(32, 32), 0xFF0000FFu);
}

TEST_F(OverlayEffects, ForegroundLiesOverAndLightAddsOrDarkens) {
    Layer(8, 255, 50);  // white at half opacity, over
    Frame({0, 0, 0, 1});
    Effects(1);
    EXPECT_TRUE(Near(Pixel(2, 2), 0xFF808080u)) << std::hex << Pixel(2, 2);
    MorphTurnOnStuff(8, 0);

    Layer(10, 228, 0x3232);  // adds 100 to every channel; opacity is not read
    MorphStuffParam(10, 0, 0);
    Frame({0.5f, 0.5f, 0.5f, 1});
    Effects(1);
    EXPECT_TRUE(Near(Pixel(2, 2), 0xFFE4E4E4u)) << std::hex << Pixel(2, 2);
    Layer(10, 28, 0x3232);  // black at alpha 100 darkens
    Frame({1, 1, 1, 1});
    Effects(1);
    EXPECT_TRUE(Near(Pixel(2, 2), 0xFF9B9B9Bu)) << std::hex << Pixel(2, 2);
}

TEST_F(OverlayEffects, ALayerWhosePictureIsGoneDrawsNothing) {
    // The picture layers of both levels, on at full strength, their files not there.
    const struct {
        int32_t slot;
        int32_t level;
        int32_t para1;
    } layers[] = {{6, 1, 100}, {7, 1, -100}, {8, 1, 100}, {10, 1, 0}, {0, 0, 100}, {1, 0, -100}, {2, 0, 100}, {4, 0, 0}};
    const std::array<float, 4> red{1, 0, 0, 1};
    for (const auto& l : layers) {
        SCOPED_TRACE(l.slot);
        MorphStuffParam(l.slot, l.para1, 0x3232);
        MorphStuff(l.slot, dir.FileURL("gone.png").c_str());
        MorphTurnOnStuff(l.slot, 1);
        Frame({0, 0, 0, 0}, &red);
        Effects(l.level);
        EXPECT_EQ(Pixel(2, 2), 0u) << std::hex << Pixel(2, 2);
        EXPECT_EQ(Pixel(32, 32), 0xFFFF0000u) << std::hex << Pixel(32, 32);
        MorphTurnOnStuff(l.slot, 0);
    }
}

TEST_F(OverlayEffects, GlowRingsSpreadTheSilhouetteInTheGlowColour) {
    const std::array<float, 4> white{1, 1, 1, 1};
    // One ring over the frame: the subject turns the glow colour, nothing grows around it.
    MorphStuffParam(13, int32_t(0xFF00FF00u), 0x100);
    MorphTurnOnStuff(13, 1);
    Frame({0, 0, 0, 0}, &white);
    Effects(1);
    EXPECT_TRUE(Near(Pixel(32, 32), 0xFF00FF00u)) << std::hex << Pixel(32, 32);
    EXPECT_EQ(Pixel(44, 32), 0u);
    ASSERT_TRUE(MV->mOverlays.mStuff[13].mImage);
    EXPECT_EQ(MV->mOverlays.mStuff[13].mImage->mWidth, kSize / 2);

    // Twenty rings behind: the last ones, enlarged up to 1/0.81 and faint, reach past the subject.
    MorphStuffParam(13, int32_t(0xFF00FF00u), 20);
    Frame({0, 0, 0, 0}, &white);
    Effects(1);
    EXPECT_EQ(Pixel(32, 32), 0xFFFFFFFFu) << "behind: the subject stays";
    const uint32_t edge = Pixel(41, 32);
    EXPECT_GT((edge >> 8) & 0xFF, 0u) << std::hex << edge;
    EXPECT_EQ((edge >> 16) & 0xFF, 0u);
    EXPECT_EQ(Pixel(52, 32), 0u) << "beyond the largest ring";

    // A glow colour of alpha 0 shows nothing.
    MorphStuffParam(13, 0x0000FF00, 0x105);
    Frame({0, 0, 0, 0}, &white);
    Effects(1);
    EXPECT_EQ(Pixel(41, 32), 0u);
    EXPECT_EQ(Pixel(32, 32), 0xFFFFFFFFu);
}

TEST_F(OverlayEffects, TrailShowsThePreviousCompositeAndRestartsOnResize) {
    const std::array<float, 4> blue{0, 0, 1, 1};
    // Over at 50 %: the last frame at half strength over this one.
    MorphStuffParam(12, 0, 306);
    MorphTurnOnStuff(12, 1);
    Frame({1, 0, 0, 1});
    Effects(1);
    EXPECT_EQ(Pixel(2, 2), 0xFFFF0000u) << "the first frame has no trail";
    Frame({0, 0, 1, 1});
    Effects(1);
    EXPECT_TRUE(Near(Pixel(2, 2), 0xFF80007Fu)) << std::hex << Pixel(2, 2);

    // Behind at 50 %: only where the frame is transparent; a tint builds up along the trail.
    MorphStuffParam(12, 0, 50);
    Frame({1, 0, 0, 1});
    Effects(1);
    Frame({0, 0, 0, 0}, &blue);
    Effects(1);
    EXPECT_TRUE(Near(Pixel(2, 2), 0x80800000u)) << std::hex << Pixel(2, 2);
    EXPECT_EQ(Pixel(32, 32), 0xFF0000FFu);

    // A new render size starts the trail again from transparent.
    MorphRenderEnd();
    ASSERT_EQ(MorphRenderStart(48, 48, 1), 1);
    Frame({0, 0, 0, 0});
    Effects(1);
    EXPECT_EQ(Pixel(2, 2), 0u);
    EXPECT_EQ(MV->mOverlays.mStuff[12].mImage->mWidth, 24);
}

TEST_F(OverlayEffects, TrailTintIsAddedUpToTheAlpha) {
    MorphStuffParam(12, int32_t(0x80FF0000u), 100);  // red tint at half strength, kept whole, behind
    MorphTurnOnStuff(12, 1);
    Frame({0, 0, 0.5f, 0.5f});
    Effects(1);
    Frame({0, 0, 0, 0});
    Effects(1);
    // The kept frame: blue 128 at alpha 128, plus red 128 held at the alpha.
    EXPECT_TRUE(Near(Pixel(2, 2), 0x80800080u)) << std::hex << Pixel(2, 2);
}

TEST_F(OverlayEffects, StateIsTheSameAfterEveryLayer) {
    Layer(6, 100, 80);
    Layer(7, 200, -20);
    Layer(8, 50, 30);
    Layer(10, 200, 0x3232);
    Layer(1, 200, 0);
    Layer(0, 100, 80);
    MorphStuffParam(11, int32_t(0xFF102030u), 0);
    MorphTurnOnStuff(11, 1);
    MorphStuffParam(12, int32_t(0x40FF0000u), 0x150);
    MorphTurnOnStuff(12, 1);
    MorphStuffParam(13, int32_t(0xFF00FF00u), 0x104);
    MorphTurnOnStuff(13, 1);
    const CAMERAPOINT moved[2] = {{0.1f, 0.2f, 0.8f, 0.8f, 10, 0}, {0.2f, 0.1f, 1.2f, 1.2f, -10, 0}};
    for (int32_t camera : {1, 2, 3, 5, 7, 8, 9, 11, 14}) CameraSetTrack(camera, 2, moved, 0);
    GLint depthBefore = 0, depthAfter = 0, viewportBefore[4], viewportAfter[4];
    GLfloat projectionBefore[16], projectionAfter[16];
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
    glGetIntegerv(GL_VIEWPORT, viewportBefore);
    glGetFloatv(GL_PROJECTION_MATRIX, projectionBefore);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(MorphRenderFrame(0.5f, 0.3f, 0.7f), 1);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
    glGetIntegerv(GL_VIEWPORT, viewportAfter);
    glGetFloatv(GL_PROJECTION_MATRIX, projectionAfter);
    EXPECT_EQ(depthAfter, depthBefore);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(viewportAfter[i], viewportBefore[i]);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(projectionAfter[i], projectionBefore[i]);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
