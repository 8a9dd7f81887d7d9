// Image conversion and transforms: the format-pair table, grey weights, float-to-byte truncation,
// every conversion of a 1x1 and an odd-sized image, the raw file and every truncation of it, the
// similarity and affine resampling examples, resize, mirror, regions, blending, masks, filters,
// histograms and colour planes.
#include "engine/zor/zorColor.h"
#include "engine/zor/zorImage.h"
#include "engine/zor/zorMask.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the image routines on tiny hand-filled pictures and compares single pixels with values
// worked out by hand. Arr owns an image for one scope and passes itself to the library as a plain
// pointer, while Listed holds the expected conversion pairs apart from the library. Many checks
// fill a destination with a telltale value first, so an untouched pixel can be told from a written
// one. Argument order differs between calls: conversion, resizing and the similarity take the
// source first, but the affine, window mask and blur calls take the destination first.
const int32_t kCodes[] = {1, 2, 3, 4, 101, 102, 103, 104, 105, 106};

// The destructor frees the image, and there is no copy guard, so copying an Arr would free the
// same image twice. Pass it on as a pointer instead.
struct Arr {
    ZORarr* a;
    Arr(int w, int h, int code) : a(zorMakeArr(w, h, code)) {}
    ~Arr() { zorFreeArr(&a); }
    // Rows are stepped by stride, which may exceed the pixel bytes, so width must not be used
    // here. With three bytes per pixel, at(1, 0, 2) is byte 1 * 3 + 2 = 5.
    uint8_t& at(int x, int y, int byte = 0) { return a->data[y * a->stride + x * (a->channels * a->bits / 8) + byte]; }
    // Meaningful for one-channel float images only, as x counts whole floats from the start of the
    // row.
    float& f(int x, int y) { return reinterpret_cast<float*>(a->data + y * a->stride)[x]; }
    operator ZORarr*() const { return a; }
};

// Direction matters: 1 to 103 is listed, while 103 to 101 is not. Codes 2 and 4 appear in no pair,
// so each conversion from or to them is expected to be refused. A new conversion in the library
// needs its pair here.
bool Listed(int32_t from, int32_t to) {
    static const int32_t pairs[][2] = {{1, 1},     {1, 3},     {1, 103},   {3, 1},     {101, 1},   {102, 1},
                                       {102, 104}, {103, 1},   {103, 104}, {103, 105}, {104, 102}, {104, 103},
                                       {104, 105}, {104, 106}, {104, 104}, {105, 1},   {105, 104}, {105, 105},
                                       {106, 1},   {106, 104}};
    for (auto& p : pairs)
        if (p[0] == from && p[1] == to) return true;
    return false;
}

TEST(ZorImage, FormatPairTableOnOneByOneAndOddSizes) {
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 5}, std::pair{7, 1}}) {
        for (int32_t from : kCodes)
            for (int32_t to : kCodes) {
                Arr s(w, h, from), t(w, h, to);
                ASSERT_NE(s.a, nullptr);
                // The pattern covers the row padding too. Read as floats these bytes would be
                // arbitrary, so float sources are refilled below with ordinary values, some
                // negative and, at width 7, some above 255.
                for (int i = 0; i < s.a->stride * h; ++i) s.a->data[i] = uint8_t(i * 37 + 11);
                if (from == ZOR_C1F32)
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) s.f(x, y) = float(x * 50 + y) - 20.5f;
                EXPECT_EQ(zorConvertImage(s, t), Listed(from, to) ? ZOR_OK : ZOR_UNSUPPORTED) << from << "->" << to;
            }
    }
    // The pair 1 to 1 is supported, so only the differing widths can cause the refusal.
    Arr a(2, 2, 1), b(3, 2, 1);
    EXPECT_EQ(zorConvertImage(a, b), ZOR_SIZE_MISMATCH);
}

