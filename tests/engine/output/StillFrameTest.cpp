// Still frames: the output image saved in each format with its depth, resolution and quality,
// checked by ImageMagick; straight alpha, the GIF transparency threshold, and the failures (unknown
// format, unwritable path, a file that cannot be finished).
#include "engine/output/AnimatedGif.h"
#include "platform/imageio/PictureDecoder.h"
#include "tests/engine/output/OutputTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/FixturePixels.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

using outputtest::FileExists;
using outputtest::Identify;
using testsupport::TempDir;

constexpr int kWidth = 40, kHeight = 30;

// The output image holds 32-bit words, alpha in the top byte, with colours premultiplied. Tests
// write pixels through Word() and save them with MorphSaveBMPFrame, so no drawing is needed except
// where GL itself is tested.
class StillFrame : public outputtest::RenderedFrame {
protected:
    void SetUp() override {
        StartRendering(kWidth, kHeight);
        // The GIF threshold outlives a single save, so it is switched off here; a value left by
        // another test would clear pixels of the pattern below. At (5, 3) that pattern gives red 5
        // * 12 = 60, green 3 * 8 = 24 and blue 64.
        MorphSaveGIFSetTrans(0, 0);
        // Opaque colours on the left, a half-transparent band, and fully transparent pixels on the right.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                Word(x, y) = x < 20 ? 0xFF000000u | uint32_t(x * 12) << 16 | uint32_t(y * 8) << 8 | 0x40u
                           : x < 30 ? 0x80402000u
                                    : 0u;
    }
    // Bare names, folders included, so a stray temporary file shows up as an extra entry. The
    // iterator's order is unspecified: compare the result whole only when at most one name is
    // expected.
    static std::vector<std::string> FilesIn(const TempDir& dir) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.Path())) names.push_back(e.path().filename());
        return names;
    }
    TempDir dir;
};

// One row per format: the number MorphSaveBMPFrame takes, the file to write, the name ImageMagick
// reports, and whether a save with alpha reads back as having an alpha channel.
struct FormatCase {
    int format;
    const char* name;
    const char* magick;
    bool keepsAlpha;
};

// ImageMagick names a BMP by its header: BMP3 for the plain one, BMP for the one with bit fields.
const FormatCase kFormats[] = {
    {0, "a.bmp", "BMP", true}, {1, "a.jpg", "JPEG", false}, {2, "a.tif", "TIFF", true},
    {3, "a.png", "PNG", true}, {4, "a.tga", "TGA", true},  {5, "a.gif", "GIF", true},
};

// Whether ImageMagick finds a resolution in the file (it lists none that the file does not state).
bool HasResolution(const std::string& path) {
    // The plain listing leaves the resolution out, so the verbose one is searched for its line.
    auto r = testsupport::RunCommand({"identify", "-verbose", path});
    return r.exitCode == 0 && r.out.find("  Resolution: ") != std::string::npos;
}

TEST_F(StillFrame, EachFormatHasTheSizeAndAlphaAskedFor) {
    for (const FormatCase& c : kFormats)
        for (int alpha : {0, 1}) {
            SCOPED_TRACE(std::string(c.magick) + (alpha ? " with alpha" : " opaque"));
            // The alpha choice is a setting that later saves pick up, not an argument of the save,
            // so it has to be made before each one.
            MorphSaveBMPStart(alpha);
            ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL(c.name).c_str(), c.format, 0), 1);
            std::string magick = c.format == 0 && !alpha ? "BMP3" : c.magick;
            std::string expected = magick + " 40 30 " + (alpha && c.keepsAlpha ? "True" : "False");
            EXPECT_EQ(Identify(dir.File(c.name), "%m %w %h %A"), expected);
        }
}

TEST_F(StillFrame, ResolutionIsWrittenOnlyWhenAsked) {
    for (const FormatCase& c : kFormats) {
        if (c.format == 4 || c.format == 5) continue;  // TGA and GIF have no field for it
        SCOPED_TRACE(c.magick);
        for (int dpi : {72, 300}) {
            // The last argument is the resolution in dots per inch; 0 leaves it out of the file.
            ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL(c.name).c_str(), c.format, dpi), 1);
            double x = std::atof(Identify(dir.File(c.name), "%x", "PixelsPerInch").c_str());
            double y = std::atof(Identify(dir.File(c.name), "%y", "PixelsPerInch").c_str());
            // 72 dpi is 2834.65 pixels per metre, stored as 2835, which reads back as about 72.01.
            // The tolerance grows with the value: 0.05 at 72 and about 0.21 at 300.
            EXPECT_NEAR(x, dpi, 0.05 * dpi / 72);  // BMP and PNG hold pixels per metre
            EXPECT_NEAR(y, dpi, 0.05 * dpi / 72);
            EXPECT_TRUE(HasResolution(dir.File(c.name)));
        }
        // This save replaces the file that has just stated 300 dpi, so a resolution found now
        // would have to come from this save.
        ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL(c.name).c_str(), c.format, 0), 1);
        EXPECT_FALSE(HasResolution(dir.File(c.name)));
    }
}

