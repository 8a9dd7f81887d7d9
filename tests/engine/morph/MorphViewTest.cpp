// The morph view on a real OpenGL context (the off-screen host): its life cycle, what it learns of
// the context, the preview's checkerboard, and off-screen rendering with read-back.
#include "engine/morph/MorphView.h"
#include "tests/support/CaseName.h"
#include "platform/gl/OffscreenGLHost.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using gl::OffscreenGLHost;

// Drives the morph view on an off-screen OpenGL context and judges it by pixels read back, GL
// state and the globals MV and textureID. Tests on the fixture get a fresh host, and those that
// use the view call MorphInit first. Off-screen rendering runs in a fixed order: MorphRenderStart,
// drawing, GetImage, checks on mRenderImage, then MorphRenderEnd, which releases that image. The
// last group runs each case in its own process, because its environment overrides must be in place
// before a context exists.
class MorphViewTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test issues GL calls without a
    // context.
    void SetUp() override { ASSERT_TRUE(host.IsReady()) << host.Error(); }
    // Runs before the host member is destroyed, so the view ends while its context still exists.
    // It also runs after a failed assertion, which keeps MV from reaching the next test.
    void TearDown() override { MorphEnd(); }
    gl::OffscreenGLHost host;
};

// The row offset is added before the cast, in the units of mBits and mPitch, while x counts whole
// 32-bit words after it. Coordinates are not checked, so callers must stay inside the image.
uint32_t& Bits(MemImage& m, int x, int y) { return reinterpret_cast<uint32_t*>(m.mBits + y * m.mPitch)[x]; }

// Fills rows [y0, y1) of the current framebuffer (GL's rows, from the bottom) with one colour.
void FillGLRows(int width, int y0, int y1, float r, float g, float b, float a) {
    // glClear ignores the viewport but obeys the scissor box, so the box is what limits the fill
    // to the wanted rows.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, y0, width, y1 - y0);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    // Left on, the scissor test would cut later full clears down to these rows.
    glDisable(GL_SCISSOR_TEST);
}

TEST_F(MorphViewTest, InitLearnsTheContext) {
    int32_t w = 0, h = 0;
    ASSERT_EQ(MorphInit(0, &w, &h), 1);
    ASSERT_NE(MV, nullptr);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_GE(MaxTextureSize, 2048);
    // Edge clamping belongs to OpenGL 1.2 and later; the Version11 case below expects GL_CLAMP
    // instead.
    EXPECT_EQ(TEX_CLAMP_MODE, GL_CLAMP_TO_EDGE);
    EXPECT_TRUE(HardwareSupportTextureAnySize);
    EXPECT_TRUE(MV->mHasFramebufferObject);
    EXPECT_TRUE(MV->mHasPackInvert);  // Mesa turns read-back rows itself
    EXPECT_EQ(MorphCheckAcceleration(), 0);  // Mesa's software rasteriser
    for (uint32_t name : textureID) EXPECT_NE(name, 0u);
    // A generated name counts as a texture only once it has been bound, so this asks for more than
    // a reserved name.
    EXPECT_TRUE(glIsTexture(textureID[0]));
    EXPECT_EQ(MorphInit(0, nullptr, nullptr), 1);  // out-values are optional
}

TEST_F(MorphViewTest, ASecondInitReplacesTheFirstView) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    // Gives the first view a preview image and a width of 64, so that a view carried over by the
    // second init would show.
    MorphSetSize(0, 0, 64, 48, 64, 48, 64, 48, 0);
    ASSERT_TRUE(MV->mPreviewImage);
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    EXPECT_FALSE(MV->mPreviewImage);  // a new view, not the old one kept
    EXPECT_EQ(MV->mPreviewWidth, 0);
    for (uint32_t name : textureID) EXPECT_NE(name, 0u);
}

