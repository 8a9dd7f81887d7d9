// Png decoding: every colour type, bit depth, interlacing and tRNS form against ImageMagick's own
// decode, what hasAlpha says for each, the size limits, and the damage particular to Png files.
#include "platform/imageio/PictureDecoder.h"
#include "tests/support/CaseName.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/SurfaceCompare.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/PngFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using fixtures::PngColour;
using fixtures::PngLayout;
using fixtures::Pixels;
using testsupport::PremultipliedWords;
using testsupport::SameWords;
using testsupport::SurfaceWords;

// Odd sizes leave partial Adam7 blocks and partial bytes at the end of packed rows.
Pixels Smooth() { return fixtures::Gradient(37, 23, false); }
Pixels SmoothWithAlpha() { return fixtures::Gradient(37, 23, true); }
Pixels TwoColours() { return fixtures::Blocks(37, 23, 2); }
Pixels FourColours() { return fixtures::Blocks(37, 23, 4); }
Pixels ManyColours() { return fixtures::Blocks(37, 23, 13); }
// Colours whose alpha follows the colour, so that each palette entry has one alpha (black is clear).
Pixels ColoursWithAlpha() {
    Pixels p = fixtures::Blocks(37, 23, 11);
    for (size_t i = 0; i < p.rgba.size(); i += 4) p.rgba[i + 3] = uint8_t(p.rgba[i + 1] * 5);
    return p;
}

// ImageMagick's decode as premultiplied words. For 16-bit files its own reduction to 8 bits
// truncates (v * 255 / 65535 rounded down), so its 16-bit decode is taken instead and rounded to
// the nearest 8-bit value, as the decoder does.
std::optional<std::vector<uint32_t>> ImageMagickWords(const std::string& path, bool sixteenBit) {
    if (!sixteenBit) {
        auto pixels = testsupport::ImageMagickPixels(path);
        if (!pixels) return std::nullopt;
        return PremultipliedWords(*pixels);
    }
    auto size = testsupport::IdentifySize(path);
    auto r = testsupport::RunCommand({"convert", path + "[0]", "-depth", "16", "-endian", "LSB", "rgba:-"});
    if (!size || r.exitCode != 0 || r.out.size() != size_t(size->width) * size_t(size->height) * 8) return std::nullopt;
    auto sample = [&r](size_t i) {
        unsigned v = uint8_t(r.out[2 * i]) | unsigned(uint8_t(r.out[2 * i + 1])) << 8;
        return (v * 255 + 32895) >> 16;
    };
    std::vector<uint32_t> words;
    for (size_t i = 0; i < r.out.size() / 2; i += 4)
        words.push_back(imageio::PremultipliedArgb(sample(i), sample(i + 1), sample(i + 2), sample(i + 3)));
    return words;
}

struct PngCase {
    const char* name;
    PngLayout layout;
    Pixels (*picture)();
    bool hasAlpha;
};
void PrintTo(const PngCase& c, std::ostream* os) { *os << c.name; }

// Keyed (tRNS) layouts use block pictures so that many pixels share the top-left colour.
const PngCase kPngCases[] = {
    {"Rgba8", {PngColour::Rgba, 8, false, false}, SmoothWithAlpha, true},
    {"Rgba8Interlaced", {PngColour::Rgba, 8, true, false}, SmoothWithAlpha, true},
    {"Rgba16", {PngColour::Rgba, 16, false, false}, SmoothWithAlpha, true},
    {"Rgba16Interlaced", {PngColour::Rgba, 16, true, false}, SmoothWithAlpha, true},
    {"Rgb8", {PngColour::Rgb, 8, false, false}, Smooth, false},
    {"Rgb8Interlaced", {PngColour::Rgb, 8, true, false}, Smooth, false},
    {"Rgb16", {PngColour::Rgb, 16, false, false}, Smooth, false},
    {"Rgb8Keyed", {PngColour::Rgb, 8, false, true}, ManyColours, true},
    {"Rgb16Keyed", {PngColour::Rgb, 16, false, true}, ManyColours, true},
    {"Grey1", {PngColour::Grey, 1, false, false}, Smooth, false},
    {"Grey2", {PngColour::Grey, 2, false, false}, Smooth, false},
    {"Grey4", {PngColour::Grey, 4, false, false}, Smooth, false},
    {"Grey4Interlaced", {PngColour::Grey, 4, true, false}, Smooth, false},
    {"Grey8", {PngColour::Grey, 8, false, false}, Smooth, false},
    {"Grey16", {PngColour::Grey, 16, false, false}, Smooth, false},
    {"Grey2Keyed", {PngColour::Grey, 2, false, true}, ManyColours, true},
    {"Grey8Keyed", {PngColour::Grey, 8, false, true}, ManyColours, true},
    {"Grey16Keyed", {PngColour::Grey, 16, false, true}, ManyColours, true},
    {"GreyAlpha8", {PngColour::GreyAlpha, 8, false, false}, SmoothWithAlpha, true},
    {"GreyAlpha16", {PngColour::GreyAlpha, 16, true, false}, SmoothWithAlpha, true},
    {"Palette1", {PngColour::Palette, 1, false, false}, TwoColours, false},
    {"Palette2", {PngColour::Palette, 2, false, false}, FourColours, false},
    {"Palette4", {PngColour::Palette, 4, false, false}, ManyColours, false},
    {"Palette8Interlaced", {PngColour::Palette, 8, true, false}, ManyColours, false},
    {"Palette4WithAlpha", {PngColour::Palette, 4, false, true}, ColoursWithAlpha, true},
    {"Palette8WithAlpha", {PngColour::Palette, 8, true, true}, ColoursWithAlpha, true},
};

