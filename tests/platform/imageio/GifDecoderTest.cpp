// Gif decoding: the first frame of varied files against ImageMagick's own decode, its place on the
// logical screen, colour maps and transparent indices, and the damage particular to Gif files.
#include "platform/imageio/PictureDecoder.h"
#include "tests/support/CaseName.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/SurfaceCompare.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/GifFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using fixtures::GifColour;
using fixtures::GifFile;
using fixtures::GifFrame;
using fixtures::Pixels;
using testsupport::PremultipliedWords;
using testsupport::SameWords;
using testsupport::SurfaceWords;

enum class Maps { Global, Local, LocalOverDecoyGlobal };

// One frame covering the screen. The decoy global map is the local one turned by an entry, so a
// decoder that prefers it gets every colour wrong.
GifFile OneFrame(const Pixels& p, Maps maps, bool keyTransparent = false, bool interlaced = false) {
    fixtures::IndexedPicture indexed = fixtures::IndexPicture(p, keyTransparent);
    GifFile file{p.width, p.height, {}, {}};
    GifFrame frame{0, 0, p.width, p.height, interlaced, indexed.transparentIndex, {}, indexed.indices};
    if (maps == Maps::Global) {
        file.globalMap = indexed.map;
    } else {
        frame.localMap = indexed.map;
        if (maps == Maps::LocalOverDecoyGlobal) {
            file.globalMap = indexed.map;
            std::rotate(file.globalMap.begin(), file.globalMap.begin() + 1, file.globalMap.end());
        }
    }
    file.frames.push_back(std::move(frame));
    return file;
}

GifFile ExactColours() { return OneFrame(fixtures::Blocks(33, 21, 7), Maps::Global); }
GifFile ColourCube() { return OneFrame(fixtures::Gradient(40, 30), Maps::Global); }
GifFile TwoColourMap() { return OneFrame(fixtures::Blocks(33, 21, 2), Maps::Global); }
GifFile OnePixel() { return OneFrame(fixtures::Blocks(1, 1, 1), Maps::Global); }
// Heights that are not multiples of 8 leave some interlace passes short or empty.
GifFile Interlaced() { return OneFrame(fixtures::Noise(33, 21, 3), Maps::Global, false, true); }
GifFile InterlacedThreeRows() { return OneFrame(fixtures::Gradient(9, 3), Maps::Global, false, true); }
GifFile TransparentIndex() { return OneFrame(fixtures::Gradient(40, 30, true), Maps::Global, true); }
GifFile TransparentInterlaced() { return OneFrame(fixtures::Gradient(33, 21, true), Maps::Local, true, true); }
GifFile LocalMapOnly() { return OneFrame(fixtures::Blocks(33, 21, 7), Maps::Local); }
GifFile LocalMapOverGlobal() { return OneFrame(fixtures::Blocks(33, 21, 7), Maps::LocalOverDecoyGlobal); }
// A second frame that differs everywhere and names a transparent index: none of it may show.
GifFile TwoFrames() {
    GifFile file = OneFrame(fixtures::Blocks(33, 21, 7), Maps::Global);
    fixtures::IndexedPicture second = fixtures::IndexPicture(fixtures::Noise(33, 21, 9));
    file.frames.push_back(GifFrame{0, 0, 33, 21, false, 0, second.map, second.indices});
    return file;
}

struct GifCase {
    const char* name;
    GifFile (*file)();
    bool hasAlpha;
};
void PrintTo(const GifCase& c, std::ostream* os) { *os << c.name; }

const GifCase kGifCases[] = {
    {"ExactColours", ExactColours, false},
    {"ColourCube", ColourCube, false},
    {"TwoColourMap", TwoColourMap, false},
    {"OnePixel", OnePixel, false},
    {"Interlaced", Interlaced, false},
    {"InterlacedThreeRows", InterlacedThreeRows, false},
    {"TransparentIndex", TransparentIndex, true},
    {"TransparentInterlaced", TransparentInterlaced, true},
    {"LocalMapOnly", LocalMapOnly, false},
    {"LocalMapOverGlobal", LocalMapOverGlobal, false},
    {"TwoFrames", TwoFrames, false},
};

class GifVariants : public ::testing::TestWithParam<GifCase> {};

