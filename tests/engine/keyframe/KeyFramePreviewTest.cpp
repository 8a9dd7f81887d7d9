// The filter and caption dialogs' previews of a key frame: the cropped frame with the chain applied
// afresh at every redraw, the caption preview of the filtered frame and what ending it with and
// without applying the caption does to the thumbnail and texture picture; and the chain run when a
// frame is built.
#include "tests/engine/captions/CaptionTestKernels.h"
#include "tests/engine/keyframe/KeyFrameEditingFixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace keyframeediting;

// A 30 x 20 picture cropped to (5, 4)-(25, 16): a 20 x 12 frame.
class KeyFramePreview : public KeyFrameEditing {
protected:
    static constexpr int kFW = 20, kFH = 12;
    void SetUp() override {
        KeyFrameEditing::SetUp();
        picture = fixtures::Noise(30, 20, 4);
        ASSERT_NE(Load(0, picture, "p.png"), 0);
        k = kf[0];
        const FRECT crop{5, 4, 25, 16};
        ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &crop), 1);
    }
    // The frame as words: the cropped picture, opaque.
    std::vector<uint32_t> Frame(bool negative = false) const {
        std::vector<uint32_t> out;
        for (int y = 4; y < 16; ++y)
            for (int x = 5; x < 25; ++x) {
                const uint8_t* p = picture.At(x, y);
                out.push_back(negative ? Argb(255, 255 - p[0], 255 - p[1], 255 - p[2]) : Argb(255, p[0], p[1], p[2]));
            }
        return out;
    }
    std::vector<uint32_t> Shown() {
        Target t(kFW, kFH);
        KeyFrameShowFilter(0, &t.t, 0, 0, kFW, kFH);
        return t.words;
    }
    void SetChain(uint8_t kind, int32_t count = 1) {
        FILTER f{};
        f.count = count;
        f.block[0] = {kind, 1, 0};
        KeyFrameSetFilter(0, &f);
    }
    fixtures::Pixels picture;
    KeyFrame* k = nullptr;
};

TEST_F(KeyFramePreview, FilterPreviewStartsFromTheUnfilteredCropEveryTime) {
    ASSERT_EQ(KeyFrameStartFilter(0), 1);
    ASSERT_TRUE(k->mFilterSource && k->mFilterImage);
    EXPECT_EQ(k->mFilterImage->mWidth, kFW);
    EXPECT_EQ(Shown(), Frame());  // an empty chain shows the cropped frame as it is
    SetChain(8);
    const std::vector<uint32_t> negative = Shown();
    EXPECT_EQ(negative, Frame(true));
    EXPECT_EQ(Shown(), negative);  // not the negative of the negative
    SetChain(9);
    const std::vector<uint32_t> grey = Shown();
    for (size_t i = 0; i < grey.size(); ++i) {
        const int r = int((grey[i] >> 16) & 0xFF), g = int((grey[i] >> 8) & 0xFF);
        ASSERT_EQ(r, g) << i;
    }
    EXPECT_NE(grey, Frame());
    // The key frame's own frame is not changed by the preview.
    EXPECT_FALSE(k->mTextureImage);
    KeyFrameEndFilter(0);
    EXPECT_FALSE(k->mFilterSource);
    EXPECT_FALSE(k->mFilterImage);
    EXPECT_FALSE(k->mSource);
    Target after(kFW, kFH);
    KeyFrameShowFilter(0, &after.t, 0, 0, kFW, kFH);
    EXPECT_EQ(after.words, std::vector<uint32_t>(size_t(kFW) * kFH, 0u));
}

TEST_F(KeyFramePreview, StartingAgainReplacesThePair) {
    ASSERT_EQ(KeyFrameStartFilter(0), 1);
    const FRECT smaller{5, 4, 15, 10};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &smaller), 1);
    ASSERT_EQ(KeyFrameStartFilter(0), 1);
    ASSERT_TRUE(k->mFilterSource && k->mFilterImage);
    EXPECT_EQ(k->mFilterSource->mWidth, 10);
    EXPECT_EQ(k->mFilterImage->mWidth, 10);
    KeyFrameEndFilter(0);
}

