// Jpeg decoding checked against ImageMagick, the EXIF thumbnail, and truncated or corrupt files.
#include "platform/imageio/PictureDecoder.h"
#include "tests/support/CaseName.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/SurfaceCompare.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/JpegFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace {

using fixtures::ExifFault;
using fixtures::JpegKind;
using fixtures::Pixels;
using fixtures::Solid;
using testsupport::SameWords;
using testsupport::SurfaceMatches;
using testsupport::SurfaceWords;

// The largest difference per channel allowed between our decode and ImageMagick's. With the same
// libjpeg-turbo and its default integer IDCT underneath, the two agree exactly here; one level leaves
// room for a differently built ImageMagick and for CMYK rounding.
constexpr int kTolerance = 1;

// A smooth picture with a little noise, like a photograph.
Pixels Photo(int width, int height) {
    Pixels p = fixtures::Gradient(width, height);
    Pixels n = fixtures::Noise(width, height, 7);
    for (size_t i = 0; i < p.rgba.size(); ++i)
        if (i % 4 != 3) p.rgba[i] = uint8_t(std::clamp(p.rgba[i] + n.rgba[i] / 16 - 8, 0, 255));
    return p;
}

struct Rgba {
    int r, g, b, a;
};

Rgba PixelAt(const imageio::Decoded& d, int x, int y) {
    uint32_t w = imageio::SurfaceRow(d.surface.get(), y)[x];
    return {int(w >> 16 & 0xFF), int(w >> 8 & 0xFF), int(w & 0xFF), int(w >> 24)};
}

int Width(const imageio::Decoded& d) { return cairo_image_surface_get_width(d.surface.get()); }
int Height(const imageio::Decoded& d) { return cairo_image_surface_get_height(d.surface.get()); }

// The offset of the first marker with this code (its 0xFF byte) among the segments before the scan
// data, or of SOS itself; nothing when absent.
std::optional<size_t> FindMarker(const std::vector<uint8_t>& f, uint8_t code) {
    size_t at = 2;
    while (at + 4 <= f.size() && f[at] == 0xFF) {
        if (f[at + 1] == code) return at;
        if (f[at + 1] == 0xDA) return std::nullopt;
        at += 2 + (size_t(f[at + 2]) << 8 | f[at + 3]);
    }
    return std::nullopt;
}

// The offset of the first entropy-coded byte of the first scan.
size_t ScanDataStart(const std::vector<uint8_t>& f) {
    size_t sos = FindMarker(f, 0xDA).value();
    return sos + 2 + (size_t(f[sos + 2]) << 8 | f[sos + 3]);
}