TEST_P(GifVariants, MatchImageMagickThroughBothEntries) {
    const GifCase& c = GetParam();
    std::vector<uint8_t> gif = fixtures::MakeGif(c.file());
    testsupport::TempDir dir;
    std::string path = dir.File("variant.gif");
    fixtures::WriteFile(path, gif);
    auto size = testsupport::IdentifySize(path);
    auto reference = testsupport::ImageMagickPixels(path);
    ASSERT_TRUE(size && reference) << "ImageMagick cannot read the fixture";

    imageio::Decoded direct, sniffed;
    ASSERT_TRUE(imageio::DecodeGif(gif, direct));
    ASSERT_TRUE(imageio::DecodePicture(gif, sniffed));
    cairo_surface_t* s = direct.surface.get();
    EXPECT_EQ(cairo_image_surface_get_format(s), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(cairo_image_surface_get_width(s), size->width);
    EXPECT_EQ(cairo_image_surface_get_height(s), size->height);
    EXPECT_EQ(direct.hasAlpha, c.hasAlpha);
    EXPECT_EQ(sniffed.hasAlpha, c.hasAlpha);
    std::vector<uint32_t> words = SurfaceWords(s);
    EXPECT_TRUE(SameWords(words, PremultipliedWords(*reference), size->width));
    EXPECT_TRUE(SameWords(SurfaceWords(sniffed.surface.get()), words, size->width));
}

INSTANTIATE_TEST_SUITE_P(Files, GifVariants, ::testing::ValuesIn(kGifCases),
                         testsupport::CaseName());

// A first frame smaller than the screen. `identify` and `convert` describe such a frame by its own
// size plus a page offset (%w x %h at %X,%Y on a %W x %H page); the picture we want is the whole
// page, so our canvas must be the page, with ImageMagick's frame pixels at the offset and clear
// pixels around them.
TEST(GifDecoder, PlacesASmallerFirstFrameOnTheScreen) {
    Pixels inner = fixtures::Gradient(20, 10);
    GifFile file = OneFrame(inner, Maps::Global);
    file.screenWidth = 40;
    file.screenHeight = 30;
    file.frames[0].left = 7;
    file.frames[0].top = 5;
    std::vector<uint8_t> gif = fixtures::MakeGif(file);
    testsupport::TempDir dir;
    std::string path = dir.File("offset.gif");
    fixtures::WriteFile(path, gif);
    auto page = testsupport::RunCommand({"identify", "-format", "%W %H %X %Y %w %h", path + "[0]"});
    int pageW = 0, pageH = 0, offX = 0, offY = 0, frameW = 0, frameH = 0;
    ASSERT_EQ(std::sscanf(page.out.c_str(), "%d %d %d %d %d %d", &pageW, &pageH, &offX, &offY, &frameW, &frameH), 6);
    auto framePixels = testsupport::ImageMagickPixels(path);
    ASSERT_TRUE(framePixels);
    ASSERT_EQ(framePixels->width, frameW);

    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodeGif(gif, d));
    EXPECT_TRUE(d.hasAlpha);
    ASSERT_EQ(cairo_image_surface_get_width(d.surface.get()), pageW);
    ASSERT_EQ(cairo_image_surface_get_height(d.surface.get()), pageH);
    std::vector<uint32_t> expected(size_t(pageW) * size_t(pageH), 0u);
    std::vector<uint32_t> frameWords = PremultipliedWords(*framePixels);
    for (int y = 0; y < frameH; ++y)
        for (int x = 0; x < frameW; ++x)
            expected[size_t(offY + y) * size_t(pageW) + size_t(offX + x)] =
                frameWords[size_t(y) * size_t(frameW) + size_t(x)];
    EXPECT_TRUE(SameWords(SurfaceWords(d.surface.get()), expected, pageW));
}

