// Tiff decoding: every layout we write agrees with ImageMagick on size and pixels, alpha is reported
// from the pixel format, and damaged files fail quietly.
#include "platform/imageio/PictureDecoder.h"
#include "tests/support/CaseName.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/SurfaceCompare.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/TiffFixture.h"

#include <gtest/gtest.h>
#include <tiff.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

using fixtures::Pixels;
using fixtures::TiffVariant;
using testsupport::SameWords;
using testsupport::SurfaceMatches;
using testsupport::SurfaceWords;

struct TiffCase {
    const char* name;
    TiffVariant variant;
    bool hasAlpha;
    int tolerance;  // per premultiplied component, against ImageMagick
};

// Associated alpha: ImageMagick divides the stored colour by alpha and we compare after
// multiplying again, which can move a component by one.
const TiffCase kCases[] = {
    {"Rgb", TiffVariant::Rgb, false, 0},
    {"RgbBigEndian", TiffVariant::RgbBigEndian, false, 0},
    {"RgbaUnassociated", TiffVariant::RgbaUnassociated, true, 0},
    {"RgbaAssociated", TiffVariant::RgbaAssociated, true, 1},
    {"RgbaSeparate", TiffVariant::RgbaSeparate, true, 0},
    {"Grey", TiffVariant::Grey, false, 0},
    {"GreyAlpha", TiffVariant::GreyAlpha, true, 0},
    {"Palette", TiffVariant::Palette, false, 0},
    {"Lzw", TiffVariant::Lzw, false, 0},
    {"Deflate", TiffVariant::Deflate, false, 0},
    {"Tiled", TiffVariant::Tiled, true, 0},
    {"Rgb16", TiffVariant::Rgb16, false, 0},
    {"Rgba16", TiffVariant::Rgba16, true, 0},
};

void PrintTo(const TiffCase& c, std::ostream* os) { *os << c.name; }

class TiffVariants : public ::testing::TestWithParam<TiffCase> {};

// Odd sides, so strips end short and edge tiles are clipped; random colour and alpha, so small
// alphas (where premultiplying loses most) are well represented.
Pixels PictureFor(TiffVariant v) {
    return v == TiffVariant::Palette ? fixtures::Blocks(37, 29, 40) : fixtures::Noise(37, 29, 7, true);
}

TEST_P(TiffVariants, AgreesWithImageMagick) {
    const TiffCase& c = GetParam();
    testsupport::TempDir dir;
    std::string path = dir.File("picture.tif");
    std::vector<uint8_t> file = fixtures::MakeTiff(PictureFor(c.variant), c.variant);
    fixtures::WriteFile(path, file);

    auto size = testsupport::IdentifySize(path);
    auto reference = testsupport::ImageMagickPixels(path);
    ASSERT_TRUE(size && reference) << "ImageMagick cannot read the fixture";

    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodeTiff(file, d));
    ASSERT_TRUE(d.surface);
    EXPECT_EQ(cairo_image_surface_get_format(d.surface.get()), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(cairo_image_surface_get_width(d.surface.get()), size->width);
    EXPECT_EQ(cairo_image_surface_get_height(d.surface.get()), size->height);
    EXPECT_EQ(d.hasAlpha, c.hasAlpha);
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), *reference, c.tolerance));
}

// Colour layouts hold the very picture written, premultiplied exactly as PremultipliedArgb does
// (libtiff premultiplies straight alpha itself). Grey layouts keep only a luma.
TEST(TiffDecoder, ColourLayoutsGiveBackThePicture) {
    for (const TiffCase& c : kCases) {
        if (c.variant == TiffVariant::Grey || c.variant == TiffVariant::GreyAlpha) continue;
        Pixels picture = PictureFor(c.variant);
        if (!c.hasAlpha)
            for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
        imageio::Decoded d;
        ASSERT_TRUE(imageio::DecodeTiff(fixtures::MakeTiff(picture, c.variant), d)) << c.name;
        EXPECT_TRUE(SurfaceMatches(d.surface.get(), picture, 0)) << c.name;
    }
}

TEST_P(TiffVariants, DecodePictureSniffsAndGivesTheSamePixels) {
    const TiffCase& c = GetParam();
    std::vector<uint8_t> file = fixtures::MakeTiff(PictureFor(c.variant), c.variant);
    EXPECT_EQ(imageio::SniffFormat(file), imageio::PictureFormat::Tiff);
    imageio::Decoded direct, sniffed;
    ASSERT_TRUE(imageio::DecodeTiff(file, direct));
    ASSERT_TRUE(imageio::DecodePicture(file, sniffed));
    EXPECT_EQ(sniffed.hasAlpha, direct.hasAlpha);
    EXPECT_TRUE(SameWords(SurfaceWords(sniffed.surface.get()), SurfaceWords(direct.surface.get()), 37));
}

