// Key frames without OpenGL: loading pictures into slots, the crop with rotation and mirroring (checked
// against ImageMagick), the alpha test, frame, thumbnail and texture sizes, the caption over the frame,
// dots, connect lines and the line test, swapping and freeing.
#include "engine/draw/Graph.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"
#include "tests/engine/captions/CaptionTestKernels.h"
#include "tests/engine/keyframe/KeyFrameEditingFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/SurfaceCompare.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/PngFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using captiontest::Registered;

using keyframeediting::Solid;
using keyframeediting::WordAt;

// The pixels of an engine picture as words, opaque pictures with their alpha set as uploaded.
std::vector<uint32_t> Words(MemImage& m) {
    // The words are read as one run, without regard to a pitch, so rows must lie packed at four
    // bytes a pixel. The result is a copy and stays usable after the picture is released, which
    // the rebuild test relies on.
    const auto* bits = reinterpret_cast<const uint32_t*>(m.PixelsForUpload());
    return std::vector<uint32_t>(bits, bits + size_t(m.mWidth) * m.mHeight);
}

KeyFrame* K(int64_t handle) { return KeyFrameFromHandle(handle); }

class KeyFrameTest : public keyframeediting::KeyFrameEditing {};

// Compares the edges exactly, since the crops passed here are small whole numbers that a float
// holds without rounding. A mismatch is reported at these lines, not at the caller's.
void ExpectCrop(const FRECT& c, float l, float t, float r, float b) {
    EXPECT_EQ(c.left, l);
    EXPECT_EQ(c.top, t);
    EXPECT_EQ(c.right, r);
    EXPECT_EQ(c.bottom, b);
}

TEST_F(KeyFrameTest, LoadingTakesTheWholePicture) {
    int64_t h = Load(0, fixtures::Noise(300, 200));
    ASSERT_NE(h, 0);
    KeyFrame* k = K(h);
    EXPECT_EQ(kf[0], k);
    EXPECT_EQ(k->mSourceWidth, 300);
    EXPECT_EQ(k->mSourceHeight, 200);
    ExpectCrop(k->mCrop, 0, 0, 300, 200);
    EXPECT_EQ(k->mRotate, 0);
    EXPECT_EQ(k->mFlip, 0);
    EXPECT_EQ(k->mFrameWidth, 0);  // no frame size before a crop or a build
    EXPECT_TRUE(k->mSource);
    EXPECT_EQ(k->mSourcePath, dir.FileURL("picture.png"));
    // A copy, so that the call does not read its argument out of the very field it sets.
    const FRECT whole = k->mCrop;
    EXPECT_EQ(KeyFrameSetCrop(0, 0, 0, &whole), 1);
    EXPECT_EQ(k->mFrameWidth, 300);
    EXPECT_EQ(k->mFrameHeight, 200);
}

TEST_F(KeyFrameTest, ReplacingThePictureResetsTheCropAndKeepsDotsLinesAndCaption) {
    int64_t h = Load(0, fixtures::Noise(300, 200));
    ASSERT_NE(h, 0);
    // Rotation, mirroring, crop and filter first get values other than their defaults; otherwise
    // the zeros checked after the replacement could not be told from values that were never set.
    const FRECT crop{10, 10, 100, 100};
    ASSERT_EQ(KeyFrameSetCrop(0, 90, 1, &crop), 1);
    FILTER filter{};
    filter.count = 1;
    filter.block[0] = {3, 1, -20};
    KeyFrameSetFilter(0, &filter);
    KeyFrameSetCaption(0, "Hello", "Liberation Sans", 12, 0xFFFFFFFFu, 0, 0, 0, 0, 0, 0, 0, 0, 0.1f, 0.2f);
    const KEYPOINT dots[2] = {{5, 5, 0, 0, 0, 0}, {50, 40, 0, 0, 0, 0}};
    ASSERT_EQ(KeyFrameSetPoints(0, 2, dots), 1);
    const CONNECTLINE line{0, 1, 0};
    ASSERT_EQ(KeyFrameSetLines(0, 1, &line), 1);

    fixtures::WriteFile(dir.File("other.png"), fixtures::MakeSamplePng(fixtures::Noise(40, 30, 7)));
    ASSERT_EQ(KeyFrameReplaceSource(0, dir.FileURL("other.png").c_str()), 1);
    KeyFrame* k = K(h);
    EXPECT_EQ(kf[0], k);
    EXPECT_EQ(k->mSourceWidth, 40);
    ExpectCrop(k->mCrop, 0, 0, 40, 30);
    EXPECT_EQ(k->mRotate, 0);
    EXPECT_EQ(k->mFlip, 0);
    EXPECT_EQ(k->mFilter.count, 0);
    EXPECT_EQ(k->mFilter.block[0].kind, 0);
    EXPECT_EQ(k->mCaptionText, "Hello");
    // The four corners and the two dots given above.
    EXPECT_EQ(k->mTotalPT, 6);
    EXPECT_EQ(k->mTotalCL, 1);
    EXPECT_EQ(KeyFrameReplaceSource(1, dir.FileURL("other.png").c_str()), 0);  // empty slot
}