class PngVariants : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngVariants, MatchImageMagickThroughBothEntries) {
    const PngCase& c = GetParam();
    std::vector<uint8_t> png = fixtures::MakePng(c.picture(), c.layout);
    testsupport::TempDir dir;
    std::string path = dir.File("variant.png");
    fixtures::WriteFile(path, png);
    auto size = testsupport::IdentifySize(path);
    auto reference = ImageMagickWords(path, c.layout.bitDepth == 16);
    ASSERT_TRUE(size && reference) << "ImageMagick cannot read the fixture";

    imageio::Decoded direct, sniffed;
    ASSERT_TRUE(imageio::DecodePng(png, direct));
    ASSERT_TRUE(imageio::DecodePicture(png, sniffed));
    cairo_surface_t* s = direct.surface.get();
    EXPECT_EQ(cairo_image_surface_get_format(s), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(cairo_image_surface_get_width(s), size->width);
    EXPECT_EQ(cairo_image_surface_get_height(s), size->height);
    EXPECT_EQ(direct.hasAlpha, c.hasAlpha);
    EXPECT_EQ(sniffed.hasAlpha, c.hasAlpha);
    std::vector<uint32_t> words = SurfaceWords(s);
    EXPECT_TRUE(SameWords(words, *reference, size->width));
    EXPECT_TRUE(SameWords(SurfaceWords(sniffed.surface.get()), words, size->width));
}

INSTANTIATE_TEST_SUITE_P(Layouts, PngVariants, ::testing::ValuesIn(kPngCases),
                         testsupport::CaseName());

// A keyed 16-bit picture is compared on all 16 bits: samples that only share the high byte with
// the key stay opaque.
TEST(PngDecoder, SixteenBitKeyMatchesAllSixteenBits) {
    Pixels flat{3, 1, {10, 20, 30, 255, 10, 20, 30, 255, 10, 20, 30, 255}};
    std::vector<uint8_t> png = fixtures::MakePng(flat, {PngColour::Rgb, 16, false, true});
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodePng(png, d));
    std::vector<uint32_t> words = SurfaceWords(d.surface.get());
    EXPECT_EQ(words[0], 0u);  // the key itself
    EXPECT_EQ(words[1] >> 24, 0xFFu);
    EXPECT_EQ(words[2] >> 24, 0xFFu);
}

// Sides up to the limit decode: libpng's own width and height limits must not be stricter.
TEST(PngDecoder, DecodesSidesUpToTheLimit) {
    for (auto [w, h] : {std::pair{imageio::kMaxPictureSide, 1}, std::pair{1, imageio::kMaxPictureSide}}) {
        Pixels p = fixtures::Gradient(w, h, true);
        imageio::Decoded d;
        ASSERT_TRUE(imageio::DecodePng(fixtures::MakeSamplePng(p), d)) << w << "x" << h;
        EXPECT_TRUE(SameWords(SurfaceWords(d.surface.get()), PremultipliedWords(p), w)) << w << "x" << h;
    }
    imageio::Decoded d;
    EXPECT_FALSE(imageio::DecodePng(fixtures::MakeSamplePng(fixtures::Gradient(imageio::kMaxPictureSide + 1, 1)), d));
    EXPECT_FALSE(d.surface);
}

