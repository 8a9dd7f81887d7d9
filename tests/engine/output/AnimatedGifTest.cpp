// Animated GIF: rendered frames and picture files as GIF images with their delays, the loop setting
// and the transparency threshold, read back by gifsicle and ImageMagick; the failures.
#include "engine/output/AnimatedGif.h"
#include "tests/engine/output/OutputTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/FixturePixels.h"
#include "tests/support/fixtures/PngFixture.h"

#include <filesystem>
#include <sstream>

namespace {

using outputtest::FileExists;
using testsupport::TempDir;

// What gifsicle --info says of an animation.
struct GifInfo {
    // Goes up with each image line, when delays and transparent also gain an entry, so the three
    // stay in step.
    int images = 0;
    std::string loop;  // "forever", "count N", or empty for none
    std::vector<std::string> delays;  // per image, as "0.10s"; empty when the image has none
    std::vector<bool> transparent;
};

std::optional<GifInfo> GifsicleInfo(const std::string& path) {
    auto r = testsupport::RunCommand({"gifsicle", "--info", path});
    // A missing or unreadable file yields no value, which callers must check before looking at the
    // fields.
    if (r.exitCode != 0) return std::nullopt;
    GifInfo info;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("+ image #") != std::string::npos) {
            ++info.images;
            // The entry starts empty and is filled if a delay line follows, so an image without a
            // delay still keeps its place.
            info.delays.emplace_back();
            info.transparent.push_back(line.find("transparent") != std::string::npos);
        } else if (auto at = line.find("loop "); at != std::string::npos && info.images == 0) {
            // Skips the five characters of the match: a line ending in "loop count 2" leaves
            // "count 2".
            info.loop = line.substr(at + 5);
        } else if (auto d = line.find("delay "); d != std::string::npos && info.images > 0) {
            // Keeps just the first word after the match, so "delay 0.10s" gives "0.10s" whatever
            // follows on the line.
            std::istringstream words(line.substr(d + 6));
            words >> info.delays.back();
        }
    }
    return info;
}

// Delays in hundredths, as ImageMagick reads them, one per image.
std::vector<int> Delays(const std::string& path) {
    // The space in the format separates the numbers of successive images; without it, 30 and 10
    // would run together as 3010.
    std::istringstream words(outputtest::Identify(path, "%T "));
    std::vector<int> delays;
    for (int d; words >> d;) delays.push_back(d);
    return delays;
}

// Keeps tests apart: an open animation and the transparency setting outlive a single test, so both
// are reset before and after each one, and every test writes into its own temporary folder.
class AnimatedGif : public outputtest::RenderedFrame {
protected:
    void SetUp() override {
        MorphSaveGIFSetTrans(0, 0);
        ImagePackGIFEnd();  // none open from an earlier test
    }
    void TearDown() override {
        // Closes an animation that a failed assertion left open, while dir and its files still
        // exist.
        ImagePackGIFEnd();
        MorphSaveGIFSetTrans(0, 0);
        RenderedFrame::TearDown();
    }
    std::string Picture(const std::string& name, const fixtures::Pixels& p) {
        // The picture is written by its plain path, but the caller gets a file URL, the form
        // handed to ImagePackGIFFrame.
        fixtures::WriteFile(dir.File(name), fixtures::MakeSamplePng(p));
        return dir.FileURL(name);
    }
    TempDir dir;
};