TEST_F(KeyFrameTest, AnUnreadablePictureGivesNoKeyFrameAndAnEmptySlot) {
    fixtures::WriteFile(dir.File("text.png"), std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    auto png = fixtures::MakeSamplePng(fixtures::Noise(30, 20));
    // The first half keeps the PNG signature, so the file is recognised and fails only when the
    // data runs out. That is a different refusal from the one for text.png, which no decoder
    // recognises.
    png.resize(png.size() / 2);
    fixtures::WriteFile(dir.File("half.png"), png);
    // Each refusal says why, as the system or the decoder put it.
    const struct {
        // The address as passed to KeyFrameSetSource. The fourth case names an existing file by
        // its plain path, so it is refused for the form of the address before the content matters.
        std::string url;
        std::string why;
    } cases[] = {
        {dir.FileURL("missing.png"), std::strerror(ENOENT)},
        {dir.FileURL("text.png"), "not a JPEG, PNG, GIF, TIFF, PSD, BMP or TGA file"},
        {dir.FileURL("half.png"), "the file ends before the picture does"},
        {dir.File("text.png"), "not a local file's address"},
        {"", "not a local file's address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The slot is filled again before each refusal. Only then does the null slot below show
        // that a failed load emptied it, and the zero from ImageFileFailure that a good load
        // cleared the previous reason.
        ASSERT_NE(Load(1, fixtures::Noise(30, 20)), 0);
        EXPECT_EQ(ImageFileFailure(nullptr, 0), 0);  // that picture was read
        EXPECT_EQ(KeyFrameSetSource(1, c.url.c_str()), 0);
        EXPECT_EQ(kf[1], nullptr);
        char why[128] = {};
        // The returned length leaves out the closing NUL.
        EXPECT_EQ(ImageFileFailure(why, sizeof why), int32_t(c.why.size()));
        EXPECT_EQ(std::string(why), c.why);
    }
    // A text cut to the caller's room keeps its NUL and says how long the whole is.
    char cut[5] = {'x', 'x', 'x', 'x', 'x'};
    // The reason is still that of the last case, the empty address, as asking for it does not use
    // it up. Five bytes hold four characters and the NUL, hence "not ", while the result is the
    // full 26. A result not below the buffer's size therefore means the text was cut.
    EXPECT_EQ(ImageFileFailure(cut, sizeof cut), int32_t(std::strlen("not a local file's address")));
    EXPECT_EQ(std::string(cut), "not ");
    EXPECT_EQ(KeyFrameSetSource(1, nullptr), 0);
    // The file is there and readable, so these two are refused for the slot number alone: the
    // slots are 0 and 1.
    EXPECT_EQ(KeyFrameSetSource(2, dir.FileURL("picture.png").c_str()), 0);
    EXPECT_EQ(KeyFrameSetSource(-1, dir.FileURL("picture.png").c_str()), 0);
}

TEST_F(KeyFrameTest, AFailedReplacementKeepsThePathAndParameters) {
    int64_t h = Load(0, fixtures::Noise(60, 40));
    const FRECT crop{5, 5, 45, 35};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 2, &crop), 1);
    // Unlike KeyFrameSetSource, which empties the slot on failure, a failed replacement leaves the
    // key frame in place and drops only its decoded picture.
    EXPECT_EQ(KeyFrameReplaceSource(0, dir.FileURL("missing.png").c_str()), 0);
    KeyFrame* k = K(h);
    EXPECT_EQ(kf[0], k);
    EXPECT_FALSE(k->mSource);
    EXPECT_EQ(k->mSourcePath, dir.FileURL("picture.png"));
    ExpectCrop(k->mCrop, 5, 5, 45, 35);
    EXPECT_EQ(k->mFlip, 2);
    // The old path still serves the next build.
    EXPECT_EQ(KeyFrameCreateFrame(0), 1);
    // 45 - 5 = 40: the kept crop was built, not the whole picture of 60.
    EXPECT_EQ(k->mTextureImage->mWidth, 40);
}

TEST_F(KeyFrameTest, FrameSizeIsTheCropRounded) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The expected sizes fit adding a half and then cutting toward zero: 110.9 - 10.4 = 100.5
    // gives 101, 0.49 gives 0, and 10 - 50 = -40 becomes -39.5 and so -39. A NaN has to come out
    // as 0, because converting one to an integer is undefined in C++.
    const struct {
        FRECT crop;
        int32_t w, h;
    } cases[] = {{{0, 0, 300, 200}, 300, 200}, {{10.4f, 0, 110.9f, 50}, 101, 50}, {{0, 0, 0.4f, 0.49f}, 0, 0},
                 {{0, 0, 0.5f, 0.5f}, 1, 1},   {{50, 0, 10, 10}, -39, 10},         {{nan, 0, 10, nan}, 0, 0}};
    ASSERT_NE(Load(0, fixtures::Noise(30, 20)), 0);
    for (const auto& c : cases) {
        ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &c.crop), 1);
        EXPECT_EQ(kf[0]->mFrameWidth, c.w) << c.crop.left << ".." << c.crop.right;
        EXPECT_EQ(kf[0]->mFrameHeight, c.h) << c.crop.top << ".." << c.crop.bottom;
        // Setting such a crop succeeds; it is the build that turns down a frame without a positive
        // width and height.
        if (c.w <= 0 || c.h <= 0) {
            EXPECT_EQ(KeyFrameCreateFrame(0), 0);
        }
    }
    // 1e20 does not fit into 32 bits, and a plain conversion would be undefined, so the size has
    // to be limited first. Only its sign is checked, not the limit itself.
    const FRECT huge{0, 0, 1e20f, 1e20f};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &huge), 1);
    EXPECT_GT(kf[0]->mFrameWidth, 0);
    EXPECT_EQ(KeyFrameCreateFrame(0), 0);  // far beyond any picture
    EXPECT_EQ(KeyFrameSetCrop(1, 0, 0, &huge), 0);
}

// A frame size, the two settings that say what textures may be, and the texture size expected from
// them.
struct TextureCase {
    int32_t w, h;
    bool anySize;
    int32_t maxTexture;
    int32_t tw, th;
};

class TextureSize : public KeyFrameTest, public ::testing::WithParamInterface<TextureCase> {};

TEST_P(TextureSize, FollowsTheFrameAndWhatTexturesMayBe) {
    const TextureCase c = GetParam();
    // Both are globals that decide the texture size, so they have to be set before the build.
    HardwareSupportTextureAnySize = c.anySize;
    MaxTextureSize = c.maxTexture;
    ASSERT_NE(Load(0, fixtures::Noise(30, 10)), 0);
    const FRECT crop{0, 0, float(c.w), float(c.h)};  // beyond the picture where larger: the rest is clear
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &crop), 1);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    KeyFrame* k = kf[0];
    EXPECT_EQ(k->mTextureWidth, c.tw);
    EXPECT_EQ(k->mTextureHeight, c.th);
    ASSERT_TRUE(k->mTextureImage);
    EXPECT_EQ(k->mTextureImage->mWidth, c.tw);
    EXPECT_EQ(k->mTextureImage->mHeight, c.th);
}

