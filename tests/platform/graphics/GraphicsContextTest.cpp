// Drawing contexts keep a bottom-left origin over Cairo: where fills and images land, what saving
// the state brings back, the pixel boxes drawing touches, and what snapshots and images over pixels hold.
#include "platform/graphics/GraphicsContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Draws through gfx::Context into plain memory and checks the resulting 32-bit words. Canvas owns
// the pixels and the context over them, and its At flushes Cairo before reading, so a test can
// draw and look in turn. Context rectangles have y upward while the words are stored top row
// first, so expected rows are flipped: in a canvas 4 high, y = 0 is memory row 3. Images made
// along the way belong to the test, which gives each one back with ImageRelease.
struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    std::unique_ptr<gfx::Context> ctx;
    // The words start at zero, fully transparent, so a pixel that drawing never touched reads as
    // 0. The context points into px, which is declared before it and therefore outlives it; px
    // must not be resized while the context is in use.
    Canvas(int width, int height, bool opaque = false) : w(width), h(height), px(size_t(width) * height) {
        ctx = gfx::Context::CreateBitmap(reinterpret_cast<unsigned char*>(px.data()), w, h, w * 4, opaque);
    }
    // Cairo may hold drawing back until the surface is flushed, so the flush has to come before
    // the read. The row counts downward, unlike the context's y.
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
    // px dies on return, so the image has to hold pixels of its own. The caller releases it.
    return gfx::ImageCreateCopy(reinterpret_cast<unsigned char*>(px.data()), w, h, w * 4, false);
}

TEST(GraphicsContext, OriginIsBottomLeft) {
    Canvas c(4, 4);
    ASSERT_TRUE(c.ctx);
    c.ctx->SetFillColor(kRed);
    // The rectangle is 2 x 1 at the origin, so with y upward it fills the first two pixels of
    // memory row 3. A top-left origin would have coloured row 0, which is checked to be empty.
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
    // y from 0 to 4 upward is memory rows 4 to 7, so red should fill rows 4 and 5 and blue rows 6
    // and 7. The pixel just above and one to the right must stay clear.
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
    // Compares alpha alone: filtering that faded the enlarged picture into the emptiness around it
    // would lower alpha at the border. The square covers columns and rows 2 to 7.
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
    // One fill shows all three being restored: a leftover colour would paint blue, a leftover clip
    // just one pixel, and a leftover shift would leave column 0 empty.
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
    // The list has the three words px already holds, so the storage the context points to is kept;
    // a list too long for it would move the buffer. The fourth byte varies, yet the snapshot must
    // read 0xFF for each: 0x00123456 becomes 0xFF123456.
    c.px = {0x00123456u, 0x7F000000u, 0x00FFFFFFu};
    gfx::ImageRef snap = c.ctx->CreateImage();
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(snap));
    EXPECT_EQ(data[0], 0xFF123456u);
    EXPECT_EQ(data[1], 0xFF000000u);
    EXPECT_EQ(data[2], 0xFFFFFFFFu);
    gfx::ImageRelease(snap);
}

