// Pictures with an embedded colour profile load in sRGB: checked against ImageMagick's conversion of
// the same file to sRGB, with profiles written by Little CMS. Pictures without a profile, and with a
// damaged one, load as stored.
#include "platform/imageio/ColourProfile.h"
#include "platform/imageio/PictureDecoder.h"
#include "platform/imageio/PixelSurface.h"
#include "tests/support/CaseName.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/SurfaceCompare.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/JpegFixture.h"
#include "tests/support/fixtures/PngFixture.h"
#include "tests/support/fixtures/TiffFixture.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using fixtures::Pixels;
using testsupport::RunCommand;
using testsupport::SurfaceMatches;
using testsupport::TempDir;

// Little CMS and ImageMagick's own use of it may round differently by a level; JPEG decoding by
// the two adds no more (they share libjpeg-turbo).
constexpr int kTolerance = 2;

std::vector<uint8_t> SavedProfile(cmsHPROFILE p) {
    cmsUInt32Number size = 0;
    EXPECT_TRUE(cmsSaveProfileToMem(p, nullptr, &size));
    std::vector<uint8_t> bytes(size);
    EXPECT_TRUE(cmsSaveProfileToMem(p, bytes.data(), &size));
    cmsCloseProfile(p);
    return bytes;
}

// sRGB's tone curve: the parametric curve of type 4.
cmsToneCurve* SrgbCurve() {
    const cmsFloat64Number params[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    return cmsBuildParametricToneCurve(nullptr, 4, params);
}

// Display P3: the DCI-P3 primaries with a D65 white and sRGB's tone curve, as phones write it.
std::vector<uint8_t> DisplayP3Profile() {
    cmsCIExyY white = {0.3127, 0.3290, 1.0};
    cmsCIExyYTRIPLE primaries = {{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
    cmsToneCurve* curve = SrgbCurve();
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE p = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", "Display P3");
    cmsWriteTag(p, cmsSigProfileDescriptionTag, description);
    cmsMLUfree(description);
    return SavedProfile(p);
}

std::vector<uint8_t> SrgbProfile() { return SavedProfile(cmsCreate_sRGBProfile()); }

// A grey profile with a straight (gamma 1) tone curve, so mid greys come out lighter in sRGB.
std::vector<uint8_t> LinearGreyProfile() {
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    cmsHPROFILE p = cmsCreateGrayProfile(cmsD50_xyY(), linear);
    cmsFreeToneCurve(linear);
    return SavedProfile(p);
}

// Vivid colours, where Display P3 and sRGB differ most, with smooth ramps between them.
Pixels Vivid(int width, int height) {
    Pixels p = fixtures::Gradient(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* c = p.At(x, y);
            if (y < height / 3) c[1] = c[2] = uint8_t(x * 40 / width);  // reds
            else if (y < 2 * height / 3) c[0] = c[2] = uint8_t(x * 40 / width);  // greens
        }
    return p;
}

// ImageMagick's decode of a file (its pixels as stored: convert applies no profile on reading).
Pixels MagickPixels(const std::string& path) {
    std::optional<Pixels> p = testsupport::ImageMagickPixels(path);
    EXPECT_TRUE(p) << "ImageMagick could not read " << path;
    return p.value_or(Pixels{});
}

imageio::Decoded Decode(const std::vector<uint8_t>& bytes) {
    imageio::Decoded d;
    EXPECT_TRUE(imageio::DecodePicture(bytes, d));
    return d;
}

int LargestDifference(const Pixels& a, const Pixels& b) {
    int most = 0;
    for (size_t i = 0; i < std::min(a.rgba.size(), b.rgba.size()); ++i) most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
    return most;
}

// The segments of a JPEG before its scan, without the ICC profile's APP2 chunks.
std::vector<uint8_t> WithoutIccSegments(const std::vector<uint8_t>& jpeg) {
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + 2);
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xDA) {
        size_t length = size_t(jpeg[at + 2]) << 8 | jpeg[at + 3];
        bool icc = jpeg[at + 1] == 0xE2 && at + 16 <= jpeg.size() && std::memcmp(&jpeg[at + 4], "ICC_PROFILE", 12) == 0;
        if (!icc) out.insert(out.end(), jpeg.begin() + long(at), jpeg.begin() + long(at + 2 + length));
        at += 2 + length;
    }
    out.insert(out.end(), jpeg.begin() + long(at), jpeg.end());
    return out;
}

// A JPEG with the bytes given as its ICC profile, right after SOI: in one chunk where it fits a
// segment, otherwise in as many as it takes.
std::vector<uint8_t> WithIccSegment(const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& profile) {
    constexpr size_t kChunk = 0xFFFF - 2 - 14;  // a segment's room less its length and the chunk's header
    const size_t chunks = std::max<size_t>(1, (profile.size() + kChunk - 1) / kChunk);
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + 2);
    for (size_t c = 0; c < chunks; ++c) {
        std::vector<uint8_t> segment = {0xFF, 0xE2, 0, 0};
        const char tag[] = "ICC_PROFILE";
        segment.insert(segment.end(), tag, tag + sizeof tag);
        segment.push_back(uint8_t(c + 1));  // chunk c + 1
        segment.push_back(uint8_t(chunks));  // of chunks
        const size_t from = c * kChunk, to = std::min(profile.size(), from + kChunk);
        segment.insert(segment.end(), profile.begin() + long(from), profile.begin() + long(to));
        const size_t length = segment.size() - 2;
        segment[2] = uint8_t(length >> 8);
        segment[3] = uint8_t(length);
        out.insert(out.end(), segment.begin(), segment.end());
    }
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

class ColourProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::WriteFile(dir.File("p3.icc"), DisplayP3Profile());
        fixtures::WriteFile(dir.File("srgb.icc"), SrgbProfile());
    }

    // The picture written by convert in the format of the extension, with the profile assigned
    // (not converted to), and ImageMagick's conversion of that file to sRGB.
    std::string Profiled(const Pixels& pixels, const std::string& ext, const std::string& profile = "p3.icc") {
        fixtures::WriteFile(dir.File("plain.png"), fixtures::MakeSamplePng(pixels));
        std::string out = dir.File("profiled." + ext);
        std::vector<std::string> args = {"convert", dir.File("plain.png")};
        if (ext == "jpg") args.insert(args.end(), {"-quality", "100", "-sampling-factor", "1x1"});
        args.insert(args.end(), {"-profile", dir.File(profile), out});
        auto r = RunCommand(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return out;
    }
    Pixels MagickInSrgb(const std::string& path) {
        std::string out = dir.File("reference.png");
        // The first picture only: a Photoshop document's layers follow its merged picture.
        auto r = RunCommand({"convert", path + "[0]", "-profile", dir.File("srgb.icc"), out});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return MagickPixels(out);
    }

    TempDir dir;
};

