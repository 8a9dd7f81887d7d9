// MemImage: allocation within the size limit, drawing contexts by depth, and cached snapshots.
#include "engine/image/MemImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

uint32_t Pixel(gfx::ImageRef image, int x, int y) {
    cairo_surface_flush(image);
    auto* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    return reinterpret_cast<uint32_t*>(row)[x];
}

uint32_t& Bits(MemImage& m, int x, int y) { return reinterpret_cast<uint32_t*>(m.mBits + y * m.mPitch)[x]; }

TEST(MemImage, AllocatesZeroedRowsWithoutGaps) {
    MemImage m(7, 3, 32);
    ASSERT_NE(m.mBits, nullptr);
    ASSERT_TRUE(m.mContext);
    EXPECT_EQ(m.mWidth, 7);
    EXPECT_EQ(m.mHeight, 3);
    EXPECT_EQ(m.mPitch, 28);
    EXPECT_EQ(m.mSize, 84);
    for (int i = 0; i < m.mSize; ++i) ASSERT_EQ(m.mBits[i], 0) << i;
}

TEST(MemImage, RefusesSizesAtOrOverTheLimit) {
    struct Case {
        int w, h;
        bool ok;
    } cases[] = {
        {32768, 16384, false},  // exactly 2^31 bytes
        {65536, 65536, false},  // overflows 32 bits
        {2147483520, 2147483520, false},  // overflows 64 bits
        {-1, 10, false},
        {10, -1, false},
        {16384, 8192, true},  // 512 MiB, allocated lazily
        {0, 5, true},         // no area: a buffer but no context
    };
    for (const Case& c : cases) {
        MemImage m;
        EXPECT_EQ(m.Alloc(c.w, c.h), c.ok) << c.w << "x" << c.h;
        if (!c.ok) {
            EXPECT_EQ(m.mBits, nullptr);
            EXPECT_EQ(m.mWidth, 0);
            EXPECT_EQ(m.mHeight, 0);
        }
    }
    MemImage failed(32768, 16384, 32);
    EXPECT_EQ(failed.mBits, nullptr);
    EXPECT_FALSE(failed.mContext);
    EXPECT_EQ(failed.Handle(), nullptr);
    MemImage empty(0, 5, 32);
    EXPECT_FALSE(empty.mContext);
    EXPECT_FALSE(empty.GetContext());
}

TEST(MemImage, AllocOnlyOnAnEmptyImage) {
    MemImage m(2, 2, 32);
    EXPECT_FALSE(m.Alloc(4, 4));
    EXPECT_EQ(m.mWidth, 2);
}

TEST(MemImage, HandleKeepsTheOldSnapshotUntilRefreshed) {
    MemImage m(2, 2, 32);
    m.mContext->SetFillColor({1, 0, 0, 1});
    m.mContext->FillRect({0, 0, 2, 2});
    gfx::ImageRef first = m.Handle();
    EXPECT_EQ(Pixel(first, 0, 0), 0xFFFF0000u);
    m.mContext->SetFillColor({0, 1, 0, 1});
    m.mContext->FillRect({0, 0, 2, 2});
    EXPECT_EQ(m.Handle(), first);
    EXPECT_EQ(Pixel(m.Handle(), 0, 0), 0xFFFF0000u);
    gfx::ImageRef fresh = m.FreshHandle();
    EXPECT_EQ(Pixel(fresh, 0, 0), 0xFF00FF00u);
    m.RefreshHandle();
    EXPECT_EQ(m.mHandle, nullptr);
}

TEST(MemImage, HandleMakesAMissingContext) {
    MemImage m;
    ASSERT_TRUE(m.Alloc(2, 1));
    EXPECT_FALSE(m.mContext);
    Bits(m, 1, 0) = 0x80402010u;
    ASSERT_NE(m.Handle(), nullptr);
    EXPECT_TRUE(m.mContext);
    EXPECT_EQ(Pixel(m.Handle(), 1, 0), 0x80402010u);
}

TEST(MemImage, DepthTwentyFourIsOpaqueWhateverTheFourthByte) {
    MemImage m(3, 1, 24);
    Bits(m, 0, 0) = 0x00102030u;
    Bits(m, 1, 0) = 0x7F000000u;
    Bits(m, 2, 0) = 0x00FFFFFFu;
    gfx::ImageRef snap = m.FreshHandle();
    EXPECT_EQ(Pixel(snap, 0, 0), 0xFF102030u);
    EXPECT_EQ(Pixel(snap, 1, 0), 0xFF000000u);
    EXPECT_EQ(Pixel(snap, 2, 0), 0xFFFFFFFFu);
}

