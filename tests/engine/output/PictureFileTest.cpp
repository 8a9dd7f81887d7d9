// Picture files asked about directly: size and alpha, thumbnails fitted into a box of a drawing
// target, pictures stretched into a rectangle, and resized copies checked by ImageMagick.
#include "tests/engine/output/OutputTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/FixturePixels.h"
#include "tests/support/fixtures/JpegFixture.h"
#include "tests/support/fixtures/PngFixture.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using fixtures::Solid;
using outputtest::FileExists;
using outputtest::Identify;
using testsupport::TempDir;

// Builds small PNG and JPEG files with known pixels in a temporary folder, passes them to the
// engine's picture calls by file URL, and compares sizes, return values and painted pixels with
// figures worked out by hand. Drawing goes into a Target, whose buffer starts at 0, so whatever is
// no longer 0 was painted by the call. Resized copies are read back through ImageMagick rather
// than the engine. Width and height arguments to a resize go in as limits and come out as the
// fitted size, so tests reset them between calls.
class PictureFile : public ::testing::Test {
protected:
    // Returns the URL the engine calls take; a test that needs the plain path of the same file, as
    // Identify does, asks dir.File with the same name.
    std::string Png(const std::string& name, const fixtures::Pixels& p) {
        fixtures::WriteFile(dir.File(name), fixtures::MakeSamplePng(p));
        return dir.FileURL(name);
    }
    std::string Jpeg(const std::string& name, const fixtures::Pixels& p) {
        fixtures::WriteFile(dir.File(name), fixtures::MakeSampleJpeg(p));
        return dir.FileURL(name);
    }
    // GoogleTest makes a new fixture object for each test, so file names may repeat between tests,
    // and a test can count the files in its folder.
    TempDir dir;
};

// A drawing target of the editor's, cleared to 0, rows from the top.
class Target {
public:
    // The vector's elements start at 0, which is what lets Painted tell touched pixels from
    // untouched ones. A row is w * 4 bytes, with no padding, and At relies on that.
    Target(int w, int h)
        : mPixels(size_t(w) * h), mTarget{reinterpret_cast<uint8_t*>(mPixels.data()), w, h, w * 4, nullptr} {
        // The view height belongs to the calling thread, so a Target has to be made on the thread
        // that draws into it.
        ImageSetViewHeight(h);
    }
    // The destructor body runs before the members are destroyed, so the pixel buffer still exists
    // while the target is released.
    ~Target() { DrawTargetRelease(&mTarget); }
    // Lets a test write &target where the engine expects a BVDrawTarget pointer; the address of
    // the wrapper itself is not what & gives.
    BVDrawTarget* operator&() { return &mTarget; }
    // No bounds check: x and y must lie inside the target.
    uint32_t At(int x, int y) const { return mPixels[size_t(y) * mTarget.width + x]; }
    // The smallest rectangle (x, y, w, h, top-left) holding every pixel that is not 0.
    std::vector<int> Painted() const {
        // The bounds start inside out, so the first painted pixel sets all four. With nothing
        // painted they stay that way and the size comes out negative: a 50 x 50 target gives {50,
        // 50, -50, -50}.
        int x0 = mTarget.width, y0 = mTarget.height, x1 = -1, y1 = -1;
        for (int y = 0; y < mTarget.height; ++y)
            for (int x = 0; x < mTarget.width; ++x)
                if (At(x, y)) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        // Both ends are inclusive, hence the + 1: columns 10 to 109 are 100 wide.
        return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

private:
    // Must stay declared before mTarget, because members are initialised in declaration order and
    // mTarget takes its pointer from this vector.
    std::vector<uint32_t> mPixels;
    BVDrawTarget mTarget;
};

TEST_F(PictureFile, InfoGivesSizeAndAlpha) {
    std::string png = Png("a.png", fixtures::Gradient(33, 17, true));
    std::string jpg = Jpeg("a.jpg", fixtures::Gradient(20, 10));
    // Starting values that differ from the expected ones, so a call that returned 1 without
    // filling its outputs would be noticed.
    int32_t w = 0, h = 0, reserved = -1;
    uint8_t alpha = 9;
    ASSERT_EQ(ImageFileFullInfo(png.c_str(), &w, &h, &alpha, &reserved), 1);
    EXPECT_EQ(std::vector<int>({w, h, alpha, reserved}), std::vector<int>({33, 17, 1, 0}));
    ASSERT_EQ(ImageFileFullInfo(jpg.c_str(), &w, &h, &alpha, &reserved), 1);
    EXPECT_EQ(std::vector<int>({w, h, alpha, reserved}), std::vector<int>({20, 10, 0, 0}));
    // The variables still hold the JPEG's 20 x 10 here, so 33 x 17 has to come from this call.
    ASSERT_EQ(ImageFileInfo(png.c_str(), &w, &h), 1);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(33, 17));