// --- Pictures with a profile ---

struct FormatCase {
    std::string ext;
    bool alpha;
};

class ProfiledFormat : public ColourProfileTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ProfiledFormat, DisplayP3LoadsInTheColoursImageMagickConvertsItTo) {
    Pixels pixels = Vivid(96, 64);
    if (GetParam().alpha)
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x) pixels.At(x, y)[3] = uint8_t(255 - x * 2);
    std::string path = Profiled(pixels, GetParam().ext);
    Pixels stored = MagickPixels(path);
    Pixels expected = MagickInSrgb(path);
    // The profile moves these colours well beyond rounding, so a decoder that ignored it fails.
    ASSERT_GT(LargestDifference(stored, expected), 20);

    imageio::Decoded d = Decode(fixtures::ReadFile(path));
    ASSERT_TRUE(d.surface);
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), expected, kTolerance));
}

INSTANTIATE_TEST_SUITE_P(Formats, ProfiledFormat,
                         ::testing::Values(FormatCase{"jpg", false}, FormatCase{"png", false}, FormatCase{"png", true},
                                           FormatCase{"tif", false}, FormatCase{"tif", true}, FormatCase{"psd", false}),
                         [](const auto& test) { return test.param.ext + (test.param.alpha ? "_alpha" : ""); });