TEST_F(AnimatedGif, ARepeatedFrameBecomesImagesOfOneFrameTimeEach) {
    StartRendering(40, 30);
    FillOutput(0xFF336699u);
    ASSERT_EQ(MorphSaveGIFStart(dir.FileURL("r.gif").c_str(), 3, 1, 10), 1);
    // Transparency is off after SetUp, so the start picks a depth of 24; with it on, a later test
    // finds 32.
    EXPECT_EQ(MV->mDepth, 24);
    // Two repeats on top of the frame itself make three images, each lasting 100 / 10 = 10
    // hundredths of a second.
    ASSERT_EQ(MorphSaveGIFFrame(2), 1);
    ASSERT_EQ(ImagePackGIFEnd(), 1);
    auto info = GifsicleInfo(dir.File("r.gif"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->images, 3);
    EXPECT_EQ(info->loop, "forever");
    EXPECT_EQ(info->delays, (std::vector<std::string>{"0.10s", "0.10s", "0.10s"}));
    // The suffix [0] picks the first image; without it there would be one answer for each of the
    // three.
    EXPECT_EQ(outputtest::Identify(dir.File("r.gif") + "[0]", "%m %w %h"), "GIF 40 30");
}

TEST_F(AnimatedGif, APictureFileHoldsForItsFrameTimes) {
    std::string picture = Picture("p.png", fixtures::Gradient(30, 20));
    ASSERT_EQ(ImagePackGIFStart(dir.FileURL("h.gif").c_str(), 64, 48, 2, 0, 10), 1);
    EXPECT_EQ(PackWidth, 64);
    EXPECT_EQ(PackHeight, 48);
    // For a picture file the repeats lengthen one image instead of adding more: (1 + 2) x 10 gives
    // the delay of 30, and the next call, with 0 repeats, gives 10.
    ASSERT_EQ(ImagePackGIFFrame(picture.c_str(), 2), 1);
    ASSERT_EQ(ImagePackGIFFrame(picture.c_str(), 0), 1);
    ASSERT_EQ(ImagePackGIFEnd(), 1);
    auto info = GifsicleInfo(dir.File("h.gif"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->images, 2);
    EXPECT_EQ(info->loop, "");  // plays once
    EXPECT_EQ(Delays(dir.File("h.gif")), (std::vector<int>{30, 10}));
}

TEST_F(AnimatedGif, LoopingSetsTheLoopCount) {
    // A GIF stores how often to play again after the first time, so 3 plays become a count of 2. A
    // value of 1 loops forever, and 0 leaves the loop setting out.
    const std::pair<int, std::string> cases[] = {{1, "forever"}, {0, ""}, {3, "count 2"}};
    std::string picture = Picture("p.png", fixtures::Gradient(8, 8));
    for (const auto& [looping, expected] : cases) {
        ASSERT_EQ(ImagePackGIFStart(dir.FileURL("l.gif").c_str(), 8, 8, 1, looping, 5), 1);
        ASSERT_EQ(ImagePackGIFFrame(picture.c_str(), 0), 1);
        ASSERT_EQ(ImagePackGIFEnd(), 1);
        auto info = GifsicleInfo(dir.File("l.gif"));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->loop, expected) << looping;
        EXPECT_EQ(Delays(dir.File("l.gif")), std::vector<int>{20});
    }
}

TEST_F(AnimatedGif, DelaysAddUpWithoutDrift) {
    std::string picture = Picture("p.png", fixtures::Gradient(8, 8));
    // One frame at 30 per second lasts 3.33 hundredths. Rounding each alone to 3 would end at 90,
    // so the remainder must carry over: twenty delays of 3 and ten of 4 make 100.
    ASSERT_EQ(ImagePackGIFStart(dir.FileURL("d.gif").c_str(), 8, 8, 30, 1, 30), 1);
    for (int i = 0; i < 30; ++i) ASSERT_EQ(ImagePackGIFFrame(picture.c_str(), 0), 1);
    ASSERT_EQ(ImagePackGIFEnd(), 1);
    std::vector<int> delays = Delays(dir.File("d.gif"));
    ASSERT_EQ(delays.size(), 30u);
    int total = 0;
    for (int d : delays) {
        EXPECT_TRUE(d == 3 || d == 4) << d;
        total += d;
    }
    EXPECT_EQ(total, 100);  // thirty frames at 30 per second: one second
}

TEST_F(AnimatedGif, TheThresholdDecidesTransparency) {
    StartRendering(20, 10);
    FillOutput(0xFF204060u);
    Word(3, 2) = 0x80404040u;  // alpha 128
    Word(4, 2) = 0x81404040u;  // alpha 129
    Word(5, 2) = 0u;
    // A GIF pixel is either clear or opaque. With the threshold at 128, alpha 0 and 128 turn clear
    // and 129 turns opaque, so the limit itself counts as clear.
    MorphSaveGIFSetTrans(1, 128);
    ASSERT_EQ(MorphSaveGIFStart(dir.FileURL("t.gif").c_str(), 1, 1, 10), 1);
    // The alpha channel has to survive into the saved frame, hence 32 bits here against 24 when
    // transparency is off.
    EXPECT_EQ(MV->mDepth, 32);
    ASSERT_EQ(MorphSaveGIFFrame(0), 1);
    ASSERT_EQ(ImagePackGIFEnd(), 1);
    auto px = testsupport::ImageMagickPixels(dir.File("t.gif"));
    ASSERT_TRUE(px);
    EXPECT_EQ(px->At(3, 2)[3], 0);
    EXPECT_EQ(px->At(5, 2)[3], 0);
    EXPECT_EQ(px->At(4, 2)[3], 255);
    EXPECT_EQ(px->At(0, 0)[3], 255);
    auto info = GifsicleInfo(dir.File("t.gif"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->transparent, std::vector<bool>{true});

    // Without transparency the same frame is opaque everywhere.
    MorphSaveGIFSetTrans(0, 128);
    // Set again so that the frame surely holds a half-transparent pixel, whatever the first save
    // left there.
    Word(3, 2) = 0x80404040u;
    ASSERT_EQ(MorphSaveGIFStart(dir.FileURL("o.gif").c_str(), 1, 1, 10), 1);
    EXPECT_EQ(MV->mDepth, 24);
    ASSERT_EQ(MorphSaveGIFFrame(0), 1);
    ASSERT_EQ(ImagePackGIFEnd(), 1);
    EXPECT_EQ(outputtest::Identify(dir.File("o.gif"), "%A"), "False");
}

TEST_F(AnimatedGif, AClearPixelShowsNoEarlierFrameThrough) {
    // An opaque frame, one with a clear pixel, an opaque one, one with a clear pixel again: a viewer
    // draws each frame over what the one before left, so the clear pixel must stay clear.
    StartRendering(8, 4);
    // At threshold 0 just the pixels with alpha 0 are clear.
    MorphSaveGIFSetTrans(1, 0);
    ASSERT_EQ(MorphSaveGIFStart(dir.FileURL("c.gif").c_str(), 4, 1, 10), 1);
    for (int i = 0; i < 4; ++i) {
        // Even and odd frames differ strongly in colour, and only odd ones have the clear pixel at
        // (2, 1).
        FillOutput(i % 2 == 0 ? 0xFFC03020u : 0xFF2030C0u);
        if (i % 2 == 1) Word(2, 1) = 0u;
        ASSERT_EQ(MorphSaveGIFFrame(0), 1);
    }
    ASSERT_EQ(ImagePackGIFEnd(), 1);
    // The frames as a viewer shows them, one after another.
    auto r = testsupport::RunCommand({"convert", dir.File("c.gif"), "-coalesce", "-depth", "8", "rgba:-"});
    ASSERT_EQ(r.exitCode, 0);
    // Eight by four pixels at four bytes each make 128 bytes, so the four frames together give
    // 512.
    const size_t frameBytes = 8 * 4 * 4;
    ASSERT_EQ(r.out.size(), 4 * frameBytes);
    for (int i = 0; i < 4; ++i) {
        const auto* frame = reinterpret_cast<const uint8_t*>(r.out.data()) + size_t(i) * frameBytes;
        // Pixel (2, 1) has index 1 x 8 + 2 = 10 and starts at byte 40. Alpha 255 there in an odd
        // frame would mean the one before shows through.
        const uint8_t* clear = frame + (1 * 8 + 2) * 4;
        EXPECT_EQ(clear[3], i % 2 == 1 ? 0 : 255) << "frame " << i;
        const uint8_t* shown = frame + (3 * 8 + 7) * 4;
        EXPECT_EQ(shown[3], 255) << "frame " << i;
        // The two reds, 0xC0 and 0x20, are 160 apart, so a tolerance of 8 allows for small colour
        // changes without mixing up the frames.
        EXPECT_NEAR(shown[0], i % 2 == 0 ? 0xC0 : 0x20, 8) << "frame " << i;
    }
}

TEST_F(AnimatedGif, AFrameOfManyColoursKeepsItsTransparentPixels) {
    // Noise needs the quantizer; every fourth pixel is clear.
    StartRendering(64, 48);
    // Of the 3072 pixels, 768 are made clear and 2304 keep noise colours, far more than the 256
    // entries of a GIF colour table, which must also spare one for transparency.
    auto noise = fixtures::Noise(64, 48, 11);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint8_t* p = noise.At(x, y);
            // Pixel (1, 3) is clear, as 1 + 3 divides by 4; its neighbour (2, 3) keeps its noise
            // colour with full alpha.
            Word(x, y) = (x + y) % 4 == 0 ? 0u : 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
    MorphSaveGIFSetTrans(1, 0);
    ASSERT_EQ(MorphSaveGIFStart(dir.FileURL("n.gif").c_str(), 1, 1, 10), 1);
    ASSERT_EQ(MorphSaveGIFFrame(0), 1);
    ASSERT_EQ(ImagePackGIFEnd(), 1);
    auto px = testsupport::ImageMagickPixels(dir.File("n.gif"));
    ASSERT_TRUE(px);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(px->At(x, y)[3], (x + y) % 4 == 0 ? 0 : 255) << x << "," << y;
}

TEST_F(AnimatedGif, APictureIsStretchedOverTheWholeFrame) {
    // Four quadrants of 8 x 8 into a 40 x 20 animation: every corner takes its quadrant's colour.
    fixtures::Pixels p{16, 16, std::vector<uint8_t>(16 * 16 * 4)};
    const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Quadrants are numbered row by row: pixel (9, 3) gives 0 x 2 + 1 = 1, the green one
            // at the top right.
            const uint8_t* c = colours[(y / 8) * 2 + x / 8];
            uint8_t* d = p.At(x, y);
            d[0] = c[0], d[1] = c[1], d[2] = c[2], d[3] = 255;
        }
    std::string picture = Picture("q.png", p);
    // The picture grows 2.5 times in width and 1.25 times in height, so its proportions are not
    // kept and each quadrant covers 20 x 10 pixels.
    ASSERT_EQ(ImagePackGIFStart(dir.FileURL("s.gif").c_str(), 40, 20, 1, 1, 10), 1);
    ASSERT_EQ(ImagePackGIFFrame(picture.c_str(), 0), 1);
    ASSERT_EQ(ImagePackGIFEnd(), 1);
    auto px = testsupport::ImageMagickPixels(dir.File("s.gif"));
    ASSERT_TRUE(px);
    // Listed in the same order as colours, so one index serves both tables.
    const int corners[4][2] = {{0, 0}, {39, 0}, {0, 19}, {39, 19}};
    for (int i = 0; i < 4; ++i) {
        const uint8_t* got = px->At(corners[i][0], corners[i][1]);
        EXPECT_EQ(std::vector<int>(got, got + 3), std::vector<int>(colours[i], colours[i] + 3)) << i;
    }
}

TEST_F(AnimatedGif, FailuresLeaveTheStateAsItWas) {
    std::string picture = Picture("p.png", fixtures::Gradient(8, 8));
    // A good start and end first set the frame size to 16 x 12, the values that the failing starts
    // below must not change.
    ASSERT_EQ(ImagePackGIFStart(dir.FileURL("ok.gif").c_str(), 16, 12, 1, 1, 10), 1);
    ASSERT_EQ(ImagePackGIFEnd(), 1);
    // A start that fails keeps the frame size and opens nothing.
    EXPECT_EQ(ImagePackGIFStart(dir.FileURL("missing/x.gif").c_str(), 50, 50, 1, 1, 10), 0);
    // This call and the next two ask in turn for a web address, a rate of 0 and a width of 0, with
    // the other arguments sound, so each refusal has one cause.
    EXPECT_EQ(ImagePackGIFStart("http://example.com/x.gif", 50, 50, 1, 1, 10), 0);
    EXPECT_EQ(ImagePackGIFStart(dir.FileURL("z.gif").c_str(), 50, 50, 1, 1, 0), 0);
    EXPECT_EQ(ImagePackGIFStart(dir.FileURL("z.gif").c_str(), 0, 50, 1, 1, 10), 0);
    EXPECT_EQ(PackWidth, 16);
    EXPECT_EQ(PackHeight, 12);
    // No animation is open after the failed starts, so both adding a frame and ending must report
    // 0.
    EXPECT_EQ(ImagePackGIFFrame(picture.c_str(), 0), 0);
    EXPECT_EQ(ImagePackGIFEnd(), 0);
    EXPECT_FALSE(FileExists(dir.File("z.gif")));
    EXPECT_EQ(MorphSaveGIFFrame(0), 0);  // no morph view
    EXPECT_EQ(MorphSaveGIFStart(dir.FileURL("m.gif").c_str(), 1, 1, 10), 0);

    // An unreadable picture is refused and the animation goes on.
    fixtures::WriteFile(dir.File("bad.png"), {0x89, 'P', 'N', 'G'});
    ASSERT_EQ(ImagePackGIFStart(dir.FileURL("g.gif").c_str(), 8, 8, 2, 1, 10), 1);
    // The file holds just the first four bytes of a PNG signature, and none.png does not exist.
    // Neither may add an image, so one remains at the end.
    EXPECT_EQ(ImagePackGIFFrame(dir.FileURL("bad.png").c_str(), 0), 0);
    EXPECT_EQ(ImagePackGIFFrame(dir.FileURL("none.png").c_str(), 0), 0);
    EXPECT_EQ(ImagePackGIFFrame(picture.c_str(), 0), 1);
    ASSERT_EQ(ImagePackGIFEnd(), 1);
    auto info = GifsicleInfo(dir.File("g.gif"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->images, 1);
}

TEST_F(AnimatedGif, AnAnimationThatCannotBeFinishedIsNotLeftBehind) {
    // Noise hardly compresses, so a few images of 30,000 pixels are enough to pass the 20,000-byte
    // limit.
    std::string picture = Picture("n.png", fixtures::Noise(200, 150, 3));
    // An older file under the target name, whose three bytes must still be there after the
    // failure.
    fixtures::WriteFile(dir.File("f.gif"), {'o', 'l', 'd'});
    {
        // The block ends the life of limit before the files are inspected.
        outputtest::FileSizeLimit limit(20000);
        ASSERT_EQ(ImagePackGIFStart(dir.FileURL("f.gif").c_str(), 200, 150, 3, 1, 10), 1);
        // Pictures are made a few at a time ahead of the file: once the file has failed, a later
        // picture reports it.
        int written = 0;
        // Each accepted picture adds 1, so a sum below 20 means that at least one call reported
        // the failure.
        for (int i = 0; i < 20; ++i) written += ImagePackGIFFrame(picture.c_str(), 0);
        EXPECT_LT(written, 20);
        EXPECT_EQ(ImagePackGIFEnd(), 0);
    }
    EXPECT_EQ(fixtures::ReadFile(dir.File("f.gif")), (std::vector<uint8_t>{'o', 'l', 'd'}));
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
    // Just n.png and the old f.gif may remain; a third entry would be a leftover of the unfinished
    // animation.
    EXPECT_EQ(files, 2u);
}

}  // namespace
