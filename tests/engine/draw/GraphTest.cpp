// The shared drawing state and helpers: dot pictures cut and tinted from the sheet, colour words,
// premultiplication, the transparency checkerboard, sub-image drawing and the face tools' lines.
#include "engine/draw/Graph.h"
#include "engine/draw/DrawTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A drawing target over our own buffer, released with the test.
struct Target {
    // Members are built in declaration order, so w and h come first and px is allocated before t
    // takes its address in the constructor body.
    int w, h;
    std::vector<uint32_t> px;
    BVDrawTarget t{};
    Target(int width, int height, uint32_t fill = 0) : w(width), h(height), px(size_t(width) * height, fill) {
        // The target borrows px's storage with a stride of width * 4 bytes, so px must not be
        // resized while t is in use. The last field starts null and is filled in by the first
        // draw.
        t = {reinterpret_cast<uint8_t*>(px.data()), width, height, width * 4, nullptr};
    }
    // The body runs before the members are destroyed, so the drawing state is released while the
    // pixels it draws into still exist.
    ~Target() { DrawTargetRelease(&t); }
    uint32_t At(int x, int yFromTop) {
        // Cairo may hold back drawing, so it is flushed before the memory is read. With no state
        // yet nothing has been drawn and px is read as it stands.
        if (auto* c = static_cast<gfx::Context*>(t.engineState)) cairo_surface_flush(cairo_get_target(c->Cairo()));
        return px[size_t(yFromTop) * w + x];
    }
};

// Reads one premultiplied ARGB word, with y counted from the first row in memory. The stride is in
// bytes, so the row is found on the byte pointer before the cast to words.
uint32_t Pixel(gfx::ImageRef image, int x, int y) {
    cairo_surface_flush(image);
    auto* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    return reinterpret_cast<uint32_t*>(row)[x];
}

// Cairo hands over the PNG in pieces, so each call appends to the vector behind closure. Any
// status other than success would end the writing.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// A sheet of `columns` cells of side `side` in two rows. Cell (c, r) is opaque white except its
// top-left pixel, which holds grey 10 * c + 100 * r + 1, so tests can tell cells apart.
std::vector<uint8_t> SheetPng(int columns, int side) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * side, 2 * side);
    cairo_surface_flush(s);
    for (int y = 0; y < 2 * side; ++y)
        for (int x = 0; x < columns * side; ++x) {
            uint32_t v = 0xFFFFFFFFu;
            if (x % side == 0 && y % side == 0) {
                // The grey must fit a byte, or it would spill into the next channel. In the lower
                // row column 15 still fits, 150 + 100 + 1 = 251, while column 16 would give 261.
                uint32_t g = 10 * (x / side) + 100 * (y / side) + 1;
                v = 0xFF000000u | g << 16 | g << 8 | g;
            }
            reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x] = v;
        }
    // The pixels were written behind cairo's back, so the surface is marked dirty before it is
    // encoded.
    cairo_surface_mark_dirty(s);
    std::vector<uint8_t> png;
    cairo_surface_write_to_png_stream(s, AppendPng, &png);
    cairo_surface_destroy(s);
    return png;
}

// Brackets each test with GraphInit and GraphQuit, because the dot pictures and colour tables are
// globals shared by all tests in the program.
class GraphTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(GraphInit(), 1); }
    void TearDown() override {
        GraphQuit();
        // Zeroes the global table so that a tint set in one test, such as entry 6 for the
        // checkerboard, does not colour the next.
        for (auto& c : TrackColor) c = 0;
    }
};

