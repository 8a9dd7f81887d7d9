// Tga decoding: every layout we write agrees with ImageMagick on size and pixels (where ImageMagick
// is right), alpha follows the header, and malformed packets, maps and sizes fail cleanly.
#include "platform/imageio/PictureDecoder.h"
#include "tests/support/CaseName.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/SurfaceCompare.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/TgaFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

namespace {

using fixtures::Pixels;
using fixtures::TgaVariant;
using testsupport::SameWords;
using testsupport::SurfaceMatches;
using testsupport::SurfaceWords;

// Horizontal bands of one colour, three rows deep, broken by stretches of changing colours, some
// around row ends: runs and raw stretches that continue from one row into the next. At most
// `colours` colours; alpha differs between colours.
Pixels Bands(int width, int height, int colours) {
    Pixels p{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool varied = (y % 2 == 0 && (x >= width - 4 || (x >= 10 && x < 20))) || (y % 2 == 1 && x < 4);
            int c = varied ? (x * 7 + y) % colours : (y / 3) % colours;
            uint8_t* px = p.At(x, y);
            px[0] = uint8_t(c * 53 % 256);
            px[1] = uint8_t(c * 97 % 256);
            px[2] = uint8_t(c * 151 % 256);
            px[3] = uint8_t(c % 3 == 0 ? 255 : c * 41 % 256);
        }
    return p;
}

enum class Picture { Noise, Bands };

// What the decoded pixels must equal.
enum class Reference {
    ImageMagick,
    // ImageMagick takes all-zero alpha bytes at their word and makes the picture invisible.
    // Writers that leave the byte empty mean an opaque picture, which is what we show.
    ImageMagickOpaque,
    // ImageMagick reads 16-bit grey as 5-5-5 colour turned grey, dropping the alpha byte. The
    // layout is grey then alpha, as grey+alpha writers store it: we check against the picture
    // written (its rounded luma, as the fixture stores it, and its alpha).
    WrittenGreyAlpha,
};

struct TgaCase {
    const char* name;
    TgaVariant variant;
    Picture picture;
    bool hasAlpha;
    Reference reference = Reference::ImageMagick;
    // ImageMagick widens 5-bit components by truncating (4 -> 32); we round to nearest (4 -> 33).
    int tolerance = 0;
};

void PrintTo(const TgaCase& c, std::ostream* os) { *os << c.name; }

const TgaCase kCases[] = {
    {"Bgra32", TgaVariant::Bgra32, Picture::Noise, true},
    {"Bgr24", TgaVariant::Bgr24, Picture::Noise, false},
    {"TopLeft", TgaVariant::TopLeft, Picture::Noise, true},
    {"RightToLeft", TgaVariant::RightToLeft, Picture::Noise, true},
    {"Rle32", TgaVariant::Rle32, Picture::Bands, true},
    {"Rle24", TgaVariant::Rle24, Picture::Bands, false},
    {"Mapped", TgaVariant::Mapped, Picture::Bands, false},
    {"MappedRle", TgaVariant::MappedRle, Picture::Bands, true},
    {"Mapped15", TgaVariant::Mapped15, Picture::Bands, false, Reference::ImageMagick, 1},
    {"Grey", TgaVariant::Grey, Picture::Noise, false},
    {"GreyRle", TgaVariant::GreyRle, Picture::Bands, false},
    {"GreyAlpha", TgaVariant::GreyAlpha, Picture::Noise, true, Reference::WrittenGreyAlpha},
    {"Bgr555Alpha", TgaVariant::Bgr555Alpha, Picture::Noise, true, Reference::ImageMagick, 1},
    {"Bgr555", TgaVariant::Bgr555, Picture::Noise, false, Reference::ImageMagick, 1},
    {"ZeroAlpha32", TgaVariant::ZeroAlpha32, Picture::Noise, false, Reference::ImageMagickOpaque},
};

Pixels PictureFor(const TgaCase& c) {
    return c.picture == Picture::Bands ? Bands(37, 29, 12) : fixtures::Noise(37, 29, 11, true);
}

// ImageMagick keeps a TGA's rows in stored order and records the origin as the picture's
// orientation; -auto-orient applies it, which gives the picture as it is meant to be seen.
std::optional<Pixels> ImageMagickOrientedPixels(const std::string& path) {
    auto size = testsupport::IdentifySize(path);
    if (!size) return std::nullopt;
    auto r = testsupport::RunCommand({"convert", path + "[0]", "-auto-orient", "-depth", "8", "rgba:-"});
    if (r.exitCode != 0 || r.out.size() != size_t(size->width) * size->height * 4) return std::nullopt;
    return Pixels{size->width, size->height, std::vector<uint8_t>(r.out.begin(), r.out.end())};
}

class TgaVariants : public ::testing::TestWithParam<TgaCase> {};

TEST_P(TgaVariants, AgreesWithImageMagick) {
    const TgaCase& c = GetParam();
    testsupport::TempDir dir;
    std::string path = dir.File("picture.tga");
    std::vector<uint8_t> file = fixtures::MakeTga(PictureFor(c), c.variant);
    fixtures::WriteFile(path, file);

    auto size = testsupport::IdentifySize(path);
    auto reference = ImageMagickOrientedPixels(path);
    ASSERT_TRUE(size && reference) << "ImageMagick cannot read the fixture";
    if (c.reference == Reference::ImageMagickOpaque)
        for (size_t i = 3; i < reference->rgba.size(); i += 4) reference->rgba[i] = 255;
    if (c.reference == Reference::WrittenGreyAlpha) {
        Pixels written = PictureFor(c);
        for (size_t i = 0; i < written.rgba.size(); i += 4) {
            const uint8_t* px = &written.rgba[i];
            uint8_t luma = uint8_t((px[0] * 299 + px[1] * 587 + px[2] * 114 + 500) / 1000);
            reference->rgba[i] = reference->rgba[i + 1] = reference->rgba[i + 2] = luma;
            reference->rgba[i + 3] = px[3];
        }
    }

    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodeTga(file, d));
    ASSERT_TRUE(d.surface);
    EXPECT_EQ(cairo_image_surface_get_format(d.surface.get()), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(cairo_image_surface_get_width(d.surface.get()), size->width);
    EXPECT_EQ(cairo_image_surface_get_height(d.surface.get()), size->height);
    EXPECT_EQ(d.hasAlpha, c.hasAlpha);
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), *reference, c.tolerance));
}

