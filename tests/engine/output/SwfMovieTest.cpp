// SWF movies: JPEG frames that ffprobe reads, the stop action, the link button, one picture shown per
// frame, frames scaled to the movie's size, the sound's tags, and the failures; the tags are read by
// the tests' own SWF reader.
#include "engine/output/AnimatedGif.h"
#include "platform/imageio/PictureDecoder.h"
#include "tests/engine/output/OutputTestSupport.h"
#include "tests/support/SwfTags.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/FixturePixels.h"
#include "tests/support/fixtures/PngFixture.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace {

using namespace testsupport;
using outputtest::FileExists;

// The size of a JPEG, decoded.
std::pair<int, int> JpegSize(const std::vector<uint8_t>& jpeg) {
    // A JPEG that does not decode gives 0 x 0, which no expected size equals, so the caller's
    // comparison fails by itself.
    imageio::Decoded d;
    if (!imageio::DecodeJpeg(jpeg, d)) return {0, 0};
    return {cairo_image_surface_get_width(d.surface.get()), cairo_image_surface_get_height(d.surface.get())};
}

// The character a PlaceObject2 puts at a depth in a frame, -1 for none; and whether a RemoveObject2
// of that depth comes before it.
struct FramePicture {
    int shape = -1;
    bool removedFirst = false;
};
// Tags are taken in file order, so a removal counts only if it stands before the placement. If a
// frame places several characters at the depth, the last one is reported.
FramePicture PictureOf(const SwfFile& movie, int frame, int depth = 1) {
    FramePicture fp;
    bool removed = false;
    for (const SwfTag* t : movie.TagsOfFrame(frame)) {
        if (t->code == kTagRemoveObject2 && ReadRemoveDepth(*t) == depth) removed = true;
        if (t->code == kTagPlaceObject2) {
            auto place = ReadPlaceObject2(*t);
            if (place && place->depth == depth) {
                fp.shape = place->character;
                fp.removedFirst = removed;
            }
        }
    }
    return fp;
}

// The bitmap a shape is filled with.
int BitmapOfShape(const SwfFile& movie, int shapeId) {
    // Second step from a frame to its picture: the display list places a shape, and the shape's
    // fill names the bitmap. -1 means that no DefineShape has this id.
    for (const SwfTag& t : movie.tags)
        if (t.code == kTagDefineShape)
            if (auto s = ReadShape(t); s && s->id == shapeId) return s->bitmapId;
    return -1;
}

// The movie being built is shared state behind the ImagePackSWF and MorphSaveSWF calls: start, add
// frames and sound, then end. Each test must leave it closed, or the next would begin with a movie
// already open.
class SwfMovie : public outputtest::RenderedFrame {
protected:
    // The last argument cancels, which needs no path. No rendering is started here, so tests that
    // want a morph view call StartRendering themselves.
    void SetUp() override { ImagePackSWFEnd(0, nullptr, 10, 1); }
    void TearDown() override {
        // The movie goes first, then the base class takes down the rendering.
        ImagePackSWFEnd(0, nullptr, 10, 1);
        RenderedFrame::TearDown();
    }
    // Gives a file URL, as ImagePackSWFFrame expects one. ImagePackSWFEnd, in contrast, takes a
    // plain path, so the two are not interchangeable.
    std::string Picture(const std::string& name, const fixtures::Pixels& p) {
        fixtures::WriteFile(dir.File(name), fixtures::MakeSamplePng(p));
        return dir.FileURL(name);
    }
    // A movie of `frames` pictures of the pack size.
    void FillFrames(int frames, int width, int height) {
        // Each frame gets different noise through i + 1, so no two pictures are meant to be alike.
        // The function returns void because ASSERT_EQ leaves it with a bare return.
        for (int i = 0; i < frames; ++i) {
            const std::string name = "f" + std::to_string(i) + ".png";
            std::string url = Picture(name, fixtures::Noise(width, height, uint32_t(i + 1)));
            ASSERT_EQ(ImagePackSWFFrame(i, url.c_str(), 80), 1) << i;
        }
    }
    // Ends the movie and reads it back. The movie is closed afterwards, so a test that wants
    // another must start again; an empty result means that the end did not answer 1.
    std::optional<SwfFile> Written(int frames, const std::string& name, int fps = 10) {
        if (ImagePackSWFEnd(frames, dir.File(name).c_str(), fps, 0) != 1) return std::nullopt;
        return ReadSwf(dir.File(name));
    }
    TempDir dir;
};

