// The morph view's filter chains on a real OpenGL context: a chain run over the frame in the frame
// buffer (off screen and in the preview) and drawn back the right way up, the OpenGL state left as
// it was found, empty chains that read nothing back, and the filter preview of a rendered frame.
#include "engine/morph/MorphView.h"
#include "tests/engine/MorphViewFixture.h"
#include "tests/support/NearWord.h"
#include "platform/gl/OffscreenGLHost.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using testsupport::Near;
using gl::OffscreenGLHost;

constexpr int kW = 40, kH = 30;
constexpr uint32_t kBottom = 0xFFC82864u;  // opaque (200, 40, 100)
constexpr uint32_t kTop = 0x80402000u;     // premultiplied (64, 32, 0) at alpha 128
constexpr uint32_t kBottomNegative = 0xFF37D79Bu;
constexpr uint32_t kTopNegative = 0x80406080u;  // straight (127, 63, 0) inverted, premultiplied again

FILTER Negative(int32_t count = 1) {
    FILTER f{};
    f.count = count;
    f.block[0] = {8, 1, 0};
    return f;
}

// Rows [y0, y1) of the current framebuffer (GL's rows, from the bottom) in one premultiplied colour.
void FillGLRows(int y0, int y1, uint32_t word) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, y0, kW, y1 - y0);
    glClearColor(float((word >> 16) & 0xFF) / 255, float((word >> 8) & 0xFF) / 255, float(word & 0xFF) / 255,
                 float(word >> 24) / 255);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// The frame: kBottom in the lower half, kTop in the upper.
void FillFrame() {
    FillGLRows(0, kH / 2, kBottom);
    FillGLRows(kH / 2, kH, kTop);
}

uint32_t At(const MemImage& m, int x, int y) { return reinterpret_cast<const uint32_t*>(m.mBits + y * m.mPitch)[x]; }

std::array<float, 16> Matrix(GLenum which) {
    std::array<float, 16> m{};
    glGetFloatv(which, m.data());
    return m;
}

GLint Integer(GLenum name) {
    GLint v = 0;
    glGetIntegerv(name, &v);
    return v;
}

class MorphFilter : public testsupport::MorphViewFixture {
protected:
    // As the frame renderer leaves things when it reaches the filters.
    void StartFrame() {
        ASSERT_EQ(MorphRenderStart(kW, kH, 1), 1);
        FillFrame();
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
    }
};