// MV is null during the first group of calls, so each must cope with a missing view. TearDown
// relies on the same rule when a test has already ended its view.
TEST_F(MorphViewTest, EndAndClearWithoutAViewDoNothing) {
    MorphEnd();
    MorphEnd();
    MorphClear();
    EXPECT_EQ(MV, nullptr);
    EXPECT_EQ(MorphCheckAcceleration(), 0);
    EXPECT_EQ(MorphCreatePreviewBack(), 0);
    EXPECT_EQ(MorphRenderStart(16, 16, 0), 0);
    MorphSetSize(0, 0, 10, 10, 10, 10, 10, 10, 0);
    MorphSetType(3);
    MorphRenderEnd();
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    MorphEnd();
    EXPECT_EQ(MV, nullptr);
}

TEST_F(MorphViewTest, TypeWordKeepsFlagsAndLowByte) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    // The word 0x602 splits into the low byte 0x02, which becomes the type, and higher bits 0x600;
    // mMorphFlags keeps the whole word.
    MorphSetType(0x602);
    EXPECT_EQ(MV->mMorphType, 2);
    EXPECT_EQ(MV->mMorphFlags, 0x602);
}

TEST_F(MorphViewTest, SetSizeKeepsThePreviewBufferOfTheSameSize) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    MorphSetSize(0, 0, 640, 480, 640, 480, 320, 240, 0);
    // The address stands for the buffer's identity: the next call moves the preview and changes
    // the frame size, but 320 x 240 stays, so the pointer must too.
    MemImage* first = MV->mPreviewImage.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mWidth, 320);
    MorphSetSize(10, 10, 330, 250, 800, 600, 320, 240, 0);
    EXPECT_EQ(MV->mPreviewImage.get(), first);
    EXPECT_EQ(MV->mFrameWidth, 800);
    EXPECT_EQ(MV->mPreviewLeft, 10);
    // A new preview size calls for a new image. The pointer in first is not used from here on, as
    // the old buffer may be gone.
    MorphSetSize(0, 0, 640, 480, 640, 480, 400, 300, 0);
    ASSERT_TRUE(MV->mPreviewImage);
    EXPECT_EQ(MV->mPreviewImage->mWidth, 400);
    EXPECT_EQ(MV->mPreviewImage->mHeight, 300);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Entries 2 and 3 are the viewport's width and height; they follow the preview's 400 x 300,
    // not the frame's 640 x 480.
    EXPECT_EQ(viewport[2], 400);
    EXPECT_EQ(viewport[3], 300);
}

TEST_F(MorphViewTest, ClearEmptiesTexturesButKeepsTheirNames) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    MorphSetSize(0, 0, 64, 48, 64, 48, 64, 48, 0);
    uint32_t pixels[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    // Gives this texture a real 2 x 2 image, so that the width of 0 read after MorphClear means it
    // was emptied.
    ASSERT_TRUE(MV->SetTextureKernel(textureID[2], 2, 2, pixels, GL_NEAREST, GL_MODULATE));
    // Must hold at least as many entries as textureID, since std::copy writes one for each.
    uint32_t names[21];
    std::copy(std::begin(textureID), std::end(textureID), names);
    MV->mMidCount = 9;
    MorphSetType(5);
    MorphClear();
    EXPECT_TRUE(std::equal(std::begin(names), std::end(names), std::begin(textureID)));
    EXPECT_TRUE(glIsTexture(textureID[2]));
    // Starts at -1 so that a 0 afterwards must have come from GL.
    GLint width = -1;
    glBindTexture(GL_TEXTURE_2D, textureID[2]);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 0);
    EXPECT_FALSE(MV->mPreviewImage);
    EXPECT_EQ(MV->mMidCount, 0);
    EXPECT_EQ(MV->mMorphType, 5);  // the type and sizes stay
    EXPECT_EQ(MV->mPreviewWidth, 64);
    // No name of ours is handed out again while the view lives.
    GLuint fresh = 0;
    // Had MorphClear deleted the names, GL would be free to return one of them here; finding no
    // match shows they are still reserved.
    glGenTextures(1, &fresh);
    EXPECT_EQ(std::count(std::begin(textureID), std::end(textureID), fresh), 0);
    glDeleteTextures(1, &fresh);
}

