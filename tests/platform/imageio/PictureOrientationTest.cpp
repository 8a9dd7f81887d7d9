// Pictures stand upright as their files say: a JPEG's EXIF orientation and a TIFF's orientation tag
// turn the decoded picture, its EXIF thumbnail and the picture reduced for a box, as ImageMagick's
// -auto-orient turns them.
#include "platform/imageio/PictureDecoder.h"
#include "tests/support/CaseName.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/SurfaceCompare.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/JpegFixture.h"
#include "tests/support/fixtures/TiffFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fixtures::Pixels;
using testsupport::SurfaceMatches;

// The decoded picture as straight pixels (the fixtures are opaque, so premultiplied words are the
// colours themselves).
Pixels PixelsOf(cairo_surface_t* s) {
    Pixels p;
    p.width = cairo_image_surface_get_width(s);
    p.height = cairo_image_surface_get_height(s);
    const std::vector<uint32_t> words = testsupport::SurfaceWords(s);
    p.rgba.reserve(words.size() * 4);
    for (uint32_t w : words) p.rgba.insert(p.rgba.end(), {uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w), uint8_t(w >> 24)});
    return p;
}

struct OrientationCase {
    const char* name;
    int orientation;
    bool bigEndian;  // the EXIF block's byte order
};

const OrientationCase kOrientations[] = {
    {"TopLeft1", 1, false},  {"TopRight2", 2, true},  {"BottomRight3", 3, false}, {"BottomLeft4", 4, true},
    {"LeftTop5", 5, false},  {"RightTop6", 6, false}, {"RightBottom7", 7, true},  {"LeftBottom8", 8, false},
};

class Orientations : public ::testing::TestWithParam<OrientationCase> {};

// Colour ramps along both sides tell every turn and mirror from every other; the sides are whole
// JPEG blocks so that the stored file's blocks are the upright picture's.
const Pixels kUpright = fixtures::Gradient(48, 32);

TEST_P(Orientations, AJpegIsTurnedUprightAsItsExifSays) {
    const OrientationCase& c = GetParam();
    const std::vector<uint8_t> stored = fixtures::MakeJpeg(fixtures::StoredForOrientation(kUpright, c.orientation),
                                                           fixtures::JpegKind::Baseline, 95);
    const std::vector<uint8_t> phone = fixtures::WithExifOrientation(stored, c.orientation, c.bigEndian);
    EXPECT_EQ(imageio::ExifOrientation(phone), c.orientation);
    EXPECT_EQ(imageio::PictureOrientation(phone), c.orientation);
    EXPECT_EQ(imageio::PictureOrientation(stored), 0);

    imageio::Decoded plain, turned;
    ASSERT_TRUE(imageio::DecodePicture(stored, plain));
    ASSERT_TRUE(imageio::DecodePicture(phone, turned)) << turned.failure;
    // The upright picture's size, and exactly the stored file's pixels turned.
    EXPECT_TRUE(SurfaceMatches(turned.surface.get(), kUpright, 12));
    EXPECT_TRUE(SurfaceMatches(plain.surface.get(),
                               fixtures::StoredForOrientation(PixelsOf(turned.surface.get()), c.orientation)));

    testsupport::TempDir dir;
    fixtures::WriteFile(dir.File("phone.jpg"), phone);
    const auto magick = testsupport::ImageMagickPixels(dir.File("phone.jpg"), true);
    ASSERT_TRUE(magick);
    EXPECT_TRUE(SurfaceMatches(turned.surface.get(), *magick, 1));
}

TEST_P(Orientations, TheExifThumbnailIsTurnedAsThePictureIs) {
    const OrientationCase& c = GetParam();
    const Pixels small = kUpright;
    const std::vector<uint8_t> thumbnail =
        fixtures::MakeJpeg(fixtures::StoredForOrientation(small, c.orientation), fixtures::JpegKind::Baseline, 95);
    const std::vector<uint8_t> stored = fixtures::MakeJpeg(
        fixtures::StoredForOrientation(fixtures::Gradient(96, 64), c.orientation), fixtures::JpegKind::Baseline, 95);
    const std::vector<uint8_t> phone =
        fixtures::WithExifThumbnail(stored, thumbnail, c.bigEndian, fixtures::ExifFault::None, c.orientation);

    imageio::Decoded plain, turned;
    ASSERT_TRUE(imageio::DecodePicture(thumbnail, plain));
    ASSERT_TRUE(imageio::DecodeEmbeddedThumbnail(phone, turned));
    EXPECT_TRUE(SurfaceMatches(turned.surface.get(), small, 12));
    EXPECT_TRUE(SurfaceMatches(plain.surface.get(),
                               fixtures::StoredForOrientation(PixelsOf(turned.surface.get()), c.orientation)));
}

