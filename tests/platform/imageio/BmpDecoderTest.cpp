// Bmp decoding: each layout against ImageMagick's reading of the same file, files ImageMagick writes,
// bit-field scaling, palette and RLE edge cases, and corrupt headers and streams.
#include "platform/imageio/PictureDecoder.h"
#include "tests/support/CaseName.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/SurfaceCompare.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/BmpFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using fixtures::BmpKind;
using fixtures::BmpParts;
using fixtures::Pixels;
using imageio::Decoded;
using imageio::PremultipliedArgb;
using testsupport::SurfaceMatches;
using testsupport::SurfaceWords;

// Feeds BMP files to DecodeBmp, and many also to DecodePicture, which has to recognise the format
// itself, then compares the surface's words with a reference. Files come from the fixture writer,
// from ImageMagick run as a command, from BmpParts filled in by hand and from a fuzz corpus. Where
// ImageMagick is a sound reference its reading of the same file is the yardstick; elsewhere the
// expected words are worked out in the test. Refused files must leave the result without a
// surface.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00;
// Palette entries above are written without alpha, while decoded surfaces hold full words, so each
// palette colour appears here again with alpha 0xFF.
constexpr uint32_t kOpaqueRed = 0xFFFF0000u, kOpaqueGreen = 0xFF00FF00u, kOpaqueBlack = 0xFF000000u;

using testsupport::CaseName;

// Hands over the vector's pointer and size, so the vector has to live through the decode. A
// temporary passed inside the call does, because it lasts to the end of the full expression.
imageio::Bytes AsBytes(const std::vector<uint8_t>& v) { return {v.data(), v.size()}; }

uint32_t WordAt(const Decoded& d, int x, int y) { return imageio::SurfaceRow(d.surface.get(), y)[x]; }
int Width(const Decoded& d) { return cairo_image_surface_get_width(d.surface.get()); }
int Height(const Decoded& d) { return cairo_image_surface_get_height(d.surface.get()); }

// Opaque pictures with at most `colours` colours: rows of 4-pixel blocks (long runs) alternating
// with rows of scattered colours (absolute runs in RLE), odd sizes so rows need padding.
Pixels PalettePicture(int width, int height, int colours) {
    Pixels p{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    // The fixed seed makes each call give the same picture, so one call can write a file and
    // another can serve as its reference.
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245 + 12345;
            // Even rows change colour each four pixels and move on by one per row. Odd rows take
            // the upper 16 bits of the generator, which as an int are never negative, so the
            // remainder stays within 0 to colours - 1.
            const int c = y % 2 ? int(seed >> 16) % colours : (x / 4 + y) % colours;
            uint8_t* px = p.At(x, y);
            px[0] = uint8_t(c * 53);  // odd factors: distinct colours for distinct c
            px[1] = uint8_t(c * 97 + 11);
            px[2] = uint8_t(c * 151 + 7);
            px[3] = 255;
        }
    return p;
}

// ---------------------------------------------------------------------------------------------
// Every layout our writer makes, decoded by us and by ImageMagick.

struct KindCase {
    const char* name;
    BmpKind kind;
    // A function, not a picture, so the pixels are made when a test asks for them. The lambdas in
    // the table capture nothing and therefore convert to this plain pointer.
    Pixels (*picture)();
    // What the decoder should report, which is not the same as the file having a fourth byte:
    // Rgb32EmptyAlpha has one and still counts as opaque.
    bool hasAlpha;
    int tolerance;        // 16-bit: ImageMagick widens 5 and 6 bits by bit replication, we round (see below)
    int sourceTolerance;  // 16-bit: 5 or 6 bits of each component kept from the picture written
};

// Nearly all sizes are odd, 13 x 7 or 37 x 9, so rows rarely end on a four-byte boundary. The two
// 16-bit layouts alone have tolerances: neighbouring 5-bit values lie about 255 / 31 = 8.2 apart,
// which is the loss the source tolerance of 8 allows for.
const KindCase kKindCases[] = {
    {"Rgb24", BmpKind::Rgb24, [] { return fixtures::Noise(13, 7, 3); }, false, 0, 0},
    {"Rgb24TopDown", BmpKind::Rgb24TopDown, [] { return fixtures::Noise(13, 7, 4); }, false, 0, 0},
    {"Argb32V5", BmpKind::Argb32V5, [] { return fixtures::Noise(13, 7, 5, true); }, true, 0, 0},
    {"Argb32V4", BmpKind::Argb32V4, [] { return fixtures::Noise(13, 7, 6, true); }, true, 0, 0},
    {"Rgba32", BmpKind::Rgba32, [] { return fixtures::Gradient(13, 7, true); }, true, 0, 0},
    // ImageMagick agrees that all-zero fourth bytes mean an opaque picture.
    {"Rgb32EmptyAlpha", BmpKind::Rgb32EmptyAlpha, [] { return fixtures::Noise(13, 7, 7); }, false, 0, 0},
    {"Palette8", BmpKind::Palette8, [] { return PalettePicture(13, 7, 256); }, false, 0, 0},
    {"Palette4", BmpKind::Palette4, [] { return PalettePicture(13, 7, 16); }, false, 0, 0},
    {"Palette1", BmpKind::Palette1, [] { return PalettePicture(13, 7, 2); }, false, 0, 0},
    {"Rle8", BmpKind::Rle8, [] { return PalettePicture(37, 9, 200); }, false, 0, 0},
    {"Rle4", BmpKind::Rle4, [] { return PalettePicture(37, 9, 16); }, false, 0, 0},
    {"Rgb555", BmpKind::Rgb555, [] { return fixtures::Noise(13, 7, 8); }, false, 1, 8},
    {"Rgb565", BmpKind::Rgb565, [] { return fixtures::Noise(13, 7, 9); }, false, 1, 8},
    {"Os2Core8", BmpKind::Os2Core8, [] { return PalettePicture(13, 7, 256); }, false, 0, 0},
    {"Os2Core24", BmpKind::Os2Core24, [] { return fixtures::Noise(13, 7, 10); }, false, 0, 0},
};

class BmpKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(BmpKindTest, DecodesLikeImageMagick) {
    const KindCase& c = GetParam();
    const Pixels picture = c.picture();
    const std::vector<uint8_t> file = fixtures::MakeBmp(picture, c.kind);
    testsupport::TempDir dir;
    const std::string path = dir.File("picture.bmp");
    // ImageMagick runs as a separate program and needs a file on disk, while the decoder is given
    // the same bytes from memory.
    fixtures::WriteFile(path, file);

    // Asked first, so that a file the fixture writer got wrong is reported as such and not as a
    // decoding difference.
    const auto size = testsupport::IdentifySize(path);
    ASSERT_TRUE(size) << "identify cannot read our file";
    const auto reference = testsupport::ImageMagickPixels(path);
    ASSERT_TRUE(reference);

    Decoded out;
    ASSERT_TRUE(imageio::DecodeBmp(AsBytes(file), out));
    EXPECT_EQ(Width(out), size->width);
    EXPECT_EQ(Height(out), size->height);
    // Checked against the picture as well as against identify, so that a wrong size in the header,
    // on which both readers would agree, still shows.
    EXPECT_EQ(Width(out), picture.width);
    EXPECT_EQ(Height(out), picture.height);
    EXPECT_TRUE(SurfaceMatches(out.surface.get(), *reference, c.tolerance));
    EXPECT_EQ(out.hasAlpha, c.hasAlpha);

    Decoded viaSniffing;
    // Goes through the general entry point, which is not told the format, and must arrive at the
    // same words as the direct call.
    ASSERT_TRUE(imageio::DecodePicture(AsBytes(file), viaSniffing));
    EXPECT_EQ(SurfaceWords(viaSniffing.surface.get()), SurfaceWords(out.surface.get()));
    EXPECT_EQ(viaSniffing.hasAlpha, c.hasAlpha);
}

// Our decode gives back the picture written (exactly, but for the 16-bit layouts' lost bits).
TEST_P(BmpKindTest, GivesBackThePictureWritten) {
    const KindCase& c = GetParam();
    Pixels picture = c.picture();
    Decoded out;
    ASSERT_TRUE(imageio::DecodeBmp(AsBytes(fixtures::MakeBmp(picture, c.kind)), out));
    // This layout stores zero in each fourth byte and the decoder reads such a picture as opaque,
    // so the reference has to be made opaque before comparing. Alpha is byte 3 of each group of
    // four.
    if (c.kind == BmpKind::Rgb32EmptyAlpha)
        for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    EXPECT_TRUE(SurfaceMatches(out.surface.get(), picture, c.sourceTolerance));
}

INSTANTIATE_TEST_SUITE_P(Layouts, BmpKindTest, ::testing::ValuesIn(kKindCases),
                         CaseName());

// ---------------------------------------------------------------------------------------------
// Files written by another writer: ImageMagick.

struct WrittenCase {
    const char* name;
    // The arguments go between the program's name and the output file, so they may hold both the
    // source picture and the operations on it.
    std::vector<std::string> source;  // convert arguments making the picture
    const char* prefix;               // output format prefix choosing the layout ("" for the default)
    bool hasAlpha;
    int tolerance;
};

class BmpWrittenByImageMagickTest : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(BmpWrittenByImageMagickTest, DecodesLikeImageMagick) {
    const WrittenCase& c = GetParam();
    testsupport::TempDir dir;
    const std::string path = dir.File("written.bmp");
    std::vector<std::string> argv{"convert"};
    // The command ends up as convert, the source arguments, then the prefix joined to the path,
    // such as BMP3: followed by the file's name. The prefix must be joined on, since that is how
    // ImageMagick takes an output format.
    argv.insert(argv.end(), c.source.begin(), c.source.end());
    argv.push_back(c.prefix + path);
    ASSERT_EQ(testsupport::RunCommand(argv).exitCode, 0);

    // The reference is ImageMagick's reading of the written file, not the picture it started from.
    // Colours lost in writing, as in the palette cases, therefore do not count against the
    // decoder.
    const auto reference = testsupport::ImageMagickPixels(path);
    ASSERT_TRUE(reference);
    const std::vector<uint8_t> file = fixtures::ReadFile(path);
    Decoded out;
    ASSERT_TRUE(imageio::DecodePicture(AsBytes(file), out));
    EXPECT_TRUE(SurfaceMatches(out.surface.get(), *reference, c.tolerance));
    EXPECT_EQ(out.hasAlpha, c.hasAlpha);
}

const std::vector<std::string> kGradient{"-size", "17x9", "gradient:red-blue"};
const std::vector<std::string> kAlphaGradient{"-size", "17x9", "gradient:rgba(255,0,0,0.2)-blue"};
// Plasma is random, and the seed makes it repeat from run to run. At 37 pixels wide, a row of one
// byte a pixel needs three bytes of padding and a row of three bytes a pixel needs one.
const std::vector<std::string> kPlasma{"-seed", "7", "-size", "37x9", "plasma:fractal"};