TEST_F(ColourProfileTest, GreyJpegWithAGreyProfileLoadsInSrgb) {
    fixtures::WriteFile(dir.File("grey.icc"), LinearGreyProfile());
    Pixels pixels = fixtures::Gradient(64, 32);
    for (size_t i = 0; i < pixels.rgba.size(); i += 4) pixels.rgba[i + 1] = pixels.rgba[i + 2] = pixels.rgba[i];
    fixtures::WriteFile(dir.File("grey-plain.jpg"), fixtures::MakeJpeg(pixels, fixtures::JpegKind::Grayscale, 100));
    std::vector<uint8_t> jpeg = WithIccSegment(fixtures::ReadFile(dir.File("grey-plain.jpg")), LinearGreyProfile());
    fixtures::WriteFile(dir.File("grey.jpg"), jpeg);
    Pixels stored = MagickPixels(dir.File("grey.jpg"));
    Pixels expected = MagickInSrgb(dir.File("grey.jpg"));
    ASSERT_GT(LargestDifference(stored, expected), 20);

    imageio::Decoded d = Decode(jpeg);
    ASSERT_TRUE(d.surface);
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), expected, kTolerance));
}

// Damaged or unusable profiles: each is ignored, and the picture loads exactly as it does without one
// (the RGB pictures below, and the ink pictures but for two damages).
struct DamageCase {
    const char* name;
    std::vector<uint8_t> (*damage)(std::vector<uint8_t> profile);
};

const DamageCase kDamages[] = {
    {"TruncatedToHalf", [](std::vector<uint8_t> p) { p.resize(p.size() / 2); return p; }},
    {"OnlyTheHeader", [](std::vector<uint8_t> p) { p.resize(128); return p; }},
    {"ShorterThanAHeader", [](std::vector<uint8_t> p) { p.resize(40); return p; }},
    {"TagsPointPastTheEnd",
     [](std::vector<uint8_t> p) {
         const size_t tags = size_t(p[128]) << 24 | size_t(p[129]) << 16 | size_t(p[130]) << 8 | p[131];
         for (size_t at = 132; at + 12 <= p.size() && at < 132 + 12 * tags; at += 12) p[at + 4] = 0x7F;
         return p;
     }},
    {"GarbageBytes",
     [](std::vector<uint8_t> p) {
         for (size_t i = 0; i < p.size(); ++i) p[i] = uint8_t(i * 131 + 7);
         return p;
     }},
    {"ClaimsInks",  // a CMYK colour space over RGB pixels
     [](std::vector<uint8_t> p) {
         std::memcpy(&p[16], "CMYK", 4);
         return p;
     }},
    {"DeviceLink",
     [](std::vector<uint8_t> p) {
         std::memcpy(&p[12], "link", 4);
         return p;
     }},
};

// --- CMYK pictures with an ink profile ---

// A press profile as Debian ships it (Ghostscript's default CMYK, a SWOP-like coated paper).
const char kPressProfile[] = "/usr/share/color/icc/ghostscript/default_cmyk.icc";