TEST(ZorImage, GreyWeightsAlphaAndTruncation) {
    struct Case {
        // The grey values fit one truncation at the end: 255 * 0.587 = 149.685 gives 149, not 150.
        // The three single-colour results add up to 254 while white gives 255, so truncating each
        // channel before adding would fail.
        uint8_t r, g, b, grey;
    } cases[] = {{255, 0, 0, 76}, {0, 255, 0, 149}, {0, 0, 255, 29}, {255, 255, 255, 255}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        // 104 is left out because it has no direct pair to grey; it serves as the starting point
        // for the other layouts.
        for (int32_t code : {101, 102, 103, 105, 106}) {
            Arr s(1, 1, code), g(1, 1, 1), rgb(1, 1, 104);
            rgb.at(0, 0, 0) = c.r, rgb.at(0, 0, 1) = c.g, rgb.at(0, 0, 2) = c.b;
            if (code == 101) s.at(0, 0, 0) = c.b, s.at(0, 0, 1) = c.g, s.at(0, 0, 2) = c.r;  // no 104 -> 101 pair
            else ASSERT_EQ(zorConvertImage(rgb, s), ZOR_OK);
            ASSERT_EQ(zorConvertImage(s, g), ZOR_OK);
            EXPECT_EQ(g.at(0, 0), c.grey) << int(c.r) << "," << int(c.g) << "," << int(c.b) << " code " << code;
        }
    }
    // RGB24 into RGBA32 keeps the alpha there; C1B8 into BGRA32 writes alpha 0.
    Arr rgb(1, 1, 104), rgba(1, 1, 105), grey(1, 1, 1), bgra(1, 1, 103);
    rgba.at(0, 0, 3) = 77;
    ASSERT_EQ(zorConvertImage(rgb, rgba), ZOR_OK);
    EXPECT_EQ(rgba.at(0, 0, 3), 77);
    grey.at(0, 0) = 90;
    // Starts non-zero, so the 0 expected below must have been written by the conversion.
    bgra.at(0, 0, 3) = 5;
    ASSERT_EQ(zorConvertImage(grey, bgra), ZOR_OK);
    EXPECT_EQ(bgra.at(0, 0, 0), 90);
    EXPECT_EQ(bgra.at(0, 0, 3), 0);
    // Floats: truncated toward zero, low 8 bits, NaN and infinities 0.
    Arr f(5, 1, 3), b(5, 1, 1);
    f.f(0, 0) = 300.7f, f.f(1, 0) = -2.5f, f.f(2, 0) = NAN, f.f(3, 0) = INFINITY, f.f(4, 0) = 1e20f;
    ASSERT_EQ(zorConvertImage(f, b), ZOR_OK);
    // 300.7 is cut to 300, and 300 - 256 = 44.
    EXPECT_EQ(b.at(0, 0), 44);
    // -2.5 is cut to -2, whose low byte is 0xFE = 254. Rounding down to -3 would give 253.
    EXPECT_EQ(b.at(1, 0), 254);
    EXPECT_EQ(b.at(2, 0), 0);
    EXPECT_EQ(b.at(3, 0), 0);
    EXPECT_EQ(b.at(4, 0), 0);  // 1e20 = 2^20 * an integer: its low byte is 0
}

TEST(ZorImage, ImageInfoRecordsMustCarryTheImpliedStride) {
    uint8_t px[16] = {10, 20, 30, 40, 50, 60, 70, 80};
    // Two pixels of four bytes imply a stride of 8. The same pixels described with 16 are refused
    // further down, both for converting and for making an image.
    ZORimginfo src = zorImginfo(px, ZOR_RGBA32, 2, 1, 8);
    ZORimginfo* dst = zorImgCreate(nullptr, ZOR_C1B8, 2, 1);
    EXPECT_EQ(zorImgConvert(&src, dst), ZOR_OK);
    EXPECT_EQ(zorImgConvert(nullptr, dst), ZOR_NULL_ARG);
    ZORimginfo padded = zorImginfo(px, ZOR_RGBA32, 2, 1, 16);
    EXPECT_EQ(zorImgConvert(&padded, dst), ZOR_SIZE_MISMATCH);
    ZORarr* made = zorMakeImageWithInfo(&src);
    ASSERT_NE(made, nullptr);
    // Byte 4 is the first byte of the second pixel, so the copy keeps the channel order.
    EXPECT_EQ(made->data[4], 50);
    zorFreeArr(&made);
    EXPECT_EQ(zorMakeImageWithInfo(&padded), nullptr);
    zorImgRelease(&dst);
    uint8_t three[6] = {1, 2, 3, 4, 5, 6};
    // The stride of 8 is larger than the 6-byte buffer, so the call may touch the pixels of this
    // single row but no padding. The bytes become 3, 2, 1, 6, 5, 4.
    zorRGB2BGR24(three, 2, 1, 8);
    EXPECT_EQ(three[0], 3);
    EXPECT_EQ(three[5], 4);
}