TEST_F(GraphTest, DotStyleMakeCutsCellsByColumnAndRow) {
    std::vector<uint8_t> sheet = SheetPng(4, 32);
    int32_t styles[5] = {0, 1, 2, 3, 1};
    uint32_t colours[5] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    ASSERT_EQ(DotStyleMake(styles, colours, 0, sheet.data(), int32_t(sheet.size())), 1);
    EXPECT_EQ(DotSize.width, 32.0);
    EXPECT_EQ(DotSize.height, 32.0);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(DotStyle[i], nullptr);
        EXPECT_EQ(gfx::ImageWidth(DotStyle[i]), 32);
        EXPECT_EQ(gfx::ImageHeight(DotStyle[i]), 32);
    }
    // The pictures are kept upside down: the cell's top-left pixel is the bottom-left one here.
    auto marker = [](gfx::ImageRef img) { return Pixel(img, 0, 31) & 0xFF; };
    // The expected greys follow from the cell: column 1 of the upper row gives 10 + 1 = 11, and
    // column 2 of the lower row gives 20 + 100 + 1 = 121.
    EXPECT_EQ(marker(DotStyle[0]), 1u);
    EXPECT_EQ(marker(DotStyle[1]), 11u);
    EXPECT_EQ(marker(DotStyle[2]), 121u);  // kind 2: column 2 of the lower row, cut at (64, 32)
    EXPECT_EQ(marker(DotStyle[3]), 31u);
    EXPECT_EQ(marker(DotStyle[4]), 11u);
    // The first row in memory is the cell's bottom row, which is plain white. The marker would
    // show here if the picture were not flipped.
    EXPECT_EQ(Pixel(DotStyle[0], 0, 0), 0xFFFFFFFFu);
}

TEST_F(GraphTest, DotStyleMakeTintsByTheDotColour) {
    std::vector<uint8_t> sheet = SheetPng(2, 8);
    int32_t styles[5] = {1, 1, 1, 1, 1};
    // Colour words are 0xAARRGGBB with straight alpha, while the pictures hold premultiplied
    // pixels. Over a white cell 0x80FF0000 therefore becomes 0x80800000, since 255 * 128 / 255 =
    // 128.
    uint32_t colours[5] = {0xC000FF00, 0xFF0000FF, 0x80FF0000, 0x00FFFFFF, 0xFFFFFFFF};
    ASSERT_EQ(DotStyleMake(styles, colours, 0, sheet.data(), int32_t(sheet.size())), 1);
    EXPECT_EQ(Pixel(DotStyle[0], 3, 3), 0xC000C000u);  // (R, G, B, A) = (0, 192, 0, 192)
    EXPECT_EQ(Pixel(DotStyle[1], 3, 3), 0xFF0000FFu);
    EXPECT_EQ(Pixel(DotStyle[2], 3, 3), 0x80800000u);
    // Zero alpha clears the whole word, though the colour itself is white.
    EXPECT_EQ(Pixel(DotStyle[3], 3, 3), 0u);
}

TEST_F(GraphTest, UnreadableSheetKeepsEverything) {
    std::vector<uint8_t> sheet = SheetPng(2, 8);
    int32_t styles[5] = {0, 1, 0, 1, 0};
    uint32_t colours[5] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    ASSERT_EQ(DotStyleMake(styles, colours, 1, sheet.data(), int32_t(sheet.size())), 1);
    // Comparing the pointer later shows that a refused sheet neither replaces nor rebuilds the
    // pictures.
    gfx::ImageRef before = DotStyle[0];
    std::vector<uint8_t> junk(100, 0x5A);
    EXPECT_EQ(DotStyleMake(styles, colours, 0, junk.data(), int32_t(junk.size())), 0);
    EXPECT_EQ(DotStyleMake(styles, colours, 0, nullptr, 0), 0);
    // Twenty bytes hold the PNG signature and just the start of the header chunk, so this input
    // begins correctly and then fails.
    EXPECT_EQ(DotStyleMake(styles, colours, 0, sheet.data(), 20), 0);  // cut short
    EXPECT_EQ(DotStyle[0], before);
    EXPECT_EQ(DotSize.width, 8.0);
    // The refused calls asked for 0, so a 1 here shows that the flag changes only once the sheet
    // has been read.
    EXPECT_EQ(DotMultiColor, 1);
}