// Without free sizes each side goes on its own to the next power of two, at least 16 and at most
// the limit: 300 x 200 gives 512 x 256, 17 gives 32, and 3000 x 1000 under 2048 gives 2048 x 1024.
// With free sizes a frame within the limit stays as it is, and a larger one shrinks in proportion
// with the fraction cut: 1000 * 2048 / 3000 = 682.7 gives 682, and 5 * 2048 / 2049 gives 4. A
// limit of 0 counts as 2048.
INSTANTIATE_TEST_SUITE_P(
    BothModes, TextureSize,
    ::testing::Values(TextureCase{300, 200, false, 2048, 512, 256}, TextureCase{300, 200, true, 2048, 300, 200},
                      TextureCase{10, 10, false, 2048, 16, 16}, TextureCase{10, 10, true, 2048, 10, 10},
                      TextureCase{3000, 1000, false, 2048, 2048, 1024}, TextureCase{3000, 1000, true, 2048, 2048, 682},
                      TextureCase{16, 17, false, 2048, 16, 32}, TextureCase{1, 2048, false, 2048, 16, 2048},
                      TextureCase{2049, 5, true, 2048, 2048, 4}, TextureCase{3000, 1000, false, 4096, 4096, 1024},
                      // Before any morph view has said what the context takes.
                      TextureCase{3000, 1000, true, 0, 2048, 682}));

TEST_F(KeyFrameTest, ThumbnailFitsIntoItsBox) {
    // The longer side shrinks to 64 and the other follows with its fraction cut: 200 * 64 / 300 =
    // 42.7 gives 42, and 30 * 64 / 100 = 19.2 gives 19. A frame that already fits, such as 50 x
    // 30, is not enlarged.
    const struct {
        int32_t w, h, tw, th;
    } cases[] = {{300, 200, 64, 42}, {50, 30, 50, 30}, {30, 100, 19, 64}, {64, 64, 64, 64}, {200, 200, 64, 64}};
    // One load serves the whole loop: a build lets go of the decoded picture, and the next one
    // reads it from its file again.
    ASSERT_NE(Load(0, fixtures::Noise(300, 200)), 0);
    for (const auto& c : cases) {
        const FRECT crop{0, 0, float(c.w), float(c.h)};
        ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &crop), 1);
        ASSERT_EQ(KeyFrameCreateFrame(0), 1);
        ASSERT_TRUE(kf[0]->mThumb) << c.w << "x" << c.h;
        EXPECT_EQ(kf[0]->mThumb->mWidth, c.tw) << c.w << "x" << c.h;
        EXPECT_EQ(kf[0]->mThumb->mHeight, c.th) << c.w << "x" << c.h;
        EXPECT_EQ(kf[0]->mThumb->GetDepth(), 24);
    }
}

// The thumbnail is drawn in bands at once: it is the frame drawn whole into it, pixel for pixel,
// over the checkerboard where the frame has alpha, whatever the bands' heights.
TEST_F(KeyFrameTest, ThumbnailIsTheFrameDrawnWholeIntoIt) {
    HardwareSupportTextureAnySize = true;  // the texture picture is the frame itself
    MaxTextureSize = 4096;
    // The thumbnails come out as 64 x 33, 34 x 64, 64 x 3, 64 x 4 and 6 x 64, so wide and tall
    // ones are covered as well as some with only three or four rows to share among bands.
    const struct {
        int32_t w, h;
        bool alpha;
    } cases[] = {{1900, 1000, false}, {700, 1300, true}, {64, 3, false}, {130, 9, true}, {20, 200, false}};
    for (const auto& c : cases) {
        ASSERT_NE(Load(0, fixtures::Noise(c.w, c.h, uint32_t(c.w), c.alpha)), 0);
        ASSERT_EQ(KeyFrameCreateFrame(0), 1);
        KeyFrame* k = kf[0];
        ASSERT_TRUE(k->mThumb) << c.w;
        ASSERT_TRUE(k->mTextureImage) << c.w;
        // The reference is drawn from the texture picture, so this must be the frame at its full
        // size. Had it been scaled to a texture size, the comparison would start from other pixels
        // than the thumbnail did.
        ASSERT_EQ(k->mTextureImage->mWidth, c.w);
        MemImage& frame = *k->mTextureImage;
        MemImage whole(k->mThumb->mWidth, k->mThumb->mHeight, 24);
        ASSERT_TRUE(whole.mContext);
        // The board has to be down before the picture, which blends over it. A frame without alpha
        // covers the box completely and needs nothing beneath it.
        if (c.alpha) DrawAlphaBack(whole.mContext.get(), 0, 0, whole.mWidth, whole.mHeight);
        // The words are compared for equality, so the reference needs the same resampling as the
        // thumbnail; another quality would change nearly every pixel of a shrunken frame.
        whole.mContext->SetInterpolationQuality(gfx::Interpolation::High);
        const gfx::ImageRef pixels =
            gfx::ImageOverPixels(frame.mBits, frame.mWidth, frame.mHeight, frame.mPitch, frame.GetDepth() == 24);
        whole.mContext->DrawImage({0, 0, double(whole.mWidth), double(whole.mHeight)}, pixels);
        gfx::ImageRelease(pixels);
        whole.RefreshHandle();
        EXPECT_EQ(Words(*k->mThumb), Words(whole)) << c.w << "x" << c.h;
    }
}

TEST_F(KeyFrameTest, ThumbnailOfATransparentFrameShowsTheCheckerboard) {
    // TrackColor is shared by the whole program, so entry 6 is put back at the end. The board
    // colours below are those expected while it is 0.
    const uint32_t savedTint = TrackColor[6];
    SetTrColor(6, 0);
    ASSERT_NE(Load(0, Solid(128, 128, 255, 0, 0, 0)), 0);  // wholly transparent
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    MemImage& thumb = *kf[0]->mThumb;
    // Four pixels along one axis change the colour, and four along both bring the first one back.
    // The alpha of FF shows that the thumbnail is opaque although the frame is wholly transparent.
    EXPECT_EQ(WordAt(thumb, 0, 0), 0xFFBFBFBFu);
    EXPECT_EQ(WordAt(thumb, 4, 0), 0xFFFFFFFFu);
    EXPECT_EQ(WordAt(thumb, 4, 4), 0xFFBFBFBFu);
    SetTrColor(6, savedTint);
}

