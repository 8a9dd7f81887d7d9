// The caption kernel with callbacks of the tests' own: the measured box sizes the caption picture,
// the origin and values reach the draw callback, the picture is premultiplied, aligned and zoomed onto
// the target; nothing happens without callbacks; the shadow, border and text-mode setters.
#include "engine/captions/Caption.h"
#include "engine/draw/DrawTarget.h"
#include "engine/draw/Graph.h"
#include "tests/engine/captions/CaptionTestKernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using captiontest::Registered;

// A drawing target over a zeroed buffer of the test's, released with it.
struct Target {
    int w, h;
    std::vector<uint32_t> px;
    BVDrawTarget t{};
    Target(int width, int height) : w(width), h(height), px(size_t(width) * height, 0) {
        t = {reinterpret_cast<uint8_t*>(px.data()), width, height, width * 4, nullptr};
    }
    ~Target() { DrawTargetRelease(&t); }
    uint32_t At(int x, int yFromTop) {
        if (gfx::Context* c = ContextForTarget(&t)) cairo_surface_flush(cairo_get_target(c->Cairo()));
        return px[size_t(yFromTop) * w + x];
    }
    bool Untouched() {
        At(0, 0);
        for (uint32_t p : px)
            if (p) return false;
        return true;
    }
};

struct Box {
    float x, y, w, h;
};

void ExpectBox(const Box& b, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(b.x, x);
    EXPECT_FLOAT_EQ(b.y, y);
    EXPECT_FLOAT_EQ(b.w, w);
    EXPECT_FLOAT_EQ(b.h, h);
}

class CaptionKernel : public ::testing::Test {
protected:
    void SetUp() override {
        savedViewHeight = CurrentViewHeight;
        ImageSetViewHeight(200);
    }
    void TearDown() override { ImageSetViewHeight(savedViewHeight); }
    // Draws "Hello" with fixed style values into the box; the box comes back as CaptionDraw left it.
    Box Draw(Target& target, Box box, float zoom = 1, int32_t alignment = 0) {
        CaptionDraw(&target.t, zoom, "Hello", &box.x, &box.y, &box.w, &box.h, "Liberation Sans", 12, 0xFF112233u, 2,
                    0xFF445566u, 5, alignment, 30, 0x80000000u, 4, 3);
        return box;
    }
    int32_t savedViewHeight = 0;
};

TEST_F(CaptionKernel, MeasuredBoxSizesThePictureAndPlacesTheOrigin) {
    Registered kernels;  // measures 99.2 x 20 and moves the origin by (3.3, 15.5)
    Target target(300, 200);
    Box out = Draw(target, {10.6f, 20, 200, 100});

    ASSERT_EQ(captiontest::measured.size(), 1u);
    const auto& m = captiontest::measured[0];
    EXPECT_EQ(m.text, "Hello");
    EXPECT_EQ(m.font, "Liberation Sans");
    EXPECT_FLOAT_EQ(m.x, 10.6f);
    EXPECT_FLOAT_EQ(m.y, 20);
    EXPECT_FLOAT_EQ(m.w, 200);
    EXPECT_FLOAT_EQ(m.h, 100);
    EXPECT_EQ(m.values, (std::vector<int32_t>{12, 2, 5, 0, 30, 4, 3}));

    ASSERT_EQ(captiontest::drawn.size(), 1u);
    const auto& d = captiontest::drawn[0];
    EXPECT_EQ(d.bw, 101);  // ceil(99.2) + 1
    EXPECT_EQ(d.bh, 21);   // ceil(20) + 1
    EXPECT_EQ(d.ox, 2);    // trunc(trunc(13.9) - 10.6)
    EXPECT_EQ(d.oy, 15);   // trunc(trunc(35.5) - 20)
    EXPECT_FLOAT_EQ(d.wrapWidth, 200);
    EXPECT_EQ(d.text, "Hello");
    EXPECT_EQ(d.font, "Liberation Sans");
    EXPECT_EQ(d.values, (std::vector<int64_t>{12, 0xFF112233u, 2, 0xFF445566u, 5, 30, 0x80000000u, 4, 3}));

    ExpectBox(out, 10.6f, 20, 101, 21);
}

TEST_F(CaptionKernel, AlignmentMovesThePictureInsideTheBox) {
    Registered kernels;
    const struct {
        int32_t alignment;
        float x;
    } cases[] = {{0, 10}, {1, 59.5f}, {2, 109}, {3, 10}, {-1, 10}};
    for (const auto& c : cases) {
        Target target(300, 200);
        Box out = Draw(target, {10, 20, 200, 100}, 1, c.alignment);
        EXPECT_FLOAT_EQ(out.x, c.x) << "alignment " << c.alignment;
        EXPECT_FLOAT_EQ(out.y, 20) << "alignment " << c.alignment;  // never moved up or down
    }
}