    // Just the first four bytes of the PNG signature: the file exists but holds no picture.
    fixtures::WriteFile(dir.File("bad.png"), {0x89, 'P', 'N', 'G'});
    for (const std::string& url : {dir.FileURL("bad.png"), dir.FileURL("none.png"), std::string("")}) {
        // A failing call must leave its outputs alone, so they get values no picture would give.
        // Alpha is unsigned and gets 7 instead of -7.
        w = h = reserved = -7;
        alpha = 7;
        EXPECT_EQ(ImageFileInfo(url.c_str(), &w, &h), 0);
        EXPECT_EQ(ImageFileFullInfo(url.c_str(), &w, &h, &alpha, &reserved), 0);
        EXPECT_EQ(std::vector<int>({w, h, alpha, reserved}), std::vector<int>({-7, -7, 7, -7})) << url;
    }
}

TEST_F(PictureFile, ThumbnailIsFittedAndCentredInItsBox) {
    Target target(200, 300);
    std::string wide = Png("w.png", Solid(400, 200, 255, 0, 0, 255));
    int32_t pw = 0, ph = 0;
    // 400 x 200 shrinks by 4 to fill the box's width, giving 100 x 50. The 50 rows left over are
    // split evenly, so the top is 20 + 25 = 45.
    ASSERT_EQ(ImageShowThumb(&target, 10, 20, 100, 100, wide.c_str(), &pw, &ph), 1);
    EXPECT_EQ(std::make_pair(pw, ph), std::make_pair(400, 200));
    EXPECT_EQ(target.Painted(), std::vector<int>({10, 45, 100, 50}));
    // The middle of the box; pixel words read as alpha, red, green, blue from the top byte down.
    EXPECT_EQ(target.At(60, 70), 0xFFFF0000u);
}

TEST_F(PictureFile, SmallPicturesAreNotEnlargedAndAlphaGetsTheCheckerboard) {
    Target target(200, 300);
    std::string clear = Png("c.png", Solid(50, 40, 0, 0, 0, 0));
    int32_t pw = 0, ph = 0;
    // 50 x 40 already fits the box, so it keeps its size and is centred: x = 10 + (100 - 50) / 2 =
    // 35 and y = 20 + (100 - 40) / 2 = 50.
    ASSERT_EQ(ImageShowThumb(&target, 10, 20, 100, 100, clear.c_str(), &pw, &ph), 1);
    EXPECT_EQ(std::make_pair(pw, ph), std::make_pair(50, 40));
    // The picture itself is invisible: what is painted is the checkerboard, exactly under it.
    EXPECT_EQ(target.Painted(), std::vector<int>({35, 50, 50, 40}));
    // Checks opacity alone, so the shades of the checkerboard can change without breaking the
    // test.
    for (int y = 50; y < 90; ++y)
        for (int x = 35; x < 85; ++x) ASSERT_EQ(target.At(x, y) >> 24, 255u) << x << "," << y;
}

TEST_F(PictureFile, ThumbnailTakesTheEmbeddedOne) {
    Target target(300, 300);
    auto thumb = fixtures::MakeSampleJpeg(fixtures::Gradient(160, 120));
    auto full = fixtures::MakeSampleJpeg(fixtures::Gradient(640, 480));
    // The two sizes tell which picture was drawn: the full one would be fitted to 300 x 225, while
    // the embedded one stays 160 x 120 and is centred at (70, 90).
    fixtures::WriteFile(dir.File("e.jpg"), fixtures::WithExifThumbnail(full, thumb, false));
    int32_t pw = 0, ph = 0;
    ASSERT_EQ(ImageShowThumb(&target, 0, 0, 300, 300, dir.FileURL("e.jpg").c_str(), &pw, &ph), 1);
    // Drawn at its own size, never enlarged; the size given is the picture's.
    EXPECT_EQ(std::make_pair(pw, ph), std::make_pair(640, 480));
    EXPECT_EQ(target.Painted(), std::vector<int>({70, 90, 160, 120}));
}