// Fails the test unless both entry points refuse the data, leave `out` empty and print nothing.
void ExpectRejected(const std::vector<uint8_t>& data, const std::string& what) {
    SCOPED_TRACE(what);
    testing::internal::CaptureStderr();
    imageio::Decoded direct, sniffed;
    direct.hasAlpha = true;
    EXPECT_FALSE(imageio::DecodeJpeg(data, direct));
    EXPECT_FALSE(direct.surface);
    EXPECT_FALSE(direct.hasAlpha);
    EXPECT_FALSE(imageio::DecodePicture(data, sniffed));
    EXPECT_FALSE(sniffed.surface);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// --- Pixels and sizes against ImageMagick ---

struct KindCase {
    const char* name;
    JpegKind kind;
    int width, height;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class JpegAgainstImageMagick : public testing::TestWithParam<KindCase> {};

TEST_P(JpegAgainstImageMagick, SizeAndPixelsMatchWithinIdctRounding) {
    const KindCase& c = GetParam();
    std::vector<uint8_t> file = fixtures::MakeJpeg(Photo(c.width, c.height), c.kind);
    testsupport::TempDir dir;
    std::string path = dir.File("picture.jpg");
    fixtures::WriteFile(path, file);
    auto size = testsupport::IdentifySize(path);
    auto reference = testsupport::ImageMagickPixels(path);
    ASSERT_TRUE(size && reference) << "ImageMagick could not read the fixture";

    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodePicture(file, d));
    EXPECT_FALSE(d.hasAlpha);
    ASSERT_EQ(Width(d), size->width);
    ASSERT_EQ(Height(d), size->height);
    EXPECT_EQ(Width(d), c.width);
    EXPECT_EQ(Height(d), c.height);

    // Every pixel opaque. ImageMagick's are too, so premultiplying them changes nothing and each
    // component may differ from its value by kTolerance.
    const std::vector<uint32_t> words = SurfaceWords(d.surface.get());
    for (size_t i = 0; i < words.size(); ++i)
        ASSERT_EQ(words[i] >> 24, 0xFFu) << "at " << i % size_t(c.width) << "," << i / size_t(c.width);
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), *reference, kTolerance));

    // The decoder reached directly gives the same picture.
    imageio::Decoded direct;
    ASSERT_TRUE(imageio::DecodeJpeg(file, direct));
    EXPECT_TRUE(SameWords(SurfaceWords(direct.surface.get()), words, c.width));
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegAgainstImageMagick,
                         testing::Values(KindCase{"Baseline", JpegKind::Baseline, 96, 64},
                                         KindCase{"Baseline1x1", JpegKind::Baseline, 1, 1},
                                         KindCase{"Baseline17x9", JpegKind::Baseline, 17, 9},
                                         KindCase{"Baseline333x1", JpegKind::Baseline, 333, 1},
                                         KindCase{"Baseline1x70", JpegKind::Baseline, 1, 70},
                                         // Over 16 MB of pixels: filled while another thread faults its pages in.
                                         KindCase{"BaselineLarge", JpegKind::Baseline, 2400, 1800},
                                         KindCase{"Grayscale", JpegKind::Grayscale, 64, 48},
                                         KindCase{"Grayscale17x9", JpegKind::Grayscale, 17, 9},
                                         KindCase{"Progressive", JpegKind::Progressive, 96, 64},
                                         KindCase{"Progressive17x9", JpegKind::Progressive, 17, 9},
                                         KindCase{"AdobeCmyk", JpegKind::AdobeCmyk, 64, 48},
                                         KindCase{"AdobeCmyk17x9", JpegKind::AdobeCmyk, 17, 9}),
                         testsupport::CaseName());

// CMYK inks stored inverted (Adobe) and as they are (no Adobe marker) both come back as the colour
// they were made from.
TEST(JpegCmyk, BothInkConventionsGiveTheOriginalColour) {
    const Rgba colours[] = {{200, 40, 90, 255}, {20, 160, 230, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}};
    for (JpegKind kind : {JpegKind::AdobeCmyk, JpegKind::PlainCmyk})
        for (Rgba c : colours) {
            SCOPED_TRACE(testing::Message() << (kind == JpegKind::AdobeCmyk ? "Adobe " : "plain ") << c.r << ","
                                            << c.g << "," << c.b);
            imageio::Decoded d;
            ASSERT_TRUE(imageio::DecodePicture(
                fixtures::MakeJpeg(Solid(24, 16, uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)), kind, 95), d));
            Rgba got = PixelAt(d, 12, 8);
            EXPECT_NEAR(got.r, c.r, 3);
            EXPECT_NEAR(got.g, c.g, 3);
            EXPECT_NEAR(got.b, c.b, 3);
            EXPECT_EQ(got.a, 255);
        }
}

// --- The EXIF thumbnail ---

constexpr Rgba kMainColour{30, 90, 220, 255};
constexpr Rgba kThumbColour{230, 40, 20, 255};

std::vector<uint8_t> MainPicture() { return fixtures::MakeSampleJpeg(Solid(640, 480, 30, 90, 220)); }
std::vector<uint8_t> ThumbPicture() { return fixtures::MakeSampleJpeg(Solid(160, 120, 230, 40, 20)); }

void ExpectColour(const imageio::Decoded& d, Rgba want) {
    Rgba got = PixelAt(d, Width(d) / 2, Height(d) / 2);
    EXPECT_NEAR(got.r, want.r, 4);
    EXPECT_NEAR(got.g, want.g, 4);
    EXPECT_NEAR(got.b, want.b, 4);
}

class JpegExif : public testing::TestWithParam<bool> {};