// A picture as print work leaves it: ImageMagick's conversion of an sRGB picture to the press's inks
// with the press profile embedded (a JPEG's inks stored inverted as Adobe's programs store them).
struct PressCase {
    const char* name;
    const char* ext;
    std::vector<std::string> options;  // of the file's writing
    // Inks of 16 bits are rounded to 8 before their conversion, where ImageMagick converts all 16:
    // where the press's colours are clipped to sRGB, the rounding shows as up to 3 levels more.
    int tolerance = kTolerance;
    // The TIFF laid out again with each ink in a plane of its own, in tiles (ImageMagick writes
    // neither).
    bool separate = false, tiled = false;
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PressFormat : public ColourProfileTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressFormat, CmykWithAPressProfileLoadsInTheColoursImageMagickConvertsItTo) {
    const PressCase& c = GetParam();
    fixtures::WriteFile(dir.File("plain.png"), fixtures::MakeSamplePng(Vivid(96, 64)));
    const std::string path = dir.File(std::string("press.") + c.ext);
    std::vector<std::string> args = {"convert", dir.File("plain.png"), "-profile", dir.File("srgb.icc"), "-profile", kPressProfile};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(path);
    auto r = RunCommand(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(RunCommand({"identify", "-format", "%[colorspace]", path + "[0]"}).out, "CMYK");
    const Pixels expected = MagickInSrgb(path);
    const auto laidOut = [&](const std::string& file) {
        const std::vector<uint8_t> bytes = fixtures::ReadFile(file);
        return c.separate || c.tiled ? fixtures::RelaidTiff(bytes, c.separate, c.tiled) : bytes;
    };

    imageio::Decoded d = Decode(laidOut(path));
    ASSERT_TRUE(d.surface);
    EXPECT_FALSE(d.hasAlpha);
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), expected, c.tolerance));
    // The same file with the profile taken out: its inks worked out alone, as ImageMagick works them out,
    // are far from the press's colours, so a decoder that ignored the profile fails above.
    const std::string bare = dir.File(std::string("bare.") + c.ext);
    // (A Photoshop document's profile is also among its resources, which ImageMagick keeps as "8bim".)
    ASSERT_EQ(RunCommand({"convert", path, "+profile", "icc", "+profile", "8bim", bare}).exitCode, 0);
    imageio::Decoded alone = Decode(laidOut(bare));
    ASSERT_TRUE(alone.surface);
    EXPECT_FALSE(SurfaceMatches(alone.surface.get(), expected, 20));
    EXPECT_TRUE(SurfaceMatches(alone.surface.get(), MagickPixels(bare), kTolerance));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PressFormat,
    ::testing::Values(PressCase{"jpg", "jpg", {"-quality", "100", "-sampling-factor", "1x1"}}, PressCase{"tif", "tif", {}},
                      // 16 bits a sample, which libtiff's own reader refuses, stored as they are and compressed
                      PressCase{"tif16", "tif", {"-depth", "16"}, kTolerance + 3},
                      PressCase{"tif16_zip", "tif", {"-depth", "16", "-compress", "zip"}, kTolerance + 3},
                      // inks in planes of their own, which libtiff's reader works out without their
                      // profile, and in tiles, of 8 and 16 bits a sample
                      PressCase{"tif_planes", "tif", {}, kTolerance, true, false},
                      PressCase{"tif_tiles", "tif", {}, kTolerance, false, true},
                      PressCase{"tif_planes_tiles", "tif", {}, kTolerance, true, true},
                      PressCase{"tif16_planes", "tif", {"-depth", "16"}, kTolerance + 3, true, false},
                      PressCase{"tif16_tiles", "tif", {"-depth", "16"}, kTolerance + 3, false, true},
                      PressCase{"tif16_planes_tiles", "tif", {"-depth", "16"}, kTolerance + 3, true, true},
                      // a Photoshop document's merged picture, its inks stored inverted
                      PressCase{"psd", "psd", {"-alpha", "off"}},
                      PressCase{"psd16", "psd", {"-alpha", "off", "-depth", "16"}, kTolerance + 3}),
    [](const auto& test) { return std::string(test.param.name); });

// The press profile with every damage that leaves no conversion (a profile cut in half may still hold
// every table its inks need, and one claiming inks already holds them), and a profile of another
// colour space.
std::vector<std::vector<uint8_t>> UnusableInkProfiles(const std::vector<uint8_t>& press) {
    std::vector<std::vector<uint8_t>> unusable = {DisplayP3Profile()};
    for (const DamageCase& d : kDamages)
        if (std::string(d.name) != "TruncatedToHalf" && std::string(d.name) != "ClaimsInks") unusable.push_back(d.damage(press));
    return unusable;
}

// Inks stored inverted (Adobe) and as they are (no Adobe marker) give the same colours through the
// same profile; a damaged ink profile, or a profile of another colour space, leaves the inks worked
// out alone, exactly as without a profile.
TEST_F(ColourProfileTest, InkProfilesFollowBothInkConventionsAndADamagedOneIsIgnored) {
    const std::vector<uint8_t> press = fixtures::ReadFile(kPressProfile);
    ASSERT_GT(press.size(), 1000u);
    const Pixels pixels = Vivid(48, 32);
    const auto words = [](const imageio::Decoded& d) { return testsupport::SurfaceWords(d.surface.get()); };
    std::vector<uint32_t> throughPress[2];
    for (fixtures::JpegKind kind : {fixtures::JpegKind::AdobeCmyk, fixtures::JpegKind::PlainCmyk}) {
        const bool adobe = kind == fixtures::JpegKind::AdobeCmyk;
        SCOPED_TRACE(adobe ? "Adobe" : "plain");
        const std::vector<uint8_t> bare = fixtures::MakeJpeg(pixels, kind, 100);
        const imageio::Decoded alone = Decode(bare);
        const imageio::Decoded profiled = Decode(WithIccSegment(bare, press));
        ASSERT_TRUE(alone.surface && profiled.surface);
        throughPress[adobe] = words(profiled);
        EXPECT_FALSE(testsupport::SameWords(throughPress[adobe], words(alone), pixels.width, 20));
        for (uint32_t w : throughPress[adobe]) ASSERT_EQ(w >> 24, 0xFFu);
        for (const std::vector<uint8_t>& unusable : UnusableInkProfiles(press))
            EXPECT_TRUE(testsupport::SameWords(words(Decode(WithIccSegment(bare, unusable))), words(alone), pixels.width));
    }
    // The two files hold the same inks but for the rounding of their blocks.
    EXPECT_TRUE(testsupport::SameWords(throughPress[0], throughPress[1], pixels.width, kTolerance));
}

