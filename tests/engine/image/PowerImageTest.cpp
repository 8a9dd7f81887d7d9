// PowerImage: reading pictures from file URLs, memory and picture records, thumbnails, and the
// failed state that every unreadable source leaves.
#include "engine/image/MemImage.h"
#include "engine/image/PowerImage.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/JpegFixture.h"
#include "tests/support/fixtures/PngFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void ExpectFailed(const PowerImage& p) {
    EXPECT_TRUE(p.mFailed);
    EXPECT_EQ(p.mImage, nullptr);
    EXPECT_EQ(p.mWidth, 0);
    EXPECT_EQ(p.mHeight, 0);
}

TEST(PowerImage, ReadsAFileURL) {
    testsupport::TempDir dir;
    fixtures::WriteFile(dir.File("with space é.png"), fixtures::MakeSamplePng(fixtures::Gradient(33, 17, true)));
    PowerImage p(dir.FileURL("with space é.png").c_str());
    ASSERT_FALSE(p.mFailed);
    EXPECT_NE(p.mImage, nullptr);
    EXPECT_EQ(p.mWidth, 33);
    EXPECT_EQ(p.mHeight, 17);
    EXPECT_TRUE(p.mHasAlpha);
}

TEST(PowerImage, AlphaFollowsThePixelFormat) {
    testsupport::TempDir dir;
    fixtures::WriteFile(dir.File("a.jpg"), fixtures::MakeSampleJpeg(fixtures::Gradient(20, 10)));
    fixtures::WriteFile(dir.File("a.png"), fixtures::MakeSamplePng(fixtures::Gradient(20, 10, true)));
    PowerImage jpeg(dir.FileURL("a.jpg").c_str());
    PowerImage png(dir.FileURL("a.png").c_str());
    ASSERT_FALSE(jpeg.mFailed);
    ASSERT_FALSE(png.mFailed);
    EXPECT_FALSE(jpeg.mHasAlpha);
    EXPECT_TRUE(png.mHasAlpha);
}

TEST(PowerImage, ForADrawBoxAFittingEmbeddedThumbnailComesFirstThenAReducedDecode) {
    testsupport::TempDir dir;
    auto thumb = fixtures::MakeSampleJpeg(fixtures::Gradient(160, 120));
    auto full = fixtures::WithExifThumbnail(fixtures::MakeSampleJpeg(fixtures::Gradient(640, 480)), thumb, false);
    fixtures::WriteFile(dir.File("exif.jpg"), full);
    // A thumbnail of another shape is left over from before the picture was turned or cut.
    fixtures::WriteFile(dir.File("stale.jpg"),
                        fixtures::WithExifThumbnail(fixtures::MakeSampleJpeg(fixtures::Gradient(640, 480)),
                                                    fixtures::MakeSampleJpeg(fixtures::Gradient(120, 160)), false));
    // On its side: the stored 480 x 640 rows and their 120 x 160 thumbnail stand 640 x 480.
    fixtures::WriteFile(dir.File("turned.jpg"),
                        fixtures::WithExifThumbnail(fixtures::MakeSampleJpeg(fixtures::Gradient(480, 640)),
                                                    fixtures::MakeSampleJpeg(fixtures::Gradient(120, 160)), false,
                                                    fixtures::ExifFault::None, 6));
    fixtures::WriteFile(dir.File("plain.jpg"), fixtures::MakeSampleJpeg(fixtures::Gradient(640, 480)));
    fixtures::WriteFile(dir.File("plain.png"), fixtures::MakeSamplePng(fixtures::Gradient(640, 480)));
    PowerImage whole(dir.FileURL("exif.jpg").c_str());
    EXPECT_EQ(whole.mWidth, 640);
    EXPECT_EQ(whole.mHeight, 480);
    const struct {
        const char* file;
        PowerImage::DrawBox box;
        int width, height;  // what is decoded
        int storedWidth, storedHeight;
    } cases[] = {
        // The embedded thumbnail of the picture's shape, whatever the box, with the picture's size.
        {"exif.jpg", {94, 68}, 160, 120, 640, 480},
        {"exif.jpg", {320, 240}, 160, 120, 640, 480},
        {"turned.jpg", {94, 68}, 160, 120, 640, 480},
        // One of another shape: the picture itself, reduced.
        {"stale.jpg", {94, 68}, 160, 120, 640, 480},
        {"stale.jpg", {320, 240}, 320, 240, 640, 480},
        // No thumbnail: the smallest reduction that still holds the picture shrunk into the box
        // (91 x 68 needs a quarter; an eighth, 80 x 60, would be too small).
        {"plain.jpg", {94, 68}, 160, 120, 640, 480},
        {"plain.jpg", {80, 60}, 80, 60, 640, 480},
        {"plain.jpg", {320, 240}, 320, 240, 640, 480},
        {"plain.jpg", {321, 241}, 640, 480, 640, 480},
        // A box larger than the picture, and a format without reduced decoding: the whole picture.
        {"plain.jpg", {1000, 1000}, 640, 480, 640, 480},
        {"plain.png", {94, 68}, 640, 480, 640, 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " in " + std::to_string(c.box.width) + "x" + std::to_string(c.box.height));
        PowerImage p(dir.FileURL(c.file).c_str(), c.box);
        ASSERT_FALSE(p.mFailed);
        EXPECT_EQ(p.mWidth, c.width);
        EXPECT_EQ(p.mHeight, c.height);
        EXPECT_EQ(p.mStoredWidth, c.storedWidth);
        EXPECT_EQ(p.mStoredHeight, c.storedHeight);
    }
}