TEST_P(TgaVariants, DecodePictureSniffsAndGivesTheSamePixels) {
    const TgaCase& c = GetParam();
    std::vector<uint8_t> file = fixtures::MakeTga(PictureFor(c), c.variant);
    EXPECT_EQ(imageio::SniffFormat(file), imageio::PictureFormat::Tga);
    imageio::Decoded direct, sniffed;
    ASSERT_TRUE(imageio::DecodeTga(file, direct));
    ASSERT_TRUE(imageio::DecodePicture(file, sniffed));
    EXPECT_EQ(sniffed.hasAlpha, direct.hasAlpha);
    EXPECT_TRUE(SameWords(SurfaceWords(sniffed.surface.get()), SurfaceWords(direct.surface.get()), 37));
}

INSTANTIATE_TEST_SUITE_P(Layouts, TgaVariants, ::testing::ValuesIn(kCases),
                         testsupport::CaseName());

// The 8-bit layouts hold the very picture written.
TEST(TgaDecoder, EightBitLayoutsGiveBackThePicture) {
    Pixels noise = fixtures::Noise(37, 29, 4, true);
    for (TgaVariant v : {TgaVariant::Bgra32, TgaVariant::TopLeft, TgaVariant::RightToLeft, TgaVariant::Rle32}) {
        imageio::Decoded d;
        ASSERT_TRUE(imageio::DecodeTga(fixtures::MakeTga(noise, v), d));
        EXPECT_TRUE(SurfaceMatches(d.surface.get(), noise, 0)) << int(v);
    }
    Pixels bands = Bands(37, 29, 12);
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodeTga(fixtures::MakeTga(bands, TgaVariant::MappedRle), d));
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), bands, 0));
}