// Binary mode keeps line ends as stored, which the exact text comparison relies on. A file that
// can't be opened reads as an empty string.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream t;
    t << in.rdbuf();
    return t.str();
}

TEST(ZorImage, RawFileRoundTripAndEveryTruncation) {
    testsupport::TempDir dir;
    uint8_t px[8] = {1, 2, 3, 4, 250, 251, 252, 253};
    ZORimginfo img = zorImginfo(px, ZOR_RGBA32, 2, 1, 8);
    std::string path = dir.File("img.raw");
    ASSERT_EQ(zorSaveRawFormat(&img, path.c_str()), ZOR_OK);
    std::string text = Read(path);
    // After the marker come width, height and then one decimal number per channel byte, here 2 * 1
    // * 4 = 8 of them.
    EXPECT_EQ(text, "zor-raw-format\n2\n1\n1\n2\n3\n4\n250\n251\n252\n253\n");
    ZORimginfo* back = zorLoadRawFormat(path.c_str(), ZOR_RGBA32);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(back->pixels, back->pixels + 8), std::vector<uint8_t>(px, px + 8));
    zorImgRelease(&back);
    // The stored pixels have four channels, and the requested format is reached by conversion, so
    // only formats with a listed pair from 105 can be loaded.
    ZORimginfo* grey = zorLoadRawFormat(path.c_str(), ZOR_C1B8);
    ASSERT_NE(grey, nullptr);
    zorImgRelease(&grey);
    EXPECT_EQ(zorLoadRawFormat(path.c_str(), 7), nullptr);
    EXPECT_EQ(zorLoadRawFormat(path.c_str(), ZOR_BGR24), nullptr);  // no 105 -> 101 conversion

    std::string cut = dir.File("cut.raw");
    // Index of the first digit of the last number: the search starts before the final line end and
    // so finds the one ahead of 253. The text has 43 characters and the index is 39. Prefixes up
    // to length 39 lack the last value and must fail, while lengths 40 to 42 end in 2, 25 or 253,
    // which all read as a complete value.
    size_t lastValue = text.rfind('\n', text.size() - 2) + 1;
    for (size_t len = 0; len < text.size(); ++len) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the load starts.
        std::ofstream(cut, std::ios::binary) << text.substr(0, len);
        ZORimginfo* q = zorLoadRawFormat(cut.c_str(), ZOR_RGBA32);
        if (len <= lastValue) EXPECT_EQ(q, nullptr) << len;
        else EXPECT_NE(q, nullptr) << len;
        // Runs for failed loads as well, so the release has to accept a null image.
        zorImgRelease(&q);
    }
    // Each text breaks one rule: marker, zero width, negative height, oversized dimensions, a
    // number too large for 32 bits, a letter among the values. 65536 * 65536 is 2^32, which
    // becomes 0 in 32-bit arithmetic and would slip past a check on the wrapped product.
    const char* damaged[] = {"zor-raw-formatX\n1\n1\n1 2 3 4\n", "zor-raw-format\n0\n1\n",
                             "zor-raw-format\n1\n-1\n1 2 3 4\n", "zor-raw-format\n65536\n65536\n1 2 3 4\n",
                             "zor-raw-format\n2147483647\n2147483647\n1 2 3 4\n",
                             "zor-raw-format\n1\n1\n1 2 3 99999999999\n", "zor-raw-format\n1\n1\n1 2 x 4\n"};
    for (const char* d : damaged) {
        std::ofstream(cut, std::ios::binary) << d;
        EXPECT_EQ(zorLoadRawFormat(cut.c_str(), ZOR_RGBA32), nullptr) << d;
    }
    std::ofstream(cut, std::ios::binary) << "zor-raw-format 1 1 300 -1 2 3";  // any white space; low 8 bits
    ZORimginfo* low = zorLoadRawFormat(cut.c_str(), ZOR_RGBA32);
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->pixels[0], 44);
    EXPECT_EQ(low->pixels[1], 255);
    zorImgRelease(&low);
    ZORimginfo greyImg = zorImginfo(px, ZOR_C1B8, 2, 1, 4);
    EXPECT_EQ(zorSaveRawFormat(&greyImg, path.c_str()), ZOR_UNSUPPORTED);
    // The folder is never created, so the file can't be opened; that failure shares its code with
    // null arguments.
    EXPECT_EQ(zorSaveRawFormat(&img, dir.File("no/dir").c_str()), ZOR_NULL_ARG);
}