// Without a usable screen size the canvas is the smallest that holds the screen and the frame.
TEST(GifDecoder, GrowsTheCanvasToHoldTheFrame) {
    struct Case {
        int screenW, screenH, left, top, width, height, canvasW, canvasH;
        bool hasAlpha;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 5, 4, 5, 4, false},     // no screen size: the frame is the picture
        {0, 0, 2, 3, 5, 4, 7, 7, true},      // no screen size, frame at an offset
        {10, 10, 6, 7, 8, 6, 14, 13, true},  // frame runs past the screen
        {4, 20, 0, 0, 9, 3, 9, 20, true},    // wider but shorter than the screen
    };
    const std::vector<GifColour> map = {{200, 10, 20}, {30, 220, 40}, {50, 60, 230}, {255, 255, 255}};
    for (const Case& c : cases) {
        GifFrame frame{c.left, c.top, c.width, c.height, false, -1, {}, {}};
        for (int i = 0; i < c.width * c.height; ++i) frame.indices.push_back(uint8_t(i % 4));
        imageio::Decoded d;
        ASSERT_TRUE(imageio::DecodeGif(fixtures::MakeGif(GifFile{c.screenW, c.screenH, map, {frame}}), d));
        EXPECT_EQ(d.hasAlpha, c.hasAlpha);
        ASSERT_EQ(cairo_image_surface_get_width(d.surface.get()), c.canvasW);
        ASSERT_EQ(cairo_image_surface_get_height(d.surface.get()), c.canvasH);
        std::vector<uint32_t> expected(size_t(c.canvasW) * size_t(c.canvasH), 0u);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const GifColour& colour = map[frame.indices[size_t(y * c.width + x)]];
                expected[size_t(c.top + y) * size_t(c.canvasW) + size_t(c.left + x)] =
                    imageio::PremultipliedArgb(colour[0], colour[1], colour[2], 255);
            }
        EXPECT_TRUE(SameWords(SurfaceWords(d.surface.get()), expected, c.canvasW))
            << c.screenW << "x" << c.screenH << " screen, frame at " << c.left << "," << c.top;
    }
}

// A two-entry map is stored with 2-bit codes, so indices 2 and 3 exist in the data but not in the
// map: they are opaque black, unless one is the transparent index.
TEST(GifDecoder, IndicesPastTheMapAreBlackAndTheTransparentIndexIsClear) {
    const std::vector<GifColour> map = {{200, 10, 20}, {30, 220, 40}};
    const uint32_t red = imageio::PremultipliedArgb(200, 10, 20, 255);
    const uint32_t green = imageio::PremultipliedArgb(30, 220, 40, 255);
    const uint32_t black = 0xFF000000u;
    struct Case {
        int transparentIndex;
        uint32_t expected[4];
    };
    const Case cases[] = {
        {-1, {red, green, black, black}},
        {1, {red, 0, black, black}},
        {3, {red, green, black, 0}},  // a transparent index past the map still clears its pixels
    };
    for (const Case& c : cases) {
        GifFrame frame{0, 0, 4, 2, false, c.transparentIndex, {}, {0, 1, 2, 3, 3, 2, 1, 0}};
        imageio::Decoded d;
        ASSERT_TRUE(imageio::DecodeGif(fixtures::MakeGif(GifFile{4, 2, map, {frame}}), d));
        EXPECT_EQ(d.hasAlpha, c.transparentIndex >= 0);
        std::vector<uint32_t> expected;
        for (uint8_t i : frame.indices) expected.push_back(c.expected[i]);
        EXPECT_TRUE(SameWords(SurfaceWords(d.surface.get()), expected, 4)) << "transparent " << c.transparentIndex;
    }
}

// Offset of the first image descriptor (its 0x2C separator), walking past the maps and extensions.
size_t FirstDescriptor(const std::vector<uint8_t>& gif) {
    size_t at = 13;
    if (gif[10] & 0x80) at += size_t(3) << ((gif[10] & 7) + 1);
    while (gif.at(at) == 0x21) {
        at += 2;
        while (gif.at(at) != 0) at += size_t(gif[at]) + 1;
        at += 1;
    }
    EXPECT_EQ(gif.at(at), 0x2C);
    return at;
}

// Offset of the first frame's LZW minimum code size: after the descriptor and its local map.
size_t FirstCodeSize(const std::vector<uint8_t>& gif) {
    size_t desc = FirstDescriptor(gif);
    size_t at = desc + 10;
    if (gif[desc + 9] & 0x80) at += size_t(3) << ((gif[desc + 9] & 7) + 1);
    return at;
}

void Put16(std::vector<uint8_t>& gif, size_t at, unsigned v) {
    gif[at] = uint8_t(v);
    gif[at + 1] = uint8_t(v >> 8);
}

void ExpectRefused(const std::vector<uint8_t>& gif, const std::string& what) {
    imageio::Decoded d;
    EXPECT_FALSE(imageio::DecodeGif(gif, d)) << what;
    EXPECT_FALSE(d.surface) << what;
    EXPECT_FALSE(imageio::DecodePicture(gif, d)) << what;
}