// The run-length fixtures only test packets that cross row ends if they hold some.
TEST(TgaDecoder, RunLengthFixtureHasPacketsAcrossRowEnds) {
    const int w = 37;
    std::vector<uint8_t> file = fixtures::MakeTga(Bands(w, 29, 12), TgaVariant::Rle32);
    size_t pos = 18 + file[0];
    int runsAcross = 0, rawAcross = 0;
    for (long done = 0; done < long(w) * 29;) {
        uint8_t packet = file.at(pos++);
        long n = (packet & 0x7F) + 1;
        bool across = done / w != (done + n - 1) / w;
        if (packet & 0x80) {
            runsAcross += across;
            pos += 4;
        } else {
            rawAcross += across;
            pos += 4 * size_t(n);
        }
        done += n;
    }
    EXPECT_GT(runsAcross, 0);
    EXPECT_GT(rawAcross, 0);
}

// An alpha byte that is zero in some pixels but not all is real transparency.
TEST(TgaDecoder, SomeZeroAlphaIsTransparency) {
    Pixels p = fixtures::Noise(8, 8, 2, true);
    for (int x = 0; x < 8; ++x) p.At(x, 0)[3] = 0;
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodeTga(fixtures::MakeSampleTga(p), d));
    EXPECT_TRUE(d.hasAlpha);
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), p, 0));
}

// ---- Hand-made files -----------------------------------------------------------------------

struct Header {
    uint8_t idLength = 0, mapType = 0, type = 2;
    uint16_t mapFirst = 0, mapLength = 0;
    uint8_t mapEntryBits = 0;
    uint16_t width = 2, height = 2;
    uint8_t depth = 24, descriptor = 0;
};

std::vector<uint8_t> Tga(const Header& h, const std::vector<uint8_t>& body) {
    const uint8_t header[18] = {h.idLength,
                                h.mapType,
                                h.type,
                                uint8_t(h.mapFirst),
                                uint8_t(h.mapFirst >> 8),
                                uint8_t(h.mapLength),
                                uint8_t(h.mapLength >> 8),
                                h.mapEntryBits,
                                0,
                                0,
                                0,
                                0,
                                uint8_t(h.width),
                                uint8_t(h.width >> 8),
                                uint8_t(h.height),
                                uint8_t(h.height >> 8),
                                h.depth,
                                h.descriptor};
    std::vector<uint8_t> f(sizeof header + body.size());
    std::memcpy(f.data(), header, sizeof header);
    if (!body.empty()) std::memcpy(f.data() + sizeof header, body.data(), body.size());
    return f;
}

uint32_t PixelAt(const imageio::Decoded& d, int x, int y) {
    cairo_surface_flush(d.surface.get());
    return imageio::SurfaceRow(d.surface.get(), y)[x];
}

// A 2x2 colour-mapped picture: map entries (24-bit) red, green, blue from index 5, stored
// bottom row first.
Header MappedHeader() {
    Header h;
    h.type = 1, h.mapType = 1, h.mapFirst = 5, h.mapLength = 3, h.mapEntryBits = 24, h.depth = 8;
    return h;
}
const std::vector<uint8_t> kRgbMap = {0, 0, 255, 0, 255, 0, 255, 0, 0};

TEST(TgaDecoder, MapIndicesCountFromTheFirstEntry) {
    std::vector<uint8_t> body = kRgbMap;
    body.insert(body.end(), {5, 6, 7, 5});
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodeTga(Tga(MappedHeader(), body), d));
    EXPECT_FALSE(d.hasAlpha);
    EXPECT_EQ(PixelAt(d, 0, 1), 0xFFFF0000u);  // bottom row comes first
    EXPECT_EQ(PixelAt(d, 1, 1), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(d, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(d, 1, 0), 0xFFFF0000u);
    // The same with 16-bit indices.
    Header wide = MappedHeader();
    wide.depth = 16;
    body = kRgbMap;
    body.insert(body.end(), {5, 0, 6, 0, 7, 0, 5, 0});
    ASSERT_TRUE(imageio::DecodePicture(Tga(wide, body), d));
    EXPECT_EQ(PixelAt(d, 1, 1), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(d, 0, 0), 0xFF0000FFu);
}