struct AlphaCase {
    const char* name;
    int32_t rotation, flip;
    // Measured in the box around the turned picture, not in the picture as loaded.
    FRECT crop;
    // The expected answer, which the engine's alpha test, the texture's depth and the counted
    // pixels must each agree with.
    bool alpha;
};

// GoogleTest finds this overload by the parameter's type and prints the case's name in its
// messages instead of the bytes of the struct.
void PrintTo(const AlphaCase& c, std::ostream* os) { *os << c.name; }

class CropAlpha : public KeyFrameTest, public ::testing::WithParamInterface<AlphaCase> {};

// The alpha test says what drawing the crop shows: transparent pixels or none.
TEST_P(CropAlpha, SaysWhetherTheCropReachesOutsideThePicture) {
    const AlphaCase& c = GetParam();
    ASSERT_NE(Load(0, fixtures::Noise(400, 300)), 0);  // opaque
    KeyFrame* k = kf[0];
    ASSERT_EQ(KeyFrameSetCrop(0, c.rotation, c.flip, &c.crop), 1);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    EXPECT_EQ(k->HasAlphaPlane(), c.alpha);
    EXPECT_EQ(k->mTextureImage->GetDepth(), c.alpha ? 32 : 24);

    // Drawn at 32 bits whatever the alpha test answered, so that transparent pixels can show up
    // even where the engine said there are none.
    MemImage drawn(k->mFrameWidth, k->mFrameHeight, 32);
    ASSERT_TRUE(k->CreateFrameCropImage(drawn));
    // Cairo may hold back drawing, and its surface has to be flushed before the pixels are read
    // from memory directly.
    cairo_surface_flush(cairo_get_target(drawn.mContext->Cairo()));
    int64_t seeThrough = 0;
    // A single pixel at alpha 254 counts as transparent too, so the crops marked opaque must be
    // covered right up to their edges, with no softened border.
    for (uint32_t w : Words(drawn)) seeThrough += (w >> 24) < 255;
    EXPECT_EQ(seeThrough > 0, c.alpha) << seeThrough << " pixels not opaque";
}

// The box of the picture turned by 30 degrees is 400 * cos 30 + 300 * sin 30 = 346.41 + 150 =
// 496.41 wide and 200 + 259.81 = 459.81 high. Its corners lie outside the picture and are clear,
// while the inner crop from (150, 150) to (350, 300) stays within the turned edges. Turns by 90
// and 180 degrees fill their box exactly, so the whole box is opaque there.
INSTANTIATE_TEST_SUITE_P(
    Crops, CropAlpha,
    ::testing::Values(AlphaCase{"WholePicture", 0, 0, {0, 0, 400, 300}, false},
                      AlphaCase{"MirroredInnerCrop", 0, 1, {50, 50, 350, 250}, false},
                      AlphaCase{"MirroredBothWaysWholePicture", 0, 3, {0, 0, 400, 300}, false},
                      AlphaCase{"CropBeyondTheLeftEdge", 0, 0, {-10, 0, 390, 300}, true},
                      AlphaCase{"CropBeyondTheBottom", 0, 2, {0, 0, 400, 310}, true},
                      AlphaCase{"Turned30WholeBox", 30, 0, {0, 0, 496.41f, 459.81f}, true},
                      AlphaCase{"Turned30InnerCrop", 30, 0, {150, 150, 350, 300}, false},
                      AlphaCase{"Turned90WholeBox", 90, 0, {0, 0, 300, 400}, false},
                      AlphaCase{"Turned90MirroredWholeBox", 90, 2, {0, 0, 300, 400}, false},
                      AlphaCase{"Turned180WholePicture", 180, 0, {0, 0, 400, 300}, false}),
    testsupport::CaseName());

TEST_F(KeyFrameTest, APictureWithItsOwnAlphaAlwaysHasAlpha) {
    ASSERT_NE(Load(0, fixtures::Noise(40, 30, 3, true)), 0);
    // This crop lies wholly inside the picture, so nothing clear can come in from beyond its
    // edges; the alpha reported is the picture's own.
    const FRECT inner{10, 10, 20, 20};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &inner), 1);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    EXPECT_TRUE(kf[0]->HasAlphaPlane());
    EXPECT_EQ(kf[0]->mTextureImage->GetDepth(), 32);
}