// The frame data is replaced by one sub-block of zero bytes: read with a code size of 0, zero bits
// are a valid stream of index 0, so only the code size itself can make the decoder refuse it.
TEST(GifDecoder, RefusesACodeSizeOutOfRange) {
    std::vector<uint8_t> good = fixtures::MakeSampleGif(fixtures::Blocks(4, 4, 2));
    size_t at = FirstCodeSize(good);
    ASSERT_GE(good[at], 2);
    good.resize(at + 1);
    good.push_back(255);
    good.insert(good.end(), 255, 0);
    good.push_back(0);
    good.push_back(0x3B);
    for (uint8_t codeSize : {0, 9, 12, 255}) {
        std::vector<uint8_t> gif = good;
        gif[at] = codeSize;
        ExpectRefused(gif, "code size " + std::to_string(codeSize));
    }
}

// Frame descriptors far outside a 1x1 screen: the canvas they ask for is over the limit, or empty.
TEST(GifDecoder, RefusesFrameSizesOutsideTheLimit) {
    std::vector<uint8_t> good = fixtures::MakeSampleGif(fixtures::Blocks(1, 1, 1));
    size_t desc = FirstDescriptor(good);
    struct Box {
        unsigned left, top, width, height;
    };
    const Box boxes[] = {
        {0, 0, 65535, 65535}, {65535, 65535, 1, 1}, {0, 0, 32768, 1}, {32767, 0, 1, 1},
        {0, 0, 32767, 32767},  // sides in range, over 2 GiB of pixels
        {0, 0, 0, 1},          {0, 0, 1, 0},
    };
    for (const Box& b : boxes) {
        std::vector<uint8_t> gif = good;
        Put16(gif, desc + 1, b.left);
        Put16(gif, desc + 3, b.top);
        Put16(gif, desc + 5, b.width);
        Put16(gif, desc + 7, b.height);
        ExpectRefused(gif, std::to_string(b.width) + "x" + std::to_string(b.height) + " at " + std::to_string(b.left) +
                               "," + std::to_string(b.top));
    }
}

TEST(GifDecoder, RefusesFilesWithoutAFirstFrame) {
    std::vector<uint8_t> good = fixtures::MakeSampleGif(fixtures::Blocks(16, 8, 5));
    size_t desc = FirstDescriptor(good);

    std::vector<uint8_t> noMap = good;  // the only map removed from the screen descriptor
    size_t mapBytes = size_t(3) << ((noMap[10] & 7) + 1);
    noMap[10] &= 0x78;
    noMap.erase(noMap.begin() + 13, noMap.begin() + 13 + long(mapBytes));
    ExpectRefused(noMap, "no colour map");

    std::vector<uint8_t> trailerFirst(good.begin(), good.begin() + long(desc));
    trailerFirst.push_back(0x3B);
    ExpectRefused(trailerFirst, "trailer before any frame");

    std::vector<uint8_t> unknownRecord = good;
    unknownRecord[desc] = 0x99;
    ExpectRefused(unknownRecord, "unknown record");

    std::vector<uint8_t> tallerThanItsData = good;  // the data ends after 8 of the 16 rows
    Put16(tallerThanItsData, desc + 7, 16);
    ExpectRefused(tallerThanItsData, "descriptor taller than its data");

    std::vector<uint8_t> noBlockEnd = good;  // cut after the last data sub-block, before its terminator
    noBlockEnd.resize(good.size() - 2);
    ExpectRefused(noBlockEnd, "no block terminator");
}

