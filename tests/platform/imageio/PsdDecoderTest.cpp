// Photoshop documents: the merged picture of files ImageMagick writes agrees with ImageMagick's own
// reading, the layouts it does not write (bitmap, indexed, duotone, PSB, the transparency's count in
// an "Lr16" block, saved selections, Lab) show as the file keeps them, and documents that hold no
// picture this reader takes, or too little data for their size, are refused with why.
#include "platform/imageio/PictureDecoder.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/SurfaceCompare.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/PngFixture.h"
#include "tests/support/fixtures/PsdFixture.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <string>
#include <vector>

namespace {

using fixtures::Pixels;
using fixtures::PsdLayout;
using testsupport::RunCommand;
using testsupport::SurfaceMatches;

imageio::Decoded Decode(const std::vector<uint8_t>& bytes) {
    imageio::Decoded d;
    EXPECT_TRUE(imageio::DecodePicture(bytes, d)) << d.failure;
    return d;
}

// A photo-like picture: smooth ramps with noise over them, so that rows hold both runs and literals.
Pixels Photo(int width, int height, bool withAlpha) {
    Pixels p = fixtures::Gradient(width, height, withAlpha);
    const Pixels noise = fixtures::Noise(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x % 7 < 3)
                for (int c = 0; c < 3; ++c) p.At(x, y)[c] = uint8_t((p.At(x, y)[c] + noise.At(x, y)[c]) / 2);
    return p;
}

// --- Files ImageMagick writes ---
// (ImageMagick 6 writes a transparent document's colours without the white Photoshop stores them
// over, which its own reading then takes off: transparent documents are checked with the
// hand-written ones below.)

struct MagickCase {
    const char* name;
    std::vector<std::string> options;  // of the file's writing
    bool layered = false;  // a second picture written as a layer after the merged one
    int tolerance = 0;
};
void PrintTo(const MagickCase& c, std::ostream* os) { *os << c.name; }

class MagickWritten : public ::testing::TestWithParam<MagickCase> {};

TEST_P(MagickWritten, TheMergedPictureIsTheOneImageMagickReads) {
    const MagickCase& c = GetParam();
    testsupport::TempDir dir;
    fixtures::WriteFile(dir.File("plain.png"), fixtures::MakeSamplePng(Photo(61, 43, false)));
    std::vector<std::string> args = {"convert", dir.File("plain.png")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    if (c.layered) args.insert(args.end(), {"(", dir.File("plain.png"), "-flop", ")"});
    args.push_back(dir.File("written.psd"));
    const auto r = RunCommand(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::optional<Pixels> expected = testsupport::ImageMagickPixels(dir.File("written.psd"));
    ASSERT_TRUE(expected);

    const imageio::Decoded d = Decode(fixtures::ReadFile(dir.File("written.psd")));
    ASSERT_TRUE(d.surface);
    EXPECT_FALSE(d.hasAlpha);
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), *expected, c.tolerance));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, MagickWritten,
    ::testing::Values(MagickCase{"Rgb", {"-type", "TrueColor"}},
                      MagickCase{"RgbPlain", {"-type", "TrueColor", "-compress", "None"}},
                      MagickCase{"Rgb16", {"-type", "TrueColor", "-depth", "16"}},
                      MagickCase{"Grey", {"-colorspace", "Gray", "-alpha", "off"}},
                      // ImageMagick cuts 16-bit grey down to 8 bits where we round it
                      MagickCase{"Grey16", {"-colorspace", "Gray", "-alpha", "off", "-depth", "16"}, false, 1},
                      MagickCase{"Cmyk", {"-colorspace", "CMYK", "-alpha", "off"}},
                      MagickCase{"Layered", {"-type", "TrueColor"}, true}),
    [](const auto& test) { return std::string(test.param.name); });

// --- Layouts written by hand ---

struct LayoutCase {
    const char* name;
    PsdLayout layout;
    bool blocks = false;  // a picture of few colours, for an indexed file
    int tolerance = 0;
    bool magickReads = true;  // ImageMagick reads the fixture as we do (a check of the fixture)
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

PsdLayout Layout(int mode, int depth, bool runs) {
    PsdLayout l;
    l.mode = mode, l.depth = depth, l.runs = runs;
    return l;
}
PsdLayout With(PsdLayout l, bool alpha, bool large = false, bool countInBlock = false) {
    l.alpha = alpha, l.large = large, l.countInBlock = countInBlock;
    return l;
}
PsdLayout Spare(PsdLayout l) {
    l.spareChannels = 1;
    return l;
}
PsdLayout Transparent(PsdLayout l, int index) {
    l.transparentIndex = index;
    return l;
}

class HandWritten : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(HandWritten, ShowsThePictureAsTheFileKeepsIt) {
    const LayoutCase& c = GetParam();
    const Pixels pixels = c.blocks ? fixtures::Blocks(37, 29, 12) : Photo(37, 29, true);
    const std::vector<uint8_t> file = fixtures::MakePsd(pixels, c.layout);
    const Pixels expected = fixtures::PsdShown(pixels, c.layout);
    EXPECT_EQ(imageio::SniffFormat(file), imageio::PictureFormat::Psd);