INSTANTIATE_TEST_SUITE_P(Layouts, TiffVariants, ::testing::ValuesIn(kCases),
                         testsupport::CaseName());

// An RGB picture whose fourth sample is declared "unspecified" is read, as libtiff reads it, as
// associated alpha. Straight data in such a file can hold colour above alpha: the decoder clamps it
// so the surface stays valid premultiplied data.
TEST(TiffDecoder, UnspecifiedExtraSampleIsAlphaAndStaysValid) {
    Pixels picture = fixtures::Noise(20, 10, 3, true);
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodeTiff(fixtures::MakeTiff(picture, TiffVariant::RgbaUnspecified), d));
    EXPECT_TRUE(d.hasAlpha);
    cairo_surface_flush(d.surface.get());
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const uint8_t* p = picture.At(x, y);
            uint32_t a = p[3];
            uint32_t want = (a << 24) | std::min<uint32_t>(p[0], a) << 16 | std::min<uint32_t>(p[1], a) << 8 |
                            std::min<uint32_t>(p[2], a);
            if (a == 0) want = 0;
            ASSERT_EQ(imageio::SurfaceRow(d.surface.get(), y)[x], want) << x << "," << y;
        }
}

// ---- Damaged files -------------------------------------------------------------------------

uint16_t Get16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b.at(at) | b.at(at + 1) << 8); }
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) { return Get16(b, at) | uint32_t(Get16(b, at + 2)) << 16; }
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = uint8_t(v >> (8 * i));
}

// The 12-byte entry of a tag in the first directory of a little-endian file.
size_t EntryOf(const std::vector<uint8_t>& b, uint16_t tag) {
    size_t ifd = Get32(b, 4);
    for (size_t i = 0, n = Get16(b, ifd); i < n; ++i) {
        size_t e = ifd + 2 + 12 * i;
        if (Get16(b, e) == tag) return e;
    }
    throw std::runtime_error("tag not found");
}

// Sets a one-value tag to a LONG value.
void SetLong(std::vector<uint8_t>& b, uint16_t tag, uint32_t value) {
    size_t e = EntryOf(b, tag);
    b[e + 2] = 4, b[e + 3] = 0;
    Put32(b, e + 4, 1);
    Put32(b, e + 8, value);
}

// Where value `index` of an array tag (SHORT or LONG) is stored, and its size.
std::pair<size_t, int> ArrayValue(const std::vector<uint8_t>& b, uint16_t tag, uint32_t index) {
    size_t e = EntryOf(b, tag);
    int size = Get16(b, e + 2) == 3 ? 2 : 4;
    uint32_t count = Get32(b, e + 4);
    if (index >= count) throw std::runtime_error("index past the array");
    size_t base = uint64_t(count) * size <= 4 ? e + 8 : Get32(b, e + 8);
    return {base + size_t(index) * size, size};
}

uint32_t GetArray(const std::vector<uint8_t>& b, uint16_t tag, uint32_t index) {
    auto [at, size] = ArrayValue(b, tag, index);
    return size == 2 ? Get16(b, at) : Get32(b, at);
}

void SetArray(std::vector<uint8_t>& b, uint16_t tag, uint32_t index, uint32_t value) {
    auto [at, size] = ArrayValue(b, tag, index);
    if (size == 2) {
        b.at(at) = uint8_t(value), b.at(at + 1) = uint8_t(value >> 8);
    } else {
        Put32(b, at, value);
    }
}

struct Damage {
    const char* name;
    TiffVariant variant;
    std::function<void(std::vector<uint8_t>&)> apply;
};