TEST(GraphicsContext, PixelBoxesAreWholeRowsFromTheTopRoundedOutwardAndCut) {
    Canvas c(10, 8);
    // In a canvas 10 x 8, the first case spans x 1.2 to 4.2, widened to 1 to 5. Its y of 2.5 to
    // 6.5 upward is 1.5 to 5.5 from the top, widened to 1 to 6, hence {1, 1, 4, 5}. The third is
    // cut to the canvas, and the last lies wholly outside and gives an empty box.
    struct Case {
        gfx::Rect r;  // in the context's own coordinates, y upward
        gfx::Rect box;
    } cases[] = {
        {{1.2, 2.5, 3, 4}, {1, 1, 4, 5}},
        {{2, 3, 4, 2}, {2, 3, 4, 2}},  // whole pixels stay as they are
        {{-3, -3, 5, 5}, {0, 6, 2, 2}},
        {{12, 0, 2, 2}, {}},
    };
    for (const Case& k : cases) {
        const gfx::Rect box = c.ctx->PixelBox(k.r);
        EXPECT_EQ(box.x, k.box.x) << k.r.x;
        EXPECT_EQ(box.y, k.box.y) << k.r.x;
        EXPECT_EQ(box.w, k.box.w) << k.r.x;
        EXPECT_EQ(box.h, k.box.h) << k.r.x;
    }
    // Under a transform and a clip, which the box leaves as they were.
    c.ctx->SaveGState();
    c.ctx->ClipToRect({0, 0, 10, 4});  // the lower half
    c.ctx->ScaleCTM(2, 2);
    // Doubling gives x 1 to 5 and y 1 to 7 upward. The clip cuts y to 1 to 4, which from the top
    // is rows 4 to 6, so the box has y = 4 and height 3.
    const gfx::Rect box = c.ctx->PixelBox({0.5, 0.5, 2, 3});
    EXPECT_EQ(box.x, 1);
    EXPECT_EQ(box.y, 4);
    EXPECT_EQ(box.w, 4);
    EXPECT_EQ(box.h, 3);
    c.ctx->SetFillColor(kRed);
    // Scaled by 2 this covers the whole canvas. Column 9 turning red shows that the scale still
    // holds, and row 3 staying empty shows that the clip does.
    c.ctx->FillRect({0, 0, 5, 4});
    c.ctx->RestoreGState();
    EXPECT_EQ(c.At(9, 7), 0xFFFF0000u);
    EXPECT_EQ(c.At(9, 3), 0u);
}

TEST(GraphicsContext, ClipsToTwoRectanglesAtOnce) {
    Canvas c(4, 6);
    // The result is the union: the two rectangles do not touch, so clipping to one after the other
    // would leave nothing. The second, y 4 to 6 upward, is the top two rows of memory.
    c.ctx->ClipToRects({0, 0, 4, 1}, {1, 4, 2, 2});
    c.ctx->SetFillColor(kBlue);
    c.ctx->FillRect({0, 0, 4, 6});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool inside = y == 5 || (y < 2 && x >= 1 && x < 3);
            EXPECT_EQ(c.At(x, y), inside ? 0xFF0000FFu : 0u) << x << "," << y;
        }
}

TEST(GraphicsImage, ImagesOverPixelsShowLaterChangesAndShareThem) {
    std::vector<uint32_t> px = {0x00112233u, 0x80102030u, 0xFF000000u, 0x00FFFFFFu};
    auto* bytes = reinterpret_cast<unsigned char*>(px.data());
    gfx::ImageRef opaque = gfx::ImageOverPixels(bytes, 2, 2, 8, true);
    gfx::ImageRef open = gfx::ImageOverPixels(bytes, 2, 2, 8, false);
    ASSERT_TRUE(opaque && open);
    EXPECT_EQ(cairo_image_surface_get_format(opaque), CAIRO_FORMAT_RGB24);  // the fourth byte ignored
    EXPECT_EQ(cairo_image_surface_get_format(open), CAIRO_FORMAT_ARGB32);
    gfx::ImageRef shared = gfx::ImageSharingPixels(opaque);
    ASSERT_TRUE(shared);
    EXPECT_NE(shared, opaque);
    EXPECT_EQ(cairo_image_surface_get_format(shared), CAIRO_FORMAT_RGB24);
    // Changes a word in place after the images were made. The vector is not resized, so all three
    // still point at its storage and must show the new value without being made again.
    px[3] = 0xFF445566u;
    for (gfx::ImageRef image : {opaque, open, shared}) {
        EXPECT_EQ(cairo_image_surface_get_data(image), bytes);
        EXPECT_EQ(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image))[3], 0xFF445566u);
    }
    // Drawn, the opaque one is opaque.
    Canvas c(2, 2);
    // The first word has a fourth byte of 0, which would draw nothing if read as alpha; through
    // the opaque image it must arrive as 0xFF112233.
    c.ctx->DrawImage({0, 0, 2, 2}, opaque);
    EXPECT_EQ(c.At(0, 0), 0xFF112233u);
    EXPECT_EQ(c.At(1, 1), 0xFF445566u);
    for (gfx::ImageRef image : {opaque, open, shared}) gfx::ImageRelease(image);
    EXPECT_EQ(gfx::ImageOverPixels(nullptr, 2, 2, 8, true), nullptr);
    EXPECT_EQ(gfx::ImageOverPixels(bytes, 0, 2, 8, true), nullptr);
    EXPECT_EQ(gfx::ImageOverPixels(bytes, 2, 2, 4, true), nullptr);  // a row shorter than the width
    EXPECT_EQ(gfx::ImageSharingPixels(nullptr), nullptr);
}