TEST_F(MorphViewTest, TexturesKeepTheEnginesPixelLayout) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    ASSERT_EQ(MorphRenderStart(2, 1, 1), 1);
    uint32_t pixels[2] = {0xFFFF8000u, 0x80004000u};  // premultiplied ARGB words
    // GL_NEAREST with GL_REPLACE gives each pixel one texel unchanged, whatever the current colour
    // is.
    ASSERT_TRUE(MV->SetTextureKernel(textureID[2], 2, 1, pixels, GL_NEAREST, GL_REPLACE));
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    // The quad covers the 2 x 1 frame exactly: pixel centres at x 0.5 and 1.5 sample the texture
    // at 0.25 and 0.75, the middles of its two texels.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0); glVertex2f(0, 0);
    glTexCoord2f(0, 1); glVertex2f(0, 1);
    glTexCoord2f(1, 1); glVertex2f(2, 1);
    glTexCoord2f(1, 0); glVertex2f(2, 0);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    MV->GetImage();
    EXPECT_EQ(Bits(*MV->mRenderImage, 0, 0), 0xFFFF8000u);
    // Getting the half-transparent word back unchanged shows that neither upload nor read-back
    // scales the colour by alpha.
    EXPECT_EQ(Bits(*MV->mRenderImage, 1, 0), 0x80004000u);
    MorphRenderEnd();
}

// The texture's storage is the driver's choice for the pictures' layout: whatever it picks must keep
// all eight bits of each channel.
TEST_F(MorphViewTest, TexturesKeepEveryValueOfEveryChannel) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    std::vector<uint32_t> pixels(256);
    // Each channel passes through all 256 values in a different order; multiplying by 7 repeats
    // none, as 7 is odd. For i = 1 the channels are 1, 254, 0x5B and 7, giving 0x01FE5B07.
    for (uint32_t i = 0; i < 256; ++i) pixels[i] = i << 24 | (255 - i) << 16 | (i ^ 0x5Au) << 8 | ((i * 7) & 255u);
    ASSERT_TRUE(MV->SetTextureKernel(textureID[2], 256, 1, pixels.data(), GL_LINEAR, GL_MODULATE));
    // The filler equals no entry of pixels, so a read that wrote nothing could not pass.
    std::vector<uint32_t> stored(256, 0x12345678u);
    glBindTexture(GL_TEXTURE_2D, textureID[2]);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Blue comes first in memory with this format, which on a little-endian machine reads as an
    // ARGB word like those uploaded.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, stored.data());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(stored, pixels);
}

TEST_F(MorphViewTest, PreviewBackgroundTilesTheWholePreview) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    // 130 x 70 and 20 x 9 cut squares off at an edge, since 130, 70 and 9 do not divide by 4; 128
    // x 64 ends on whole squares.
    for (auto [w, h] : {std::pair{130, 70}, std::pair{128, 64}, std::pair{20, 9}}) {
        gl::OffscreenGLHost::Framebuffer surface(host, w, h);
        ASSERT_TRUE(surface.IsReady()) << surface.Error();
        // The surface must start transparent, because the background fills only what is not
        // opaque, as the next test shows.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        MorphSetSize(0, 0, w, h, w, h, w, h, 0);
        MV->RenderPreviewBack();
        std::vector<uint32_t> px = surface.ReadPixels();
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // At (5, 0) the sum is 1 + 0, odd, so white; at (5, 4) it is 1 + 1, even, so grey.
                bool grey = ((x / 4) + (y / 4)) % 2 == 0;  // 4-pixel squares, grey at the top left
                // Wrong pixels are counted rather than asserted one by one, which gives a single
                // message per size.
                wrong += px[size_t(y) * w + x] != (grey ? 0xFFBFBFBFu : 0xFFFFFFFFu);
            }
        EXPECT_EQ(wrong, 0) << w << "x" << h;
    }
}