TEST(PowerImage, ReadsMemory) {
    auto png = fixtures::MakeSamplePng(fixtures::Gradient(5, 4));
    PowerImage p(int(png.size()), png.data());
    ASSERT_FALSE(p.mFailed);
    EXPECT_EQ(p.mWidth, 5);
    EXPECT_TRUE(p.mHasAlpha);  // an RGBA file carries alpha even when every pixel is opaque
    PowerImage cut(int(png.size()) / 2, png.data());
    ExpectFailed(cut);
    PowerImage none(0, png.data());
    ExpectFailed(none);
    PowerImage null(10, nullptr);
    ExpectFailed(null);
}

// A block holding junk, then a picture record at `offset`: a header whose low three bytes give
// the picture's byte count and whose fourth byte is not read, then the picture.
std::vector<uint8_t> Record(const std::vector<uint8_t>& picture, int offset, uint32_t count, uint8_t fourth) {
    std::vector<uint8_t> block(size_t(offset), 0xEE);
    block.push_back(uint8_t(count));
    block.push_back(uint8_t(count >> 8));
    block.push_back(uint8_t(count >> 16));
    block.push_back(fourth);
    block.insert(block.end(), picture.begin(), picture.end());
    return block;
}

TEST(PowerImage, ReadsAPictureRecordInsideABlock) {
    auto png = fixtures::MakeSamplePng(fixtures::Gradient(9, 7));
    ASSERT_LT(png.size(), 10000u);
    png.resize(10000, 0);  // the record's count covers trailing bytes after the picture's end
    auto block = Record(png, 37, 0x002710, 0xFF);
    ASSERT_EQ(block[37], 0x10);
    ASSERT_EQ(block[38], 0x27);
    PowerImage p(block.data(), int(block.size()), 37);
    ASSERT_FALSE(p.mFailed);
    EXPECT_EQ(p.mWidth, 9);
    EXPECT_EQ(p.mHeight, 7);
}

TEST(PowerImage, RecordsThatLeaveTheBlockFail) {
    auto png = fixtures::MakeSamplePng(fixtures::Gradient(9, 7));
    auto block = Record(png, 8, uint32_t(png.size()), 0);
    int size = int(block.size());
    struct Case {
        int blockSize, offset;
    } cases[] = {
        {size - 1, 8},     // the count runs one byte past the block
        {size, -1},
        {size, size - 3},  // no room for the header
        {size, size},
        {size, 1 << 30},
        {-1, 8},
    };
    for (const Case& c : cases) {
        PowerImage p(block.data(), c.blockSize, c.offset);
        ExpectFailed(p);
    }
    PowerImage fits(block.data(), size, 8);
    EXPECT_FALSE(fits.mFailed);
    PowerImage null(nullptr, size, 8);
    ExpectFailed(null);
}