TEST(ZorImage, SimilarityResampling) {
    Arr s(4, 3, 1), t(4, 3, 1);
    // The source has no 0, so a 0 in the result marks a pixel that was not sampled.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) s.at(x, y) = uint8_t(10 * y + x + 1);
    const float identity[4] = {1, 0, 0, 0};
    // Even the identity loses the last column and row: a sample blends with its right and lower
    // neighbours, which do not exist there.
    ASSERT_EQ(zorImageSRT(s, t, identity, 1), ZOR_OK);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(t.at(x, y), (x == 3 || y == 2) ? 0 : s.at(x, y)) << x << "," << y;

    // tx = -3.5: four columns skipped, column 4 samples x = 0.5.
    Arr wide(8, 2, 1), row(8, 1, 1);
    for (int x = 0; x < 8; ++x) wide.at(x, 0) = wide.at(x, 1) = uint8_t(20 * x);
    const float shifted[4] = {1, 0, -3.5f, 0};
    ASSERT_EQ(zorImageSRT(wide, row, shifted, 1), ZOR_OK);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(row.at(x, 0), 0) << x;
    // Halfway between the source values 0 and 20.
    EXPECT_EQ(row.at(4, 0), 10);

    // Between -1 and 0 the sample leans outside with a negative fraction: held to 0..255.
    Arr edge(3, 3, 1), out(1, 1, 1);
    // At x = -0.5 the blend runs past the left pixel: 0 - 0.5 * 255 = -127.5, and with the columns
    // swapped 255 + 0.5 * 255 = 382.5. Cut to a byte without limits, these would wrap to 129 and
    // 126 instead of 0 and 255.
    edge.at(0, 0) = 0, edge.at(1, 0) = 255, edge.at(0, 1) = 0, edge.at(1, 1) = 255;
    const float lean[4] = {1, 0, -0.5f, 0};
    ASSERT_EQ(zorImageSRT(edge, out, lean, 1), ZOR_OK);
    EXPECT_EQ(out.at(0, 0), 0);
    edge.at(0, 0) = 255, edge.at(1, 0) = 0, edge.at(0, 1) = 255, edge.at(1, 1) = 0;
    ASSERT_EQ(zorImageSRT(edge, out, lean, 1), ZOR_OK);
    EXPECT_EQ(out.at(0, 0), 255);

    // NaN and huge parameters stay defined; other formats give 9 after clearing.
    Arr big(5, 5, 1);
    const float nan[4] = {NAN, NAN, NAN, NAN};
    const float huge[4] = {1e-30f, 0, -1e30f, 0};
    EXPECT_EQ(zorImageSRT(edge, big, nan, 1), ZOR_OK);
    EXPECT_EQ(zorImageSRT(edge, big, huge, 1), ZOR_OK);
    Arr floats(4, 3, 3);
    EXPECT_EQ(zorImageSRT(s, floats, identity, 1), ZOR_OK);
    EXPECT_EQ(floats.f(1, 1), 12.0f);
    // Starts non-zero, so the 0 at the end shows that the refused call cleared its output.
    t.at(0, 0) = 9;
    Arr rgb(4, 3, 104);
    EXPECT_EQ(zorImageSRT(s, rgb, identity, 1), ZOR_UNSUPPORTED);
    EXPECT_EQ(zorImageSRT(rgb, t, identity, 1), ZOR_UNSUPPORTED);
    EXPECT_EQ(t.at(0, 0), 0);  // cleared before the refusal
}