TEST_P(JpegExif, ThumbnailIsFoundWhilePictureDecodesInFull) {
    std::vector<uint8_t> thumb = ThumbPicture();
    std::vector<uint8_t> file = fixtures::WithExifThumbnail(MainPicture(), thumb, GetParam());

    imageio::Bytes span = imageio::FindExifThumbnail(file);
    ASSERT_EQ(span.size(), thumb.size());
    EXPECT_TRUE(std::equal(span.begin(), span.end(), thumb.begin()));

    imageio::Decoded t;
    ASSERT_TRUE(imageio::DecodeEmbeddedThumbnail(file, t));
    EXPECT_EQ(Width(t), 160);
    EXPECT_EQ(Height(t), 120);
    ExpectColour(t, kThumbColour);

    imageio::Decoded full;
    ASSERT_TRUE(imageio::DecodePicture(file, full));
    EXPECT_EQ(Width(full), 640);
    EXPECT_EQ(Height(full), 480);
    ExpectColour(full, kMainColour);

    testsupport::TempDir dir;
    fixtures::WriteFile(dir.File("exif.jpg"), file);
    auto size = testsupport::IdentifySize(dir.File("exif.jpg"));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 640);
}

// The EXIF block after a JFIF APP0 segment (the usual order in files from editors) is found too.
TEST_P(JpegExif, ThumbnailAfterOtherSegmentsIsFound) {
    std::vector<uint8_t> thumb = ThumbPicture();
    std::vector<uint8_t> main = MainPicture();
    std::vector<uint8_t> withExif = fixtures::WithExifThumbnail(main, thumb, GetParam());
    size_t app0 = FindMarker(main, 0xE0).value();
    size_t app0End = app0 + 2 + (size_t(main[app0 + 2]) << 8 | main[app0 + 3]);
    size_t app1Length = withExif.size() - main.size();
    // SOI, APP0 and the comment-like segments up to app0End, then the APP1, then the rest.
    std::vector<uint8_t> file(main.begin(), main.begin() + long(app0End));
    file.insert(file.end(), withExif.begin() + 2, withExif.begin() + 2 + long(app1Length));
    file.insert(file.end(), main.begin() + long(app0End), main.end());

    imageio::Decoded t;
    ASSERT_TRUE(imageio::DecodeEmbeddedThumbnail(file, t));
    EXPECT_EQ(Width(t), 160);
    ExpectColour(t, kThumbColour);
}

// A block without a thumbnail, or whose thumbnail does not lie inside it, gives none; the picture
// itself still decodes.
TEST_P(JpegExif, SpoiledBlocksGiveNoThumbnail) {
    std::vector<uint8_t> thumb = ThumbPicture();
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
    };
    const Case cases[] = {
        {"no EXIF", MainPicture()},
        {"no IFD1", fixtures::WithExifThumbnail(MainPicture(), thumb, GetParam(), ExifFault::NoIfd1)},
        {"length past segment", fixtures::WithExifThumbnail(MainPicture(), thumb, GetParam(), ExifFault::LengthPastSegment)},
        {"thumbnail in next segment",
         fixtures::WithExifThumbnail(MainPicture(), thumb, GetParam(), ExifFault::ThumbnailInNextSegment)},
        {"length wraps", fixtures::WithExifThumbnail(MainPicture(), thumb, GetParam(), ExifFault::LengthWraps)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(imageio::FindExifThumbnail(c.file).empty());
        imageio::Decoded t;
        EXPECT_FALSE(imageio::DecodeEmbeddedThumbnail(c.file, t));
        EXPECT_FALSE(t.surface);
        imageio::Decoded full;
        ASSERT_TRUE(imageio::DecodePicture(c.file, full));
        EXPECT_EQ(Width(full), 640);
    }
}