struct TurnCase {
    const char* name;
    int32_t rotation, flip;
    // ImageMagick applies these in the order given, so a turn has to stand before a mirroring, as
    // the engine turns first and mirrors the result.
    std::vector<std::string> convert;  // the same turn for ImageMagick
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class CropTurn : public KeyFrameTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(CropTurn, TurnsAndMirrorsAsImageMagickDoes) {
    const TurnCase& c = GetParam();
    ASSERT_NE(Load(0, fixtures::Noise(400, 300, 11)), 0);
    float rw, rh;
    // The box of the turned picture, 300 x 400 for the quarter turns. Used as the crop, it takes
    // in the whole turned picture.
    CalcRotateSize(400, 300, c.rotation, &rw, &rh);
    const FRECT whole{0, 0, rw, rh};
    ASSERT_EQ(KeyFrameSetCrop(0, c.rotation, c.flip, &whole), 1);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    KeyFrame* k = kf[0];

    std::vector<std::string> argv = {"convert", dir.File("picture.png")};
    argv.insert(argv.end(), c.convert.begin(), c.convert.end());
    // A turn in ImageMagick can leave a canvas offset behind; +repage drops it, so that the file
    // written holds only the picture's own size.
    argv.insert(argv.end(), {"+repage", dir.File("expected.png")});
    ASSERT_EQ(testsupport::RunCommand(argv).exitCode, 0);
    auto expected = testsupport::ImageMagickPixels(dir.File("expected.png"));
    ASSERT_TRUE(expected);
    EXPECT_EQ(k->mFrameWidth, expected->width);
    EXPECT_EQ(k->mFrameHeight, expected->height);
    // These must hold before the words are compared, because both lists are walked by the expected
    // width. They also need textures of free size, where the texture picture is the frame
    // unscaled.
    ASSERT_EQ(k->mTextureImage->mWidth, expected->width);
    ASSERT_EQ(k->mTextureImage->mHeight, expected->height);
    EXPECT_TRUE(testsupport::SameWords(Words(*k->mTextureImage), testsupport::PremultipliedWords(*expected),
                                       expected->width));
}

// Mirroring is a set of bits: 1 swaps left and right as -flop does, 2 swaps top and bottom as
// -flip does, and 3 does both. The order shows in the last case, as mirroring before a quarter
// turn would give the opposite mirroring after it. Negative angles are taken as well.
INSTANTIATE_TEST_SUITE_P(
    Turns, CropTurn,
    ::testing::Values(TurnCase{"None", 0, 0, {}}, TurnCase{"Turn90", 90, 0, {"-rotate", "90"}},
                      TurnCase{"Turn180", 180, 0, {"-rotate", "180"}}, TurnCase{"Turn270", 270, 0, {"-rotate", "270"}},
                      TurnCase{"TurnMinus90", -90, 0, {"-rotate", "-90"}}, TurnCase{"MirrorHorizontal", 0, 1, {"-flop"}},
                      TurnCase{"MirrorVertical", 0, 2, {"-flip"}}, TurnCase{"MirrorBoth", 0, 3, {"-flop", "-flip"}},
                      TurnCase{"Turn90ThenMirror", 90, 1, {"-rotate", "90", "-flop"}}),
    testsupport::CaseName());

TEST_F(KeyFrameTest, ATurnedPictureKeepsItsCornersWhereTheTurnPutsThem) {
    fixtures::Pixels p = Solid(400, 300, 0, 0, 255);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) p.At(x, y)[0] = 255, p.At(x, y)[2] = 0;  // a red top-left corner
    ASSERT_NE(Load(0, p), 0);
    const FRECT turned{0, 0, 300, 400};
    ASSERT_EQ(KeyFrameSetCrop(0, 90, 0, &turned), 1);
    EXPECT_EQ(kf[0]->mFrameWidth, 300);
    EXPECT_EQ(kf[0]->mFrameHeight, 400);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    MemImage& t = *kf[0]->mTextureImage;
    // A clockwise quarter turn of a picture 300 high takes (x, y) to (299 - y, x). So (0, 0)
    // arrives at (299, 0), (0, 0) shows the old bottom left (0, 299), and (299, 399) the old top
    // right (399, 0). A turn the other way would put the red into the bottom left.
    EXPECT_EQ(WordAt(t, 299, 0), 0xFFFF0000u);  // clockwise: the top-left corner goes to the top right
    EXPECT_EQ(WordAt(t, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(WordAt(t, 299, 399), 0xFF0000FFu);
}

TEST_F(KeyFrameTest, BuildingLetsGoOfTheSourceAndCanBeRepeatedFromTheFile) {
    int64_t h = Load(0, fixtures::Noise(80, 60));
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    KeyFrame* k = K(h);
    EXPECT_FALSE(k->mSource);
    EXPECT_FALSE(k->mFrameImage);
    EXPECT_TRUE(k->mThumb);
    ASSERT_TRUE(k->mTextureImage);
    EXPECT_EQ(k->mFrameWidth, 80);  // the build takes the frame size from the crop
    const std::vector<uint32_t> first = Words(*k->mTextureImage);

    // Takes the handle, not the slot. It drops the texture picture and leaves the thumbnail, the
    // path and the parameters, which is what makes the rebuild below possible. A handle of 0 does
    // nothing.
    KeyFrameReleaseMemory(h);
    KeyFrameReleaseMemory(0);
    EXPECT_FALSE(k->mTextureImage);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);  // from the file again
    EXPECT_EQ(Words(*k->mTextureImage), first);

    // With the file gone the next build can only fail, which shows that no decoded copy of the
    // picture was kept anywhere.
    std::remove(dir.File("picture.png").c_str());
    KeyFrameReleaseMemory(h);
    EXPECT_EQ(KeyFrameCreateFrame(0), 0);
    EXPECT_FALSE(k->mTextureImage);
    EXPECT_TRUE(k->mThumb);  // a failed build keeps what it did not get to replace
    EXPECT_EQ(KeyFrameCreateFrame(1), 0);
}

TEST_F(KeyFrameTest, FilterChainIsCopied) {
    ASSERT_NE(Load(0, fixtures::Noise(20, 20)), 0);
    FILTER filter{};
    filter.count = 2;
    filter.block[1] = {22, 1, 300};
    KeyFrameSetFilter(0, &filter);
    EXPECT_EQ(kf[0]->mFilter.count, 2);
    EXPECT_EQ(kf[0]->mFilter.block[1].param, 300);
    // A null chain is ignored and does not count as an empty one.
    KeyFrameSetFilter(0, nullptr);
    EXPECT_EQ(kf[0]->mFilter.count, 2);
    // There is no result to check here; the call only has to come back without using a key frame
    // that is not there.
    KeyFrameSetFilter(1, &filter);  // empty slot
}

// ---- The caption over the frame ----

class KeyFrameCaption : public KeyFrameTest {
protected:
    // A black 100 x 50 frame with a caption measured at 19.2 x 9: a 21 x 10 picture.
    void SetUp() override {
        KeyFrameTest::SetUp();
        ASSERT_NE(Load(0, Solid(100, 50, 0, 0, 0)), 0);
    }
    // Sets a full style in which most numbers differ, so that two arguments exchanged on their way
    // to the kernels show in the recorded lists.
    void SetCaption(const char* text, int32_t alignment, float x = 0.1f, float y = 0.2f,
                    const char* font = "Liberation Sans") {
        KeyFrameSetCaption(0, text, font, 12, 0xFF00FF00u, 1, 0xFF0000FFu, 4, alignment, 45, 0x80000000u, 3, 2, x, y);
    }
    // Width, height and the two drawing offsets that the test kernel reports. The picture sizes
    // fit rounding up and adding one: 19.2 gives 21 and 9 gives 10. The offsets 2.5 and 7.5 reach
    // the drawing call as 2 and 7.
    const captiontest::Measure measure{19.2f, 9.0f, 2.5f, 7.5f};
};

TEST_F(KeyFrameCaption, RightAlignedCaptionEndsAtTheFramesRightEdge) {
    // Has to be in place before the build, which calls the kernels. The drawing one fills its
    // whole picture with this red, a colour the caption's style does not contain, so the red
    // pixels show exactly where the caption's box went.
    Registered kernels(measure, 0xFFFF0000u);
    SetCaption("Hello", 2);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);