    const imageio::Decoded d = Decode(file);
    ASSERT_TRUE(d.surface);
    EXPECT_EQ(d.hasAlpha, c.layout.alpha || c.layout.transparentIndex >= 0);
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), expected, c.tolerance));
    if (c.magickReads) {
        testsupport::TempDir dir;
        const std::string path = dir.File(c.layout.large ? "hand.psb" : "hand.psd");
        fixtures::WriteFile(path, file);
        const std::optional<Pixels> magick = testsupport::ImageMagickPixels(path);
        ASSERT_TRUE(magick);
        EXPECT_TRUE(SurfaceMatches(d.surface.get(), *magick, c.tolerance + 1))
            << "ImageMagick reads the fixture otherwise";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, HandWritten,
    ::testing::Values(LayoutCase{"Bitmap", Layout(0, 1, true)}, LayoutCase{"BitmapPlain", Layout(0, 1, false)},
                      LayoutCase{"GreyPlain16", Layout(1, 16, false)},
                      LayoutCase{"Duotone", Layout(8, 8, true), false, 0, false},
                      // ImageMagick 6 reads no indexed document, not even its own
                      LayoutCase{"Indexed", Layout(2, 8, true), true, 0, false},
                      LayoutCase{"IndexedWithATransparentEntry", Transparent(Layout(2, 8, true), 3), true, 0, false},
                      // ImageMagick takes the white off colour pictures only
                      LayoutCase{"GreyAlpha", With(Layout(1, 8, true), true), false, 1, false},
                      LayoutCase{"CmykAlpha", With(Layout(4, 8, true), true), false, 1, false},
                      // the layer info empty and the count in the 16-bit layers' block, as
                      // Photoshop keeps it at 16 bits a channel
                      LayoutCase{"Alpha16InItsBlock", With(Layout(3, 16, true), true, false, true), false, 1},
                      LayoutCase{"Psb", With(Layout(3, 8, true), true, true), false, 1},
                      LayoutCase{"Psb16InItsBlock", With(Layout(3, 16, true), true, true, true), false, 1, false},
                      // a saved selection after the colours is not the picture's transparency
                      LayoutCase{"SpareChannelIsNoAlpha", Spare(Layout(3, 8, true))}),
    [](const auto& test) { return std::string(test.param.name); });

// --- Refusals ---

struct RefusalCase {
    const char* name;
    std::vector<uint8_t> (*file)();
    const char* failure;  // a part of why
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

std::vector<uint8_t> Small() { return fixtures::MakePsd(Photo(9, 7, false), PsdLayout{}); }
void SetField(std::vector<uint8_t>& f, size_t at, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f[at + size_t(i)] = uint8_t(v >> (8 * (bytes - 1 - i)));
}
// Small() with one header field changed.
std::vector<uint8_t> SmallWith(size_t at, uint64_t v, int bytes) {
    std::vector<uint8_t> f = Small();
    SetField(f, at, v, bytes);
    return f;
}
size_t Length32(const std::vector<uint8_t>& f, size_t at) {
    return size_t(f[at]) << 24 | size_t(f[at + 1]) << 16 | size_t(f[at + 2]) << 8 | f[at + 3];
}
// Where the compression field stands in a file of MakePsd: after the colour mode data, the
// resources and the layer section, each after its 4-byte length.
size_t Compression(const std::vector<uint8_t>& f) {
    size_t at = 26;
    for (int section = 0; section < 3; ++section) at += 4 + Length32(f, at);
    return at;
}

class Refused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refused, SaysWhyAndGivesNoPicture) {
    imageio::Decoded d;
    EXPECT_FALSE(imageio::DecodePicture(GetParam().file(), d));
    EXPECT_FALSE(d.surface);
    EXPECT_NE(d.failure.find(GetParam().failure), std::string::npos) << d.failure;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, Refused,
    ::testing::Values(
        RefusalCase{"NoMergedPicture",
                    [] {
                        PsdLayout l;
                        l.realMerged = false;
                        return fixtures::MakePsd(Photo(9, 7, false), l);
                    },
                    "no merged picture"},
        RefusalCase{"ThirtyTwoBits", [] { return SmallWith(22, 32, 2); }, "32 bits a channel"},
        RefusalCase{"Multichannel", [] { return SmallWith(24, 7, 2); }, "multichannel"},
        RefusalCase{"ZipCompressed",
                    [] {
                        std::vector<uint8_t> f = Small();
                        SetField(f, Compression(f), 2, 2);
                        return f;
                    },
                    "compression not read here (2)"},
        RefusalCase{"FewerChannelsThanColours", [] { return SmallWith(12, 2, 2); }, "header is damaged"},
        // 20000 x 20000 pixels claimed by a file of a few hundred bytes: refused before anything is made
        RefusalCase{"HugeForItsRuns",
                    [] {
                        std::vector<uint8_t> f = Small();
                        SetField(f, 14, 20000, 4);
                        SetField(f, 18, 20000, 4);
                        return f;
                    },
                    "is more than its"},
        // a table of run lengths that fits, but runs too short to fill rows 20000 pixels wide
        RefusalCase{"WideForItsRuns", [] { return SmallWith(18, 20000, 4); }, "is more than its"},
        RefusalCase{"HugeForItsPlainData",
                    [] {
                        PsdLayout l;
                        l.runs = false;
                        std::vector<uint8_t> f = fixtures::MakePsd(Photo(9, 7, false), l);
                        SetField(f, 18, 30000, 4);
                        return f;
                    },
                    "is more than its"},
        RefusalCase{"ARunPastItsRow",
                    [] {
                        std::vector<uint8_t> f = Small();
                        // The first row's first header: a run of 128 bytes in a row of 9.
                        const size_t runs = Compression(f) + 2 + 3 * 7 * 2;
                        f[runs] = 0x81;
                        return f;
                    },
                    "damaged or cut short"},
        RefusalCase{"NotADocument", [] { return SmallWith(4, 3, 2); }, "not a JPEG, PNG, GIF, TIFF, PSD, BMP or TGA file"}),
    [](const auto& test) { return std::string(test.param.name); });