// A phone's photo, stored on its side with the EXIF orientation that turns it upright (and its EXIF
// thumbnail stored the same way): its size, thumbnail and resized copy are those of the upright
// picture, whose top right is red.
TEST_F(PictureFile, APhonesPhotoIsUprightInItsSizeThumbnailAndCopy) {
    // Takes the upright width and height; the pixels are then rearranged for orientation 6, so the
    // file itself holds them lying on their side.
    const auto stored = [](int w, int h) {
        return fixtures::MakeSampleJpeg(fixtures::StoredForOrientation(fixtures::Gradient(w, h), 6));
    };
    fixtures::WriteFile(dir.File("phone.jpg"),
                        fixtures::WithExifThumbnail(stored(480, 640), stored(120, 160), false, fixtures::ExifFault::None, 6));
    const std::string url = dir.FileURL("phone.jpg");
    int32_t w = 0, h = 0, reserved = -1;
    uint8_t alpha = 9;
    ASSERT_EQ(ImageFileInfo(url.c_str(), &w, &h), 1);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(480, 640));
    ASSERT_EQ(ImageFileFullInfo(url.c_str(), &w, &h, &alpha, &reserved), 1);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(480, 640));

    Target target(300, 300);
    ASSERT_EQ(ImageShowThumb(&target, 0, 0, 300, 300, url.c_str(), &w, &h), 1);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(480, 640));
    // The upright 120 x 160 thumbnail is centred at (90, 70). Drawn without turning, it would
    // cover {70, 90, 160, 120} instead.
    EXPECT_EQ(target.Painted(), std::vector<int>({90, 70, 120, 160}));
    // A few pixels in from the thumbnail's top right corner. The loose colour limits below leave
    // room for JPEG loss.
    const uint32_t topRight = target.At(90 + 116, 73);
    EXPECT_GT(int(topRight >> 16 & 0xFF), 200);
    EXPECT_LT(int(topRight >> 8 & 0xFF), 60);

    // The height decides the fit: 640 to 240 is a factor of 0.375, which takes 480 to 180.
    w = h = 240;
    ASSERT_EQ(ImageFileResize(url.c_str(), dir.FileURL("copy.png").c_str(), "png", &w, &h), 1);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(180, 240));
    EXPECT_EQ(Identify(dir.File("copy.png"), "%w %h"), "180 240");
    int red = -1, green = -1;
    // Column 177 of 180 is near the right edge, matching the corner checked on screen. Should
    // identify fail, its text is empty, sscanf does not return 2 and the test stops here.
    ASSERT_EQ(std::sscanf(Identify(dir.File("copy.png"), "%[fx:int(255*p{177,2}.r)] %[fx:int(255*p{177,2}.g)]").c_str(),
                          "%d %d", &red, &green),
              2);
    EXPECT_GT(red, 200);
    EXPECT_LT(green, 60);
}

TEST_F(PictureFile, ShowStretchesToTheRectangle) {
    Target target(100, 80);
    std::string p = Png("s.png", Solid(10, 5, 0, 0, 255, 255));
    // A 10 x 5 picture fills a square, so its proportions are given up, unlike in a thumbnail.
    ASSERT_EQ(ImageShow(&target, 0, 0, 64, 64, p.c_str()), 1);
    EXPECT_EQ(target.Painted(), std::vector<int>({0, 0, 64, 64}));
    EXPECT_EQ(target.At(63, 63), 0xFF0000FFu);
    // Covers columns 70 to 89 and rows 10 to 69, so (89, 69) is the last pixel inside and (90, 70)
    // lies just outside.
    ASSERT_EQ(ImageShow(&target, 70, 10, 20, 60, p.c_str()), 1);
    EXPECT_EQ(target.At(70, 10), 0xFF0000FFu);
    EXPECT_EQ(target.At(89, 69), 0xFF0000FFu);
    EXPECT_EQ(target.At(90, 70), 0u);
}

TEST_F(PictureFile, NothingIsDrawnForAnUnreadableFileOrTarget) {
    Target target(50, 50);
    int32_t pw = -1, ph = -1;
    EXPECT_EQ(ImageShowThumb(&target, 0, 0, 50, 50, dir.FileURL("none.png").c_str(), &pw, &ph), 0);
    EXPECT_EQ(ImageShow(&target, 0, 0, 50, 50, dir.FileURL("none.png").c_str()), 0);
    EXPECT_EQ(std::make_pair(pw, ph), std::make_pair(-1, -1));
    EXPECT_EQ(target.Painted()[2], -50);  // nothing painted
    // A readable picture, so the missing target is the one reason left for the next two calls to
    // fail.
    std::string p = Png("p.png", Solid(4, 4, 1, 2, 3, 255));
    EXPECT_EQ(ImageShowThumb(nullptr, 0, 0, 50, 50, p.c_str(), &pw, &ph), 0);
    EXPECT_EQ(ImageShow(nullptr, 0, 0, 50, 50, p.c_str()), 0);
}