TEST_F(KeyFramePreview, StartsFailWithoutAPictureOrAFrame) {
    EXPECT_EQ(KeyFrameStartFilter(1), 0);  // empty slot
    EXPECT_EQ(KeyFrameStartCaption(1), 0);
    EXPECT_EQ(KeyFrameStartFilter(-1), 0);
    KeyFrameShowFilter(1, nullptr, 0, 0, 1, 1);
    KeyFrameEndFilter(1);
    KeyFrameShowCaption(1, nullptr, 0, 0, 1, 1);
    KeyFrameEndCaption(1, 1);
    const FRECT none{5, 4, 5, 4};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &none), 1);  // a frame of no size
    EXPECT_EQ(KeyFrameStartFilter(0), 0);
    EXPECT_EQ(KeyFrameStartCaption(0), 0);
    const FRECT crop{5, 4, 25, 16};
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &crop), 1);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);  // lets the picture go
    ASSERT_EQ(std::remove(dir.File("p.png").c_str()), 0);
    EXPECT_EQ(KeyFrameStartFilter(0), 0);
    EXPECT_EQ(KeyFrameStartCaption(0), 0);
    EXPECT_FALSE(k->mFilterSource);
    EXPECT_FALSE(k->mFilterImage);
    EXPECT_FALSE(k->mCaptionImage);
    // Ending with apply after a failed start changes nothing in the frame.
    MemImage* texture = k->mTextureImage.get();
    KeyFrameEndCaption(0, 1);
    EXPECT_EQ(k->mTextureImage.get(), texture);
}

TEST_F(KeyFramePreview, TransparentPartsShowOverTheCheckerboard) {
    const FRECT beyond{20, 10, 40, 22};  // reaches past the picture's right and bottom edges
    ASSERT_EQ(KeyFrameSetCrop(0, 0, 0, &beyond), 1);
    ASSERT_EQ(KeyFrameStartFilter(0), 1);
    EXPECT_TRUE(k->mHasAlpha);
    Target t(20, 12);
    KeyFrameShowFilter(0, &t.t, 0, 0, 20, 12);
    EXPECT_EQ(t.At(19, 11) >> 24, 0xFFu);
    ASSERT_EQ(KeyFrameStartCaption(0), 1);
    Target c(20, 12);
    KeyFrameShowCaption(0, &c.t, 0, 0, 20, 12);
    EXPECT_EQ(c.words, t.words);
    KeyFrameEndCaption(0, 0);
    KeyFrameEndFilter(0);
}

TEST_F(KeyFramePreview, CaptionPreviewShowsTheFilteredFrame) {
    SetChain(8);
    ASSERT_EQ(KeyFrameStartCaption(0), 1);
    ASSERT_TRUE(k->mCaptionImage);
    Target t(kFW, kFH);
    KeyFrameShowCaption(0, &t.t, 0, 0, kFW, kFH);
    EXPECT_EQ(t.words, Frame(true));
    KeyFrameEndCaption(0, 0);
    EXPECT_FALSE(k->mCaptionImage);
    EXPECT_FALSE(k->mSource);
}

TEST_F(KeyFramePreview, EndingTheCaptionPreviewAppliesTheCaptionOnlyWhenAsked) {
    captiontest::Registered kernels({8, 4, 0, 0}, 0xFFFF0000u);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    ASSERT_TRUE(k->mTextureImage && k->mThumb);
    const MemImage* texture = k->mTextureImage.get();
    const MemImage* thumb = k->mThumb.get();
    const std::vector<uint8_t> before(texture->mBits, texture->mBits + texture->mSize);
    KeyFrameSetCaption(0, "Hi", "Liberation Sans", 12, 0xFFFF0000u, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

    ASSERT_EQ(KeyFrameStartCaption(0), 1);
    KeyFrameEndCaption(0, 0);
    EXPECT_EQ(k->mTextureImage.get(), texture);
    EXPECT_EQ(k->mThumb.get(), thumb);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), texture->mBits));
    EXPECT_FALSE(k->mSource);

    ASSERT_EQ(KeyFrameStartCaption(0), 1);
    KeyFrameEndCaption(0, 1);
    ASSERT_TRUE(k->mTextureImage && k->mThumb);
    EXPECT_FALSE(k->mFrameImage);
    EXPECT_FALSE(k->mCaptionImage);
    EXPECT_FALSE(k->mSource);
    // The caption's picture (the callback fills it red) lies at the top left; the rest is the frame.
    const std::vector<uint32_t> frame = Frame();
    EXPECT_EQ(WordAt(*k->mTextureImage, 1, 1), 0xFFFF0000u);
    EXPECT_EQ(WordAt(*k->mThumb, 1, 1), 0xFFFF0000u);
    EXPECT_EQ(WordAt(*k->mTextureImage, kFW - 1, kFH - 1), frame.back());
    EXPECT_FALSE(captiontest::drawn.empty());
}