TEST_F(GraphTest, MultiColourPicturesOutliveTurningItOff) {
    std::vector<uint8_t> sheet = SheetPng(2, 8);
    int32_t styles[5] = {0, 1, 0, 1, 0};
    // Of the five colours only the first has alpha 0x80, the alpha expected of all eight
    // multi-colour pictures below.
    uint32_t colours[5] = {0x80FFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    ASSERT_EQ(DotStyleMake(styles, colours, 1, sheet.data(), int32_t(sheet.size())), 1);
    EXPECT_EQ(DotMultiColor, 1);
    const uint32_t expected[8] = {0x80800000, 0x80808000, 0x80008000, 0x80008080,
                                  0x80000080, 0x80800080, 0x80808080, 0x80000000};
    gfx::ImageRef kept[8];
    for (int j = 0; j < 8; ++j) {
        ASSERT_NE(DotMultiColorStyle[j], nullptr);
        EXPECT_EQ(Pixel(DotMultiColorStyle[j], 3, 3), expected[j]) << j;
        kept[j] = DotMultiColorStyle[j];
    }
    ASSERT_EQ(DotStyleMake(styles, colours, 0, sheet.data(), int32_t(sheet.size())), 1);
    EXPECT_EQ(DotMultiColor, 0);
    // Equal pointers show that the second call left these pictures in place; DotMultiColor alone
    // says whether the mode is on.
    for (int j = 0; j < 8; ++j) EXPECT_EQ(DotMultiColorStyle[j], kept[j]);
}

TEST_F(GraphTest, GraphInitAndQuitEmptyTheSlots) {
    std::vector<uint8_t> sheet = SheetPng(2, 8);
    int32_t styles[5] = {0, 1, 0, 1, 0};
    uint32_t colours[5] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    ASSERT_EQ(DotStyleMake(styles, colours, 1, sheet.data(), int32_t(sheet.size())), 1);
    // A second GraphInit without a GraphQuit between must still leave every slot null.
    EXPECT_EQ(GraphInit(), 1);
    for (auto* p : DotStyle) EXPECT_EQ(p, nullptr);
    for (auto* p : DotMultiColorStyle) EXPECT_EQ(p, nullptr);
    // Quitting twice, and once more in TearDown, requires GraphQuit to accept slots that are
    // already empty.
    GraphQuit();
    GraphQuit();
}

TEST_F(GraphTest, ColouredImageKeepsItUpsideDownAndScales) {
    std::vector<uint32_t> px = {0xFFFF0000u, 0xFFFF0000u, 0xFF0000FFu, 0xFF0000FFu};  // red over blue, 2 x 2
    gfx::ImageRef img = gfx::ImageCreateCopy(reinterpret_cast<unsigned char*>(px.data()), 2, 2, 8, false);
    gfx::ImageRef tinted = CreateColoredImage(img, 4, 4, 0, 0, 0, 1, 1, 1, 1);
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(gfx::ImageWidth(tinted), 4);
    // The source has red on top, so blue in the first row of memory shows the result is upside
    // down.
    EXPECT_EQ(Pixel(tinted, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(Pixel(tinted, 3, 3), 0xFFFF0000u);
    gfx::ImageRelease(tinted);
    // Offsets add to the straight colour, clamped; zero alpha stays zero.
    gfx::ImageRef offset = CreateColoredImage(img, 2, 2, 300, -300, 10, 1, 1, 1, 1);
    // The blue pixel (0, 0, 255) with offsets 300, -300 and 10 becomes (300, -300, 265), clamped
    // to (255, 0, 255).
    EXPECT_EQ(Pixel(offset, 0, 0), 0xFFFF00FFu);
    // The red pixel (255, 0, 0) becomes (555, -300, 10), clamped to (255, 0, 10).
    EXPECT_EQ(Pixel(offset, 0, 1), 0xFFFF000Au);
    gfx::ImageRelease(offset);
    // An empty size or a missing source gives null, so there is nothing to release.
    EXPECT_EQ(CreateColoredImage(img, 0, 4, 0, 0, 0, 1, 1, 1, 1), nullptr);
    EXPECT_EQ(CreateColoredImage(nullptr, 4, 4, 0, 0, 0, 1, 1, 1, 1), nullptr);
    gfx::ImageRelease(img);
}

TEST(Graph, CalcBestWHFitsWithoutEnlarging) {
    struct Case {
        int w, h, maxW, maxH, outW, outH;
    } cases[] = {
        {400, 300, 200, 200, 200, 150}, {300, 400, 200, 200, 150, 200}, {100, 50, 200, 200, 100, 50},
        {1000, 10, 100, 100, 100, 1},   {10, 1000, 100, 100, 1, 100},   {640, 480, 64, 64, 64, 48},
    };
    for (const Case& c : cases) {
        int32_t w = c.w, h = c.h;
        // The size is rewritten in place, hence the copies. 400 x 300 into 200 x 200 is halved to
        // 200 x 150; 100 x 50 already fits and stays.
        CalcBestWH(&w, &h, c.maxW, c.maxH);
        EXPECT_EQ(w, c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.outH) << c.w << "x" << c.h;
    }
}

TEST(Graph, ColourComponents) {
    EXPECT_FLOAT_EQ(GetRedValue(0x11FF8000), 1.0f);
    EXPECT_FLOAT_EQ(GetGreenValue(0x11FF8000), 128 / 255.0f);
    EXPECT_FLOAT_EQ(GetBlueValue(0x11FF8000), 0.0f);
    EXPECT_FLOAT_EQ(GetAlphaValue(0x11FF8000), 17 / 255.0f);
}

TEST(Graph, PremultiplyAndBackTruncate) {
    struct Case {
        uint8_t in[4], pre[4], back[4];
    } cases[] = {
        {{200, 100, 50, 128}, {100, 50, 25, 128}, {199, 99, 49, 128}},
        {{200, 100, 50, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{200, 100, 50, 255}, {200, 100, 50, 255}, {200, 100, 50, 255}},
        {{255, 255, 255, 1}, {1, 1, 1, 1}, {255, 255, 255, 1}},
    };
    for (const Case& c : cases) {
        uint8_t px[4];
        std::memcpy(px, c.in, 4);
        // Division truncates both ways, so a round trip can lose a step: 200 * 128 / 255 gives
        // 100, and 100 * 255 / 128 gives 199. At alpha 0 the colour is lost for good.
        ConvertRGBAtoPRGBA(px, 1);
        EXPECT_EQ(0, std::memcmp(px, c.pre, 4));
        ConvertPRGBAtoRGBA(px, 1);
        EXPECT_EQ(0, std::memcmp(px, c.back, 4));
    }
    uint8_t invalid[4] = {200, 10, 10, 100};  // colour above alpha: clamped, not wrapped
    ConvertPRGBAtoRGBA(invalid, 1);
    // 200 * 255 / 100 is 510, which would wrap to 254 in a byte.
    EXPECT_EQ(invalid[0], 255);
}

TEST_F(GraphTest, AlphaBackIsACheckerboardTintedByTrackColourSix) {
    Target t(8, 8);
    DrawAlphaBack(&t.t, 0, 0, 8, 8);
    const uint32_t grey = 0xFFBFBFBFu, white = 0xFFFFFFFFu;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(t.At(x, y), ((x < 4) == (y < 4)) ? grey : white) << x << "," << y;
    SetTrColor(6, 0x80FF0000);
    Target tinted(8, 8);
    DrawAlphaBack(&tinted.t, 0, 0, 8, 8);
    // Half-transparent red over white: green and blue keep 255 * 127 / 255 = 127, or 0x7F, and red
    // stays full.
    EXPECT_EQ(tinted.At(6, 1), 0xFFFF7F7Fu);
    // Over grey 191 the remainder is 191 * 127 / 255 = 95, or 0x5F, and red is 128 + 95 = 223, or
    // 0xDF.
    EXPECT_EQ(tinted.At(1, 1), 0xFFDF5F5Fu);
}

TEST_F(GraphTest, AlphaBackStaysInsideItsRectangle) {
    Target t(12, 12, 0x11223344u);
    DrawAlphaBack(&t.t, 2, 2, 6, 5);  // bottom-left coordinates: rows 5..9 from the top
    // The four probes lie one pixel beyond the left, right, top and bottom edges, where the fill
    // must survive.
    EXPECT_EQ(t.At(1, 6), 0x11223344u);
    EXPECT_EQ(t.At(8, 6), 0x11223344u);
    EXPECT_EQ(t.At(4, 4), 0x11223344u);
    EXPECT_EQ(t.At(4, 10), 0x11223344u);
    // Opposite corners of the rectangle. Only alpha is compared, so the check does not depend on
    // which square of the pattern falls there.
    EXPECT_EQ(t.At(2, 5) >> 24, 0xFFu);
    EXPECT_EQ(t.At(7, 9) >> 24, 0xFFu);
}

TEST(Graph, SetTrColorIgnoresIndexesOutsideTheTable) {
    uint32_t before[7];
    std::memcpy(before, TrackColor, sizeof before);
    SetTrColor(-1, 0x12345678);
    // Valid indexes are 0 to 6, so 7 is the first one past the end.
    SetTrColor(7, 0x12345678);
    EXPECT_EQ(0, std::memcmp(before, TrackColor, sizeof before));
    SetTrColor(3, 0x12345678);
    EXPECT_EQ(TrackColor[3], 0x12345678u);
    // This test does not use the fixture, so no TearDown clears the table and the entry is reset
    // by hand.
    TrackColor[3] = 0;
    SetGridStyle(100, 10);
    EXPECT_EQ(GridEvery, 100);
    EXPECT_EQ(GridSubdivisions, 10);
    ImageSetViewHeight(480);
    EXPECT_EQ(CurrentViewHeight, 480);
}

TEST(Graph, SubImageLandsWhereTheWholeSourceWouldHave) {
    // 100 x 100 in four quadrants: red, green on top; blue, white below.
    std::vector<uint32_t> px(100 * 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            px[y * 100 + x] = y < 50 ? (x < 50 ? 0xFFFF0000u : 0xFF00FF00u) : (x < 50 ? 0xFF0000FFu : 0xFFFFFFFFu);
    gfx::ImageRef img = gfx::ImageCreateCopy(reinterpret_cast<unsigned char*>(px.data()), 100, 100, 400, false);
    Target t(200, 200);
    // The scale is 200 / 100 = 2. The source rectangle runs from 50 to 150 but the picture ends at
    // 100, so a 50 x 50 piece is drawn at 100 x 100.
    CGContextDrawSubImage(&t.t, img, 0, 0, 200, 200, 50, 50, 100, 100);
    // The lower-right quarter fills (0, 100, 100, 100): the top-left quadrant of memory.
    EXPECT_EQ(t.At(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(t.At(99, 99), 0xFFFFFFFFu);
    // This probe and the next lie just past the drawn quarter, so stretching the piece over the
    // whole destination would fail here.
    EXPECT_EQ(t.At(100, 50), 0u);
    EXPECT_EQ(t.At(50, 100), 0u);
    // Wholly inside: a plain scaled cut; wholly outside: nothing.
    Target inside(4, 4);
    CGContextDrawSubImage(&inside.t, img, 0, 0, 4, 4, 0, 50, 50, 50);
    EXPECT_EQ(inside.At(0, 0), 0xFF0000FFu);
    EXPECT_EQ(inside.At(3, 3), 0xFF0000FFu);
    Target outside(4, 4);
    // The source rectangle starts exactly at the picture's far corner, so the overlap is empty.
    CGContextDrawSubImage(&outside.t, img, 0, 0, 4, 4, 100, 100, 10, 10);
    for (uint32_t p : outside.px) EXPECT_EQ(p, 0u);
    gfx::ImageRelease(img);
}

TEST(Graph, FaceRectIgnoresTheColourAlphaButLinesDoNot) {
    Target rect(20, 20);
    FaceGraphDrawBegin(&rect.t, 20);
    FaceDrawRect(&rect.t, 0, 0, 20, 20, 2, 2, 12, 12, 0x00FF0000);
    FaceGraphDrawEnd(&rect.t);
    int red = 0;
    // The limit 0x70 sits a little below half coverage, so a line smoothed over two pixel rows
    // still counts. Green and blue must be exactly zero.
    for (uint32_t p : rect.px) red += (p >> 24) > 0x70 && ((p >> 16) & 0xFF) > 0x70 && (p & 0xFFFF) == 0;
    EXPECT_GT(red, 10);
    Target line(20, 20);
    FaceGraphDrawBegin(&line.t, 20);
    // The same colour word as the rectangle's, but here its zero alpha makes the line invisible.
    FaceDrawLine(&line.t, 0, 0, 20, 20, 2, 10, 18, 10, 0x00FF0000);
    FaceGraphDrawEnd(&line.t);
    for (uint32_t p : line.px) EXPECT_EQ(p, 0u);
}

TEST(Graph, FaceDrawingUsesTopLeftCoordinatesAndItsClipEndsWithTheBracket) {
    Target t(20, 20);
    FaceGraphDrawBegin(&t.t, 20);
    FaceDrawLine(&t.t, 0, 0, 20, 5, 0, 2, 20, 2, 0xFF00FF00);  // near the top, dashed 2 on, 2 off
    FaceDrawLine(&t.t, 0, 0, 20, 5, 0, 15, 20, 15, 0xFF00FF00);  // outside the clip
    FaceGraphDrawEnd(&t.t);
    int onTop = 0;
    // Addition binds tighter than the comparison, so this adds one per column that has any
    // coverage. Both rows are read because y = 2 is the border between rows 1 and 2.
    for (int x = 0; x < 20; ++x) onTop += (t.At(x, 1) >> 24) + (t.At(x, 2) >> 24) > 0;
    // Two on and two off over 20 pixels covers about 10 columns; the margin allows for smoothed
    // dash ends.
    EXPECT_GE(onTop, 8);
    EXPECT_LE(onTop, 12);  // dashed
    for (int x = 0; x < 20; ++x) EXPECT_EQ(t.At(x, 15), 0u);
    // After the bracket the clip is gone and the origin is bottom-left again.
    FaceDrawRect(&t.t, 0, 0, 20, 20, 1, 1, 4, 4, 0xFF0000FF);
    // Row 18 from the top is y = 1 from the bottom. With the origin still at the top left, the
    // rectangle would lie near row 1 and leave this pixel clear.
    EXPECT_GT(t.At(1, 18) >> 24, 0u);
}

TEST(Graph, DrawTargetsFollowTheirPixels) {
    Target t(4, 4);
    DrawAlphaBack(&t.t, 0, 0, 4, 4);
    void* state = t.t.engineState;
    EXPECT_NE(state, nullptr);
    std::vector<uint32_t> other(16);
    // The same target now points at other memory while its state was made for the old buffer, so
    // the next draw has to notice the change.
    t.t.pixels = reinterpret_cast<uint8_t*>(other.data());
    DrawAlphaBack(&t.t, 0, 0, 4, 4);
    EXPECT_EQ(other[0], 0xFFBFBFBFu);
    DrawTargetRelease(&t.t);
    EXPECT_EQ(t.t.engineState, nullptr);
    DrawTargetRelease(nullptr);
    DrawAlphaBack(static_cast<BVDrawTarget*>(nullptr), 0, 0, 4, 4);
    // The vector other is destroyed before t, so t is pointed back at its own pixels before its
    // destructor releases it.
    t.t.pixels = reinterpret_cast<uint8_t*>(t.px.data());
}

}  // namespace

namespace {

// A picture of fine detail, which the wide filter weighs over many pixels: every pixel different.
gfx::ImageRef DetailedPicture(int w, int h, bool opaque) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Transparent pictures get alpha from 128 to 255, so no pixel vanishes entirely.
            const uint32_t a = opaque ? 255u : uint32_t(128 + (x * 7 + y * 3) % 128);
            // Colours are scaled by alpha because the pixels are premultiplied. At x = 10, y = 2
            // alpha is 204 and red is 140 * 204 / 255 = 112.
            const uint32_t r = (uint32_t(x * 13 + y * 5) % 256) * a / 255, g = (uint32_t(x ^ y) % 256) * a / 255,
                           b = (uint32_t(x * y) % 256) * a / 255;
            px[size_t(y) * w + x] = a << 24 | r << 16 | g << 8 | b;
        }
    // px ends with this function, so the picture must own its pixels; the caller releases it.
    return gfx::ImageCreateCopy(reinterpret_cast<const unsigned char*>(px.data()), w, h, w * 4, opaque);
}

}  // namespace

// The banded draw of a picture scaled down comes out as one draw of the whole inside the same clip, for sources inside the picture, over its edge, and for opaque and
// transparent pictures; a context with a transform of its own draws it in one piece, the same.
TEST(Graph, BandedSubImageDrawsAsOneDrawOfTheWhole) {
    struct Case {
        const char* name;
        bool opaque;
        float sx, sy, sw, sh;
        gfx::Rect clip;
        bool shifted;
    };
    // Every case shrinks the source into 150 x 110. The one over the edge asks for columns 600 to
    // 1100 of 900, so 300 of its 500 columns exist and fill 90 pixels.
    const Case cases[] = {
        {"whole picture", true, 0, 0, 900, 700, {0, 0, 160, 120}, false},
        {"part of it, clipped", true, 100, 80, 500, 400, {13, 9, 101, 77}, false},
        {"over its edge", false, 600, 500, 500, 400, {0, 0, 160, 120}, false},
        {"transparent, clipped", false, 0, 0, 900, 700, {40, 30, 90, 61}, false},
        {"a context with a transform", true, 0, 0, 900, 700, {0, 0, 160, 120}, true},
    };
    const gfx::ImageRef opaque = DetailedPicture(900, 700, true), clear = DetailedPicture(900, 700, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const gfx::ImageRef picture = c.opaque ? opaque : clear;
        // Both targets start from the same opaque colour, which lets blending show and marks any
        // pixel that was not touched.
        Target once(160, 120, 0xFF204060u), banded(160, 120, 0xFF204060u);
        gfx::Context* one = ContextForTarget(&once.t);
        gfx::Context* bands = ContextForTarget(&banded.t);
        if (c.shifted) {
            one->TranslateCTM(3, 2);
            bands->TranslateCTM(3, 2);
        }
        // The reference draw sets its clip and filter by hand; saving and restoring keeps them
        // from outlasting the draw.
        one->SaveGState();
        one->ClipToRect(c.clip);
        one->SetInterpolationQuality(gfx::Interpolation::High);
        CGContextDrawSubImage(one, picture, 5, 4, 150, 110, c.sx, c.sy, c.sw, c.sh);
        one->RestoreGState();
        ASSERT_TRUE(CGContextDrawSubImageInBands(*bands, c.clip, gfx::Interpolation::High, picture, 5, 4, 150, 110,
                                                 c.sx, c.sy, c.sw, c.sh));
        // Each band's filter positions are reckoned from its own rows, so a channel may round the
        // other way, in a few pixels, by a step or two at most.
        int far = 0, near = 0, drawn = 0, outside = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                const uint32_t a = once.At(x, y), b = banded.At(x, y);
                int most = 0;
                for (int shift = 0; shift < 32; shift += 8)
                    most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
                // A pixel is far off when any one channel, alpha included, differs by more than 2.
                far += most > 2;
                near += most > 0;
                // Rows are read from the top but the clip counts from the bottom, hence 119 - y. A
                // clip with y 9 and height 77 covers rows 34 to 110.
                const bool inClip = x >= c.clip.x && x < c.clip.MaxX() && 119 - y >= c.clip.y && 119 - y < c.clip.MaxY();
                drawn += b != 0xFF204060u;
                outside += !inClip && b != 0xFF204060u;
            }
        EXPECT_EQ(far, 0);
        // At most one pixel in fifty may differ at all: fewer than 384 of 19200.
        EXPECT_LT(near, 160 * 120 / 50);
        // Two blank targets would agree perfectly, so something must have been drawn.
        EXPECT_GT(drawn, 0);
        // With a shifted context the clip moves along with the transform, so the test in target
        // coordinates does not apply.
        if (!c.shifted) EXPECT_EQ(outside, 0);
    }
    gfx::ImageRelease(opaque);
    gfx::ImageRelease(clear);
}