TEST(PowerImage, UnreadableSourcesFail) {
    testsupport::TempDir dir;
    fixtures::WriteFile(dir.File("text.png"), std::vector<uint8_t>(100, 'x'));
    fixtures::WriteFile(dir.File("empty.png"), {});
    // A camera's photo cut short keeps its header and its thumbnail, and still is no picture.
    auto camera = fixtures::WithExifThumbnail(fixtures::MakeSampleJpeg(fixtures::Noise(640, 480)),
                                              fixtures::MakeSampleJpeg(fixtures::Gradient(160, 120)), false);
    camera.resize(camera.size() * 3 / 4);
    fixtures::WriteFile(dir.File("cut.jpg"), camera);
    const std::string urls[] = {
        dir.FileURL("missing.png"), dir.FileURL("text.png"), dir.FileURL("empty.png"), dir.FileURL("cut.jpg"), dir.FileURL(""),
        "http://example.invalid/a.png", dir.File("text.png"), "not a url",
    };
    for (const std::string& url : urls) {
        PowerImage p(url.c_str());
        ExpectFailed(p);
        PowerImage t(url.c_str(), PowerImage::DrawBox{94, 68});
        ExpectFailed(t);
    }
    PowerImage null(static_cast<const char*>(nullptr));
    ExpectFailed(null);
}

}  // namespace

namespace {

// The picture drawn into a MemImage of its size, the way the engine copied pictures before.
std::vector<uint8_t> DrawnCopy(const PowerImage& p) {
    MemImage copy(p.mWidth, p.mHeight, 32);
    copy.mContext->DrawImage({0, 0, double(p.mWidth), double(p.mHeight)}, p.mImage);
    cairo_surface_flush(cairo_get_target(copy.mContext->Cairo()));
    return {copy.mBits, copy.mBits + copy.mSize};
}

TEST(PowerImage, TakeImageKeepsThePixelsADrawnCopyHas) {
    testsupport::TempDir dir;
    fixtures::WriteFile(dir.File("a.png"), fixtures::MakeSamplePng(fixtures::Gradient(33, 17, true)));
    fixtures::WriteFile(dir.File("b.jpg"), fixtures::MakeSampleJpeg(fixtures::Gradient(40, 9)));
    for (const char* name : {"a.png", "b.jpg"}) {
        SCOPED_TRACE(name);
        PowerImage p(dir.FileURL(name).c_str());
        ASSERT_FALSE(p.mFailed);
        const std::vector<uint8_t> expected = DrawnCopy(p);
        const int32_t w = p.mWidth, h = p.mHeight;
        std::unique_ptr<MemImage> image = p.TakeImage(32);
        ASSERT_TRUE(image);
        ExpectFailed(p);
        EXPECT_EQ(image->mWidth, w);
        EXPECT_EQ(image->mHeight, h);
        EXPECT_EQ(image->mPitch, w * 4);
        ASSERT_TRUE(image->mContext);
        EXPECT_TRUE(std::vector<uint8_t>(image->mBits, image->mBits + image->mSize) == expected);
        // The image draws on the pixels it took.
        image->mContext->SetFillColor({1, 0, 0, 1});
        image->mContext->FillRect({0, 0, 1, 1});
        cairo_surface_flush(cairo_get_target(image->mContext->Cairo()));
        EXPECT_EQ(reinterpret_cast<const uint32_t*>(image->mBits)[size_t(h - 1) * w], 0xFFFF0000u);
        EXPECT_FALSE(p.TakeImage(32)) << "taken once only";
    }
}

TEST(PowerImage, AdoptRefusesAnImageWithPixelsAndOddSurfaces) {
    MemImage full(4, 4, 32);
    EXPECT_FALSE(full.Adopt(imageio::NewArgbSurface(4, 4)));
    MemImage empty;
    EXPECT_FALSE(empty.Adopt(nullptr));
    EXPECT_FALSE(empty.Adopt(imageio::SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_A8, 8, 8))));
    EXPECT_EQ(empty.mBits, nullptr);
    EXPECT_TRUE(empty.Adopt(imageio::NewArgbSurface(5, 3)));
    EXPECT_EQ(empty.mSize, 60);
}

}  // namespace