TEST_F(SwfMovie, FfprobeReadsTheJpegFrames) {
    // The arguments are frame count, width, height, loop, link and link address.
    ASSERT_EQ(ImagePackSWFStart(5, 64, 48, 1, 0, ""), 1);
    FillFrames(5, 64, 48);
    auto movie = Written(5, "m.swf", 12);
    ASSERT_TRUE(movie);
    // SWF measures in twips, 20 to a pixel, so 64 x 48 becomes 1280 x 960.
    EXPECT_EQ(movie->xMax, 64 * 20);
    EXPECT_EQ(movie->yMax, 48 * 20);
    EXPECT_EQ(movie->frameRate, 12);
    EXPECT_EQ(movie->frameCount, 5);
    EXPECT_EQ(movie->ShowFrames(), 5);
    // With -count_frames ffprobe goes through the stream and counts what it reads, instead of
    // repeating the header's number.
    auto r = RunCommand({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                         "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0", dir.File("m.swf")});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "mjpeg,64,48,5\n");
}

TEST_F(SwfMovie, StopsOnTheLastFrameOnlyWhenNotLooping) {
    for (int loop : {0, 1}) {
        SCOPED_TRACE(loop);
        ASSERT_EQ(ImagePackSWFStart(10, 16, 16, loop, 0, ""), 1);
        FillFrames(10, 16, 16);
        auto movie = Written(10, "s.swf");
        ASSERT_TRUE(movie);
        // Frames count from 0, so the stop of a ten-frame movie is on frame 9; a looping movie has
        // no action at all.
        EXPECT_EQ(movie->FramesWith(kTagDoAction), loop ? std::vector<int>{} : std::vector<int>{9});
        for (const SwfTag& t : movie->tags) {
            if (t.code == kTagDoAction) {
                EXPECT_EQ(ActionCodes(t), std::vector<uint8_t>{0x07});  // stop
            }
        }
    }
    // The stop is on the last frame of the start even when later frames are missing.
    ASSERT_EQ(ImagePackSWFStart(4, 16, 16, 0, 0, ""), 1);
    // Two of the four announced frames are added. The movie still has four, and the stop goes on
    // frame 3, not on frame 1 where the pictures end.
    FillFrames(2, 16, 16);
    auto movie = Written(4, "short.swf");
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->frameCount, 4);
    EXPECT_EQ(movie->FramesWith(kTagDoAction), std::vector<int>{3});
}