TEST_F(CaptionKernel, ZoomScalesThePremultipliedPictureOntoTheTarget) {
    Registered kernels({}, 0x80FF8040u);  // straight colour at half alpha
    Target target(300, 200);
    Box out = Draw(target, {10, 20, 200, 100}, 2);
    ExpectBox(out, 20, 40, 202, 42);
    // Drawn at bottom-left y = 200 - 82: rows 40 to 81 from the top, columns 20 to 221.
    const uint32_t premultiplied = 0x80804020u;
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            bool inside = x >= 20 && x < 222 && y >= 40 && y < 82;
            wrong += target.At(x, y) != (inside ? premultiplied : 0u);
        }
    EXPECT_EQ(wrong, 0);
}

// Of a caption far larger than the target only what the target shows at the zoom is drawn, and a few
// pixels beyond for the scaling; the box given back is the whole caption's.
TEST_F(CaptionKernel, OfALargeCaptionOnlyWhatTheTargetShowsIsDrawn) {
    captiontest::Measure huge;
    huge.w = 20000.0f;
    huge.h = 30000.0f;
    Registered kernels(huge, 0x80FF8040u);
    Target target(300, 200);
    Box out = Draw(target, {10, 20, 200, 100}, 0.5f);
    ExpectBox(out, 5, 10, 10000.5f, 15000.5f);  // 20001 x 30001 pixels at half size
    ASSERT_EQ(captiontest::drawn.size(), 1u);
    EXPECT_LE(captiontest::drawn[0].bw, 600 + 30);
    EXPECT_LE(captiontest::drawn[0].bh, 400 + 30);
    // Every pixel of the target right and below the box's corner is the caption's.
    const uint32_t premultiplied = 0x80804020u;
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            if (x == 5 || y == 10) continue;  // the box's first column and row, cut across by its edge
            wrong += target.At(x, y) != (x > 5 && y > 10 ? premultiplied : 0u);
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(CaptionKernel, WithoutCallbacksNothingIsDrawnOrChanged) {
    captiontest::measured.clear();
    for (bool measureOnly : {false, true}) {
        SetCaptionDrawKernel(measureOnly ? captiontest::MeasureKernel : nullptr, nullptr);
        Target target(300, 200);
        Box out = Draw(target, {10, 20, 200, 100}, 2);
        ExpectBox(out, 10, 20, 200, 100);
        EXPECT_TRUE(target.Untouched());
    }
    EXPECT_TRUE(captiontest::measured.empty());
    SetCaptionDrawKernel(nullptr, nullptr);
}

TEST_F(CaptionKernel, UnusableMeasuresDrawNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const captiontest::Measure measures[] = {{nan, 20, 0, 0}, {inf, 20, 0, 0}, {99, 1e9f, 0, 0},
                                             {40000, 20, 0, 0}, {-5, 20, 0, 0}, {99, 20, nan, 0},
                                             {99, 20, 0, -inf}};
    for (const auto& m : measures) {
        Registered kernels(m);
        Target target(300, 200);
        Box out = Draw(target, {10, 20, 200, 100});
        EXPECT_TRUE(captiontest::drawn.empty()) << m.w << " x " << m.h;
        ExpectBox(out, 10, 20, 200, 100);
        EXPECT_TRUE(target.Untouched());
    }
}

TEST(CaptionTextState, ShadowIsCastOppositeItsAngle) {
    const struct {
        int32_t angle;
        double dx, dy;
    } cases[] = {{0, -10, 0}, {90, 0, -10}, {180, 10, 0}, {270, 0, 10}, {45, -7.0711, -7.0711}};
    for (const auto& c : cases) {
        Target target(4, 4);
        CaptionDrawSetShadow(&target.t, c.angle, 0x80FF0000u, 10, 4);
        const TextDrawState* s = TextDrawStateOf(ContextForTarget(&target.t));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->mode, TextDrawingMode::Fill);
        EXPECT_TRUE(s->shadow);
        EXPECT_NEAR(s->shadowDX, c.dx, 1e-4) << c.angle;
        EXPECT_NEAR(s->shadowDY, c.dy, 1e-4) << c.angle;
        EXPECT_EQ(s->shadowBlur, 4);
        EXPECT_NEAR(s->shadowColour.r, 1, 1e-9);
        EXPECT_NEAR(s->shadowColour.a, 128 / 255.0, 1e-9);
    }
}