// A phone's EXIF thumbnail carries no profile of its own: it is in the colours of its photo's.
TEST_F(ColourProfileTest, TheExifThumbnailOfAProfiledJpegLoadsInSrgbToo) {
    const std::vector<uint8_t> thumb = fixtures::MakeJpeg(Vivid(32, 24), fixtures::JpegKind::Baseline, 100);
    const std::vector<uint8_t> profiled = fixtures::ReadFile(Profiled(Vivid(96, 64), "jpg"));
    const std::vector<uint8_t> photo = fixtures::WithExifThumbnail(profiled, thumb, false);
    // The thumbnail as a file of its own with the photo's profile, converted by ImageMagick.
    fixtures::WriteFile(dir.File("thumb.jpg"), WithIccSegment(thumb, DisplayP3Profile()));
    const Pixels expected = MagickInSrgb(dir.File("thumb.jpg"));
    ASSERT_GT(LargestDifference(MagickPixels(dir.File("thumb.jpg")), expected), 20);

    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodeEmbeddedThumbnail(photo, d));
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), expected, kTolerance));
    // Without a profile in the photo, the thumbnail is taken as stored.
    imageio::Decoded stored;
    ASSERT_TRUE(
        imageio::DecodeEmbeddedThumbnail(fixtures::WithExifThumbnail(WithoutIccSegments(profiled), thumb, false), stored));
    fixtures::WriteFile(dir.File("bare-thumb.jpg"), thumb);
    EXPECT_TRUE(SurfaceMatches(stored.surface.get(), MagickPixels(dir.File("bare-thumb.jpg")), 1));
}

// --- Pictures taken as stored ---

TEST_F(ColourProfileTest, TheSameJpegWithoutItsProfileLoadsAsStored) {
    std::string path = Profiled(Vivid(96, 64), "jpg");
    std::vector<uint8_t> bare = WithoutIccSegments(fixtures::ReadFile(path));
    ASSERT_LT(bare.size(), fixtures::ReadFile(path).size());
    fixtures::WriteFile(dir.File("bare.jpg"), bare);

    imageio::Decoded d = Decode(bare);
    ASSERT_TRUE(d.surface);
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), MagickPixels(dir.File("bare.jpg")), 1));
}

class DamagedProfile : public ColourProfileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedProfile, IsIgnoredAndThePictureLoadsAsStored) {
    Pixels pixels = Vivid(48, 32);
    std::vector<uint8_t> bare = fixtures::MakeJpeg(pixels, fixtures::JpegKind::Baseline, 95);
    imageio::Decoded plain = Decode(bare);
    ASSERT_TRUE(plain.surface);

    std::vector<uint8_t> jpeg = WithIccSegment(bare, GetParam().damage(DisplayP3Profile()));
    imageio::Decoded d = Decode(jpeg);
    ASSERT_TRUE(d.surface);
    EXPECT_TRUE(testsupport::SameWords(testsupport::SurfaceWords(d.surface.get()),
                                       testsupport::SurfaceWords(plain.surface.get()), pixels.width));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedProfile, ::testing::ValuesIn(kDamages),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ColourProfileTest, ProfileChunksThatDoNotAddUpAreIgnored) {
    Pixels pixels = Vivid(48, 32);
    std::vector<uint8_t> bare = fixtures::MakeJpeg(pixels, fixtures::JpegKind::Baseline, 95);
    imageio::Decoded plain = Decode(bare);
    std::vector<uint8_t> jpeg = WithIccSegment(bare, DisplayP3Profile());
    jpeg[4 + 2 + 12 + 1] = 2;  // chunk 1 "of 2", the second never comes
    imageio::Decoded d = Decode(jpeg);
    ASSERT_TRUE(d.surface && plain.surface);
    EXPECT_TRUE(testsupport::SameWords(testsupport::SurfaceWords(d.surface.get()),
                                       testsupport::SurfaceWords(plain.surface.get()), pixels.width));
}