TEST_F(SwfMovie, TheLinkButtonCoversTheStageOnTheFirstFrame) {
    // A query and percent escapes, which must come out of the button exactly as they went in,
    // neither decoded nor escaped again.
    const std::string address = "https://example.com/page?a=1&b=%C3%A9";
    ASSERT_EQ(ImagePackSWFStart(3, 40, 30, 1, 1, address.c_str()), 1);
    FillFrames(3, 40, 30);
    auto movie = Written(3, "l.swf");
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->FramesWith(kTagDefineButton2), std::vector<int>{0});
    // Frame 0: the picture at depth 1, then the button above it.
    std::vector<int> codes;
    for (const SwfTag* t : movie->TagsOfFrame(0)) codes.push_back(t->code);
    // Position of the first tag with this code, or the list's length if there is none, so a
    // missing bitmap fails the comparison below.
    auto at = [&codes](int code) { return std::find(codes.begin(), codes.end(), code) - codes.begin(); };
    EXPECT_LT(at(kTagDefineBitsJPEG2), at(kTagDefineButton2));
    std::optional<SwfButton> button;
    for (const SwfTag* t : movie->TagsOfFrame(0))
        if (t->code == kTagDefineButton2) button = ReadButton2(*t);
    ASSERT_TRUE(button);
    // Higher depths are drawn in front and receive the mouse first, so the button at depth 2 lies
    // over the picture at depth 1.
    FramePicture placed = PictureOf(*movie, 0, 2);
    EXPECT_EQ(placed.shape, button->id);
    EXPECT_NE(PictureOf(*movie, 0, 1).shape, -1);
    // Every state shows one invisible rectangle over the whole stage.
    ASSERT_EQ(button->records.size(), 1u);
    // The four low bits are the up, over, down and hit-test states; the hit-test one is what makes
    // the area clickable.
    EXPECT_EQ(button->records[0].states, 0x0F);
    std::optional<SwfShape> rect;
    // DefineShape3 is looked for because plain DefineShape colours have no alpha, and an invisible
    // fill needs one.
    for (const SwfTag& t : movie->tags)
        if (t.code == kTagDefineShape3)
            if (auto s = ReadShape(t); s && s->id == button->records[0].character) rect = s;
    ASSERT_TRUE(rect);
    // Fill kind 0 is a solid colour.
    EXPECT_EQ(rect->fillKind, 0x00);
    EXPECT_EQ(rect->fillRgba & 0xFF, 0u);  // alpha 0
    EXPECT_EQ(std::vector<int>({rect->xMin, rect->xMax, rect->yMin, rect->yMax}),
              std::vector<int>({0, 40 * 20, 0, 30 * 20}));
    // A click (the press released over it) opens the address.
    ASSERT_EQ(button->conditions.size(), 1u);
    EXPECT_EQ(button->conditions[0].flags, 0x0800);
    // 0x83 is the GetURL action.
    EXPECT_EQ(button->conditions[0].actions, std::vector<uint8_t>{0x83});
    EXPECT_EQ(button->conditions[0].urls, std::vector<std::string>{address});
    EXPECT_EQ(button->conditions[0].targets, std::vector<std::string>{""});
}

// The link address as typed and the address the movie's button opens; nullptr where the start
// refuses it.
struct LinkCase {
    const char* typed;
    const char* opened;
};