TEST_F(KeyFramePreview, BuildingAFrameRunsItsChain) {
    SetChain(8);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    ASSERT_TRUE(k->mTextureImage);
    EXPECT_EQ(k->mTextureImage->GetDepth(), 24);  // opaque: the chain saw alpha 255, not what the fourth bytes held
    const std::vector<uint32_t> negative = Frame(true);
    for (int y = 0; y < kFH; ++y)
        for (int x = 0; x < kFW; ++x)
            ASSERT_EQ(WordAt(*k->mTextureImage, x, y), negative[size_t(y * kFW + x)]) << x << "," << y;
}

}  // namespace

namespace {

// Red on the left, blue on the right, a white square across the edge in the upper part.
fixtures::Pixels EdgesPicture(int w, int h) {
    fixtures::Pixels p{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = p.At(x, y);
            const bool square = x >= w * 5 / 12 && x < w * 7 / 12 && y >= h / 8 && y < h * 3 / 8;
            px[0] = square ? 255 : x < w / 2 ? 200 : 0;
            px[1] = square ? 255 : 0;
            px[2] = square ? 255 : x < w / 2 ? 0 : 200;
            px[3] = 255;
        }
    return p;
}

int Channel(uint32_t word, int c) { return int((word >> (8 * c)) & 0xFF); }

}  // namespace

TEST_F(KeyFramePreview, AFilterPreviewShownSmallerLooksLikeTheWholeFrameFilteredThenScaled) {
    constexpr int W = 240, H = 160;
    ASSERT_NE(Load(1, EdgesPicture(W, H), "edges.png"), 0);
    const FRECT whole{0, 0, W, H};
    ASSERT_EQ(KeyFrameSetCrop(1, 0, 0, &whole), 1);
    FILTER chain{};
    chain.count = 2;
    chain.block[0] = {12, 1, 12};  // a Gaussian blur of 12 pixels of the frame
    chain.block[1] = {1, 1, 30};
    KeyFrameSetFilter(1, &chain);
    ASSERT_EQ(KeyFrameStartFilter(1), 1);
    Target full(W, H), half(W / 2, H / 2), again(W / 2, H / 2);
    KeyFrameShowFilter(1, &full.t, 0, 0, W, H);
    KeyFrameShowFilter(1, &half.t, 0, 0, W / 2, H / 2);
    KeyFrameShowFilter(1, &again.t, 0, 0, W / 2, H / 2);
    EXPECT_EQ(again.words, half.words) << "the scaled copy is never filtered twice";
    ASSERT_EQ(kf[1]->mFilterImage->mWidth, W) << "the whole frame's work picture stays for larger shows";

    // Against the whole frame filtered, then averaged over 2 x 2 pixels: the blur reaches as far
    // on screen (12 frame pixels are 6 preview pixels), the picture stands upright.
    double difference = 0;
    for (int y = 0; y < H / 2; ++y)
        for (int x = 0; x < W / 2; ++x)
            for (int c = 0; c < 3; ++c) {
                const int mean = (Channel(full.At(2 * x, 2 * y), c) + Channel(full.At(2 * x + 1, 2 * y), c) +
                                  Channel(full.At(2 * x, 2 * y + 1), c) + Channel(full.At(2 * x + 1, 2 * y + 1), c) + 2) /
                                 4;
                difference += std::abs(Channel(half.At(x, y), c) - mean);
            }
    difference /= double(W / 2) * (H / 2) * 3;
    EXPECT_LT(difference, 1.5);
    EXPECT_GT(Channel(half.At(W / 4, H / 8), 1), 200) << "the white square, in the upper part";
    EXPECT_LT(Channel(half.At(W / 4, H * 3 / 8), 1), 100);

    // Shown at the frame's size again, the whole frame through the chain as before.
    Target fullAgain(W, H);
    KeyFrameShowFilter(1, &fullAgain.t, 0, 0, W, H);
    EXPECT_EQ(fullAgain.words, full.words);
    KeyFrameEndFilter(1);
    EXPECT_FALSE(kf[1]->mFilterSource);
}