TEST_F(StillFrame, AlphaIsWrittenStraightAndOpaqueFramesIgnoreIt) {
    // Premultiplied (128, 64, 32, 0): straight red 128, green 64, blue 0.
    for (const FormatCase& c : kFormats) {
        // JPEG has no alpha and loses exact values; GIF has a palette and one-bit transparency,
        // tested on its own below.
        if (c.format == 1 || c.format == 5) continue;
        SCOPED_TRACE(c.magick);
        MorphSaveBMPStart(1);
        ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL(c.name).c_str(), c.format, 0), 1);
        auto px = testsupport::ImageMagickPixels(dir.File(c.name));
        ASSERT_TRUE(px);
        const uint8_t* band = px->At(25, 7);
        // Dividing by alpha 128 gives 64 * 255 / 128 = 127.5, rounded to 128, and 32 * 255 / 128 =
        // 63.75, rounded to 64.
        EXPECT_EQ(std::vector<int>(band, band + 4), (std::vector<int>{128, 64, 0, 128}));
        // Just the alpha is compared: a fully transparent pixel has no colour to recover.
        EXPECT_EQ(px->At(35, 7)[3], 0);
        const uint8_t* left = px->At(5, 3);
        EXPECT_EQ(std::vector<int>(left, left + 4), (std::vector<int>{60, 24, 0x40, 255}));

        MorphSaveBMPStart(0);
        ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL(c.name).c_str(), c.format, 0), 1);
        px = testsupport::ImageMagickPixels(dir.File(c.name));
        ASSERT_TRUE(px);
        band = px->At(25, 7);
        // Without alpha the stored words go out undivided and as opaque, so the band keeps its
        // premultiplied 64, 32, 0, the same as the band laid over black.
        EXPECT_EQ(std::vector<int>(band, band + 4), (std::vector<int>{64, 32, 0, 255}));
        EXPECT_EQ(px->At(35, 7)[3], 255);
    }
}

TEST_F(StillFrame, GifThresholdDecidesTransparency) {
    // Two neighbours on either side of the threshold: 128 itself is cleared and 129 is the first
    // alpha to stay. Both colours stay below their alpha, as premultiplied words must.
    Word(1, 1) = 0x80404040u;  // alpha 128
    Word(2, 1) = 0x81404040u;  // alpha 129
    MorphSaveBMPStart(1);
    MorphSaveGIFSetTrans(1, 128);
    ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL("t.gif").c_str(), 5, 0), 1);
    // The pass works on the output image itself.
    EXPECT_EQ(Word(1, 1), 0u);
    // A kept pixel is left with its partial alpha in the image; becoming opaque, as checked below,
    // happens only in the file.
    EXPECT_EQ(Word(2, 1), 0x81404040u);
    EXPECT_EQ(Word(25, 0), 0u);  // the band of alpha 128 went too
    auto px = testsupport::ImageMagickPixels(dir.File("t.gif"));
    ASSERT_TRUE(px);
    EXPECT_EQ(px->At(1, 1)[3], 0);
    EXPECT_EQ(px->At(2, 1)[3], 255);
    EXPECT_EQ(px->At(25, 0)[3], 0);
    EXPECT_EQ(px->At(5, 3)[3], 255);
    MorphSaveGIFSetTrans(0, 0);
}

TEST_F(StillFrame, GifKeepsAFewColoursExactly) {
    MorphSaveBMPStart(0);
    const uint32_t colours[4] = {0xFF102030u, 0xFFF0E0D0u, 0xFF00FF00u, 0xFF808080u};
    // Blocks of 10 x 10 pixels, shifted by one colour per row of blocks: (25, 10) takes index (2 +
    // 1) % 4 = 3, the grey. So few colours fit a GIF palette without any rounding or dithering.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) Word(x, y) = colours[(x / 10 + y / 10) % 4];
    ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL("few.gif").c_str(), 5, 0), 1);
    auto px = testsupport::ImageMagickPixels(dir.File("few.gif"));
    ASSERT_TRUE(px);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t* p = px->At(x, y);
            uint32_t got = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
            // An assertion rather than an expectation, so a wrong palette reports its first bad
            // pixel and not up to 1200 of them.
            ASSERT_EQ(got, colours[(x / 10 + y / 10) % 4]) << x << "," << y;
        }
}

TEST_F(StillFrame, QualityOutsideItsRangeIsTheDefault) {
    for (int q : {150, -1, 101}) {
        MorphSaveSetQuality(q);
        // The setter takes percent and the view keeps a fraction; 101 and -1 are the nearest
        // values outside the range on each side.
        EXPECT_FLOAT_EQ(MV->mJPEGQuality, 0.75f) << q;
    }
    MorphSaveSetQuality(100);
    EXPECT_FLOAT_EQ(MV->mJPEGQuality, 1.0f);
    for (int q : {100, 40}) {
        MorphSaveSetQuality(q);
        ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL("q.jpg").c_str(), 1, 0), 1);
        // ImageMagick works the quality out from the file's quantization tables, so this shows
        // that the setting reached the encoder and not just the field.
        EXPECT_EQ(Identify(dir.File("q.jpg"), "%Q"), std::to_string(q));
    }
}