// A few bytes may declare a picture of the whole pixel limit. The decoder refuses a frame larger than
// its data can code, and a screen far larger than its first frame, before it makes the picture; the
// seeds are the fuzz corpus's own inputs of both kinds.
TEST(GifDecoder, RefusesPicturesItsBytesCannotHold) {
    struct Seed {
        const char* file;
        const char* reason;
    };
    for (const Seed& seed : {Seed{"screen-past-frame.gif", "screen of 23170 x 23170 pixels is far larger than its first frame of 1 x 1"},
                             Seed{"frame-past-data.gif", "frame of 23170 x 23170 pixels is more than its 2 bytes"}}) {
        std::vector<uint8_t> gif;
        ASSERT_TRUE(imageio::ReadFileBytes(std::string(BV_FUZZ_CORPUS) + "/picture_gif/" + seed.file, gif)) << seed.file;
        ASSERT_LT(gif.size(), 100u) << seed.file;
        imageio::Decoded d;
        EXPECT_FALSE(imageio::DecodeGif(gif, d)) << seed.file;
        EXPECT_FALSE(d.surface) << seed.file;
        EXPECT_NE(d.failure.find(seed.reason), std::string::npos) << seed.file << ": " << d.failure;
        EXPECT_FALSE(imageio::DecodePicture(gif, d)) << seed.file;
    }

    // A 16 x 8 frame's data under a descriptor that claims 2048 x 2048 pixels.
    std::vector<uint8_t> good = fixtures::MakeSampleGif(fixtures::Blocks(16, 8, 5));
    std::vector<uint8_t> claimsMore = good;
    size_t desc = FirstDescriptor(claimsMore);
    Put16(claimsMore, 6, 2048);
    Put16(claimsMore, 8, 2048);
    Put16(claimsMore, desc + 5, 2048);
    Put16(claimsMore, desc + 7, 2048);
    imageio::Decoded d;
    EXPECT_FALSE(imageio::DecodeGif(claimsMore, d));
    EXPECT_NE(d.failure.find("frame of 2048 x 2048 pixels is more than its"), std::string::npos) << d.failure;
}

// The bounds leave every picture its bytes hold: one colour over a large frame (the most its codes
// can say) and the largest clear screen around a one-pixel frame decode; a screen one row larger does not.
TEST(GifDecoder, DecodesWhatItsBytesHold) {
    const std::vector<GifColour> map = {{200, 10, 20}, {30, 220, 40}};
    GifFrame plain{0, 0, 3000, 2000, false, -1, {}, std::vector<uint8_t>(size_t(3000) * 2000, 1)};
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodeGif(fixtures::MakeGif(GifFile{3000, 2000, map, {plain}}), d)) << d.failure;
    EXPECT_EQ(SurfaceWords(d.surface.get())[size_t(3000) * 2000 - 1], imageio::PremultipliedArgb(30, 220, 40, 255));

    GifFrame dot{4095, 4095, 1, 1, false, -1, {}, {1}};
    ASSERT_TRUE(imageio::DecodeGif(fixtures::MakeGif(GifFile{4096, 4096, map, {dot}}), d)) << d.failure;
    EXPECT_EQ(cairo_image_surface_get_height(d.surface.get()), 4096);
    EXPECT_TRUE(d.hasAlpha);
    EXPECT_EQ(imageio::SurfaceRow(d.surface.get(), 4095)[4095], imageio::PremultipliedArgb(30, 220, 40, 255));
    EXPECT_FALSE(imageio::DecodeGif(fixtures::MakeGif(GifFile{4096, 4097, map, {dot}}), d));
    EXPECT_NE(d.failure.find("screen of 4096 x 4097 pixels is far larger than its first frame of 1 x 1"), std::string::npos)
        << d.failure;
}

// Only the first frame is read: whatever follows it may be missing or broken.
TEST(GifDecoder, IgnoresEverythingAfterTheFirstFrame) {
    std::vector<uint8_t> whole = fixtures::MakeGif(TwoFrames());
    imageio::Decoded reference;
    ASSERT_TRUE(imageio::DecodeGif(whole, reference));
    std::vector<uint32_t> expected = SurfaceWords(reference.surface.get());

    std::vector<uint8_t> single = fixtures::MakeGif(ExactColours());
    std::vector<uint8_t> noTrailer(single.begin(), single.end() - 1);
    // The second frame (a control extension, descriptor, 256-entry map, then codes) cut in its codes.
    size_t secondCodes = single.size() - 1 + 8 + 10 + 768 + 1;
    ASSERT_GT(whole.size() - 30, secondCodes);
    std::vector<uint8_t> secondCut(whole.begin(), whole.end() - 30);
    std::vector<uint8_t> secondGarbage(single.begin(), single.end() - 1);
    secondGarbage.insert(secondGarbage.end(), 40, 0xEE);

    for (const auto& [name, gif] : {std::pair{"no trailer", noTrailer}, std::pair{"second frame cut", secondCut},
                                    std::pair{"garbage after the first frame", secondGarbage}}) {
        imageio::Decoded d;
        ASSERT_TRUE(imageio::DecodeGif(gif, d)) << name;
        EXPECT_FALSE(d.hasAlpha) << name;
        EXPECT_TRUE(SameWords(SurfaceWords(d.surface.get()), expected, 33)) << name;
    }
}

}  // namespace