const Damage kDamages[] = {
    {"FirstDirectoryPastTheEnd", TiffVariant::Rgb,
     [](auto& b) { Put32(b, 4, uint32_t(b.size() + 16)); }},
    {"FirstDirectoryInsideTheHeader", TiffVariant::Rgb, [](auto& b) { Put32(b, 4, 2); }},
    {"StripOffsetPastTheEnd", TiffVariant::Rgb,
     [](auto& b) { SetArray(b, TIFFTAG_STRIPOFFSETS, 2, uint32_t(b.size() + 100)); }},
    {"StripRunningPastTheEnd", TiffVariant::Rgb,
     [](auto& b) { SetArray(b, TIFFTAG_STRIPOFFSETS, 3, uint32_t(b.size() - 10)); }},
    {"StripByteCountPastTheEnd", TiffVariant::Rgb,
     [](auto& b) { SetArray(b, TIFFTAG_STRIPBYTECOUNTS, 1, uint32_t(b.size() * 4)); }},
    {"UncompressedStripCutShort", TiffVariant::Rgb,
     [](auto& b) { SetArray(b, TIFFTAG_STRIPBYTECOUNTS, 1, GetArray(b, TIFFTAG_STRIPBYTECOUNTS, 1) / 2); }},
    {"LzwStripCutShort", TiffVariant::Lzw,
     [](auto& b) { SetArray(b, TIFFTAG_STRIPBYTECOUNTS, 2, GetArray(b, TIFFTAG_STRIPBYTECOUNTS, 2) / 2); }},
    {"DeflateStripGarbled", TiffVariant::Deflate,
     [](auto& b) {
         uint32_t at = GetArray(b, TIFFTAG_STRIPOFFSETS, 1), n = GetArray(b, TIFFTAG_STRIPBYTECOUNTS, 1);
         for (uint32_t i = 0; i < n; ++i) b.at(at + i) = uint8_t(0xA5 ^ i);
     }},
    {"TileOffsetPastTheEnd", TiffVariant::Tiled,
     [](auto& b) { SetArray(b, TIFFTAG_TILEOFFSETS, 3, uint32_t(b.size() + 1)); }},
    {"WidthOverTheSideLimit", TiffVariant::Rgb, [](auto& b) { SetLong(b, TIFFTAG_IMAGEWIDTH, 40000); }},
    {"HugeWidth", TiffVariant::Rgb, [](auto& b) { SetLong(b, TIFFTAG_IMAGEWIDTH, 0xFFFFFFFFu); }},
    {"AreaOverTheByteLimit", TiffVariant::Rgb,
     [](auto& b) {
         SetLong(b, TIFFTAG_IMAGEWIDTH, 30000);
         SetLong(b, TIFFTAG_IMAGELENGTH, 30000);
     }},
    {"ZeroWidth", TiffVariant::Rgb, [](auto& b) { SetLong(b, TIFFTAG_IMAGEWIDTH, 0); }},
    {"UnsupportedSampleSize", TiffVariant::Grey,
     [](auto& b) {
         size_t e = EntryOf(b, TIFFTAG_BITSPERSAMPLE);
         b[e + 8] = 12;
     }},
};