TEST_F(MorphFilter, RunsTheChainOverTheRenderedFrameAndDrawsItBackUpright) {
    StartFrame();
    const FILTER chain = Negative();
    MorphSetFilter(0, &chain);
    const auto projection = Matrix(GL_PROJECTION_MATRIX);
    const GLint depth = Integer(GL_MODELVIEW_STACK_DEPTH);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(5, 7, 0);  // a camera in force
    const auto modelview = Matrix(GL_MODELVIEW_MATRIX);
    MV->RenderFilters(0);
    // What the frame renderer goes on with is as it was.
    EXPECT_EQ(Matrix(GL_PROJECTION_MATRIX), projection);
    EXPECT_EQ(Matrix(GL_MODELVIEW_MATRIX), modelview);
    EXPECT_EQ(Integer(GL_MODELVIEW_STACK_DEPTH), depth);
    EXPECT_EQ(Integer(GL_MATRIX_MODE), GL_MODELVIEW);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(Integer(GL_PACK_ALIGNMENT), 4);
    EXPECT_EQ(Integer(GL_UNPACK_ROW_LENGTH), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    MV->GetImage();  // rows from the top
    const MemImage& frame = *MV->mRenderImage;
    for (int y : {0, kH / 2 - 1}) EXPECT_TRUE(Near(At(frame, 3, y), kTopNegative)) << y;
    for (int y : {kH / 2, kH - 1}) EXPECT_TRUE(Near(At(frame, kW - 1, y), kBottomNegative)) << y;
    // The movie's chain is a chain of its own.
    MV->RenderFilters(1);
    MV->GetImage();
    EXPECT_TRUE(Near(At(frame, 0, kH - 1), kBottomNegative));
}

TEST_F(MorphFilter, AnEmptyChainReadsNothingBack) {
    StartFrame();
    MemImage& target = *MV->mRenderImage;
    auto* words = reinterpret_cast<uint32_t*>(target.mBits);
    std::fill(words, words + size_t(kW) * kH, 0x12345678u);
    for (const FILTER& chain : {Negative(0), Negative(-3)}) {
        MorphSetFilter(0, &chain);
        MV->RenderFilters(0);
        EXPECT_EQ(words[0], 0x12345678u);
    }
    const FILTER chain = Negative();
    MorphSetFilter(0, &chain);
    for (int which : {-1, 2, 1}) MV->RenderFilters(which);  // others unknown, the movie's empty
    EXPECT_EQ(words[0], 0x12345678u);
    MV->RenderFilters(0);
    EXPECT_NE(words[0], 0x12345678u);
}

TEST_F(MorphFilter, RunsOverThePreviewWhenNothingRendersOffScreen) {
    gl::OffscreenGLHost::Framebuffer preview(host, kW, kH);
    ASSERT_TRUE(preview.IsReady()) << preview.Error();
    MorphSetSize(0, 0, 80, 60, 80, 60, kW, kH, 0);  // a frame of 80 x 60 shown at half size
    ASSERT_TRUE(preview.Bind());
    FillFrame();
    const FILTER chain = Negative();
    MorphSetFilter(1, &chain);
    const auto projection = Matrix(GL_PROJECTION_MATRIX);
    MV->RenderFilters(1);
    EXPECT_EQ(Matrix(GL_PROJECTION_MATRIX), projection);
    const std::vector<uint32_t> shown = preview.ReadPixels();  // top row first
    ASSERT_EQ(shown.size(), size_t(kW) * kH);
    EXPECT_TRUE(Near(shown[0], kTopNegative));
    EXPECT_TRUE(Near(shown.back(), kBottomNegative));
}

TEST_F(MorphFilter, KeepsTheTwoChainsAndClearForgetsThem) {
    FILTER a = Negative(), b{};
    b.count = 2;
    b.block[1] = {1, 1, -7};
    MorphSetFilter(0, &a);
    MorphSetFilter(1, &b);
    MorphSetFilter(0, nullptr);
    MorphSetFilter(2, &b);
    MorphSetFilter(-1, &b);
    EXPECT_EQ(std::memcmp(&MV->mFilters.mFilter[0], &a, sizeof a), 0);
    EXPECT_EQ(std::memcmp(&MV->mFilters.mFilter[1], &b, sizeof b), 0);
    MorphClear();
    const FILTER zero{};
    EXPECT_EQ(std::memcmp(&MV->mFilters.mFilter[0], &zero, sizeof zero), 0);
    EXPECT_EQ(std::memcmp(&MV->mFilters.mFilter[1], &zero, sizeof zero), 0);
}

// A caller's picture of 0xAARRGGBB words, rows from the top.
struct Target {
    Target(int w, int h, uint32_t fill = 0) : words(size_t(w) * h, fill), t{nullptr, w, h, w * 4, nullptr} {
        t.pixels = reinterpret_cast<uint8_t*>(words.data());
    }
    ~Target() { DrawTargetRelease(&t); }
    uint32_t At(int x, int y) const { return words[size_t(y) * t.width + x]; }
    std::vector<uint32_t> words;
    BVDrawTarget t;
};

TEST_F(MorphFilter, PreviewShowsTheRenderedFrameFilteredAfreshAtTheRenderSize) {
    // The preview's frame is smaller than the movie rendered for the dialog.
    MorphSetSize(0, 0, 20, 15, 20, 15, 20, 15, 0);
    ASSERT_EQ(MorphRenderStart(kW, kH, 1), 1);
    FillFrame();
    ASSERT_EQ(MorphStartFilter(), 1);
    // The start ended the off-screen rendering.
    EXPECT_FALSE(MV->mRenderImage);
    EXPECT_EQ(Integer(GL_FRAMEBUFFER_BINDING_EXT), 0);
    ASSERT_TRUE(MV->mFilters.mFilterSource && MV->mFilters.mFilterImage);
    EXPECT_EQ(MV->mFilters.mFilterImage->mWidth, kW);
    EXPECT_EQ(MV->mFilters.mFilterImage->mHeight, kH);
    const std::vector<uint8_t> source(MV->mFilters.mFilterSource->mBits,
                                      MV->mFilters.mFilterSource->mBits + MV->mFilters.mFilterSource->mSize);

    const FILTER chain = Negative();
    MorphSetFilter(0, &chain);
    Target first(2 * kW, 2 * kH), second(2 * kW, 2 * kH);
    MorphShowFilter(0, &first.t, 0, 0, 2 * kW, 2 * kH);
    MorphShowFilter(0, &second.t, 0, 0, 2 * kW, 2 * kH);
    EXPECT_EQ(first.words, second.words);  // the source is never filtered twice
    EXPECT_TRUE(std::equal(source.begin(), source.end(), MV->mFilters.mFilterSource->mBits));
    EXPECT_TRUE(Near(first.At(kW, 2 * kH - 2), kBottomNegative));
    // The half-transparent top lies over the checkerboard: opaque, and not the plain colour.
    EXPECT_EQ(first.At(kW, 2), first.At(kW, 2) | 0xFF000000u);

    // The movie's chain is empty: the frame as rendered.
    Target plain(2 * kW, 2 * kH);
    MorphShowFilter(1, &plain.t, 0, 0, 2 * kW, 2 * kH);
    EXPECT_TRUE(Near(plain.At(kW, 2 * kH - 2), kBottom));

    // The checkerboard lies under the rectangle drawn into, not elsewhere.
    Target placed(2 * kW, 2 * kH);
    MorphShowFilter(0, &placed.t, 10, 10, kW, kH);
    EXPECT_EQ(placed.At(5, 5), 0u);
    EXPECT_EQ(placed.At(2 * kW - 5, 2 * kH - 5), 0u);
    EXPECT_TRUE(Near(placed.At(30, 2 * kH - 12), kBottomNegative));

    MorphEndFilter();
    EXPECT_FALSE(MV->mFilters.mFilterSource);
    EXPECT_FALSE(MV->mFilters.mFilterImage);
    Target after(8, 8);
    MorphShowFilter(0, &after.t, 0, 0, 8, 8);
    EXPECT_EQ(after.words, std::vector<uint32_t>(64, 0u));
}

TEST_F(MorphFilter, PreviewWithoutARenderedFrameDoesNotStart) {
    EXPECT_EQ(MorphStartFilter(), 0);
    EXPECT_FALSE(MV->mFilters.mFilterSource);
    EXPECT_FALSE(MV->mFilters.mFilterImage);
    Target t(8, 8);
    MorphShowFilter(0, &t.t, 0, 0, 8, 8);
    EXPECT_EQ(t.words, std::vector<uint32_t>(64, 0u));
    // Starting again after a rendered frame replaces nothing but works.
    ASSERT_EQ(MorphRenderStart(kW, kH, 1), 1);
    FillFrame();
    EXPECT_EQ(MorphStartFilter(), 1);
    ASSERT_EQ(MorphRenderStart(kW, kH, 1), 1);
    FillFrame();
    EXPECT_EQ(MorphStartFilter(), 1);
    MorphClear();  // clearing the view ends the preview too
    EXPECT_FALSE(MV->mFilters.mFilterSource);
}

}  // namespace