    ASSERT_EQ(captiontest::measured.size(), 1u);
    const auto& m = captiontest::measured[0];
    EXPECT_EQ(m.text, "Hello");
    EXPECT_FLOAT_EQ(m.x, 10);  // 0.1 of 100
    EXPECT_FLOAT_EQ(m.y, 10);  // 0.2 of 50
    EXPECT_FLOAT_EQ(m.w, 90);  // the room to the right and below
    EXPECT_FLOAT_EQ(m.h, 40);
    // Measuring is given the alignment but no colours; drawing, checked further down, is given the
    // colours but no alignment, since the engine places the finished picture itself.
    EXPECT_EQ(m.values, (std::vector<int32_t>{12, 1, 4, 2, 45, 3, 2}));
    ASSERT_EQ(captiontest::drawn.size(), 1u);
    const auto& d = captiontest::drawn[0];
    EXPECT_EQ(d.bw, 21);
    EXPECT_EQ(d.bh, 10);
    EXPECT_EQ(d.ox, 2);
    EXPECT_EQ(d.oy, 7);
    EXPECT_FLOAT_EQ(d.wrapWidth, 90);
    EXPECT_EQ(d.values, (std::vector<int64_t>{12, 0xFF00FF00u, 1, 0xFF0000FFu, 4, 45, 0x80000000u, 3, 2}));

    MemImage& t = *kf[0]->mTextureImage;
    int wrong = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            // The left edge is 100 - 21 = 79, and the rows run from 10 for the picture's height of
            // 10. Outside this box the black frame must be untouched.
            bool caption = x >= 79 && y >= 10 && y < 20;
            wrong += WordAt(t, x, y) != (caption ? 0xFFFF0000u : 0xFF000000u);
        }
    EXPECT_EQ(wrong, 0);
}

// A caption far larger than the 100 x 50 frame is drawn as the part the frame shows, and it covers
// the frame from its place on.
TEST_F(KeyFrameCaption, ALargeCaptionIsDrawnAsThePartTheFrameShows) {
    // Drawn whole, this measure would take a picture of 15 million pixels for a frame of 5000.
    Registered kernels({5000.0f, 3000.0f, 2.5f, 7.5f}, 0xFFFF0000u);
    SetCaption("Hello", 0);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    ASSERT_EQ(captiontest::drawn.size(), 1u);
    const auto& d = captiontest::drawn[0];
    EXPECT_LE(d.bw, 90 + 4 + 3);  // from its place to the frame's edge, a pixel or two beyond, the blur
    EXPECT_LE(d.bh, 40 + 4 + 3);
    // The offsets are those of an uncut caption: the cut takes away only what lies to the right
    // and below, so the text still starts at the same place.
    EXPECT_EQ(d.ox, 2);
    EXPECT_EQ(d.oy, 7);
    MemImage& t = *kf[0]->mTextureImage;
    int wrong = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) wrong += WordAt(t, x, y) != (x >= 10 && y >= 10 ? 0xFFFF0000u : 0xFF000000u);
    EXPECT_EQ(wrong, 0);
}

TEST_F(KeyFrameCaption, AlignmentPlacesTheCaptionInTheRoomLeft) {
    // Alignment 3 is placed like 0, at the caption's own position. The tolerance of one pixel
    // below lets the centred 44.5 go either way.
    const struct {
        int32_t alignment;
        int left;
    } cases[] = {{0, 10}, {1, 44}, {3, 10}};  // centred: 10 + (90 - 21) / 2 = 44.5
    for (const auto& c : cases) {
        Registered kernels(measure, 0xFFFF0000u);
        SetCaption("Hello", c.alignment);
        ASSERT_EQ(KeyFrameCreateFrame(0), 1);
        MemImage& t = *kf[0]->mTextureImage;
        // Row 15 lies inside the caption, which covers rows 10 to 19. If no red is found this
        // stays -1, which is too far from each expected edge to pass.
        int first = -1;
        for (int x = 0; x < 100 && first < 0; ++x)
            if (WordAt(t, x, 15) == 0xFFFF0000u) first = x;
        EXPECT_NEAR(first, c.left, 1) << "alignment " << c.alignment;
    }
}

TEST_F(KeyFrameCaption, EmptyOrRemovedCaptionsDrawNothing) {
    Registered kernels(measure, 0xFFFF0000u);
    SetCaption("", 0);  // an empty text on a frame without a caption: still none
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    // The kernels were there, so an empty record means the build did not even ask for a measure.
    EXPECT_TRUE(captiontest::measured.empty());

    SetCaption("First", 0);
    SetCaption("", 2, 0.5f, 0.5f);  // the text stays, the style and place are taken
    EXPECT_EQ(kf[0]->mCaptionText, "First");
    EXPECT_EQ(kf[0]->mCaption.Alignment, 2);
    EXPECT_FLOAT_EQ(kf[0]->mCaptionXPos, 0.5f);

    // A null text removes the caption, where an empty one leaves the old text standing.
    KeyFrameSetCaption(0, nullptr, "Liberation Sans", 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    EXPECT_TRUE(captiontest::measured.empty());
    SetCaption("Again", 0);
    // A null font name removes the caption just as a null text does, even though a text is given.
    KeyFrameSetCaption(0, "Again", nullptr, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(kf[0]->mCaptionText.empty());
    EXPECT_EQ(WordAt(*kf[0]->mTextureImage, 50, 25), 0xFF000000u);
}

TEST_F(KeyFrameCaption, FontNameIsCutToItsField) {
    const std::string longName(40, 'F');
    // Of the forty letters 31 are kept, and the NUL that ends them is what lets the field be read
    // back as text. The kernel has to receive the same cut name, not the one the caller passed.
    SetCaption("Hello", 0, 0.1f, 0.2f, longName.c_str());
    EXPECT_EQ(std::string(kf[0]->mCaptionName), std::string(31, 'F'));
    Registered kernels(measure);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    ASSERT_EQ(captiontest::measured.size(), 1u);
    EXPECT_EQ(captiontest::measured[0].font, std::string(31, 'F'));
}

TEST_F(KeyFrameCaption, WithoutCallbacksTheFrameIsBuiltWithoutIt) {
    SetCaptionDrawKernel(nullptr, nullptr);
    SetCaption("Hello", 0);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    // The caption would start at (10, 10), so this pixel would lie inside it.
    EXPECT_EQ(WordAt(*kf[0]->mTextureImage, 15, 15), 0xFF000000u);
}

TEST_F(KeyFrameCaption, AnUnusableMeasureFailsTheBuild) {
    // No picture size can be made from a NaN width. The build then fails before drawing, whereas
    // missing callbacks merely leave the caption out.
    Registered kernels({std::numeric_limits<float>::quiet_NaN(), 9, 0, 0});
    SetCaption("Hello", 0);
    EXPECT_EQ(KeyFrameCreateFrame(0), 0);
    EXPECT_TRUE(captiontest::drawn.empty());
}

// ---- Dots and connect lines ----

class KeyFrameDots : public KeyFrameTest {
protected:
    // The crop is set here because texture coordinates are a dot's place divided by the frame
    // size, and that size is 0 until a crop or a build.
    void SetUp() override {
        KeyFrameTest::SetUp();
        handle = Load(0, fixtures::Noise(300, 200));
        ASSERT_NE(handle, 0);
        const FRECT whole{0, 0, 300, 200};
        ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &whole), 1);
    }
    int64_t handle = 0;
};