TEST_F(MorphViewTest, PreviewBackgroundFillsOnlyWhatIsNotOpaque) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    gl::OffscreenGLHost::Framebuffer surface(host, 8, 8);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    FillGLRows(8, 0, 4, 1, 0, 0, 1);  // the lower half opaque red
    MorphSetSize(0, 0, 8, 8, 8, 8, 8, 8, 0);
    MV->RenderPreviewBack();
    std::vector<uint32_t> px = surface.ReadPixels();
    // Index 56 starts the last row. Red there shows that ReadPixels puts the top row first, while
    // FillGLRows counts from the bottom.
    EXPECT_EQ(px[7 * 8], 0xFFFF0000u);
    EXPECT_EQ(px[0], 0xFFBFBFBFu);
}

// The flip value goes to MorphRenderStart and sets the row order. The flag turnRowsInGL chooses
// between two ways of getting there, which must give the same image.
struct ReadbackCase {
    int width, height, flip;
    bool turnRowsInGL;  // GL_MESA_pack_invert when the context has it, else rows turned in memory
};

// WithParamInterface adds just the parameter; TestWithParam would bring in testing::Test a second
// time, as MorphViewTest already derives from it.
class Readback : public MorphViewTest, public ::testing::WithParamInterface<ReadbackCase> {};

// Every GL row gets its own colour; the image holds them bottom row first, or top row first with flip.
TEST_P(Readback, RowsComeInTheOrderTheFlipAsks) {
    const auto [w, h, flip, turnRowsInGL] = GetParam();
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    // Cleared after MorphInit has set it and before rendering starts, so the read-back has to turn
    // the rows in memory.
    if (!turnRowsInGL) MV->mHasPackInvert = false;
    ASSERT_EQ(MorphRenderStart(w, h, flip), 1);
    ASSERT_TRUE(MV->mRenderImage);
    EXPECT_EQ(MV->mRenderImage->mWidth, w);
    EXPECT_EQ(MV->mRenderImage->mHeight, h);
    EXPECT_EQ(MV->mFrameWidth, w);
    EXPECT_EQ(MV->mFlipReadback, flip);
    // Red counts rows modulo 256, green the 256s: every row of the tallest frame differs.
    for (int row = 0; row < h; ++row) FillGLRows(w, row, row + 1, (row % 256) / 255.0f, (row / 256) / 255.0f, 1.0f, 1.0f);
    MV->GetImage();
    for (int y = 0; y < h; ++y) {
        // With five rows and flip, image row 0 holds GL row 4, the top one; without flip it holds
        // GL row 0.
        int glRow = flip ? h - 1 - y : y;
        // GL row 300 was filled with red 44 and green 1, so its word is 0xFF2C01FF.
        uint32_t want = 0xFF000000u | uint32_t(glRow % 256) << 16 | uint32_t(glRow / 256) << 8 | 0xFFu;
        // ASSERT stops at the first wrong pixel; the largest case has over two million.
        for (int x = 0; x < w; ++x) ASSERT_EQ(Bits(*MV->mRenderImage, x, y), want) << "row " << y;
    }
    MorphRenderEnd();
    EXPECT_FALSE(MV->mRenderImage);
    EXPECT_EQ(MV->mFramebuffer, 0u);
    EXPECT_EQ(MV->mFlipReadback, 0);
}

// An odd height leaves a middle row with no partner, 1 x 1 has no rows to swap, and 1080 rows go
// past 256, which brings the green part of the colour into use.
INSTANTIATE_TEST_SUITE_P(Sizes, Readback,
                         ::testing::Values(ReadbackCase{7, 5, 1, true}, ReadbackCase{7, 5, 1, false},
                                           ReadbackCase{7, 5, 0, true}, ReadbackCase{16, 4, 1, false},
                                           ReadbackCase{16, 4, 1, true}, ReadbackCase{1, 1, 1, false},
                                           ReadbackCase{1920, 1080, 1, true}, ReadbackCase{1920, 1080, 1, false}));