// Cut anywhere up to the end of the EXIF segment, the file gives no thumbnail (and no read strays
// past the cut); cut after it, the thumbnail is there.
TEST_P(JpegExif, EveryCutThroughTheBlockIsSafe) {
    std::vector<uint8_t> thumb = ThumbPicture();
    std::vector<uint8_t> main = fixtures::MakeSampleJpeg(Solid(16, 16, 1, 2, 3));
    std::vector<uint8_t> file = fixtures::WithExifThumbnail(main, thumb, GetParam());
    size_t app1End = 2 + (file.size() - main.size());
    for (size_t cut = 0; cut <= app1End + 8; ++cut) {
        // A copy of exactly `cut` bytes, so the sanitizers see any read past it.
        std::vector<uint8_t> prefix(file.begin(), file.begin() + long(cut));
        imageio::Bytes span = imageio::FindExifThumbnail(prefix);
        if (cut < app1End) {
            EXPECT_TRUE(span.empty()) << "cut at " << cut;
        } else {
            EXPECT_EQ(span.size(), thumb.size()) << "cut at " << cut;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, JpegExif, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "BigEndian" : "LittleEndian"; });

// --- Truncated and corrupt files ---

// Files cut inside their scan data (the picture would come out partly grey) are refused, as is a
// file lacking only its final EOI bytes.
TEST(JpegTruncation, CutsInsideTheScanDataFail) {
    const std::pair<const char*, JpegKind> kinds[] = {{"baseline", JpegKind::Baseline},
                                                      {"progressive", JpegKind::Progressive},
                                                      {"grayscale", JpegKind::Grayscale},
                                                      {"CMYK", JpegKind::AdobeCmyk}};
    for (auto [name, kind] : kinds) {
        std::vector<uint8_t> file = fixtures::MakeJpeg(Photo(120, 80), kind);
        imageio::Decoded whole;
        ASSERT_TRUE(imageio::DecodeJpeg(file, whole));
        size_t start = ScanDataStart(file), rest = file.size() - start;
        for (size_t cut : {start + 1, start + rest / 4, start + rest / 2, start + rest * 9 / 10, file.size() - 2,
                           file.size() - 1}) {
            std::vector<uint8_t> cutFile(file.begin(), file.begin() + long(cut));
            ExpectRejected(cutFile, std::string(name) + " cut at " + std::to_string(cut) + " of " + std::to_string(file.size()));
        }
    }
}

// Writes a big-endian 16-bit value.
void Put16(std::vector<uint8_t>& f, size_t at, uint32_t v) {
    f[at] = uint8_t(v >> 8);
    f[at + 1] = uint8_t(v);
}

TEST(JpegCorruption, BrokenHeadersAndShortScansFail) {
    const std::vector<uint8_t> good = fixtures::MakeSampleJpeg(Photo(32, 24));
    const size_t sof = FindMarker(good, 0xC0).value();  // height at sof + 5, width at sof + 7
    auto withSize = [&](uint32_t w, uint32_t h) {
        std::vector<uint8_t> f = good;
        Put16(f, sof + 5, h);
        Put16(f, sof + 7, w);
        return f;
    };

    ExpectRejected(withSize(65535, 65535), "SOF size past the pixel limit");
    ExpectRejected(withSize(32767, 32767), "SOF size over 2^31 bytes of pixels");
    ExpectRejected(withSize(4000, 3000), "SOF size within the limit but larger than the data");
    ExpectRejected(withSize(0, 24), "zero width");
    ExpectRejected(withSize(32, 0), "zero height");

    std::vector<uint8_t> longSegment = good;
    Put16(longSegment, FindMarker(good, 0xDB).value() + 2, 0xFFFF);
    ExpectRejected(longSegment, "quantisation table segment running past the end");

    std::vector<uint8_t> noScan(good.begin(), good.begin() + long(FindMarker(good, 0xDA).value()));
    noScan.insert(noScan.end(), {0xFF, 0xD9});
    ExpectRejected(noScan, "no SOS before EOI");

    // Half the scan data taken out, the EOI kept: the scan runs out before its last block.
    size_t start = ScanDataStart(good), mid = start + (good.size() - 2 - start) / 2;
    std::vector<uint8_t> shortScan(good.begin(), good.begin() + long(mid));
    shortScan.insert(shortScan.end(), {0xFF, 0xD9});
    ExpectRejected(shortScan, "scan data cut short before an intact EOI");

    ExpectRejected({}, "empty");
    ExpectRejected({0xFF, 0xD8, 0xFF}, "signature only");

    imageio::Decoded d;
    EXPECT_TRUE(imageio::DecodeJpeg(good, d)) << "the unspoiled file must decode";
}

}  // namespace