// Takes the base by value and extends that copy, so the shared argument lists above stay as they
// are for the other cases.
std::vector<std::string> With(std::vector<std::string> base, std::initializer_list<std::string> more) {
    base.insert(base.end(), more);
    return base;
}

INSTANTIATE_TEST_SUITE_P(
    Writers, BmpWrittenByImageMagickTest,
    ::testing::Values(
        WrittenCase{"Alpha32V5", {"-size", "20x10", "xc:rgba(255,0,0,0.5)"}, "", true, 0},
        WrittenCase{"AlphaGradient32V5", kAlphaGradient, "", true, 0},
        WrittenCase{"Alpha32NoMasks", With(kAlphaGradient, {"-define", "bmp3:alpha=true"}), "BMP3:", true, 0},
        WrittenCase{"TrueColorV5", With(kPlasma, {"-type", "TrueColor"}), "", false, 0},
        WrittenCase{"TrueColor40", kPlasma, "BMP3:", false, 0},
        WrittenCase{"Os2Core24", kPlasma, "BMP2:", false, 0},
        WrittenCase{"Palette4", With(kPlasma, {"-colors", "16", "-type", "Palette"}), "BMP3:", false, 0},
        WrittenCase{"Palette8", With(kPlasma, {"-colors", "100", "-type", "Palette"}), "BMP3:", false, 0},
        WrittenCase{"Palette1", With(kGradient, {"-colors", "2", "-type", "Palette"}), "BMP3:", false, 0},
        // ImageMagick's RLE8 runs cover each row's padding.
        WrittenCase{"Rle8", With(kPlasma, {"-colors", "40", "-type", "Palette", "-compress", "RLE"}), "BMP3:", false, 0},
        WrittenCase{"Rgb565", With(kPlasma, {"-define", "bmp:subtype=RGB565"}), "", false, 1},
        WrittenCase{"Rgb555", With(kPlasma, {"-define", "bmp:subtype=RGB555"}), "", false, 1}),
    CaseName());

// ImageMagick's usual alpha file: a 124-byte header with masks. It stores half alpha as 127.
TEST(BmpDecoderTest, HalfTransparentRedFromImageMagick) {
    testsupport::TempDir dir;
    const std::string path = dir.File("half.bmp");
    ASSERT_EQ(testsupport::RunCommand({"convert", "-size", "20x10", "xc:rgba(255,0,0,0.5)", path}).exitCode, 0);
    const std::vector<uint8_t> file = fixtures::ReadFile(path);
    // Guards the premise of the test: should ImageMagick pick another header, the test stops here
    // instead of passing on a layout it was not meant for. The field is little-endian, so its
    // first byte holds the 124.
    ASSERT_EQ(file[fixtures::bmpfield::kHeaderSize], 124);
    Decoded out;
    ASSERT_TRUE(imageio::DecodeBmp(AsBytes(file), out));
    ASSERT_EQ(Width(out), 20);
    ASSERT_EQ(Height(out), 10);
    EXPECT_TRUE(out.hasAlpha);
    for (uint32_t w : SurfaceWords(out.surface.get())) ASSERT_EQ(w, PremultipliedArgb(255, 0, 0, 127));
}

// ---------------------------------------------------------------------------------------------
// Bit fields of any position and width, with values chosen where scalings differ. ImageMagick is
// no reference here: it widens 5 and 6 bits by bit replication (3/31 -> 24, 12/63 -> 48, where the
// nearest 8-bit values are 25 and 49), truncates wider fields (1023/1023 -> 254) and shifts narrower
// ones (15/15 -> 240, a one-bit alpha of 1 -> 128), and cannot read BI_ALPHABITFIELDS at all. We round v * 255 / max.

struct MaskCase {
    const char* name;
    uint32_t headerSize;
    uint16_t bitCount;
    uint32_t compression;
    // In the order red, green, blue and, where there is a fourth, alpha, whatever their position
    // in the pixel. An empty list leaves the layout to the bit depth.
    std::vector<uint32_t> masks;
    std::vector<uint32_t> raw;                    // pixel values of a one-row picture
    std::vector<std::array<uint8_t, 4>> expected;  // straight RGBA
    bool hasAlpha;
};

// Writes each value lowest byte first, so the 16-bit 0xF00F becomes 0x0F, 0xF0. The depth must be
// a multiple of 8, as the inner loop counts whole bytes.
std::vector<uint8_t> RawRow(uint16_t bitCount, const std::vector<uint32_t>& raw) {
    std::vector<uint8_t> row;
    for (uint32_t v : raw)
        for (int i = 0; i < bitCount / 8; ++i) row.push_back(uint8_t(v >> (8 * i)));
    // Rounds the row up to a multiple of four, as BMP rows require: three 16-bit pixels take 6
    // bytes and are padded to 8.
    row.resize((row.size() + 3) / 4 * 4, 0);
    return row;
}

class BmpMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(BmpMaskTest, ScalesEveryFieldToEightBits) {
    const MaskCase& c = GetParam();
    BmpParts parts;
    parts.headerSize = c.headerSize;
    // The picture is exactly as wide as the list of raw values and one row high, so pixel i is
    // raw[i] and the row order plays no part.
    parts.width = int32_t(c.raw.size());
    parts.height = 1;
    parts.bitCount = c.bitCount;
    parts.compression = c.compression;
    parts.masks = c.masks;
    parts.pixels = RawRow(c.bitCount, c.raw);
    Decoded out;
    ASSERT_TRUE(imageio::DecodeBmp(AsBytes(fixtures::AssembleBmp(parts)), out));
    ASSERT_EQ(Width(out), int(c.raw.size()));
    for (size_t i = 0; i < c.expected.size(); ++i) {
        const auto& e = c.expected[i];
        // The cases list straight colour while the surface holds premultiplied words, so the
        // expected value is converted before comparing.
        EXPECT_EQ(WordAt(out, int(i), 0), PremultipliedArgb(e[0], e[1], e[2], e[3])) << "pixel " << i;
    }
    EXPECT_EQ(out.hasAlpha, c.hasAlpha);
}

using fixtures::kBmpAlphaBitfields;
using fixtures::kBmpBitfields;
using fixtures::kBmpRgb;