// Runs f with standard error sent to a file; returns what was written there.
std::string CaptureStderr(const std::function<void()>& f) {
    testsupport::TempDir dir;
    std::string path = dir.File("stderr.txt");
    std::fflush(stderr);
    int saved = dup(2);
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    close(fd);
    f();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::vector<uint8_t> bytes = fixtures::ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class TiffDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(TiffDamage, FailsQuietlyWithNothingOut) {
    const Damage& c = GetParam();
    std::vector<uint8_t> file = fixtures::MakeTiff(fixtures::Noise(37, 29, 5, true), c.variant);
    c.apply(file);
    std::string printed = CaptureStderr([&] {
        imageio::Decoded d;
        d.hasAlpha = true;
        EXPECT_FALSE(imageio::DecodeTiff(file, d));
        EXPECT_FALSE(d.surface);
        EXPECT_FALSE(d.hasAlpha);
        EXPECT_FALSE(imageio::DecodePicture(file, d));
        EXPECT_FALSE(d.surface);
    });
    EXPECT_EQ(printed, "") << "libtiff printed";
}

INSTANTIATE_TEST_SUITE_P(Files, TiffDamage, ::testing::ValuesIn(kDamages),
                         testsupport::CaseName());

// The damage table only means something if the same edits on an undamaged file decode, i.e. the
// helpers find the fields they patch.
TEST(TiffDecoder, PatchHelpersReadTheSampleLayout) {
    std::vector<uint8_t> file = fixtures::MakeSampleTiff(fixtures::Noise(37, 29));
    EXPECT_EQ(GetArray(file, TIFFTAG_IMAGEWIDTH, 0), 37u);
    EXPECT_EQ(Get32(file, EntryOf(file, TIFFTAG_STRIPOFFSETS) + 4), 4u) << "several strips";
    uint32_t lastEnd = GetArray(file, TIFFTAG_STRIPOFFSETS, 3) + GetArray(file, TIFFTAG_STRIPBYTECOUNTS, 3);
    EXPECT_LE(lastEnd, file.size());
    SetLong(file, TIFFTAG_IMAGEWIDTH, 37);
    imageio::Decoded d;
    EXPECT_TRUE(imageio::DecodeTiff(file, d));
}

// A few bytes may declare a picture of the whole pixel limit, which libtiff would make and clear
// (seconds, and gigabytes) before its data ran out. Such a file is refused before its picture is made:
// the fuzz corpus's own slow inputs (a 32767 x 16383 LZW picture in 64 bytes, a 16384 x 8192 fax
// picture of blank rows in 1024), and the same for the other schemes.
TEST(TiffDecoder, RefusesPicturesItsBytesCannotHold) {
    struct Seed {
        const char* file;
        const char* reason;
    };
    for (const Seed& seed : {Seed{"lzw-past-data.tif", "picture of 32767 x 16383 pixels is more than its 64 bytes"},
                             Seed{"fax-past-data.tif", "picture of 16384 x 8192 pixels is more than its 1024 bytes"}}) {
        std::vector<uint8_t> tiff;
        ASSERT_TRUE(imageio::ReadFileBytes(std::string(BV_FUZZ_CORPUS) + "/picture_tiff/" + seed.file, tiff)) << seed.file;
        ASSERT_LT(tiff.size(), 1200u) << seed.file;
        imageio::Decoded d;
        EXPECT_FALSE(imageio::DecodeTiff(tiff, d)) << seed.file;
        EXPECT_FALSE(d.surface) << seed.file;
        EXPECT_NE(d.failure.find(seed.reason), std::string::npos) << seed.file << ": " << d.failure;
        EXPECT_FALSE(imageio::DecodePicture(tiff, d)) << seed.file;
    }

    struct Scheme {
        const char* name;
        uint16_t compression;
    };
    for (const Scheme& scheme : {Scheme{"none", COMPRESSION_NONE}, Scheme{"PackBits", COMPRESSION_PACKBITS},
                                 Scheme{"LZW", COMPRESSION_LZW}, Scheme{"Deflate", COMPRESSION_ADOBE_DEFLATE},
                                 Scheme{"JPEG", COMPRESSION_JPEG}, Scheme{"LZMA", COMPRESSION_LZMA},
                                 Scheme{"Zstandard", COMPRESSION_ZSTD}}) {
        fixtures::RawTiff raw;
        raw.width = 8000;
        raw.height = 6000;
        raw.compression = scheme.compression;
        raw.data.assign(40, 0x5A);
        imageio::Decoded d;
        EXPECT_FALSE(imageio::DecodeTiff(fixtures::MakeRawTiff(raw), d)) << scheme.name;
        // Uncompressed, libtiff cuts the one strip into many, each reaching to the file's end.
        EXPECT_NE(d.failure.find("the TIFF picture of 8000 x 6000 pixels is more than its"), std::string::npos)
            << scheme.name << ": " << d.failure;
    }
}

// The bounds leave every picture its bytes hold: one colour over a large picture in Deflate and LZW
// (near the most their codes can say) decodes, and so does a 2048 x 2048 fax picture of blank rows, a
// bit a row, which is as large as a picture may be whatever its data; a row more is refused.
TEST(TiffDecoder, DecodesWhatItsBytesHold) {
    for (TiffVariant variant : {TiffVariant::Deflate, TiffVariant::Lzw}) {
        std::vector<uint8_t> file = fixtures::MakeTiff(fixtures::Solid(3000, 2000, 200, 10, 20), variant);
        ASSERT_LT(file.size(), size_t(3000) * 2000 * 3 / 200) << "the fixture is not one colour's worth";
        imageio::Decoded d;
        ASSERT_TRUE(imageio::DecodeTiff(file, d)) << d.failure;
        EXPECT_EQ(SurfaceWords(d.surface.get())[size_t(3000) * 2000 - 1], imageio::PremultipliedArgb(200, 10, 20, 255));
    }

    fixtures::RawTiff blank;
    blank.width = 2048;
    blank.height = 2048;
    blank.bits = 1;
    blank.photometric = PHOTOMETRIC_MINISWHITE;
    blank.compression = COMPRESSION_CCITTFAX4;
    blank.data.assign(256, 0xFF);  // 2048 rows, each coded as the row above it
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodeTiff(fixtures::MakeRawTiff(blank), d)) << d.failure;
    EXPECT_EQ(imageio::SurfaceRow(d.surface.get(), 2047)[2047], imageio::PremultipliedArgb(255, 255, 255, 255));
    blank.height = 2049;
    EXPECT_FALSE(imageio::DecodeTiff(fixtures::MakeRawTiff(blank), d));
    EXPECT_EQ(d.failure, "the TIFF picture of 2048 x 2049 pixels is more than its 256 bytes of data can hold");
}

TEST(TiffDecoder, OtherFormatsAndEmptyDataFail) {
    imageio::Decoded d;
    EXPECT_FALSE(imageio::DecodeTiff({}, d));
    const uint8_t header[] = {'I', 'I', 42, 0, 8, 0, 0, 0};
    EXPECT_FALSE(imageio::DecodeTiff(header, d));
    const uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0};
    EXPECT_FALSE(imageio::DecodeTiff(png, d));
    EXPECT_FALSE(d.surface);
}

}  // namespace