TEST_F(SwfMovie, LinkAddressesOpenWebPagesAndMailOnly) {
    const LinkCase cases[] = {
        {"www.example.org", "https://www.example.org"},
        {"  example.org/page?a=1  ", "https://example.org/page?a=1"},
        {"example.org:8080/x", "https://example.org:8080/x"},
        {"//example.org", "https://example.org"},
        {"https://example.com/x", "https://example.com/x"},
        {"HTTP://example.com", "HTTP://example.com"},
        {"mailto:someone@example.com", "mailto:someone@example.com"},
        {"javascript:alert(1)", nullptr},
        {"JavaScript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"ftp://example.com", nullptr},
        {"asfunction:x,y", nullptr},
        {"data:text/html,x", nullptr},
        {"http://exa mple.com", nullptr},
        {"", nullptr},
        {"   ", nullptr},
    };
    for (const LinkCase& c : cases) {
        // The address as the web page beside the movie gives it.
        char page[64] = "unchanged";
        // The answer is the length without the terminating zero, and 0 for a refusal.
        EXPECT_EQ(SWFLinkAddress(c.typed, page, sizeof page), c.opened ? int32_t(std::strlen(c.opened)) : 0) << c.typed;
        EXPECT_STREQ(page, c.opened ? c.opened : "unchanged") << c.typed;
        // The movie's start must judge the address as the function above did, so that page and
        // button cannot disagree.
        const int32_t answer = ImagePackSWFStart(1, 8, 8, 1, 1, c.typed);
        if (!c.opened) {
            // A refusal has its own code, apart from the 0 of other failures; there is no movie to
            // read back in this case.
            EXPECT_EQ(answer, BV_SWF_LINK_REFUSED) << c.typed;
            continue;
        }
        ASSERT_EQ(answer, 1) << c.typed;
        FillFrames(1, 8, 8);
        auto movie = Written(1, "link.swf");
        ASSERT_TRUE(movie) << c.typed;
        std::optional<SwfButton> button;
        for (const SwfTag* t : movie->TagsOfFrame(0))
            if (t->code == kTagDefineButton2) button = ReadButton2(*t);
        ASSERT_TRUE(button && button->conditions.size() == 1) << c.typed;
        EXPECT_EQ(button->conditions[0].urls, std::vector<std::string>{c.opened}) << c.typed;
    }
    EXPECT_EQ(ImagePackSWFStart(1, 8, 8, 1, 1, nullptr), BV_SWF_LINK_REFUSED);
    EXPECT_EQ(SWFLinkAddress(nullptr, nullptr, 0), 0);
    // Too little room: the length alone, nothing written.
    char small[8] = "room";
    EXPECT_EQ(SWFLinkAddress("www.example.org", small, sizeof small), 23);
    EXPECT_STREQ(small, "room");
    // The view version answers 0 when there is no morph view, so the refusal code can be expected
    // only if one exists.
    EXPECT_EQ(MorphSaveSWFStart(1, 1, 1, "javascript:alert(1)"), MV ? BV_SWF_LINK_REFUSED : 0);
    // Without a link the address is not looked at.
    EXPECT_EQ(ImagePackSWFStart(1, 8, 8, 1, 0, "javascript:alert(1)"), 1);
    // No frame was added here: a movie without pictures can still be written.
    auto movie = Written(1, "n.swf");
    ASSERT_TRUE(movie);
    EXPECT_TRUE(movie->FramesWith(kTagDefineButton2).empty());
}

TEST_F(SwfMovie, EachFrameShowsOnlyItsOwnPicture) {
    // Added out of order; frame 3 missing, so frame 2's picture stays on it.
    ASSERT_EQ(ImagePackSWFStart(5, 16, 16, 1, 0, ""), 1);
    // The number given with a picture decides its place, not the order of the calls.
    for (int i : {2, 0, 4, 1}) {
        std::string url = Picture("p" + std::to_string(i) + ".png", fixtures::Noise(16, 16, uint32_t(i + 9)));
        ASSERT_EQ(ImagePackSWFFrame(i, url.c_str(), 50), 1);
    }
    auto movie = Written(5, "o.swf");
    ASSERT_TRUE(movie);
    std::vector<int> bitmaps;
    for (int f = 0; f < 5; ++f) {
        FramePicture p = PictureOf(*movie, f);
        if (f == 3) {
            // A missing frame has no tags of its own. Since nothing removes the earlier picture,
            // the player goes on showing it.
            EXPECT_EQ(p.shape, -1);
            EXPECT_TRUE(movie->TagsOfFrame(3).empty());
            continue;
        }
        ASSERT_NE(p.shape, -1) << f;
        // Frame 0 has nothing to remove. Later pictures take the previous one off depth 1 first;
        // for frame 4 that is the picture of frame 2.
        EXPECT_EQ(p.removedFirst, f > 0) << f;
        bitmaps.push_back(BitmapOfShape(*movie, p.shape));
    }
    // Each frame's picture is its own JPEG, in frame order.
    std::vector<int> jpegIds;
    for (const SwfTag& t : movie->tags)
        if (t.code == kTagDefineBitsJPEG2) jpegIds.push_back(ReadJpegId(t));
    // The bitmaps reached through the placed shapes, frame by frame, match the JPEGs in file
    // order. Added as 2, 0, 4, 1, they were therefore sorted before writing.
    EXPECT_EQ(bitmaps, jpegIds);
    EXPECT_EQ(movie->FramesWith(kTagDefineBitsJPEG2), (std::vector<int>{0, 1, 2, 4}));
}

TEST_F(SwfMovie, FramesOfAnotherSizeAreScaledToTheMovie) {
    // A rendered frame of 80 x 60 and a 100 x 20 picture in a movie of 40 x 30.
    StartRendering(80, 60);
    FillOutput(0xFF8040C0u);
    ASSERT_EQ(ImagePackSWFStart(2, 40, 30, 1, 0, ""), 1);
    ASSERT_EQ(MorphSaveSWFFrame(0), 1);
    std::string wide = Picture("w.png", fixtures::Gradient(100, 20));
    ASSERT_EQ(ImagePackSWFFrame(1, wide.c_str(), 90), 1);
    auto movie = Written(2, "z.swf");
    ASSERT_TRUE(movie);
    for (const SwfTag& t : movie->tags) {
        if (t.code == kTagDefineBitsJPEG2) {
            std::vector<uint8_t> jpeg;
            ReadJpegId(t, &jpeg);
            // The scaling is done before encoding, so the JPEG itself has the movie's size.
            EXPECT_EQ(JpegSize(jpeg), std::make_pair(40, 30));
        }
        if (t.code == kTagDefineShape) {
            auto s = ReadShape(t);
            ASSERT_TRUE(s);
            // 40 * 20 = 800 and 30 * 20 = 600 twips, the full stage.
            EXPECT_EQ(s->xMax, 800);
            EXPECT_EQ(s->yMax, 600);
            EXPECT_DOUBLE_EQ(s->scaleX, 20.0);  // one picture pixel per 20 twips: the stage
            EXPECT_DOUBLE_EQ(s->scaleY, 20.0);
        }
    }
}

TEST_F(SwfMovie, RenderedFramesUseTheMorphViewsSizeAndQuality) {
    StartRendering(48, 32);
    FillOutput(0xFF2080F0u);
    // Rendered frames have no quality argument and use the view's setting, unlike
    // ImagePackSWFFrame, which is given one for each picture.
    MorphSaveSetQuality(30);
    ASSERT_EQ(MorphSaveSWFStart(2, 1, 0, ""), 1);
    // This start takes no size; the movie gets that of the rendering, so a rendering has to be
    // under way before it.
    EXPECT_EQ(PackWidth, 48);
    EXPECT_EQ(PackHeight, 32);
    ASSERT_EQ(MorphSaveSWFFrame(0), 1);
    ASSERT_EQ(MorphSaveSWFFrame(1), 1);
    // A movie of two frames accepts 0 and 1; the numbers just outside are turned down without
    // closing it, as it is written below.
    EXPECT_EQ(MorphSaveSWFFrame(2), 0);  // past the frame count
    EXPECT_EQ(MorphSaveSWFFrame(-1), 0);
    auto movie = Written(2, "r.swf");
    ASSERT_TRUE(movie);
    std::vector<uint8_t> jpeg;
    for (const SwfTag& t : movie->tags)
        if (t.code == kTagDefineBitsJPEG2) ReadJpegId(t, &jpeg);
    fixtures::WriteFile(dir.File("f.jpg"), jpeg);
    // Size and quality are read from the JPEG inside the movie, which shows what was really
    // encoded.
    EXPECT_EQ(outputtest::Identify(dir.File("f.jpg"), "%w %h %Q"), "48 32 30");
}

TEST_F(SwfMovie, CancelWritesNothingAndFreesTheMovie) {
    ASSERT_EQ(ImagePackSWFStart(2, 16, 16, 0, 0, ""), 1);
    FillFrames(2, 16, 16);
    // Cancelling counts as success and answers 1, even though a usable path was given and no file
    // appears.
    EXPECT_EQ(ImagePackSWFEnd(2, dir.File("c.swf").c_str(), 10, 1), 1);
    EXPECT_FALSE(FileExists(dir.File("c.swf")));
    std::string url = Picture("p.png", fixtures::Gradient(16, 16));
    // Neither adding nor ending works any more, which shows that the cancel closed the movie.
    EXPECT_EQ(ImagePackSWFFrame(0, url.c_str(), 50), 0);
    EXPECT_EQ(ImagePackSWFEnd(2, dir.File("c.swf").c_str(), 10, 0), 0);
    EXPECT_FALSE(FileExists(dir.File("c.swf")));
}

TEST_F(SwfMovie, FailuresAreReported) {
    // Starts that cannot make a movie.
    EXPECT_EQ(ImagePackSWFStart(0, 16, 16, 1, 0, ""), 0);
    EXPECT_EQ(ImagePackSWFStart(5, 0, 16, 1, 0, ""), 0);
    // This fixture starts no rendering of its own, so there is no view to take a size from.
    EXPECT_EQ(MorphSaveSWFStart(5, 1, 0, ""), 0);  // no morph view
    // Frames that cannot be made leave the movie open.
    ASSERT_EQ(ImagePackSWFStart(2, 16, 16, 1, 0, ""), 1);
    // A PNG signature that breaks off, then a file that does not exist, then a good picture for
    // frame 2 of a movie that has just 0 and 1.
    fixtures::WriteFile(dir.File("bad.png"), {0x89, 'P', 'N', 'G', 1, 2});
    EXPECT_EQ(ImagePackSWFFrame(0, dir.FileURL("bad.png").c_str(), 50), 0);
    EXPECT_EQ(ImagePackSWFFrame(0, dir.FileURL("none.png").c_str(), 50), 0);
    EXPECT_EQ(ImagePackSWFFrame(2, Picture("p.png", fixtures::Gradient(16, 16)).c_str(), 50), 0);
    // The movie is open, but there is no rendered image to add to it.
    EXPECT_EQ(MorphSaveSWFFrame(0), 0);
    // Frame rates the format cannot state, and places that cannot be written, write nothing.
    for (int fps : {0, 256, -5}) {
        // Ending closes the movie even when it fails, so every attempt needs a start of its own.
        // The whole part of the frame rate is one byte, which makes 256 the first value too large.
        ASSERT_EQ(ImagePackSWFStart(1, 16, 16, 1, 0, ""), 1);
        EXPECT_EQ(ImagePackSWFEnd(1, dir.File("x.swf").c_str(), fps, 0), 0) << fps;
    }
    // A folder that does not exist, a folder in place of a file, and no name at all.
    for (const std::string& path : {dir.File("missing/x.swf"), dir.Path(), std::string()}) {
        ASSERT_EQ(ImagePackSWFStart(1, 16, 16, 1, 0, ""), 1);
        EXPECT_EQ(ImagePackSWFEnd(1, path.c_str(), 10, 0), 0) << path;
    }
    EXPECT_EQ(ImagePackSWFEnd(1, dir.File("x.swf").c_str(), 10, 0), 0);  // none open
    EXPECT_FALSE(FileExists(dir.File("x.swf")));
}

TEST_F(SwfMovie, AMovieThatCannotBeFinishedIsNotLeftBehind) {
    ASSERT_EQ(ImagePackSWFStart(4, 200, 150, 0, 0, ""), 1);
    FillFrames(4, 200, 150);
    fixtures::WriteFile(dir.File("f.swf"), {'o', 'l', 'd'});
    {
        // The limit comes after FillFrames, because the noise pictures on disk may themselves be
        // larger than 30000 bytes.
        outputtest::FileSizeLimit limit(30000);
        EXPECT_EQ(ImagePackSWFEnd(4, dir.File("f.swf").c_str(), 10, 0), 0);
    }
    EXPECT_EQ(fixtures::ReadFile(dir.File("f.swf")), (std::vector<uint8_t>{'o', 'l', 'd'}));
    size_t files = 0;
    // The source pictures f0.png to f3.png share the folder, so only .swf names are counted; the
    // one left is the old file.
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) files += e.path().extension() == ".swf";
    EXPECT_EQ(files, 1u);
}