TEST_F(PictureFile, ThumbnailsOnSeveralThreadsAtOnceEachLandInTheirOwnBox) {
    // Each thread draws into a target of a height of its own, so that a view height shared between
    // threads would put thumbnails at another thread's place; and each has a file of its own, the
    // last of them unreadable, whose reason stays with that thread.
    constexpr int kThreads = 6, kRounds = 40;
    const std::string jpeg = Jpeg("j.jpg", Solid(320, 160, 0, 200, 0, 255));
    const std::string png = Png("p.png", Solid(160, 320, 0, 0, 220, 255));
    fixtures::WriteFile(dir.File("bad.png"), {0x89, 'P', 'N', 'G', 1, 2, 3});
    const std::string bad = dir.FileURL("bad.png");
    // Sized before the threads start and not resized after, and each thread writes its own
    // element, so no lock is needed. The main thread reads them after joining.
    std::vector<std::string> faults(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Heights run from 100 to 285. The box ends at row 70, so it fits in the shortest
            // target too.
            const int height = 100 + 37 * t;
            // Both branches are const strings, so the reference binds to the original object and
            // not a copy; the address comparison with bad further down depends on this.
            const std::string& url = t == kThreads - 1 ? bad : (t % 2 ? png : jpeg);
            // Stops at the first fault, so a later round cannot overwrite its message.
            for (int round = 0; round < kRounds && faults[t].empty(); ++round) {
                Target target(120, height);  // sets this thread's view height
                int32_t pw = 0, ph = 0;
                const int32_t ok = ImageShowThumb(&target, 10, 20, 100, 50, url.c_str(), &pw, &ph);
                char why[128] = {};
                // Asked after every draw, on the same thread: readable files must give length 0
                // even while another thread keeps failing.
                const int32_t length = ImageFileFailure(why, sizeof why);
                if (&url == &bad) {
                    if (ok != 0 || length == 0) faults[t] = "the unreadable file was drawn or gave no reason";
                    continue;
                }
                // The 320 x 160 JPEG fills the 100 x 50 box. The 160 x 320 PNG becomes 25 x 50,
                // and half of the 75 spare columns rounds down to 37, so it starts at 10 + 37 =
                // 47.
                const std::vector<int> expected = t % 2 ? std::vector<int>{47, 20, 25, 50} : std::vector<int>{10, 20, 100, 50};
                if (ok != 1 || length != 0 || target.Painted() != expected)
                    faults[t] = "round " + std::to_string(round) + ": drawn at " + std::to_string(target.Painted()[0]) + "," +
                                std::to_string(target.Painted()[1]) + " reason \"" + why + "\"";
            }
        });
    for (std::thread& t : threads) t.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(faults[t], "") << "thread " << t;
}

TEST_F(PictureFile, ResizedCopiesFitTheLimitsWithoutEnlarging) {
    std::string big = Jpeg("big.jpg", fixtures::Gradient(4000, 3000));
    int32_t w = 2000, h = 2000;
    ASSERT_EQ(ImageFileResize(big.c_str(), dir.FileURL("big2.jpg").c_str(), "jpg", &w, &h), 1);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(2000, 1500));
    EXPECT_EQ(Identify(dir.File("big2.jpg"), "%m %w %h %A %Q"), "JPEG 2000 1500 False 85");
    // The previous call left 2000 x 1500 in these, so the limits are set again.
    w = h = 2000;
    ASSERT_EQ(ImageFileResize(big.c_str(), dir.FileURL("big2.png").c_str(), "png", &w, &h), 1);
    EXPECT_EQ(Identify(dir.File("big2.png"), "%m %w %h %A"), "PNG 2000 1500 False");

    // Only "jpg" exactly asks for JPEG.
    std::string mid = Jpeg("mid.jpg", fixtures::Gradient(400, 300));
    // The output name has no extension, so the type identify reports comes from the file's
    // contents.
    for (const char* format : {"JPG", "jpeg", "", "tif"}) {
        w = h = 200;
        ASSERT_EQ(ImageFileResize(mid.c_str(), dir.FileURL("out").c_str(), format, &w, &h), 1);
        EXPECT_EQ(Identify(dir.File("out"), "%m %w %h"), "PNG 200 150") << format;
    }

    std::string small = Jpeg("small.jpg", fixtures::Gradient(300, 200));
    w = h = 2000;
    ASSERT_EQ(ImageFileResize(small.c_str(), dir.FileURL("s.jpg").c_str(), "jpg", &w, &h), 1);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(300, 200));
    EXPECT_EQ(Identify(dir.File("s.jpg"), "%w %h"), "300 200");

    // A long thin picture keeps a row rather than vanishing.
    std::string thin = Png("thin.png", Solid(4000, 2, 9, 9, 9, 255));
    w = h = 100;
    // Scaling 4000 to 100 would make the 2 rows 0.05 of a row; the height is held at 1.
    ASSERT_EQ(ImageFileResize(thin.c_str(), dir.FileURL("t.png").c_str(), "png", &w, &h), 1);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(100, 1));
}