TEST(CaptionTextState, TransparentShadowChangesNothing) {
    Target target(4, 4);
    CaptionDrawSetShadow(&target.t, 0, 0x00FF0000u, 10, 4);
    EXPECT_EQ(TextDrawStateOf(ContextForTarget(&target.t)), nullptr);
    CaptionDrawSetShadow(&target.t, 0, 0xFF0000FFu, 6, 2);
    CaptionDrawSetBorder(&target.t, 2);
    CaptionDrawSetShadow(&target.t, 90, 0x00FFFFFFu, 30, 9);
    const TextDrawState* s = TextDrawStateOf(ContextForTarget(&target.t));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mode, TextDrawingMode::Stroke);
    EXPECT_NEAR(s->shadowDX, -6, 1e-6);
    EXPECT_EQ(s->shadowBlur, 2);
}

TEST(CaptionTextState, BorderStrokesAndWidensOnlyWhenGivenAWidth) {
    Target target(4, 4);
    cairo_t* cr = ContextForTarget(&target.t)->Cairo();
    CaptionDrawSetBorder(&target.t, 0);
    EXPECT_EQ(TextDrawStateOf(ContextForTarget(&target.t))->mode, TextDrawingMode::Stroke);
    EXPECT_EQ(cairo_get_line_width(cr), 1.0);
    EXPECT_EQ(cairo_get_line_join(cr), CAIRO_LINE_JOIN_MITER);
    CaptionDrawSetBorder(&target.t, 3);
    EXPECT_EQ(cairo_get_line_width(cr), 3.0);
    EXPECT_EQ(cairo_get_line_join(cr), CAIRO_LINE_JOIN_ROUND);
}

TEST(CaptionTextState, TextModeIsAFixedShadow) {
    Target target(4, 4);
    CaptionDrawSetBorder(&target.t, 0);
    SetTextMode(&target.t);
    const TextDrawState* s = TextDrawStateOf(ContextForTarget(&target.t));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mode, TextDrawingMode::Stroke);  // the mode is not its business
    EXPECT_EQ(s->shadowDX, -15);
    EXPECT_EQ(s->shadowDY, 20);
    EXPECT_EQ(s->shadowBlur, 15);
    EXPECT_EQ(s->shadowColour.r, 1);
    EXPECT_EQ(s->shadowColour.g, 0);
    EXPECT_EQ(s->shadowColour.a, 0.6);
}

TEST_F(CaptionKernel, SettersWorkFromInsideTheDrawCallback) {
    static TextDrawState seen;
    static bool sawState = false;
    // As the editor does: its own picture over the buffer, shadow and border set on it.
    auto draw = [](uint32_t* pixels, int32_t, int32_t, int32_t bw, int32_t bh, float, const char*, const char*,
                   int32_t, uint32_t, int32_t BSize, uint32_t, int32_t, int32_t SDAngle, uint32_t SDColor,
                   int32_t SDDistance, int32_t SDSize) {
        BVDrawTarget own{reinterpret_cast<uint8_t*>(pixels), bw, bh, bw * 4, nullptr};
        CaptionDrawSetShadow(&own, SDAngle, SDColor, SDDistance, SDSize);
        CaptionDrawSetBorder(&own, BSize);
        if (const TextDrawState* s = TextDrawStateOf(ContextForTarget(&own))) seen = *s, sawState = true;
        DrawTargetRelease(&own);
        for (int64_t i = 0, n = int64_t(bw) * bh; i < n; ++i) pixels[i] = 0xFF00FF00u;
    };
    captiontest::measure = {};
    SetCaptionDrawKernel(captiontest::MeasureKernel, draw);
    Target target(300, 200);
    float x = 0, y = 0, w = 200, h = 100;
    CaptionDraw(&target.t, 1, "Hi", &x, &y, &w, &h, "Liberation Sans", 12, 0xFF000000u, 2, 0xFFFFFFFFu, 0, 0, 180,
                0xFF000000u, 5, 1);
    SetCaptionDrawKernel(nullptr, nullptr);
    ASSERT_TRUE(sawState);
    EXPECT_EQ(seen.mode, TextDrawingMode::Stroke);
    EXPECT_NEAR(seen.shadowDX, 5, 1e-5);
    EXPECT_EQ(target.At(5, 5), 0xFF00FF00u);
}

}  // namespace