TEST_F(KeyFrameDots, NoDotsLeaveTheFourCorners) {
    ASSERT_EQ(KeyFrameSetPoints(0, 0, nullptr), 1);
    KeyFrame* k = kf[0];
    ASSERT_EQ(k->mTotalPT, 4);
    // The corners go from the top left down and around by the bottom right, in frame pixels, and
    // take the entries 0 to 3. Given dots therefore start at entry 4.
    const FPOINT corners[4] = {{0, 0}, {0, 200}, {300, 200}, {300, 0}};
    const FPOINT tex[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(k->mPT[i].x, corners[i].x);
        EXPECT_EQ(k->mPT[i].y, corners[i].y);
        EXPECT_EQ(k->mPT[i].status, 0);
        EXPECT_EQ(k->mPT[i].selected, 0);
        EXPECT_EQ(k->mTexCoord[i].x, tex[i].x);
        EXPECT_EQ(k->mTexCoord[i].y, tex[i].y);
    }
}

TEST_F(KeyFrameDots, DotsFollowTheCornersAsGiven) {
    const KEYPOINT dots[2] = {{150, 50, 1, 7, 3, 1}, {30, 180, 2, 0, 0, 0}};
    ASSERT_EQ(KeyFrameSetPoints(0, 2, dots), 1);
    KeyFrame* k = kf[0];
    ASSERT_EQ(k->mTotalPT, 6);
    EXPECT_EQ(std::memcmp(&k->mPT[4], dots, sizeof dots), 0);
    // Fractions of the 300 x 200 frame: 150 / 300 and 50 / 200 here, 30 / 300 and 180 / 200 for
    // the second dot.
    EXPECT_FLOAT_EQ(k->mTexCoord[4].x, 0.5f);
    EXPECT_FLOAT_EQ(k->mTexCoord[4].y, 0.25f);
    EXPECT_FLOAT_EQ(k->mTexCoord[5].x, 0.1f);
    EXPECT_FLOAT_EQ(k->mTexCoord[5].y, 0.9f);
    // A null list gives that many zero dots; a negative count none.
    ASSERT_EQ(KeyFrameSetPointsDirect(handle, 3, nullptr), 1);
    ASSERT_EQ(k->mTotalPT, 7);
    EXPECT_EQ(k->mPT[6].x, 0);
    EXPECT_EQ(k->mPT[6].status, 0);
    ASSERT_EQ(KeyFrameSetPoints(0, -5, dots), 1);
    EXPECT_EQ(k->mTotalPT, 4);
    EXPECT_EQ(KeyFrameSetPointsDirect(0, 2, dots), 0);
    EXPECT_EQ(KeyFrameSetPoints(1, 2, dots), 0);
}

TEST_F(KeyFrameDots, DotsOnAFrameWithoutSizeGetFiniteTextureCoordinates) {
    const KEYPOINT dot{10, 20, 0, 0, 0, 0};
    // It has a file name of its own, so that the picture behind slot 0 is not overwritten.
    int64_t fresh = Load(1, fixtures::Noise(30, 20), "fresh.png");  // no crop set, no frame size yet
    ASSERT_EQ(KeyFrameSetPoints(1, 1, &dot), 1);
    const FRECT empty{5, 5, 5, 5};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &empty), 1);
    ASSERT_EQ(KeyFrameSetPoints(0, 1, &dot), 1);
    // Dividing by a frame size of 0 would give infinity or NaN; both coordinates become 0 instead.
    // The loop takes in the four corners as well as the dot.
    for (KeyFrame* k : {K(fresh), kf[0]})
        for (int i = 0; i < k->mTotalPT; ++i) {
            EXPECT_EQ(k->mTexCoord[i].x, 0) << i;
            EXPECT_EQ(k->mTexCoord[i].y, 0) << i;
        }
}

TEST_F(KeyFrameDots, AtMost2044Dots) {
    std::vector<KEYPOINT> dots(2045, KEYPOINT{1, 1, 0, 0, 0, 0});
    ASSERT_EQ(KeyFrameSetPoints(0, 2044, dots.data()), 1);
    // 2044 dots and the four corners make 2048.
    EXPECT_EQ(kf[0]->mTotalPT, 2048);
    EXPECT_EQ(KeyFrameSetPoints(0, 2045, dots.data()), 0);
    EXPECT_EQ(KeyFrameSetPointsDirect(handle, 2045, dots.data()), 0);
    // Adding the four corners to this count would overflow 32 bits, so the limit has to be checked
    // before the sum is made.
    EXPECT_EQ(KeyFrameSetPoints(0, INT32_MAX, dots.data()), 0);
    EXPECT_EQ(kf[0]->mTotalPT, 2048);  // kept
}