TEST(GraphicsImage, OpaqueCopiesHaveFullAlphaAtEveryWidthAndRowStart) {
    // 4 and 8 are whole multiples of four and the other widths leave a remainder, so a copy
    // working on groups of pixels has to get its tail right too.
    for (int width : {1, 3, 4, 5, 8, 9, 14}) {
        const int pitch = width + 3;  // rows of width + 3 words, starting one word into the buffer
        std::vector<uint32_t> px(size_t(pitch) * 2 + 1);
        // The mask keeps the top bit clear, so no source word already has full alpha and a pixel
        // the copy missed would show.
        for (size_t i = 0; i < px.size(); ++i) px[i] = uint32_t(i * 0x01030507u) & 0x7FFFFFFFu;
        const auto* first = reinterpret_cast<const unsigned char*>(px.data() + 1);
        gfx::ImageRef copy = gfx::ImageCreateCopy(first, width, 2, pitch * 4, true);
        ASSERT_TRUE(copy) << width;
        const auto* out = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(copy));
        // The copy has a row length of its own, in bytes, which need not match the source's pitch.
        // With width 3 the source pitch is 6 words and row 1 starts at px[7].
        const int stride = cairo_image_surface_get_stride(copy) / 4;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(out[y * stride + x], px[size_t(1 + y * pitch + x)] | 0xFF000000u)
                    << width << ": " << x << "," << y;
        gfx::ImageRelease(copy);
    }
}

TEST(GraphicsContext, RefusesUnusableBuffers) {
    std::vector<uint32_t> px(16);
    auto* p = reinterpret_cast<unsigned char*>(px.data());
    EXPECT_FALSE(gfx::Context::CreateBitmap(nullptr, 4, 4, 16, false));
    EXPECT_FALSE(gfx::Context::CreateBitmap(p, 0, 4, 16, false));
    EXPECT_FALSE(gfx::Context::CreateBitmap(p, 4, -1, 16, false));
    EXPECT_FALSE(gfx::Context::CreateBitmap(p, 4, 4, 12, false));  // row shorter than the width
    // The same buffer with good arguments, showing that each refusal above comes from the one
    // argument changed.
    EXPECT_TRUE(gfx::Context::CreateBitmap(p, 4, 4, 16, false));
}

TEST(GraphicsImage, CutsAreIntegralAndClippedToTheImage) {
    gfx::ImageRef img = RedOverBlue(4, 4);
    // Here y runs down from the image's top, unlike a context's rectangles: {0, 2, 4, 2} is the
    // blue lower half. {0.5, 1.5, 1, 1} grows to x 0 to 2 and y 1 to 3, so its first pixel lies in
    // row 1, still red. {-2, -2, 3, 3} keeps just the one pixel at the corner.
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
    // Starts exactly at the right edge, so it shares no pixel with the image; an empty cut gives
    // null, not an image of no size.
    EXPECT_EQ(gfx::ImageCreateWithImageInRect(img, {4, 0, 2, 2}), nullptr);
    EXPECT_EQ(gfx::ImageCreateWithImageInRect(img, {-5, -5, 2, 2}), nullptr);
    EXPECT_EQ(gfx::ImageCreateWithImageInRect(nullptr, {0, 0, 2, 2}), nullptr);
    gfx::ImageRelease(img);
}

}  // namespace