TEST_F(MorphViewTest, TopOfTheFrameIsTheFirstRowWithFlip) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    ASSERT_EQ(MorphRenderStart(40, 30, 1), 1);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 0, 0, 1);
    glRectf(0, 0, 40, 15);  // frame coordinates: y runs down from the top
    MV->GetImage();
    // Row 0 lies in the rectangle's y range of 0 to 15, so it is red; row 29 is below it and keeps
    // the blue clear colour.
    EXPECT_EQ(Bits(*MV->mRenderImage, 5, 0), 0xFFFF0000u);
    EXPECT_EQ(Bits(*MV->mRenderImage, 5, 29), 0xFF0000FFu);
    MorphRenderEnd();
}

TEST_F(MorphViewTest, RenderEndGoesBackToTheFramebufferThatWasBound) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    gl::OffscreenGLHost::Framebuffer widget(host, 50, 40);  // stands for the editor's own framebuffer
    ASSERT_TRUE(widget.IsReady());
    MorphSetSize(0, 0, 50, 40, 50, 40, 50, 40, 0);
    GLint before = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before);
    // The binding must not be 0 here, or a MorphRenderEnd that simply bound the default
    // framebuffer would pass as well.
    ASSERT_NE(before, 0);
    // 64 x 32 differs from the preview's 50 x 40 in both directions, so values left over from
    // rendering would be noticed.
    ASSERT_EQ(MorphRenderStart(64, 32, 0), 1);
    GLint during = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &during);
    EXPECT_EQ(GLuint(during), MV->mFramebuffer);
    MorphRenderEnd();
    GLint after = 0, viewport[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &after);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(after, before);
    EXPECT_EQ(viewport[2], 50);
    EXPECT_EQ(viewport[3], 40);
    EXPECT_EQ(MV->mFrameWidth, 50);  // the preview size is back
}

TEST_F(MorphViewTest, RenderEndWithoutAStartOnlyRestoresThePreview) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    MorphSetSize(0, 0, 30, 20, 300, 200, 30, 20, 0);
    // Spoiled by hand, so the 300 found below must have been put back by MorphRenderEnd.
    MV->mFrameWidth = 1;
    MorphRenderEnd();
    EXPECT_EQ(MV->mFrameWidth, 300);
    EXPECT_EQ(MV->mFramebuffer, 0u);
}

TEST_F(MorphViewTest, ReadbackNeverWritesPastTheRenderImage) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    ASSERT_EQ(MorphRenderStart(8, 8, 1), 1);
    // The frame grows to 64 x 64 while the render image stays 8 x 8, so a read-back sized by the
    // frame would not fit.
    MV->SetSize(0, 0, 64, 64, 64, 64, 64, 64, 1);  // a caller changing the frame size mid-render
    MV->GetImage();                               // the sanitizer build catches any overrun
    EXPECT_EQ(MV->mRenderImage->mWidth, 8);
    MorphRenderEnd();
}

TEST_F(MorphViewTest, RefusedRenderSizesLeaveRenderingOff) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    // A zero width, a negative height and a frame that would need 40,000,000,000 bytes at four
    // bytes a pixel, more than 32 bits can count.
    for (auto [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{100000, 100000}}) {
        EXPECT_EQ(MorphRenderStart(w, h, 0), 0) << w << "x" << h;
        // A refused start must leave nothing behind, as no MorphRenderEnd follows before the next
        // size.
        EXPECT_FALSE(MV->mRenderImage);
        EXPECT_EQ(MV->mFramebuffer, 0u);
        EXPECT_EQ(MV->mRenderbuffer, 0u);
    }
}