TEST_F(StillFrame, UnknownFormatWritesNothing) {
    // The known formats run from 0 to 5, so 6 is the first number past them.
    for (int format : {6, 9, -1}) EXPECT_EQ(MorphSaveBMPFrame(dir.FileURL("x.bmp").c_str(), format, 0), 0);
    EXPECT_TRUE(FilesIn(dir).empty());
}

TEST_F(StillFrame, UnwritablePlacesAnswerZero) {
    // This file serves as the false folder in one of the addresses, and it is the one entry that
    // may be left at the end; a created \"missing\" folder would be listed too.
    fixtures::WriteFile(dir.File("plain"), {1, 2, 3});
    const std::string urls[] = {
        dir.FileURL("missing/x.png"),  // no such folder
        dir.FileURL("plain/x.png"),    // a file where a folder should be
        testsupport::FileURLForPath(dir.Path()),
        "http://example.com/x.png",
        "",
    };
    for (const std::string& url : urls) EXPECT_EQ(MorphSaveBMPFrame(url.c_str(), 3, 0), 0) << url;
    EXPECT_EQ(MorphSaveBMPFrame(nullptr, 3, 0), 0);
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"plain"});
}

TEST_F(StillFrame, AFileThatCannotBeFinishedIsNotLeftBehind) {
    // Noise does not compress: every format needs far more than the limit.
    MorphRenderEnd();
    // The small frame from SetUp is ended first and a larger one started, since 40 x 30 pixels
    // could fit within the limit in some formats.
    ASSERT_EQ(MorphRenderStart(300, 200, 1), 1);
    auto noise = fixtures::Noise(300, 200, 7, false);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const uint8_t* p = noise.At(x, y);
            Word(x, y) = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.magick);
        // An earlier file of the same name must survive a failed save byte for byte, so the new
        // data may not be written over it before it is complete.
        fixtures::WriteFile(dir.File(c.name), {'o', 'l', 'd'});
        {
            // The inner block confines the limit to this one save; the checks and the next file
            // are outside it.
            outputtest::FileSizeLimit limit(4096);
            EXPECT_EQ(MorphSaveBMPFrame(dir.FileURL(c.name).c_str(), c.format, 0), 0);
        }
        EXPECT_EQ(fixtures::ReadFile(dir.File(c.name)), (std::vector<uint8_t>{'o', 'l', 'd'}));
    }
    // The six old files are expected and nothing besides them.
    EXPECT_EQ(FilesIn(dir).size(), std::size(kFormats));  // no temporary files either
}

TEST_F(StillFrame, RenderedPixelsReachTheFileTopRowFirst) {
    // The top half of the frame (GL's upper rows) blue, the rest orange.
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the scissor, so the test is off for the full orange clear and on for the blue
    // one. GL counts rows from the bottom: a box starting at y = 15 and 15 high is the upper half.
    glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, kHeight / 2, kWidth, kHeight / 2);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // Saving takes the output image, not the GL buffer, so the cleared frame has to be read into
    // it first.
    MV->GetImage();
    MorphSaveBMPStart(0);
    ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL("gl.png").c_str(), 3, 0), 1);
    auto px = testsupport::ImageMagickPixels(dir.File("gl.png"));
    ASSERT_TRUE(px);
    // 0.5 may become 127 or 128 in the frame buffer, hence the tolerance of one step.
    auto near = [](const uint8_t* p, int r, int g, int b) {
        return std::abs(p[0] - r) <= 1 && std::abs(p[1] - g) <= 1 && std::abs(p[2] - b) <= 1;
    };
    EXPECT_TRUE(near(px->At(3, 2), 0, 0, 255));
    // Row 28 of the file lies in the lower half; an image written upside down would swap the two
    // colours.
    EXPECT_TRUE(near(px->At(3, kHeight - 2), 255, 128, 0));
}

TEST_F(StillFrame, JpegInMemoryForMovies) {
    std::vector<uint8_t> jpeg;
    // The same encoder path without a file: the bytes are decoded again, and the size proves that
    // a whole frame came through.
    ASSERT_TRUE(MV->SaveFrameToMemory(jpeg));
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodeJpeg(jpeg, d));
    EXPECT_EQ(cairo_image_surface_get_width(d.surface.get()), kWidth);
    EXPECT_EQ(cairo_image_surface_get_height(d.surface.get()), kHeight);
}

TEST_F(StillFrame, NothingToSaveWithoutAnOutputImage) {
    MorphRenderEnd();
    // Two stages of absence: first the view exists without a rendering, then, after MorphEnd,
    // there is no view at all. Both have to answer 0.
    EXPECT_EQ(MorphSaveBMPFrame(dir.FileURL("n.png").c_str(), 3, 0), 0);
    MorphEnd();
    EXPECT_EQ(MorphSaveBMPFrame(dir.FileURL("n.png").c_str(), 3, 0), 0);
    MorphSaveSetQuality(10);  // no view: nothing happens
    MorphSaveBMPStart(1);
    EXPECT_TRUE(FilesIn(dir).empty());
}

}  // namespace