TEST_F(KeyFrameDots, LinesAreKeptAsGivenEvenWithEndsOutsideTheDots) {
    const KEYPOINT dots[3] = {{0, 100, 0, 0, 0, 0}, {100, 100, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0}};
    ASSERT_EQ(KeyFrameSetPoints(0, 3, dots), 1);
    // Line ends count from the first given dot, not from the corners: {0, 1} runs from (0, 100) to
    // (100, 100), which are the entries 4 and 5 of mPT.
    const CONNECTLINE good[2] = {{0, 1, 0}, {1, 2, 1}};
    ASSERT_EQ(KeyFrameSetLines(0, 2, good), 1);
    // A line to no dot is kept beside the others; the line test passes over it alone.
    const CONNECTLINE withBad[][3] = {{{0, 1, 0}, {1, 3, 0}, {1, 2, 1}},
                                      {{0, 1, 0}, {-1, 2, 0}, {1, 2, 1}},
                                      {{0, 1, 0}, {3, 0, 0}, {1, 2, 1}}};
    for (const auto& lines : withBad) {
        ASSERT_EQ(KeyFrameSetLines(0, 3, lines), 1);
        EXPECT_EQ(kf[0]->mTotalCL, 3);
        EXPECT_EQ(kf[0]->mCL[1].dot0, lines[1].dot0);
        EXPECT_EQ(kf[0]->mCL[2].selected, 1);
        EXPECT_EQ(KeyFrameSelectLineCheck(0, 50, 100, 2), 0);
        // The result is the line's place in the whole list. The unusable line in the middle still
        // counts, so the last one is 2 and not 1.
        EXPECT_EQ(KeyFrameSelectLineCheck(0, 100, 50, 2), 2);
    }
    EXPECT_EQ(KeyFrameSetLines(0, kMaxConnectLines + 1, good), 0);  // refused before reading
    EXPECT_EQ(kf[0]->mTotalCL, 3);  // kept
    std::vector<CONNECTLINE> many(kMaxConnectLines, CONNECTLINE{0, 2, 0});
    EXPECT_EQ(KeyFrameSetLines(0, kMaxConnectLines, many.data()), 1);
    EXPECT_EQ(KeyFrameSetLines(0, 2, nullptr), 1);  // zero lines from dot 0 to dot 0
    EXPECT_EQ(kf[0]->mCL[1].dot1, 0);
    EXPECT_EQ(KeyFrameSetLines(0, -1, good), 1);
    EXPECT_EQ(kf[0]->mTotalCL, 0);
    EXPECT_EQ(KeyFrameSetLines(1, 2, good), 0);
    // Lines set before their dots come into use once the dots are there.
    ASSERT_EQ(KeyFrameSetPoints(0, 0, nullptr), 1);
    ASSERT_EQ(KeyFrameSetLines(0, 2, good), 1);
    // Only the corners are left, and line ends cannot refer to those, so both lines are passed
    // over although they are still stored.
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 50, 100, 2), -1);
    ASSERT_EQ(KeyFrameSetPoints(0, 3, dots), 1);
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 50, 100, 2), 0);
}

TEST_F(KeyFrameDots, LineTestFindsTheFirstLineInReach) {
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 50, 100, 5), -1);  // no lines
    const KEYPOINT dots[4] = {{0, 100, 0, 0, 0, 0}, {100, 100, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0}, {0, 0, 2, 0, 0, 0}};
    ASSERT_EQ(KeyFrameSetPoints(0, 4, dots), 1);
    // The last two lines meet the first two where they pass; one line has the placeholder dot 3.
    const CONNECTLINE lines[5] = {{0, 1, 0}, {1, 2, 0}, {0, 3, 0}, {0, 2, 0}, {2, 2, 0}};
    ASSERT_EQ(KeyFrameSetLines(0, 5, lines), 1);
    // The point lies 2 below the line y = 100, within the reach of 3.
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 50, 102, 3), 0);
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 100, 100, 1), 0);  // the shared end: the first line wins
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 98, 50, 3), 1);
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 0, 50, 3), -1);    // only the line to the placeholder passes there
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 50, 50, 1), 3);
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 200, 200, 3), -1);
    EXPECT_EQ(KeyFrameSelectLineCheck(1, 50, 102, 3), -1);   // empty slot
    // Fewer dots afterwards: lines to dots that went are passed over.
    ASSERT_EQ(KeyFrameSetPoints(0, 2, dots), 1);
    // The right edge needs dot 2, which is gone; the same holds for the diagonal in the next
    // check. The lower edge still has both its dots and is found.
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 98, 50, 3), -1);
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 50, 50, 1), -1);
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 50, 101, 3), 0);
}

// ---- Slots ----

TEST_F(KeyFrameTest, SwapTwiceRestoresBothSlots) {
    int64_t a = Load(0, fixtures::Noise(20, 20), "a.png");
    int64_t b = Load(1, fixtures::Noise(30, 20), "b.png");
    // Only the slots change places. The handles go on naming the same key frames, so a handle
    // cannot be used to tell which slot a key frame is in.
    KeyFrameSwap();
    EXPECT_EQ(kf[0], K(b));
    EXPECT_EQ(kf[1], K(a));
    KeyFrameSwap();
    EXPECT_EQ(kf[0], K(a));
    EXPECT_EQ(kf[1], K(b));
}

TEST_F(KeyFrameTest, ClearForgetsTheKeyFrameInEverySlot) {
    int64_t a = Load(0, fixtures::Noise(20, 20), "a.png");
    int64_t b = Load(1, fixtures::Noise(30, 20), "b.png");
    kf[1] = K(a);  // one key frame in both slots, as after a segment of one picture
    // Both slots must let go, or slot 1 would be left pointing at a freed key frame. The second
    // picture's key frame, pushed out of its slot above, lives on through its handle and is put
    // back further down.
    Free(a);
    EXPECT_EQ(kf[0], nullptr);
    EXPECT_EQ(kf[1], nullptr);
    // A handle of 0 is accepted and does nothing.
    KeyFrameClear(0);
    EXPECT_EQ(KeyFrameCreateFrame(0), 0);
    EXPECT_EQ(KeyFrameSetPoints(1, 0, nullptr), 0);
    kf[1] = K(b);
    Free(b);
    EXPECT_EQ(kf[1], nullptr);
}

}  // namespace