// A true-colour picture may carry a colour map it does not use: skipped, and still sniffed as TGA.
TEST(TgaDecoder, UnusedColourMapIsSkipped) {
    Header h;
    h.mapType = 1, h.mapLength = 3, h.mapEntryBits = 24;
    std::vector<uint8_t> body = kRgbMap;
    for (int i = 0; i < 4; ++i) body.insert(body.end(), {10, 20, 30});
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodePicture(Tga(h, body), d));
    EXPECT_EQ(PixelAt(d, 1, 1), 0xFF1E140Au);
}

// 16-bit pixels with alpha bits 1: the top bit is all-or-nothing alpha; 5-bit components widen
// with rounding (3 -> 25, 31 -> 255).
TEST(TgaDecoder, SixteenBitAlphaBitAndComponents) {
    Header h;
    h.width = 2, h.height = 1, h.depth = 16, h.descriptor = 1;
    const uint16_t opaque = 0x8000 | 3 << 10 | 31 << 5 | 0, clear = 31 << 10;
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodeTga(Tga(h, {uint8_t(opaque), uint8_t(opaque >> 8), uint8_t(clear), uint8_t(clear >> 8)}), d));
    EXPECT_TRUE(d.hasAlpha);
    EXPECT_EQ(PixelAt(d, 0, 0), 0xFF19FF00u);
    EXPECT_EQ(PixelAt(d, 1, 0), 0u);
    // Without alpha bits the top bit means nothing.
    h.descriptor = 0;
    ASSERT_TRUE(imageio::DecodeTga(Tga(h, {uint8_t(opaque), uint8_t(opaque >> 8), uint8_t(clear), uint8_t(clear >> 8)}), d));
    EXPECT_FALSE(d.hasAlpha);
    EXPECT_EQ(PixelAt(d, 1, 0), 0xFFFF0000u);
}

// A fourth byte with no alpha bits declared is padding, not alpha. (ImageMagick reads it as alpha
// whatever the header says; the header is what tells the two apart.)
TEST(TgaDecoder, ThirtyTwoBitWithoutAlphaBitsIsOpaque) {
    Header h;
    h.width = 1, h.height = 1, h.depth = 32;
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodeTga(Tga(h, {10, 20, 30, 40}), d));
    EXPECT_FALSE(d.hasAlpha);
    EXPECT_EQ(PixelAt(d, 0, 0), 0xFF1E140Au);
}

struct Broken {
    const char* name;
    std::vector<uint8_t> file;
};

void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