TEST(ZorImage, AffineResizeMirrorRegionsAndBlend) {
    Arr s(3, 3, 1), t(3, 3, 1), f(3, 3, 3), alpha(3, 3, 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) s.at(x, y) = uint8_t(100 + 10 * x + y), t.at(x, y) = 7, f.f(x, y) = 5, alpha.at(x, y) = 255;
    // The first four numbers are the 2 x 2 matrix and the last two the shift, so target (0, 0)
    // samples the source at (0.5, 0.5).
    const float half[6] = {1, 0, 0, 1, 0.5f, 0.5f};
    zorImageAffine6C1B8NoAlpha(t, s, half);
    EXPECT_EQ(t.at(0, 0), 105);  // (100 + 110 + 101 + 111) / 4 = 105.5
    EXPECT_EQ(t.at(2, 0), 7);    // outside: left
    zorImageAffine6NoAlpha_C1B8_TO_C1F32(f, s, half);
    EXPECT_FLOAT_EQ(f.f(0, 0), 105.5f);
    EXPECT_EQ(f.f(2, 2), 0);  // outside: 0
    Arr u(3, 3, 1);
    zorImageFillC1B8(u, 7);
    // With alpha 255 everywhere the sample fully replaces the 7, giving the same 105 as the call
    // without alpha.
    zorImageAffine6C1B8(u, s, alpha, half);
    EXPECT_EQ(u.at(0, 0), 105);

    // Resize 2x2 to 4x4: nearest never reads past the last row or column.
    Arr small(2, 2, 1), large(4, 4, 1), back(4, 4, 1);
    small.at(0, 0) = 10, small.at(1, 0) = 20, small.at(0, 1) = 30, small.at(1, 1) = 40;
    EXPECT_EQ(zorResize(small, large, 1), ZOR_OK);
    EXPECT_EQ(large.at(3, 3), 40);
    EXPECT_EQ(large.at(0, 0), 10);
    EXPECT_EQ(zorResize(small, back, 2), ZOR_OK);
    EXPECT_EQ(back.at(3, 3), 40);
    EXPECT_EQ(zorResize(small, large, 3), ZOR_UNSUPPORTED);
    EXPECT_EQ(zorResize(nullptr, large, 1), ZOR_NULL_ARG);
    Arr rgb(4, 4, 104);
    // The differing pixel format is reported with the size code here, not as unsupported.
    EXPECT_EQ(zorResize(small, rgb, 1), ZOR_SIZE_MISMATCH);

    Arr m(3, 1, 1), mo(3, 1, 1), wrong(3, 2, 1);
    m.at(0, 0) = 1, m.at(1, 0) = 2, m.at(2, 0) = 3;
    EXPECT_EQ(zorImageMir(m, mo), ZOR_OK);
    EXPECT_EQ(mo.at(0, 0), 3);
    EXPECT_EQ(zorImageMir(m, wrong), ZOR_SIZE_MISMATCH);
    EXPECT_EQ(zorImageMir2(m), ZOR_OK);
    EXPECT_EQ(m.at(0, 0), 3);
    EXPECT_EQ(m.at(2, 0), 1);

    float corners[8];
    Arr one(1, 1, 1);
    // Corners are pixel indices, so the far corner is width - 1 and height - 1, which is 0 for a
    // single pixel.
    zorGetImageCorners(one, corners);
    for (float c : corners) EXPECT_EQ(c, 0);

    Arr region(2, 2, 1);
    zorGetoutROIC1B8(s, region, 1, 1);
    // Pixel (1, 1) of the region taken at offset (1, 1) is source (2, 2): 100 + 20 + 2 = 122.
    EXPECT_EQ(region.at(1, 1), 122);
    zorPutbackROIC1B8(region, 0, 0, t);
    EXPECT_EQ(t.at(0, 0), 111);

    Arr src(2, 1, 1), dst(2, 1, 1), al(2, 1, 1);
    src.at(0, 0) = 200, dst.at(0, 0) = 10, al.at(0, 0) = 255;
    src.at(1, 0) = 200, dst.at(1, 0) = 10, al.at(1, 0) = 0;
    zorImageAlphaBlend(src, dst, al, 0, nullptr);
    EXPECT_EQ(dst.at(0, 0), 200);
    EXPECT_EQ(dst.at(1, 0), 10);
    // The first blend overwrote this pixel, while its neighbour still holds 10, so both start
    // equal again.
    dst.at(0, 0) = 10;
    // 257 has the low byte 1, which inverts the mask: alpha 255 now keeps the target and alpha 0
    // takes the source.
    zorImageAlphaBlend(src, dst, al, 256 + 1, nullptr);  // the low byte counts
    EXPECT_EQ(dst.at(0, 0), 10);
    EXPECT_EQ(dst.at(1, 0), 200);
    Arr mean(2, 1, 1);
    EXPECT_EQ(zorMeanImage(src, dst, mean), ZOR_OK);
    EXPECT_EQ(mean.at(0, 0), 105);
}