TEST_F(PictureFile, ResizedCopiesKeepAlphaInPng) {
    std::string p = Png("a.png", fixtures::Gradient(400, 300, true));
    int32_t w = 200, h = 200;
    ASSERT_EQ(ImageFileResize(p.c_str(), dir.FileURL("a2.png").c_str(), "png", &w, &h), 1);
    EXPECT_EQ(Identify(dir.File("a2.png"), "%m %w %h %A"), "PNG 200 150 True");
    auto px = testsupport::ImageMagickPixels(dir.File("a2.png"));
    ASSERT_TRUE(px);
    // Alpha falls from opaque on the left to clear on the right; colour stays straight where it shows.
    EXPECT_GE(px->At(0, 75)[3], 250);
    EXPECT_LE(px->At(199, 75)[3], 5);
    auto source = fixtures::Gradient(400, 300, true);
    // The copy is half the size, so its (100, 75) corresponds to (200, 150) in the source. The
    // tolerance of 6 allows for resampling, while colour left multiplied by the partial alpha here
    // would come out darker.
    const uint8_t* want = source.At(200, 150);
    const uint8_t* got = px->At(100, 75);
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], want[c], 6) << c;
    // A picture without alpha gives an opaque copy.
    std::string q = Jpeg("o.jpg", fixtures::Gradient(400, 300, false));
    w = h = 200;
    ASSERT_EQ(ImageFileResize(q.c_str(), dir.FileURL("o2.png").c_str(), "png", &w, &h), 1);
    EXPECT_EQ(Identify(dir.File("o2.png"), "%A"), "False");
}

TEST_F(PictureFile, FailedResizesWriteNothing) {
    // Noise hardly compresses, so the copy is sure to outgrow the 10000-byte limit set near the
    // end.
    std::string p = Png("n.png", fixtures::Noise(400, 300, 5));
    int32_t w = 300, h = 300;
    EXPECT_EQ(ImageFileResize(dir.FileURL("none.png").c_str(), dir.FileURL("x.png").c_str(), "png", &w, &h), 0);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(300, 300));  // untouched when the source cannot be read
    // The source is read and the size fitted before the write fails, so 400 x 300 within 300 x 300
    // comes back as 300 x 225.
    EXPECT_EQ(ImageFileResize(p.c_str(), dir.FileURL("missing/x.png").c_str(), "png", &w, &h), 0);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(300, 225));  // already fitted
    // Why, as the system says it.
    char reason[256] = "";
    int32_t error = 0;
    // The last argument clears the stored reason, so the one read after the size-limit failure
    // cannot be left over from this one.
    EXPECT_GT(ExportLastError(reason, sizeof reason, &error, 1), 0);
    EXPECT_EQ(error, ENOENT) << reason;
    EXPECT_EQ(ImageFileResize(p.c_str(), "http://example.com/x.png", "png", &w, &h), 0);
    EXPECT_EQ(ImageFileResize(p.c_str(), dir.FileURL("x.png").c_str(), nullptr, &w, &h), 0);
    EXPECT_EQ(ImageFileResize(p.c_str(), dir.FileURL("x.png").c_str(), "png", nullptr, &h), 0);
    w = 0, h = 100;
    EXPECT_EQ(ImageFileResize(p.c_str(), dir.FileURL("x.png").c_str(), "png", &w, &h), 0);  // no room
    {
        // The block keeps the limit to this one resize.
        outputtest::FileSizeLimit limit(10000);
        // The width was set to 0 for the call before, which would fail by itself, so both limits
        // are restored.
        w = h = 300;
        EXPECT_EQ(ImageFileResize(p.c_str(), dir.FileURL("x.png").c_str(), "png", &w, &h), 0);
        EXPECT_GT(ExportLastError(reason, sizeof reason, &error, 1), 0);
        EXPECT_EQ(error, EFBIG) << reason;
    }
    EXPECT_FALSE(FileExists(dir.File("x.png")));
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
    // The source n.png is the one file expected; a partial copy or a leftover temporary file under
    // another name would raise the count.
    EXPECT_EQ(files, 1u);
}

}  // namespace