// Expected values follow round(v * 255 / max). In Rgb565, red 3 of 31 gives 24.7, so 25, and green
// 12 of 63 gives 48.6, so 49. In Argb2101010V5 the two alpha bits give 0, 85, 170 or 255, and blue
// 3 of 1023 gives 0.75, so 1. Argb1555V4 and AlphaMaskAllZeroIsOpaque share their masks: one pixel
// with its alpha bit set is enough to keep the other transparent, while with none set the whole
// picture is opaque.
INSTANTIATE_TEST_SUITE_P(
    Masks, BmpMaskTest,
    ::testing::Values(
        MaskCase{"Rgb565",
                 40,
                 16,
                 kBmpBitfields,
                 {0xF800, 0x07E0, 0x001F},
                 {3u << 11 | 12u << 5 | 24, 24u << 11 | 50u << 5 | 3, 16u << 11 | 63u << 5 | 31, 0},
                 {{{25, 49, 197, 255}}, {{197, 202, 25, 255}}, {{132, 255, 255, 255}}, {{0, 0, 0, 255}}},
                 false},
        MaskCase{"Rgb555Default",
                 40,
                 16,
                 kBmpRgb,
                 {},
                 {0x8000u | 31u << 10 | 3u << 5 | 24, 16u << 10},  // the top bit is unused
                 {{{255, 25, 197, 255}}, {{132, 0, 0, 255}}},
                 false},
        MaskCase{"Argb4444AlphaBitfields",
                 40,
                 16,
                 kBmpAlphaBitfields,
                 {0x0F00, 0x00F0, 0x000F, 0xF000},
                 {0xF00F, 0x8F80, 0x0000},
                 {{{0, 0, 255, 255}}, {{255, 136, 0, 136}}, {{0, 0, 0, 0}}},
                 true},
        MaskCase{"Argb1555V4",
                 108,
                 16,
                 kBmpBitfields,
                 {0x7C00, 0x03E0, 0x001F, 0x8000},
                 {0x8000u | 31u << 10, 0x001F},
                 {{{255, 0, 0, 255}}, {{0, 0, 255, 0}}},
                 true},
        MaskCase{"AlphaMaskAllZeroIsOpaque",
                 108,
                 16,
                 kBmpBitfields,
                 {0x7C00, 0x03E0, 0x001F, 0x8000},
                 {31u << 10, 0x001F},
                 {{{255, 0, 0, 255}}, {{0, 0, 255, 255}}},
                 false},
        MaskCase{"Argb2101010V5",
                 124,
                 32,
                 kBmpBitfields,
                 {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000},
                 {3u << 30 | 1023u << 20 | 512u << 10, 1u << 30 | 1u << 10 | 1021, 2u << 30 | 3},
                 {{{255, 128, 0, 255}}, {{0, 0, 255, 85}}, {{0, 0, 1, 170}}},
                 true},
        MaskCase{"Xbgr32Bitfields40",  // masks after a 40-byte header, in an unusual order
                 40,
                 32,
                 kBmpBitfields,
                 {0x000000FF, 0x0000FF00, 0x00FF0000},
                 {0xAA332211, 0x00000080},
                 {{{0x11, 0x22, 0x33, 255}}, {{0x80, 0, 0, 255}}},
                 false},
        MaskCase{"MissingGreenMask",
                 40,
                 16,
                 kBmpBitfields,
                 {0xF800, 0, 0x001F},
                 {0xFFFF},
                 {{{255, 0, 255, 255}}},
                 false},
        MaskCase{"AlphaMaskInV3Header",
                 56,
                 32,
                 kBmpBitfields,
                 {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
                 {0x80FF0000},
                 {{{255, 0, 0, 128}}},
                 true},
        MaskCase{"V2HeaderHasNoAlpha",
                 52,
                 32,
                 kBmpBitfields,
                 {0x00FF0000, 0x0000FF00, 0x000000FF},
                 {0x80FF0000},
                 {{{255, 0, 0, 255}}},
                 false},
        MaskCase{"V5HeaderMasksIgnoredWithoutBitfields",  // 32-bit BI_RGB is always B, G, R, A bytes
                 124,
                 32,
                 kBmpRgb,
                 {0x000000FF, 0x0000FF00, 0x00FF0000, 0},
                 {0x40102030},
                 {{{0x10, 0x20, 0x30, 0x40}}},
                 true}),
    CaseName());

// ---------------------------------------------------------------------------------------------
// Palettes.

// ImageMagick maps an index past the palette to entry 0 (with a warning); we make it black, which
// tells a damaged file apart from real colour.
TEST(BmpDecoderTest, IndexPastThePaletteIsBlack) {
    BmpParts parts;
    parts.width = 4;
    parts.height = 1;
    parts.bitCount = 8;
    parts.colorsUsed = 2;
    parts.palette = {kRed, kGreen};
    // Indices 0 and 1 are within the two entries; 2 is the first one past them and 255 the largest
    // a byte can hold. Four pixels fill the row, so there is no padding.
    parts.pixels = {0, 1, 2, 255};
    Decoded out;
    ASSERT_TRUE(imageio::DecodeBmp(AsBytes(fixtures::AssembleBmp(parts)), out));
    EXPECT_EQ(SurfaceWords(out.surface.get()),
              (std::vector<uint32_t>{kOpaqueRed, kOpaqueGreen, kOpaqueBlack, kOpaqueBlack}));
    EXPECT_FALSE(out.hasAlpha);
}

// Two bits a pixel (Windows CE); ImageMagick does not read these.
TEST(BmpDecoderTest, TwoBitPalette) {
    BmpParts parts;
    parts.width = 5;
    parts.height = 1;
    parts.bitCount = 2;
    parts.palette = {kRed, kGreen, 0x0000FF, 0xFFFFFF};
    // Pixels are packed from the high bits down: 00, 01, 10, 11 give entries 0 to 3, and the fifth
    // pixel is the 01 at the top of the second byte. Ten bits need two bytes, and the row is
    // padded to four.
    parts.pixels = {0b00011011, 0b01000000, 0, 0};
    Decoded out;
    ASSERT_TRUE(imageio::DecodeBmp(AsBytes(fixtures::AssembleBmp(parts)), out));
    EXPECT_EQ(SurfaceWords(out.surface.get()),
              (std::vector<uint32_t>{kOpaqueRed, kOpaqueGreen, 0xFF0000FF, 0xFFFFFFFF, kOpaqueGreen}));
}

// OS/2 files may hold fewer palette entries than the depth allows: the palette ends at the pixels.
// (ImageMagick refuses such files; it always reads the full palette.)
TEST(BmpDecoderTest, ShortOs2PaletteEndsAtThePixels) {
    BmpParts parts;
    // The 12-byte header has no field for the number of colours, so a reader can learn that two
    // entries are present only from where the pixels begin.
    parts.headerSize = 12;
    parts.width = 3;
    parts.height = 1;
    parts.bitCount = 8;
    parts.palette = {kRed, kGreen};
    // The picture is three pixels wide, so the fourth byte is padding and must not appear in the
    // result.
    parts.pixels = {1, 0, 1, 0};
    Decoded out;
    ASSERT_TRUE(imageio::DecodeBmp(AsBytes(fixtures::AssembleBmp(parts)), out));
    EXPECT_EQ(SurfaceWords(out.surface.get()), (std::vector<uint32_t>{kOpaqueGreen, kOpaqueRed, kOpaqueGreen}));
}

// ---------------------------------------------------------------------------------------------
// RLE streams written by hand.

std::vector<uint8_t> RleFile(uint16_t bitCount, int width, int height, std::vector<uint8_t> stream) {
    BmpParts parts;
    parts.width = width;
    parts.height = height;
    parts.bitCount = bitCount;
    // Any depth other than 8 is written as RLE4, so callers pass 8 or 4.
    parts.compression = bitCount == 8 ? fixtures::kBmpRle8 : fixtures::kBmpRle4;
    parts.colorsUsed = 2;
    // Index 0 is red and 1 is green, and neither is black. In the tests below a black pixel is
    // therefore one the stream never wrote, not a palette colour.
    parts.palette = {kRed, kGreen};
    // The stream goes in exactly as given, with no end marker added, so callers write their own
    // {0, 1} or leave it out on purpose.
    parts.pixels = std::move(stream);
    return fixtures::AssembleBmp(parts);
}

// Pixels a stream skips (delta, early end of line, early end of bitmap) are opaque black, where
// ImageMagick shows palette entry 0: an empty canvas, not a colour the file never named.
TEST(BmpDecoderTest, Rle8SkippedPixelsAreOpaqueBlack) {
    const std::vector<uint8_t> file = RleFile(8, 4, 3,
                                              {2, 1,             // row 0: two green
                                               0, 2, 1, 1,       // delta to (3, 1)
                                               1, 0,             // one red
                                               0, 0,             // end of line: row 2
                                               0, 3, 1, 0, 1, 0, // absolute green red green, padded
                                               0, 1});
    Decoded out;
    ASSERT_TRUE(imageio::DecodeBmp(AsBytes(file), out));
    const uint32_t G = kOpaqueGreen, R = kOpaqueRed, K = kOpaqueBlack;
    // Streams run from the bottom row up and surfaces from the top down, so the stream's last row
    // comes first here. After two greens the delta moves from (2, 0) to (3, 1), which puts the
    // lone red at the end of the middle row.
    EXPECT_EQ(SurfaceWords(out.surface.get()), (std::vector<uint32_t>{G, R, G, K,  //
                                                                      K, K, K, R,  //
                                                                      G, G, K, K}));
    EXPECT_FALSE(out.hasAlpha);
}

TEST(BmpDecoderTest, Rle4AlternatesNibblesAndPadsAbsoluteRuns) {
    const std::vector<uint8_t> file = RleFile(4, 6, 2,
                                              {3, 0x10,                 // green red green
                                               0, 0,                    // end of line
                                               0, 5, 0x01, 0x10, 0x10, 0,  // five nibbles in three bytes, padded
                                               0, 1});
    Decoded out;
    ASSERT_TRUE(imageio::DecodeBmp(AsBytes(file), out));
    const uint32_t G = kOpaqueGreen, R = kOpaqueRed, K = kOpaqueBlack;
    // A run alternates its two nibbles, so three of 0x10 are 1, 0, 1: green, red, green. The
    // absolute bytes 0x01, 0x10, 0x10 read as 0, 1, 1, 0, 1 with the sixth nibble dropped, and
    // their three bytes are padded to an even four.
    EXPECT_EQ(SurfaceWords(out.surface.get()), (std::vector<uint32_t>{R, G, G, R, G, K,  //
                                                                      G, R, G, K, K, K}));
}

// A run may cover the row's padding, as ImageMagick's writer does; those pixels are dropped.
TEST(BmpDecoderTest, RleRunOverRowPaddingIsClipped) {
    Decoded out;
    // A row of three pixels is padded to four bytes, so a run of 4 ends exactly at the padding's
    // edge and is accepted. A run of 5 is among the refused files further down.
    ASSERT_TRUE(imageio::DecodeBmp(AsBytes(RleFile(8, 3, 1, {4, 1, 0, 1})), out));
    EXPECT_EQ(SurfaceWords(out.surface.get()), (std::vector<uint32_t>{kOpaqueGreen, kOpaqueGreen, kOpaqueGreen}));
}

// A stream may skip any part of its picture, so a few bytes could declare one of the whole pixel
// limit: a large picture whose stream is far shorter than runs over its rows would be is refused
// before it is made (the fuzzer's seeds of 4106 and 16384 x 32767 pixels in 1 KB took it up to a
// second each), while a picture up to 2048 x 2048 is made from any stream, and a large one written as
// runs over every row decodes.
TEST(BmpDecoderTest, RefusesRlePicturesItsStreamCannotHold) {
    for (const auto& [name, reason] :
         {std::pair{"rle-tall.bmp", "the BMP picture of 4106 x 32767 pixels is more than its "},
          std::pair{"rle-past-data.bmp", "the BMP picture of 16384 x 32767 pixels is more than its "}}) {
        std::vector<uint8_t> file;
        ASSERT_TRUE(imageio::ReadFileBytes(std::string(BV_FUZZ_CORPUS) + "/picture_bmp/" + name, file)) << name;
        // Keeps the premise true: the seeds must stay tiny for their declared sizes to be out of
        // proportion to the data.
        ASSERT_LT(file.size(), 1200u) << name;
        Decoded out;
        EXPECT_FALSE(imageio::DecodeBmp(AsBytes(file), out)) << name;
        // No surface may be left behind, in keeping with a refusal that comes before any picture
        // is made.
        EXPECT_FALSE(out.surface) << name;
        // The message is checked as well, since these files could also be refused for another
        // fault, which would leave the size limit untested.
        EXPECT_NE(out.failure.find(reason), std::string::npos) << name << ": " << out.failure;
        EXPECT_NE(out.failure.find("bytes of run-length data can hold"), std::string::npos) << out.failure;
    }

    struct Case {
        uint16_t bitCount;
        int width, height;
        bool decodes;
    };
    // The stream is a bare end of bitmap, so size alone decides. 2048 x 2048 is 4194304 pixels and
    // passes at both depths; one more row or column fails. 32767 x 129 is 4226943 pixels, just
    // over, which shows that the area counts and not the longer side.
    for (const Case& c : {Case{8, 2048, 2048, true}, Case{8, 2048, 2049, false}, Case{4, 2048, 2048, true},
                          Case{4, 2049, 2048, false}, Case{8, 32767, 129, false}}) {
        Decoded out;
        EXPECT_EQ(imageio::DecodeBmp(AsBytes(RleFile(c.bitCount, c.width, c.height, {0, 1})), out), c.decodes)
            << c.bitCount << " bits, " << c.width << " x " << c.height << ": " << out.failure;
        if (c.decodes) {
            ASSERT_TRUE(out.surface);
            // Nothing was drawn, so the last word of the surface, its bottom right pixel, must be
            // the black of skipped pixels.
            EXPECT_EQ(SurfaceWords(out.surface.get()).back(), kOpaqueBlack);
        }
    }

    // 4000 x 1200 green, each row sixteen runs of 250 and an end of line: 34 bytes for 4000 pixels.
    std::vector<uint8_t> stream;
    for (int y = 0; y < 1200; ++y) {
        // 4000 x 1200 is 4800000 pixels, above the size that is made from any stream, so this
        // picture has to earn its decoding through its data: 1200 rows of 34 bytes, 40800 in all.
        for (int run = 0; run < 16; ++run) stream.insert(stream.end(), {250, 1});
        stream.insert(stream.end(), {0, 0});
    }
    stream.back() = 1;  // the last end of line is the end of bitmap
    Decoded out;
    ASSERT_TRUE(imageio::DecodeBmp(AsBytes(RleFile(8, 4000, 1200, stream)), out)) << out.failure;
    const std::vector<uint32_t> words = SurfaceWords(out.surface.get());
    EXPECT_EQ(std::count(words.begin(), words.end(), kOpaqueGreen), 4000 * 1200);
}

// ---------------------------------------------------------------------------------------------
// Corrupt and unsupported files: refused, with `out` left empty.

void Put32(std::vector<uint8_t>& file, size_t at, uint32_t v) {
    // Lowest byte first, as BMP fields are stored. The four bytes from at onwards must already
    // exist; nothing is appended.
    for (int i = 0; i < 4; ++i) file[at + i] = uint8_t(v >> (8 * i));
}
void Put16(std::vector<uint8_t>& file, size_t at, uint32_t v) {
    file[at] = uint8_t(v);
    file[at + 1] = uint8_t(v >> 8);
}

// Small good files for the corrupt cases to damage. Both are built anew on each call, so one
// case's patch never reaches another.
std::vector<uint8_t> Base24() { return fixtures::MakeSampleBmp(fixtures::Noise(5, 4)); }
std::vector<uint8_t> Base8() { return fixtures::MakeBmp(PalettePicture(5, 4, 4), BmpKind::Palette8); }

// Works on its own copy and returns it, so patches can be nested: AreaOverLimit sets the width in
// the inner call and the height in the outer one.
std::vector<uint8_t> Patched32(std::vector<uint8_t> file, size_t at, uint32_t v) {
    Put32(file, at, v);
    return file;
}
std::vector<uint8_t> Patched16(std::vector<uint8_t> file, size_t at, uint32_t v) {
    Put16(file, at, v);
    return file;
}

std::vector<uint8_t> Bitfields16(std::vector<uint32_t> masks) {
    BmpParts parts;
    parts.width = 2;
    parts.height = 1;
    parts.bitCount = 16;
    parts.compression = kBmpBitfields;
    parts.masks = std::move(masks);
    // Two 16-bit pixels with all bits set, filling the four-byte row exactly, so whether the file
    // is good depends on the masks alone.
    parts.pixels = {0xFF, 0xFF, 0xFF, 0xFF};
    return fixtures::AssembleBmp(parts);
}

std::vector<uint8_t> Embedded(uint32_t compression, std::vector<uint8_t> payload) {
    BmpParts parts;
    parts.width = 2;
    parts.height = 2;
    // A depth of 0 goes with embedded JPEG and PNG data, where the payload states its own. The
    // refusal is thus tested on a header that is otherwise right for the kind.
    parts.bitCount = 0;
    parts.compression = compression;
    parts.pixels = std::move(payload);
    return fixtures::AssembleBmp(parts);
}

struct CorruptCase {
    const char* name;
    // A function, so the file is built when its test runs rather than while the table is being set
    // up.
    std::function<std::vector<uint8_t>()> make;
};

namespace field = fixtures::bmpfield;

// Many cases sit just past a limit. A side of 40000 is refused by itself, while AreaOverLimit uses
// sides of 32767 that are too much only together. An RLE8 row of three pixels is padded to four,
// so a run of 5 fails, as does a run of 4 followed by one more pixel. An RLE4 row of four pixels
// takes two bytes padded to four, room for eight nibbles, so a run of 9 fails. RleEndOfLinePastTop
// ends four lines in a picture of three rows.
const CorruptCase kCorruptCases[] = {
    {"NotBm", [] { return Patched16(Base24(), 0, 'X' | 'M' << 8); }},
    {"CutInsideHeader", [] { auto f = Base24(); f.resize(30); return f; }},
    {"PixelOffsetPastEnd", [] { auto f = Base24(); return Patched32(f, field::kPixelOffset, uint32_t(f.size() + 1)); }},
    {"PixelOffsetHuge", [] { return Patched32(Base24(), field::kPixelOffset, 0xFFFFFFFF); }},
    {"PixelOffsetInsideHeaders", [] { return Patched32(Base24(), field::kPixelOffset, 20); }},
    {"PixelDataOneByteShort", [] { return Patched32(Base24(), field::kPixelOffset, 55); }},
    {"HeaderSizePastEnd", [] { return Patched32(Base24(), field::kHeaderSize, 0xFFFFFFF0); }},
    {"V5HeaderSizePastEnd",
     [] { return Patched32(fixtures::MakeSampleBmp(fixtures::Noise(1, 1)), field::kHeaderSize, 124); }},
    {"HeaderSizeZero", [] { return Patched32(Base24(), field::kHeaderSize, 0); }},
    {"HeaderSizeUnknown", [] { return Patched32(Base24(), field::kHeaderSize, 20); }},
    {"Os2Version2HeaderRefused", [] { return Patched32(Base24(), field::kHeaderSize, 64); }},
    {"WidthZero", [] { return Patched32(Base24(), field::kWidth, 0); }},
    {"WidthNegative", [] { return Patched32(Base24(), field::kWidth, uint32_t(-5)); }},
    {"WidthHuge", [] { return Patched32(Base24(), field::kWidth, 40000); }},
    {"HeightZero", [] { return Patched32(Base24(), field::kHeight, 0); }},
    {"HeightHuge", [] { return Patched32(Base24(), field::kHeight, 40000); }},
    {"HeightHugeTopDown", [] { return Patched32(Base24(), field::kHeight, uint32_t(-40000)); }},
    {"HeightInt32Min", [] { return Patched32(Base24(), field::kHeight, uint32_t(INT32_MIN)); }},
    {"AreaOverLimit",
     [] { return Patched32(Patched32(Base24(), field::kWidth, 32767), field::kHeight, 32767); }},
    {"SidesFitButDataDoesNot", [] { return Patched32(Base24(), field::kHeight, 30000); }},
    {"PaletteCountBeyondFile", [] { return Patched32(Base8(), field::kColorsUsed, 256); }},
    {"PaletteCountHuge", [] { return Patched32(Base8(), field::kColorsUsed, 0xFFFFFFFF); }},
    {"BitDepth0", [] { return Patched16(Base24(), field::kBitCount, 0); }},
    {"BitDepth3", [] { return Patched16(Base24(), field::kBitCount, 3); }},
    {"BitDepth7", [] { return Patched16(Base24(), field::kBitCount, 7); }},
    {"BitDepth64", [] { return Patched16(Base24(), field::kBitCount, 64); }},
    {"EmbeddedJpeg", [] { return Embedded(fixtures::kBmpJpeg, {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F'}); }},
    {"EmbeddedPng", [] { return Embedded(fixtures::kBmpPng, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}); }},
    {"UnknownCompression", [] { return Patched32(Base24(), field::kCompression, 99); }},
    {"Rle8With24Bits", [] { return Patched32(Base24(), field::kCompression, fixtures::kBmpRle8); }},
    {"Rle4With8Bits", [] { return Patched32(Base8(), field::kCompression, fixtures::kBmpRle4); }},
    {"BitfieldsWith8Bits", [] { return Patched32(Base8(), field::kCompression, kBmpBitfields); }},
    {"MaskNotContiguous", [] { return Bitfields16({0xA800, 0x07E0, 0x001F}); }},
    {"MaskWiderThanPixel", [] { return Bitfields16({0xF8000, 0x07E0, 0x001F}); }},
    {"RleRunPastRowPadding", [] { return RleFile(8, 3, 2, {5, 1, 0, 1}); }},
    {"RleRunAfterPaddingRun", [] { return RleFile(8, 3, 2, {4, 1, 1, 1, 0, 1}); }},
    {"RleAbsolutePastRowPadding", [] { return RleFile(8, 3, 2, {0, 5, 1, 1, 1, 1, 1, 0, 0, 1}); }},
    {"RleDeltaPastRight", [] { return RleFile(8, 4, 3, {0, 2, 5, 0, 1, 1, 0, 1}); }},
    {"RleDeltaPastTop", [] { return RleFile(8, 4, 3, {0, 2, 0, 4, 0, 1}); }},
    {"RleRunAboveTopRow", [] { return RleFile(8, 4, 3, {0, 0, 0, 0, 0, 0, 1, 1, 0, 1}); }},
    {"RleEndOfLinePastTop", [] { return RleFile(8, 4, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}); }},
    {"RleAbsolutePastData", [] { return RleFile(8, 4, 3, {0, 200, 1, 0, 1}); }},
    {"RleWithoutEndOfBitmap", [] { return RleFile(8, 4, 3, {4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 0}); }},
    {"RleEndsMidRow", [] { return RleFile(8, 4, 3, {4, 1, 2, 0}); }},
    {"RleDeltaCutShort", [] { return RleFile(8, 4, 3, {4, 1, 0, 2, 1}); }},
    {"RleEmpty", [] { return RleFile(8, 4, 3, {}); }},
    {"Rle4RunPastRowPadding", [] { return RleFile(4, 4, 1, {9, 0x11, 0, 1}); }},
    {"Rle4AbsolutePastData", [] { return RleFile(4, 4, 1, {0, 7, 0x11, 0x11}); }},
};

class BmpCorruptTest : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(BmpCorruptTest, IsRefused) {
    const std::vector<uint8_t> file = GetParam().make();
    // Starts with a surface and the alpha flag set, so the checks below show that a failed decode
    // clears both instead of merely leaving an empty result untouched.
    Decoded out{imageio::NewArgbSurface(1, 1), true};
    EXPECT_FALSE(imageio::DecodeBmp(AsBytes(file), out));
    EXPECT_FALSE(out.surface);
    EXPECT_FALSE(out.hasAlpha);
    Decoded viaSniffing;
    // The general entry point must refuse the file too, whether it fails to recognise it or passes
    // on the decoder's refusal.
    EXPECT_FALSE(imageio::DecodePicture(AsBytes(file), viaSniffing));
    EXPECT_FALSE(viaSniffing.surface);
}

INSTANTIATE_TEST_SUITE_P(Files, BmpCorruptTest, ::testing::ValuesIn(kCorruptCases),
                         CaseName());

// The files the corrupt cases start from are themselves good, so each case fails for its own fault.
TEST(BmpDecoderTest, CorruptCasesStartFromGoodFiles) {
    Decoded out;
    EXPECT_TRUE(imageio::DecodeBmp(AsBytes(Base24()), out));
    EXPECT_TRUE(imageio::DecodeBmp(AsBytes(Base8()), out));
    EXPECT_TRUE(imageio::DecodeBmp(AsBytes(Bitfields16({0xF800, 0x07E0, 0x001F})), out));
    // The good partner of RleRunPastRowPadding: the same 3 x 2 picture with a run of 4 in place of
    // 5.
    EXPECT_TRUE(imageio::DecodeBmp(AsBytes(RleFile(8, 3, 2, {4, 1, 0, 1})), out));
    // Differs from RleWithoutEndOfBitmap in its last byte alone, 1 for 0, so the missing end
    // marker is what makes that case fail.
    EXPECT_TRUE(imageio::DecodeBmp(AsBytes(RleFile(8, 4, 3, {4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 1})), out));
    // Eight nibbles fill the padded row exactly, one fewer than in Rle4RunPastRowPadding.
    EXPECT_TRUE(imageio::DecodeBmp(AsBytes(RleFile(4, 4, 1, {8, 0x11, 0, 1})), out));
}

}  // namespace