TEST(ZorImage, MasksAndWindowFilters) {
    Arr mask(7, 7, 1), out(7, 7, 1);
    mask.at(3, 3) = 255;
    // The result is 255 wherever the truncated window mean is not 0. With radius 1 a single white
    // pixel gives 255 / 9 = 28.
    zorMaskExtend(out, mask, 1);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(out.at(x, y), (std::abs(x - 3) <= 1 && std::abs(y - 3) <= 1) ? 255 : 0);
    Arr big(20, 20, 1), bigOut(20, 20, 1);
    big.at(10, 10) = 255;
    zorMaskExtend(bigOut, big, 8);
    EXPECT_EQ(bigOut.at(10, 10), 0);  // 255 / 289 rounds down to 0
    // A second white pixel lifts the mean to 510 / 289 = 1, just enough to set the pixel.
    big.at(11, 10) = 255;
    zorMaskExtend(bigOut, big, 8);
    EXPECT_EQ(bigOut.at(10, 10), 255);

    Arr full(5, 5, 1), ring(5, 5, 1);
    zorImageFillC1B8(full, 255);
    // Shrinks the mask in place and puts what was removed into the ring. Pixels beyond the border
    // count as empty, so even a full mask loses its edge.
    zorMaskShrink2(full, 1, ring);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            bool inner = x >= 1 && x <= 3 && y >= 1 && y <= 3;
            EXPECT_EQ(full.at(x, y), inner ? 255 : 0);
            EXPECT_EQ(ring.at(x, y), inner ? 0 : 255);
        }
    Arr all(5, 5, 1), s3(5, 5, 1);
    zorImageFillC1B8(all, 255);
    zorMaskShrink3(s3, all, 1, nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s3.at(i, 0) + s3.at(0, i) + s3.at(i, 4) + s3.at(4, i), 0);

    float kernel[49];
    // Radius 3 needs 7 * 7 = 49 entries, with the centre at 3 * 7 + 3 = 24. Its value is 1 / (2 *
    // pi), the peak of a Gaussian of unit deviation.
    zorGussianMatrix(3, kernel);
    EXPECT_NEAR(kernel[24], 1 / 6.28318f, 1e-6);
    Arr flat(9, 9, 1), blurred(9, 9, 1);
    zorImageFillC1B8(flat, 100);
    zorGuassianBlur(blurred, flat, 3, kernel, 100, nullptr);
    // Unit Gaussian samples out to 3 in both directions add up to about 0.9995, so 100 becomes
    // 99.95 and is truncated. The corner gives the same value, so no darkening comes from beyond
    // the edge.
    EXPECT_EQ(blurred.at(4, 4), 99);
    EXPECT_EQ(blurred.at(0, 0), 99);

    Arr poly(6, 6, 1);
    zorImageFillC1B8(poly, 0);
    poly.at(5, 5) = 9;
    ZORpointf square[] = {{1, 1}, {4, 1}, {4, 4}, {1, 4}};
    EXPECT_EQ(zorMaskByPoly(poly, 4, square, 2, 255, 0), 9);  // (1..3) x (1..3)
    EXPECT_EQ(poly.at(5, 5), 9);                               // mode 2 leaves non-zero pixels
    int32_t count = 0;
    int32_t* flags = zorMaskToFlag(poly, &count);
    ASSERT_NE(flags, nullptr);
    // The nine polygon pixels plus the 9 left at (5, 5). Flags number the non-zero pixels row by
    // row from 0, so that last pixel gets number 9; the table is indexed by width, without row
    // padding.
    EXPECT_EQ(count, 10);
    EXPECT_EQ(flags[5 * 6 + 5], 9);
    std::vector<float> v(10);
    EXPECT_EQ(zorImageToVector(poly, flags, v.data()), ZOR_OK);
    // Values above 255 are held at 255 on the way back, unlike the image conversion, which keeps
    // the low byte.
    for (float& x : v) x = 300;
    EXPECT_EQ(zorVectorToImage(v.data(), flags, poly), ZOR_OK);
    EXPECT_EQ(poly.at(0, 0), 0);
    EXPECT_EQ(poly.at(2, 2), 255);
    zorFree(flags);
    Arr floatImg(2, 2, 3);
    EXPECT_EQ(zorImageToVector(floatImg, nullptr, v.data()), ZOR_UNSUPPORTED);

    Arr cf(3, 3, 3), cb(3, 3, 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) cf.f(x, y) = 4.5f;
    cb.at(0, 0) = 7;
    // A constant image has no range to stretch, and the result is 0 rather than a division by that
    // range.
    zorRescaleFltImage(cf, cb);
    EXPECT_EQ(cb.at(0, 0), 0);
    Arr lap(3, 3, 3);
    cf.f(1, 1) = 5.5f;
    zorLaplacianC1F32(cf, lap);
    // Four times the centre minus its four direct neighbours: 4 * 5.5 - 4 * 4.5 = 4. The border
    // has no full neighbourhood and is 0.
    EXPECT_FLOAT_EQ(lap.f(1, 1), 4.0f);
    EXPECT_EQ(lap.f(0, 0), 0);

    // Relighting by a constant-free image: finite results, no division by 0.
    Arr dark(5, 5, 1), ref(5, 5, 1);
    zorImageFillC1B8(ref, 100);
    zorRelighting(dark, ref, 1);
    EXPECT_EQ(dark.at(2, 2), 100);
}