// A TIFF's pixels come through losslessly: the turned file decodes to the upright picture exactly.
// The picture is large enough to lie in a pooled block and be turned in several slices, with sides
// that are no multiples of the turn's tiles.
TEST_P(Orientations, ATiffIsTurnedUprightAsItsTagSays) {
    const OrientationCase& c = GetParam();
    const Pixels upright = fixtures::Noise(1037, 1011, 5);
    const std::vector<uint8_t> file =
        fixtures::MakeTiff(fixtures::StoredForOrientation(upright, c.orientation), fixtures::TiffVariant::Rgb, c.orientation);
    EXPECT_EQ(imageio::PictureOrientation(file), c.orientation);
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodePicture(file, d)) << d.failure;
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), upright));
    EXPECT_FALSE(d.hasAlpha);
}

TEST_P(Orientations, ATiledTiffWithAlphaIsTurnedToo) {
    const OrientationCase& c = GetParam();
    const Pixels upright = fixtures::Gradient(40, 24, true);
    const std::vector<uint8_t> file = fixtures::MakeTiff(fixtures::StoredForOrientation(upright, c.orientation),
                                                         fixtures::TiffVariant::Tiled, c.orientation);
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodePicture(file, d)) << d.failure;
    EXPECT_TRUE(d.hasAlpha);
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), upright));

    testsupport::TempDir dir;
    fixtures::WriteFile(dir.File("turned.tif"), file);
    const auto magick = testsupport::ImageMagickPixels(dir.File("turned.tif"), true);
    ASSERT_TRUE(magick);
    EXPECT_TRUE(SurfaceMatches(d.surface.get(), *magick, 1));
}

INSTANTIATE_TEST_SUITE_P(Exif, Orientations, ::testing::ValuesIn(kOrientations), testsupport::CaseName());

// A photo on its side decoded for a small box: the reduction is chosen for the upright picture, and
// the stored size given is the upright one.
TEST(PictureOrientation, APictureOnItsSideIsReducedForTheBoxItIsDrawnInto) {
    const Pixels upright = fixtures::Gradient(64, 128);
    const std::vector<uint8_t> phone = fixtures::WithExifOrientation(
        fixtures::MakeJpeg(fixtures::StoredForOrientation(upright, 6), fixtures::JpegKind::Baseline, 95), 6);
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodePictureToFit(phone, 16, 32, d)) << d.failure;
    EXPECT_EQ(d.storedWidth, 64);
    EXPECT_EQ(d.storedHeight, 128);
    // A quarter of each side, the least that holds 16 x 32.
    EXPECT_EQ(cairo_image_surface_get_width(d.surface.get()), 16);
    EXPECT_EQ(cairo_image_surface_get_height(d.surface.get()), 32);
}

// Values the EXIF block may hold that are no orientation leave the picture as it is stored.
TEST(PictureOrientation, AnOrientationOutsideOneToEightIsIgnored) {
    const Pixels stored = fixtures::Gradient(48, 32);
    const std::vector<uint8_t> plain = fixtures::MakeJpeg(stored, fixtures::JpegKind::Baseline, 95);
    imageio::Decoded expected;
    ASSERT_TRUE(imageio::DecodePicture(plain, expected));
    for (int value : {0, 9, 0x106}) {
        const std::vector<uint8_t> odd = fixtures::WithExifOrientation(plain, value);
        EXPECT_EQ(imageio::ExifOrientation(odd), 0) << value;
        imageio::Decoded d;
        ASSERT_TRUE(imageio::DecodePicture(odd, d)) << value;
        EXPECT_TRUE(testsupport::SameWords(testsupport::SurfaceWords(d.surface.get()),
                                           testsupport::SurfaceWords(expected.surface.get()), 48))
            << value;
    }
}

}  // namespace