TEST_F(SwfMovie, TheSoundStartsOnTheFirstFrameAtItsRate) {
    // In the flags, 1 cuts or pads the sound to the movie's length and 2 repeats it. Expected
    // samples count per channel: two seconds of stereo at 11025 Hz are 22050, not 44100. Repeating
    // alone rounds up to whole copies: 5 s over 2 s gives 3 copies, 6 s, 132300 samples at 22050
    // Hz.
    struct Case {
        int rate, channels, flags;
        float movieLength;
        int expectedRate;
        uint32_t expectedSamples;
    };
    // 2 seconds of sound; the movie lasts 5.
    const Case cases[] = {
        {22050, 1, 1, 5.0f, 22050, 5 * 22050},      // cut: padded with silence to the movie's length
        {22050, 1, 3, 5.0f, 22050, 5 * 22050},      // cut and repeat
        {22050, 1, 0, 5.0f, 22050, 2 * 22050},      // as it is
        {22050, 1, 2, 5.0f, 22050, 3 * 2 * 22050},  // whole copies reaching the movie's length
        {11025, 2, 0, 5.0f, 11025, 2 * 11025},
        {44100, 2, 1, 1.0f, 44100, 44100},          // cut short
        {48000, 2, 0, 5.0f, 44100, 2 * 44100},      // no SWF rate: resampled
        {8000, 1, 1, 5.0f, 44100, 5 * 44100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, flags " + std::to_string(c.flags));
        // Two seconds, with the channels interleaved.
        std::vector<int16_t> samples(size_t(2 * c.rate * c.channels));
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(8000 * std::sin(double(i) * 0.05));
        ASSERT_EQ(ImagePackSWFStart(3, 16, 16, 0, 0, ""), 1);
        // The size is in bytes, two for each 16-bit sample. The movie's length is passed in as
        // well; it does not come from the three frames, which at 10 a second last 0.3 s.
        ASSERT_EQ(MorphSaveSWFAddSound(samples.data(), int32_t(samples.size() * 2), c.rate, c.channels, 0, c.flags,
                                       c.movieLength),
                  1);
        FillFrames(3, 16, 16);
        auto movie = Written(3, "snd.swf");
        ASSERT_TRUE(movie);
        // The sound is added before any picture, yet its definition and its start both belong to
        // frame 0.
        EXPECT_EQ(movie->FramesWith(kTagDefineSound), std::vector<int>{0});
        EXPECT_EQ(movie->FramesWith(kTagStartSound), std::vector<int>{0});
        std::optional<SwfSoundInfo> sound;
        std::optional<SwfStartSound> start;
        for (const SwfTag& t : movie->tags) {
            if (t.code == kTagDefineSound) sound = ReadDefineSound(t);
            if (t.code == kTagStartSound) start = ReadStartSound(t);
        }
        ASSERT_TRUE(sound && start);
        // The start tag names the sound by id, so a mismatch would leave the movie silent.
        EXPECT_EQ(start->id, sound->id);
        EXPECT_EQ(sound->format, 1);  // ADPCM
        EXPECT_EQ(sound->rateHz, c.expectedRate);
        EXPECT_EQ(sound->bits, 16);
        EXPECT_EQ(sound->channels, c.channels);
        EXPECT_EQ(sound->sampleCount, c.expectedSamples);
        // 5-bit codes: a 2-bit header, and per 4096 frames 22 bits a channel and 5 bits a later sample.
        uint64_t frames = sound->sampleCount, packets = (frames + 4095) / 4096;
        uint64_t bits = 2 + packets * 22 * uint64_t(c.channels) + (frames - packets) * 5 * uint64_t(c.channels);
        EXPECT_EQ(sound->data.size(), (bits + 7) / 8);
    }
}

TEST_F(SwfMovie, AnEmptySoundAddsNothing) {
    ASSERT_EQ(ImagePackSWFStart(1, 16, 16, 0, 0, ""), 1);
    int16_t none[1] = {0};
    // No sound is a success, not an error, whatever the flags. Repeating must cope with it too,
    // since copies of length zero would never reach the movie's length.
    for (int flags : {0, 1, 2, 3, 15}) EXPECT_EQ(MorphSaveSWFAddSound(none, 0, 22050, 1, 0x0A0A, flags, 2.0f), 1);
    // One byte is half a 16-bit sample and counts as none.
    EXPECT_EQ(MorphSaveSWFAddSound(none, 1, 22050, 1, 0, 3, 2.0f), 1);  // less than one sample
    EXPECT_EQ(MorphSaveSWFAddSound(none, 2, 22050, 3, 0, 0, 2.0f), 0);  // three channels
    // A null pointer is refused when the size says that there are samples to read.
    EXPECT_EQ(MorphSaveSWFAddSound(nullptr, 200, 22050, 1, 0, 0, 2.0f), 0);
    auto movie = Written(1, "e.swf");
    ASSERT_TRUE(movie);
    EXPECT_TRUE(movie->FramesWith(kTagDefineSound).empty());
    // Written has closed the movie, so even a well-formed sound has nowhere to go.
    EXPECT_EQ(MorphSaveSWFAddSound(none, 2, 22050, 1, 0, 0, 2.0f), 0);  // no movie
}

}  // namespace