// IHDR sizes that must be refused before anything is allocated for them.
TEST(PngDecoder, RefusesHeaderSizesOutsideTheLimit) {
    const std::pair<uint32_t, uint32_t> sizes[] = {
        {0, 23}, {37, 0}, {0, 0},                      // empty
        {40000, 23}, {37, 40000}, {0x7FFFFFFF, 1},     // a side over the limit
        {0x80000000u, 1}, {0xFFFFFFFFu, 0xFFFFFFFFu},  // over what Png allows
        {32767, 32767}, {32767, 16385},                // sides in range, over 2 GiB of pixels
    };
    std::vector<uint8_t> good = fixtures::MakeSamplePng(SmoothWithAlpha());
    for (auto [w, h] : sizes) {
        std::vector<uint8_t> png = good;
        fixtures::SetPngSize(png, w, h);
        imageio::Decoded d;
        EXPECT_FALSE(imageio::DecodePng(png, d)) << w << "x" << h;
        EXPECT_FALSE(d.surface) << w << "x" << h;
    }
}

// Offset of the first chunk of a type (its length field); 0 when there is none.
size_t FindChunk(const std::vector<uint8_t>& png, const char* type) {
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t length =
            uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
        if (std::equal(type, type + 4, png.begin() + long(at) + 4)) return at;
        at += size_t(length) + 12;
    }
    return 0;
}

TEST(PngDecoder, RefusesDamagedFiles) {
    const std::vector<uint8_t> good = fixtures::MakeSamplePng(fixtures::Noise(64, 64, 7, true));
    size_t idat = FindChunk(good, "IDAT");
    size_t iend = FindChunk(good, "IEND");
    ASSERT_GT(idat, 0u);
    ASSERT_EQ(iend + 12, good.size());
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodePng(good, d));

    const std::pair<const char*, std::function<void(std::vector<uint8_t>&)>> damage[] = {
        {"bad IHDR CRC", [](std::vector<uint8_t>& f) { f[29] ^= 0x55; }},
        {"bad IDAT CRC", [&](std::vector<uint8_t>& f) { f[idat + 8 + 100] ^= 0x01; }},
        {"cut inside IDAT", [&](std::vector<uint8_t>& f) { f.resize(idat + 8 + 200); }},
        {"cut before IEND", [&](std::vector<uint8_t>& f) { f.resize(iend); }},
        {"cut inside IEND", [&](std::vector<uint8_t>& f) { f.resize(iend + 6); }},
        {"no signature", [](std::vector<uint8_t>& f) { f[1] = 'Q'; }},
    };
    for (const auto& [name, apply] : damage) {
        std::vector<uint8_t> png = good;
        apply(png);
        EXPECT_FALSE(imageio::DecodePng(png, d)) << name;
        EXPECT_FALSE(d.surface) << name;
    }
}

// Runs f with standard error sent to a temporary file and returns what was written there.
std::string CapturedStderr(const std::function<void()>& f) {
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    int saved = dup(2);
    dup2(fileno(capture), 2);
    f();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string text;
    std::rewind(capture);
    for (int ch; (ch = std::fgetc(capture)) != EOF;) text.push_back(char(ch));
    std::fclose(capture);
    return text;
}

// libpng reports errors and warnings on standard error unless told otherwise; the decoder keeps
// quiet both on a refused file and on one it reads despite a warning (a damaged text chunk).
TEST(PngDecoder, PrintsNothing) {
    std::vector<uint8_t> good = fixtures::MakeSamplePng(SmoothWithAlpha());
    std::vector<uint8_t> badCrc = good;
    badCrc[29] ^= 0xFF;
    std::vector<uint8_t> badText = good;
    const uint8_t text[] = {0, 0, 0, 4, 't', 'E', 'X', 't', 'a', 0, 'b', 'c', 0xDE, 0xAD, 0xBE, 0xEF};
    badText.insert(badText.begin() + long(FindChunk(good, "IDAT")), std::begin(text), std::end(text));
    bool refused = false, readAnyway = false;
    std::string printed = CapturedStderr([&] {
        imageio::Decoded d;
        refused = !imageio::DecodePng(badCrc, d);
        readAnyway = imageio::DecodePng(badText, d);
    });
    EXPECT_TRUE(refused);
    EXPECT_TRUE(readAnyway);
    EXPECT_EQ(printed, "");
}

}  // namespace