TEST_F(MorphViewTest, DepthFollowsIntoTheRenderImage) {
    ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    EXPECT_EQ(MV->mDepth, 32);
    ASSERT_EQ(MorphRenderStart(4, 4, 0), 1);
    // The image already exists here, so the new depth has to be passed on to it and not just
    // stored in the view.
    MV->SetDepth(24);
    EXPECT_EQ(MV->mRenderImage->GetDepth(), 24);
    MorphRenderEnd();
    // The render image is gone by now, so SetDepth must also work with the view alone.
    MV->SetDepth(32);
    EXPECT_EQ(MV->mDepth, 32);
}

// Capabilities under Mesa's override variables, each in a fresh process: Mesa reads them once.
struct FallbackCase {
    const char* name;
    // Null leaves the environment variable as it is; the same holds for the extension override.
    const char* versionOverride;
    const char* extensionOverride;
    int clampMode;
    bool anySize;
    bool framebuffers;
};

// Returns 0 when all checks hold, 1 when one fails and 2 when there is no context, so the parent
// can judge by the exit code.
int CheckFallbackInFreshProcess(const FallbackCase& c) {
    if (c.versionOverride) setenv("MESA_GL_VERSION_OVERRIDE", c.versionOverride, 1);
    if (c.extensionOverride) setenv("MESA_EXTENSION_OVERRIDE", c.extensionOverride, 1);
    int failures = 0;
    // Checks are counted and printed to stderr because gtest assertions failing in the child
    // process would not reach the parent's results.
    auto expect = [&failures](bool good, const char* what) {
        if (!good) std::fprintf(stderr, "%s\n", what);
        failures += !good;
    };
    gl::OffscreenGLHost host;
    if (!host.IsReady()) return 2;
    expect(MorphInit(0, nullptr, nullptr) == 1, "MorphInit failed");
    expect(TEX_CLAMP_MODE == c.clampMode, "wrong clamp mode");
    expect(HardwareSupportTextureAnySize == c.anySize, "wrong any-size flag");
    expect(MV->mHasFramebufferObject == c.framebuffers, "wrong framebuffer flag");
    int started = MorphRenderStart(16, 8, 1);
    expect(started == (c.framebuffers ? 1 : 0), "wrong MorphRenderStart result");
    if (!started) {
        // Without framebuffer objects the start must fail cleanly, leaving both GL names at 0 and
        // no image.
        expect(MV->mFramebuffer == 0 && MV->mRenderbuffer == 0 && !MV->mRenderImage, "render state left behind");
    } else {
        MV->GetImage();
        MorphRenderEnd();
    }
    MorphEnd();
    return failures ? 1 : 0;
}

// Has to stay in the same namespace as FallbackCase, since gtest finds it by argument-dependent
// lookup.
void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

class Fallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(Fallback, CapabilitiesFollowTheContext) {
    // This style runs the test binary again for the child instead of just forking, which gives
    // each case its fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(CheckFallbackInFreshProcess(GetParam())), ::testing::ExitedWithCode(0), "");
}

// Framebuffer objects are expected even at version 1.1, so the flag cannot rest on the version
// number alone. The case without them removes both the ARB and the EXT extension.
INSTANTIATE_TEST_SUITE_P(
    MesaOverrides, Fallback,
    ::testing::Values(
        FallbackCase{"Version11", "1.1", nullptr, GL_CLAMP, true, true},
        FallbackCase{"Version12", "1.2", nullptr, GL_CLAMP_TO_EDGE, true, true},
        FallbackCase{"Version21", "2.1", nullptr, GL_CLAMP_TO_EDGE, true, true},
        FallbackCase{"NoFramebufferObjects", nullptr, "-GL_ARB_framebuffer_object -GL_EXT_framebuffer_object",
                     GL_CLAMP_TO_EDGE, true, false},
        FallbackCase{"NoNonPowerOfTwoTextures", nullptr, "-GL_ARB_texture_non_power_of_two", GL_CLAMP_TO_EDGE,
                     false, true}),
    testsupport::CaseName());

}  // namespace