// Lab colours (as Photoshop keeps them: L from 0 to 255 for 0 to 100, a and b offset by 128, under
// D50) made from sRGB by Little CMS come back as those sRGB colours, within the rounding of 8-bit Lab
// (3 levels, colours kept away from sRGB's ends, where that rounding grows); with transparency, their
// colours over Lab's white are taken off it (the 8-bit colours over white rounded too: 8 levels).
TEST(PsdDecoder, LabColoursComeBackAsTheSrgbColoursTheyWereMadeFrom) {
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        Pixels srgb = Photo(37, 29, transparent);
        for (size_t i = 0; i < srgb.rgba.size(); ++i)
            if (i % 4 != 3) srgb.rgba[i] = uint8_t(40 + srgb.rgba[i] * 175 / 255);
        Pixels lab = srgb;
        cmsHPROFILE from = cmsCreate_sRGBProfile(), to = cmsCreateLab4Profile(nullptr);
        const cmsUInt32Number labBytes = COLORSPACE_SH(PT_Lab) | CHANNELS_SH(3) | BYTES_SH(1) | EXTRA_SH(1);
        cmsHTRANSFORM toLab = cmsCreateTransform(from, TYPE_RGBA_8, to, labBytes, INTENT_PERCEPTUAL,
                                                 cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE | cmsFLAGS_COPY_ALPHA);
        ASSERT_TRUE(toLab);
        cmsDoTransform(toLab, srgb.rgba.data(), lab.rgba.data(), cmsUInt32Number(srgb.width * srgb.height));
        cmsDeleteTransform(toLab);
        cmsCloseProfile(from);
        cmsCloseProfile(to);
        PsdLayout layout = Layout(9, 8, true);
        layout.alpha = transparent;
        const imageio::Decoded d = Decode(fixtures::MakePsd(lab, layout));
        ASSERT_TRUE(d.surface);
        EXPECT_EQ(d.hasAlpha, transparent);
        EXPECT_TRUE(SurfaceMatches(d.surface.get(), srgb, transparent ? 8 : 3));
    }
}

// Every file cut short anywhere, in each layout with sections to cut into, fails cleanly.
TEST(PsdDecoder, AFileCutShortAnywhereFailsCleanly) {
    PsdLayout profiled = With(Layout(3, 16, true), true, false, true);
    profiled.profile.assign(200, 7);
    for (const PsdLayout& layout : {PsdLayout{}, Layout(2, 8, false), With(Layout(4, 8, true), true, true), profiled}) {
        const Pixels pixels = layout.mode == 2 ? fixtures::Blocks(11, 5, 6) : Photo(11, 5, true);
        const std::vector<uint8_t> file = fixtures::MakePsd(pixels, layout);
        for (size_t cut = 0; cut < file.size(); ++cut) {
            imageio::Decoded d;
            ASSERT_FALSE(imageio::DecodePicture(std::vector<uint8_t>(file.begin(), file.begin() + long(cut)), d)) << cut;
            ASSERT_FALSE(d.failure.empty()) << cut;
        }
        imageio::Decoded whole;
        EXPECT_TRUE(imageio::DecodePicture(file, whole)) << whole.failure;
    }
}

}  // namespace