// The upload's pixels: at depth 24 every alpha byte is 255 and the colour bytes are as they were,
// wherever a word lies (a picture cut into bands on all cores, a row width that is no multiple of
// the words looked at together, opaque stretches between transparent ones); at depth 32 nothing
// changes.
TEST(MemImage, PixelsForUploadMakeOnlyAlphaOpaque) {
    struct Case {
        int w, h, depth;
    } cases[] = {{1, 1, 24}, {17, 3, 24}, {1921, 1081, 24}, {1921, 1081, 32}};
    for (const Case& c : cases) {
        MemImage m(c.w, c.h, c.depth);
        ASSERT_NE(m.mBits, nullptr);
        // Runs of opaque words, of varying length, between words of any alpha.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const uint32_t i = uint32_t(y * c.w + x);
                const uint32_t alpha = (i / 23) % 3 == 0 ? 0xFFu : (i * 37u) & 0xFFu;
                Bits(m, x, y) = (alpha << 24) | ((i * 2654435761u) & 0xFFFFFFu);
            }
        const uint8_t* pixels = m.PixelsForUpload();
        ASSERT_EQ(pixels, m.mBits);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const uint32_t i = uint32_t(y * c.w + x);
                const uint32_t alpha = (i / 23) % 3 == 0 ? 0xFFu : (i * 37u) & 0xFFu;
                const uint32_t want = ((c.depth == 24 ? 0xFFu : alpha) << 24) | ((i * 2654435761u) & 0xFFFFFFu);
                ASSERT_EQ(Bits(m, x, y), want) << c.w << "x" << c.h << " depth " << c.depth << " at " << x << "," << y;
            }
    }
}

// A halved copy: each pixel the rounded mean of the four (or, at an odd side's end, the two or one
// doubled) pixels it covers, channel by channel, for even and odd sides, rows of every length the
// copy's fast pairs leave a tail for, and pictures one pixel wide or high. The copy's memory is not
// cleared before it is written: the same size was let go just before, full of other bytes, so that a
// pixel left out would show them.
TEST(MemImage, AHalvedCopyIsTheRoundedMeanOfThePixelsItCovers) {
    const struct {
        int width, height;
    } sizes[] = {{1, 1}, {2, 2}, {3, 5}, {4, 1}, {1, 4}, {5, 3}, {8, 8}, {9, 7}, {17, 9}, {64, 3}, {1921, 5}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        MemImage picture(size.width, size.height, 32);
        ASSERT_NE(picture.mBits, nullptr);
        uint32_t seed = 12345u + uint32_t(size.width * 31 + size.height);
        for (int i = 0; i < picture.mSize; ++i) {
            seed = seed * 1664525u + 1013904223u;
            picture.mBits[i] = uint8_t(seed >> 24);
        }
        {
            MemImage before((size.width + 1) / 2, (size.height + 1) / 2, 32);
            ASSERT_NE(before.mBits, nullptr);
            std::memset(before.mBits, 0xA5, size_t(before.mSize));
        }
        const std::unique_ptr<MemImage> half = HalvedCopy(picture);
        ASSERT_NE(half, nullptr);
        ASSERT_EQ(half->mWidth, (size.width + 1) / 2);
        ASSERT_EQ(half->mHeight, (size.height + 1) / 2);
        for (int y = 0; y < half->mHeight; ++y)
            for (int x = 0; x < half->mWidth; ++x) {
                const int x0 = 2 * x, x1 = std::min(2 * x + 1, size.width - 1);
                const int y0 = 2 * y, y1 = std::min(2 * y + 1, size.height - 1);
                for (int c = 0; c < 4; ++c) {
                    auto at = [&](int px, int py) { return int(picture.mBits[py * picture.mPitch + 4 * px + c]); };
                    const int mean = (at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4;
                    ASSERT_EQ(int(half->mBits[y * half->mPitch + 4 * x + c]), mean) << x << "," << y << " channel " << c;
                }
            }
    }
}

TEST(MemImage, SetDepthAffectsOnlyContextsMadeLater) {
    MemImage m(1, 1, 32);
    Bits(m, 0, 0) = 0x40102030u;
    m.SetDepth(24);
    EXPECT_EQ(m.GetDepth(), 24);
    EXPECT_EQ(Pixel(m.FreshHandle(), 0, 0), 0x40102030u);  // the existing context keeps its alpha
    auto later = m.GetContext();
    ASSERT_TRUE(later);
    gfx::ImageRef snap = later->CreateImage();
    EXPECT_EQ(Pixel(snap, 0, 0), 0xFF102030u);
    gfx::ImageRelease(snap);
}

TEST(MemImage, ZeroClearsEveryByte) {
    MemImage m(4, 4, 32);
    std::memset(m.mBits, 0xAB, size_t(m.mSize));
    m.Zero();
    for (int i = 0; i < m.mSize; ++i) ASSERT_EQ(m.mBits[i], 0);
    MemImage empty;
    empty.Zero();  // no buffer: nothing happens
}

}  // namespace