// --- Large pictures, converted in slices on all cores ---

// FNV-1a over the surface's words, row by row: the pictures below are too large to keep as files.
uint64_t WordsChecksum(cairo_surface_t* s) {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t w : testsupport::SurfaceWords(s))
        for (int b = 0; b < 4; ++b) h = (h ^ ((w >> (8 * b)) & 0xFF)) * 1099511628211ull;
    return h;
}

// Vivid colours over every alpha: opaque bands, bands of each alpha level and clear pixels.
imageio::SurfacePtr ColoursOverEveryAlpha(int width, int height, bool grey) {
    imageio::SurfacePtr s = imageio::NewArgbSurface(width, height);
    const Pixels vivid = Vivid(width, height);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = imageio::SurfaceRow(s.get(), y);
        for (int x = 0; x < width; ++x) {
            const uint8_t* c = vivid.At(x, y);
            const uint32_t a = (y / 8) % 3 == 0 ? 255 : uint32_t((x + y) % 256);
            const uint8_t g = uint8_t((c[0] + c[1] + c[2]) / 3);
            row[x] = grey ? imageio::PremultipliedArgb(g, g, g, a) : imageio::PremultipliedArgb(c[0], c[1], c[2], a);
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

// Checksums of the conversions as they were when each picture was converted on one thread a band.
struct LargeCase {
    const char* name;
    bool grey;
    uint64_t checksum;
};

const LargeCase kLargeCases[] = {
    {"DisplayP3OverEveryAlpha", false, 0xf7148dabd92d8f37ull},
    {"GreyProfileOverEveryAlpha", true, 0x83ac27429668f005ull},
};

class LargeProfiledPicture : public ::testing::TestWithParam<LargeCase> {};

// Larger than a megapixel, so that the conversion is cut into slices.
TEST_P(LargeProfiledPicture, ConvertsToTheSameWordsAsBefore) {
    imageio::SurfacePtr s = ColoursOverEveryAlpha(1400, 900, GetParam().grey);
    const std::vector<uint8_t> profile = GetParam().grey ? LinearGreyProfile() : DisplayP3Profile();
    ASSERT_TRUE(imageio::ConvertSurfaceToSrgb(s.get(), profile, GetParam().grey));
    EXPECT_EQ(WordsChecksum(s.get()), GetParam().checksum) << std::hex << WordsChecksum(s.get());
}

INSTANTIATE_TEST_SUITE_P(Cases, LargeProfiledPicture, ::testing::ValuesIn(kLargeCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LargeProfiledJpeg, DecodesToTheSameWordsAsBefore) {
    const std::vector<uint8_t> jpeg =
        WithIccSegment(fixtures::MakeJpeg(Vivid(1400, 900), fixtures::JpegKind::Baseline, 95), DisplayP3Profile());
    imageio::Decoded d = Decode(jpeg);
    ASSERT_TRUE(d.surface);
    EXPECT_EQ(WordsChecksum(d.surface.get()), 0xc80f5c1c8fa71e98ull) << std::hex << WordsChecksum(d.surface.get());
}

// A smooth photograph: neighbouring pixels come out of the decoder alike, so rows are converted a
// run of equal pixels at a time, in bands behind the decoder.
TEST(LargeProfiledJpeg, SmoothPhotographDecodesToTheSameWordsAsBefore) {
    const std::vector<uint8_t> jpeg =
        WithIccSegment(fixtures::MakeSampleJpeg(fixtures::Gradient(3000, 1100)), DisplayP3Profile());
    imageio::Decoded d = Decode(jpeg);
    ASSERT_TRUE(d.surface);
    EXPECT_EQ(WordsChecksum(d.surface.get()), 0xe9a625857d69e885ull) << std::hex << WordsChecksum(d.surface.get());
}

// The conversion behind the decoder stops with it when the file ends early: the decode fails, and
// returns.
TEST(LargeProfiledJpeg, FileCutShortStillFails) {
    std::vector<uint8_t> jpeg =
        WithIccSegment(fixtures::MakeSampleJpeg(fixtures::Gradient(3000, 1100)), DisplayP3Profile());
    jpeg.resize(jpeg.size() * 3 / 5);
    imageio::Decoded d;
    EXPECT_FALSE(imageio::DecodePicture(jpeg, d));
    EXPECT_FALSE(d.surface);
}

}  // namespace
