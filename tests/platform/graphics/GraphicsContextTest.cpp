// Drawing contexts keep a bottom-left origin over Cairo: where fills and images land, what
// saving the state brings back, and what snapshots hold.
#include "platform/graphics/GraphicsContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    std::unique_ptr<gfx::Context> ctx;
    Canvas(int width, int height, bool opaque = false) : w(width), h(height), px(size_t(width) * height) {
        ctx = gfx::Context::CreateBitmap(reinterpret_cast<unsigned char*>(px.data()), w, h, w * 4, opaque);
    }
    uint32_t At(int x, int yFromTop) {
        cairo_surface_flush(cairo_get_target(ctx->Cairo()));
        return px[size_t(yFromTop) * w + x];
    }
};

constexpr gfx::RGBA kRed{1, 0, 0, 1};
constexpr gfx::RGBA kBlue{0, 0, 1, 1};

// A w x h image whose top half is red and bottom half blue.
gfx::ImageRef RedOverBlue(int w, int h) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[size_t(y) * w + x] = y < h / 2 ? 0xFFFF0000u : 0xFF0000FFu;
    return gfx::ImageCreateCopy(reinterpret_cast<unsigned char*>(px.data()), w, h, w * 4, false);
}

TEST(GraphicsContext, OriginIsBottomLeft) {
    Canvas c(4, 4);
    ASSERT_TRUE(c.ctx);
    c.ctx->SetFillColor(kRed);
    c.ctx->FillRect({0, 0, 2, 1});
    EXPECT_EQ(c.At(0, 3), 0xFFFF0000u);  // bottom row in memory
    EXPECT_EQ(c.At(1, 3), 0xFFFF0000u);
    EXPECT_EQ(c.At(0, 2), 0u);
    EXPECT_EQ(c.At(0, 0), 0u);
}

TEST(GraphicsContext, ImagesAreDrawnUpright) {
    Canvas c(8, 8);
    gfx::ImageRef img = RedOverBlue(4, 4);
    c.ctx->DrawImage({0, 0, 8, 8}, img);
    EXPECT_EQ(c.At(3, 0), 0xFFFF0000u);
    EXPECT_EQ(c.At(3, 7), 0xFF0000FFu);
    // Into the lower-left quarter (y upward): the picture sits in the bottom half of memory.
    Canvas d(8, 8);
    d.ctx->DrawImage({0, 0, 4, 4}, img);
    EXPECT_EQ(d.At(1, 4), 0xFFFF0000u);
    EXPECT_EQ(d.At(1, 7), 0xFF0000FFu);
    EXPECT_EQ(d.At(1, 3), 0u);
    EXPECT_EQ(d.At(5, 7), 0u);
    gfx::ImageRelease(img);
}

TEST(GraphicsContext, ScaledImagesKeepCrispEdges) {
    Canvas c(10, 10);
    gfx::ImageRef img = RedOverBlue(2, 2);
    c.ctx->DrawImage({2, 2, 6, 6}, img);
    // Edge pixels inside the rectangle are fully covered, those outside untouched.
    EXPECT_EQ(c.At(2, 2) >> 24, 0xFFu);
    EXPECT_EQ(c.At(7, 7) >> 24, 0xFFu);
    EXPECT_EQ(c.At(1, 2), 0u);
    EXPECT_EQ(c.At(8, 7), 0u);
    gfx::ImageRelease(img);
}

TEST(GraphicsContext, RestoreBringsBackColoursClipAndTransform) {
    Canvas c(4, 4);
    c.ctx->SetFillColor(kRed);
    c.ctx->SaveGState();
    c.ctx->SetFillColor(kBlue);
    c.ctx->ClipToRect({0, 0, 1, 1});
    c.ctx->TranslateCTM(1, 0);
    EXPECT_EQ(c.ctx->GStateDepth(), 1);
    c.ctx->RestoreGState();
    c.ctx->RestoreGState();  // unmatched: ignored
    EXPECT_EQ(c.ctx->GStateDepth(), 0);
    c.ctx->FillRect({0, 0, 4, 4});
    EXPECT_EQ(c.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(c.At(3, 3), 0xFFFF0000u);
}

TEST(GraphicsContext, SnapshotsDoNotFollowLaterDrawing) {
    Canvas c(2, 2);
    c.ctx->SetFillColor(kRed);
    c.ctx->FillRect({0, 0, 2, 2});
    gfx::ImageRef snap = c.ctx->CreateImage();
    c.ctx->SetFillColor(kBlue);
    c.ctx->FillRect({0, 0, 2, 2});
    cairo_surface_flush(snap);
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(snap));
    EXPECT_EQ(data[0], 0xFFFF0000u);
    EXPECT_EQ(c.At(0, 0), 0xFF0000FFu);
    gfx::ImageRelease(snap);
}

TEST(GraphicsContext, OpaqueBuffersSnapshotWithFullAlpha) {
    Canvas c(3, 1, true);
    c.px = {0x00123456u, 0x7F000000u, 0x00FFFFFFu};
    gfx::ImageRef snap = c.ctx->CreateImage();
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(snap));
    EXPECT_EQ(data[0], 0xFF123456u);
    EXPECT_EQ(data[1], 0xFF000000u);
    EXPECT_EQ(data[2], 0xFFFFFFFFu);
    gfx::ImageRelease(snap);
}

TEST(GraphicsContext, RefusesUnusableBuffers) {
    std::vector<uint32_t> px(16);
    auto* p = reinterpret_cast<unsigned char*>(px.data());
    EXPECT_FALSE(gfx::Context::CreateBitmap(nullptr, 4, 4, 16, false));
    EXPECT_FALSE(gfx::Context::CreateBitmap(p, 0, 4, 16, false));
    EXPECT_FALSE(gfx::Context::CreateBitmap(p, 4, -1, 16, false));
    EXPECT_FALSE(gfx::Context::CreateBitmap(p, 4, 4, 12, false));  // row shorter than the width
    EXPECT_TRUE(gfx::Context::CreateBitmap(p, 4, 4, 16, false));
}

TEST(GraphicsImage, CutsAreIntegralAndClippedToTheImage) {
    gfx::ImageRef img = RedOverBlue(4, 4);
    struct Case {
        gfx::Rect r;
        int w, h;
        uint32_t firstPixel;
    } cases[] = {
        {{0, 0, 4, 2}, 4, 2, 0xFFFF0000u},
        {{0, 2, 4, 2}, 4, 2, 0xFF0000FFu},
        {{0.5, 1.5, 1, 1}, 2, 2, 0xFFFF0000u},  // made integral outward
        {{2, 2, 10, 10}, 2, 2, 0xFF0000FFu},    // cut to the image
        {{-2, -2, 3, 3}, 1, 1, 0xFFFF0000u},
    };
    for (const Case& c : cases) {
        gfx::ImageRef cut = gfx::ImageCreateWithImageInRect(img, c.r);
        ASSERT_TRUE(cut);
        EXPECT_EQ(gfx::ImageWidth(cut), c.w);
        EXPECT_EQ(gfx::ImageHeight(cut), c.h);
        EXPECT_EQ(*reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(cut)), c.firstPixel);
        gfx::ImageRelease(cut);
    }
    EXPECT_EQ(gfx::ImageCreateWithImageInRect(img, {4, 0, 2, 2}), nullptr);
    EXPECT_EQ(gfx::ImageCreateWithImageInRect(img, {-5, -5, 2, 2}), nullptr);
    EXPECT_EQ(gfx::ImageCreateWithImageInRect(nullptr, {0, 0, 2, 2}), nullptr);
    gfx::ImageRelease(img);
}

}  // namespace