TEST(ZorImage, HistogramsAndColour) {
    Arr img(4, 1, 1), mask(4, 1, 1);
    img.at(0, 0) = 10, img.at(1, 0) = 20, img.at(2, 0) = 20, img.at(3, 0) = 200;
    zorImageFillC1B8(mask, 1);
    double hist[256] = {}, cum[256];
    zorGetHistC1B8(img, mask, hist, cum);
    // Bins are shares of the masked pixels, and 20 occurs in two of four.
    EXPECT_DOUBLE_EQ(hist[20], 0.5);
    EXPECT_DOUBLE_EQ(cum[255], 1.0);
    Arr copy(4, 1, 1);
    for (int x = 0; x < 4; ++x) copy.at(x, 0) = img.at(x, 0);
    zorHistMatchingC1B8(copy, mask, img, mask);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(copy.at(x, 0), img.at(x, 0));
    Arr none(4, 1, 1);
    zorHistEqualC1B8(copy, none);  // no masked pixel: unchanged
    EXPECT_EQ(copy.at(3, 0), 200);

    Arr R(2, 1, 1), G(2, 1, 1), B(2, 1, 1), Y(2, 1, 1), U(2, 1, 1), V(2, 1, 1);
    R.at(1, 0) = G.at(1, 0) = B.at(1, 0) = 255;
    zorRGB2YUV(R, G, B, Y, U, V);
    EXPECT_EQ(Y.at(0, 0), 16);
    EXPECT_EQ(U.at(0, 0), 128);
    EXPECT_EQ(V.at(0, 0), 128);
    EXPECT_EQ(Y.at(1, 0), 235);
    // Sets exact neutral chroma, so the way back does not depend on how white was rounded before.
    Y.at(1, 0) = 235, U.at(1, 0) = V.at(1, 0) = 128;
    zorYUV2RGB(Y, U, V, R, G, B);
    EXPECT_EQ(R.at(0, 0), 0);
    // (235 - 16) * 1.164 = 254.9 is truncated, so white does not return as 255.
    EXPECT_EQ(R.at(1, 0), 254);
    EXPECT_EQ(B.at(1, 0), 254);

    R.at(0, 0) = 255, G.at(0, 0) = 0, B.at(0, 0) = 0;
    R.at(1, 0) = G.at(1, 0) = B.at(1, 0) = 100;
    // These are the neutral settings: 256 acts as a factor of one, and the colours must come back
    // unchanged.
    zorAdjustBCS(R, G, B, 256, 0, 256);
    EXPECT_EQ(R.at(0, 0), 255);
    EXPECT_EQ(G.at(1, 0), 100);
    zorAdjustSatHue(R, G, B, 0, 0);
    EXPECT_EQ(R.at(0, 0), 255);
    EXPECT_EQ(G.at(0, 0), 0);
    EXPECT_EQ(B.at(1, 0), 100);
    // The last argument is a hue turn in degrees, and 120 takes pure red to pure green.
    zorAdjustSatHue(R, G, B, 0, 120);
    EXPECT_EQ(R.at(0, 0), 0);
    EXPECT_EQ(G.at(0, 0), 255);
    EXPECT_EQ(B.at(0, 0), 0);
    Arr R2(1, 1, 1), G2(1, 1, 1), B2(1, 1, 1), R3(1, 1, 1), G3(1, 1, 1), B3(1, 1, 1);
    R2.at(0, 0) = 90, G2.at(0, 0) = 40, B2.at(0, 0) = 200;
    R3.at(0, 0) = 90, G3.at(0, 0) = 40, B3.at(0, 0) = 200;
    zorAdjustBCS(R2, G2, B2, 300, 100, 100);
    // The middle setting 100 has to act like 99. Adjusting happens in place, so the comparison
    // needs two copies of the colour.
    zorAdjustBCS(R3, G3, B3, 300, 99, 100);
    EXPECT_EQ(R2.at(0, 0), R3.at(0, 0));
    EXPECT_EQ(B2.at(0, 0), B3.at(0, 0));

    Arr H(1, 1, 1), S(1, 1, 1), Vv(1, 1, 1), c0(1, 1, 1), c1(1, 1, 1), c2(1, 1, 1);
    c0.at(0, 0) = 0, c1.at(0, 0) = 255, c2.at(0, 0) = 255;  // cyan: hue 180
    zorRGBtoHSVimg(c0, c1, c2, H, S, Vv);
    // Hue is scaled from 360 degrees to a byte: 180 / 360 * 255 = 127.5, truncated.
    EXPECT_EQ(H.at(0, 0), 127);
    EXPECT_EQ(S.at(0, 0), 255);

    Arr colour(3, 1, 104), m(3, 1, 1);
    for (int x = 0; x < 3; ++x) colour.at(x, 0, 0) = uint8_t(50 * x), colour.at(x, 0, 1) = 7, colour.at(x, 0, 2) = uint8_t(9 * x), m.at(x, 0) = 1;
    ZORpca* pca = zorGetColorPCA(colour, m, 3);
    ASSERT_NE(pca, nullptr);
    EXPECT_EQ(pca->n, 3);
    // Three-channel pixels can't yield four components, so the request returns null.
    EXPECT_EQ(zorGetColorPCA(colour, m, 4), nullptr);
    zorFreePCA(&pca);
}

}  // namespace