std::vector<Broken> BrokenFiles() {
    std::vector<Broken> list;
    Header rle;
    rle.type = 10;
    // 2x2 = 4 pixels.
    list.push_back({"RunPastTheLastPixel", Tga(rle, {0x80 | 4, 1, 2, 3})});
    list.push_back({"RawPacketPastTheLastPixel", Tga(rle, {0x80 | 2, 1, 2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12})});
    list.push_back({"RunWithoutItsPixel", Tga(rle, {0x80 | 3, 1, 2})});
    list.push_back({"RawPacketCutShort", Tga(rle, {0x80 | 1, 1, 2, 3, 1, 4, 5, 6, 7, 8})});
    list.push_back({"PacketsStopEarly", Tga(rle, {0x80 | 2, 1, 2, 3})});
    Header plain;
    list.push_back({"PixelsCutShort", Tga(plain, std::vector<uint8_t>(11, 7))});
    Header id;
    id.idLength = 200;
    list.push_back({"ImageIdPastTheEnd", Tga(id, std::vector<uint8_t>(12, 7))});

    std::vector<uint8_t> mapped = kRgbMap;
    mapped.insert(mapped.end(), {5, 6, 8, 5});
    list.push_back({"MapIndexPastTheMap", Tga(MappedHeader(), mapped)});
    mapped = kRgbMap;
    mapped.insert(mapped.end(), {5, 6, 4, 5});
    list.push_back({"MapIndexBeforeTheFirstEntry", Tga(MappedHeader(), mapped)});
    Header rleMapped = MappedHeader();
    rleMapped.type = 9;
    mapped = kRgbMap;
    mapped.insert(mapped.end(), {0x80 | 3, 9});
    list.push_back({"RunOfAnIndexPastTheMap", Tga(rleMapped, mapped)});
    Header longMap = MappedHeader();
    longMap.mapLength = 300;
    mapped = kRgbMap;
    mapped.insert(mapped.end(), {5, 6, 7, 5});
    list.push_back({"ColourMapPastTheEnd", Tga(longMap, mapped)});
    Header noMap = MappedHeader();
    noMap.mapType = 0;
    list.push_back({"MappedWithoutAMap", Tga(noMap, mapped)});
    Header emptyMap = MappedHeader();
    emptyMap.mapLength = 0;
    list.push_back({"MappedWithAnEmptyMap", Tga(emptyMap, {5, 6, 7, 5})});
    Header oddEntries = MappedHeader();
    oddEntries.mapEntryBits = 8;
    list.push_back({"MapEntriesOfEightBits", Tga(oddEntries, mapped)});

    auto withDepth = [](uint8_t type, uint8_t depth) {
        Header h;
        h.type = type, h.depth = depth;
        return Tga(h, std::vector<uint8_t>(64, 0));
    };
    list.push_back({"TrueColourOf8Bits", withDepth(2, 8)});
    list.push_back({"TrueColourOf48Bits", withDepth(2, 48)});
    list.push_back({"GreyOf24Bits", withDepth(3, 24)});
    list.push_back({"RleGreyOf32Bits", withDepth(11, 32)});
    list.push_back({"UnknownImageType", withDepth(32, 24)});
    list.push_back({"NoPicture", withDepth(0, 24)});

    // Sizes over the pixel limit, and one within it whose data cannot fill it.
    Header big;
    big.width = 65535, big.height = 65535;
    list.push_back({"SideOverTheLimit", Tga(big, std::vector<uint8_t>(64, 0))});
    big.width = 32767, big.height = 32767;
    list.push_back({"AreaOverTheLimit", Tga(big, std::vector<uint8_t>(64, 0))});
    big.width = 20000, big.height = 20000, big.type = 10;
    list.push_back({"LargeRunLengthPictureWithLittleData", Tga(big, {0xFF, 1, 2, 3})});
    Header zero;
    zero.width = 0;
    list.push_back({"ZeroWidth", Tga(zero, std::vector<uint8_t>(64, 0))});
    std::vector<uint8_t> half = Tga(plain, {});
    half.resize(10);
    list.push_back({"HalfAHeader", half});
    return list;
}

class TgaBroken : public ::testing::TestWithParam<Broken> {};

TEST_P(TgaBroken, FailsWithNothingOut) {
    imageio::Decoded d;
    d.hasAlpha = true;
    EXPECT_FALSE(imageio::DecodeTga(GetParam().file, d));
    EXPECT_FALSE(d.surface);
    EXPECT_FALSE(d.hasAlpha);
    EXPECT_FALSE(imageio::DecodePicture(GetParam().file, d));
    EXPECT_FALSE(d.surface);
}

INSTANTIATE_TEST_SUITE_P(Files, TgaBroken, ::testing::ValuesIn(BrokenFiles()),
                         testsupport::CaseName());

// The broken files differ from good ones only in the fault: the same shapes with it mended decode.
TEST(TgaDecoder, MendedBrokenFilesDecode) {
    Header rle;
    rle.type = 10;
    imageio::Decoded d;
    EXPECT_TRUE(imageio::DecodeTga(Tga(rle, {0x80 | 3, 1, 2, 3}), d));
    EXPECT_TRUE(imageio::DecodeTga(Tga(rle, {0x80 | 1, 1, 2, 3, 1, 4, 5, 6, 7, 8, 9}), d));
    std::vector<uint8_t> mapped = kRgbMap;
    mapped.insert(mapped.end(), {5, 6, 7, 5});
    EXPECT_TRUE(imageio::DecodeTga(Tga(MappedHeader(), mapped), d));
    Header rleMapped = MappedHeader();
    rleMapped.type = 9;
    mapped = kRgbMap;
    mapped.insert(mapped.end(), {0x80 | 3, 7});
    EXPECT_TRUE(imageio::DecodeTga(Tga(rleMapped, mapped), d));
    Header plain;
    EXPECT_TRUE(imageio::DecodeTga(Tga(plain, std::vector<uint8_t>(12, 7)), d));
}

}  // namespace
