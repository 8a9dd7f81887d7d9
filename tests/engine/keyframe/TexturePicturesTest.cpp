// The texture pictures of key frames within a budget, on a real OpenGL context: beyond the budget the
// picture used longest ago goes first, never one the morph shows; a key frame that let its picture go
// builds it again, pixel for pixel, when the segment takes it; and a freed key frame leaves the count.
#include "engine/draw/Graph.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/keyframe/TexturePictures.h"
#include "engine/morph/MorphView.h"
#include "tests/engine/MorphViewFixture.h"
#include "tests/support/SurfaceCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<uint32_t> PictureWords(MemImage& m) {
    const auto* bits = reinterpret_cast<const uint32_t*>(m.PixelsForUpload());
    return std::vector<uint32_t>(bits, bits + size_t(m.mWidth) * m.mHeight);
}

int64_t PictureBytes(const KeyFrame& k) { return int64_t(k.mTextureImage->mPitch) * k.mTextureImage->mHeight; }

class TexturePictures : public testsupport::MorphViewFixture {
protected:
    // Key frames 0 to n - 1 of 120 x 80 noise each, built in slots 0 and 1 in turn.
    std::vector<KeyFrame*> Frames(int n) {
        std::vector<KeyFrame*> frames;
        for (int i = 0; i < n; ++i) {
            const int64_t h = Load(i % 2, fixtures::Noise(120, 80, uint32_t(i + 1)));
            EXPECT_NE(h, 0);
            frames.push_back(KeyFrameFromHandle(h));
        }
        return frames;
    }
    static std::string Holding(const std::vector<KeyFrame*>& frames) {
        std::string text;
        for (const KeyFrame* k : frames) text += k->mTextureImage ? '+' : '-';
        return text;
    }
};

TEST_F(TexturePictures, BeyondTheBudgetTheLeastRecentlyUsedGoAndTheShownStay) {
    const std::vector<KeyFrame*> k = Frames(5);
    ASSERT_EQ(k.size(), 5u);
    const int64_t one = PictureBytes(*k[0]);
    EXPECT_EQ(texturepictures::HeldBytes(), 5 * one);  // the fixture frees every key frame it makes
    // The segment takes frames 1 and 0 (uploading both): frames 2, 3 and 4 are the ones not shown,
    // 2 used longest ago. Slots 0 and 1 hold frames 1 and 0 from here on.
    MorphSegment(KeyFrameHandle(k[1]), KeyFrameHandle(k[0]));
    texturepictures::KeepWithin(4 * one, nullptr);
    EXPECT_EQ(Holding(k), "++-++");
    texturepictures::KeepWithin(3 * one, nullptr);
    EXPECT_EQ(Holding(k), "++--+");
    // The one the caller keeps stays too; the shown ones stay whatever the budget.
    texturepictures::KeepWithin(0, k[4]);
    EXPECT_EQ(Holding(k), "++--+");
    texturepictures::KeepWithin(0, nullptr);
    EXPECT_EQ(Holding(k), "++---");
    EXPECT_EQ(texturepictures::HeldBytes(), 2 * one);

    // Freeing a key frame takes its picture off the count.
    KeyFrameClear(KeyFrameHandle(k[1]));
    owned.erase(std::find(owned.begin(), owned.end(), KeyFrameHandle(k[1])));
    EXPECT_EQ(texturepictures::HeldBytes(), one);
}

TEST_F(TexturePictures, UsingAPictureMakesItTheLastToGo) {
    const std::vector<KeyFrame*> k = Frames(4);
    ASSERT_EQ(k.size(), 4u);
    const int64_t one = PictureBytes(*k[0]);
    // Frame 0 drawn after the others were built: frame 1 is now the one used longest ago.
    std::vector<uint32_t> words(32 * 32);
    BVDrawTarget target{reinterpret_cast<uint8_t*>(words.data()), 32, 32, 32 * 4, nullptr};
    CurrentViewHeight = 32;
    const int32_t drawn = KeyFrameShowFrameDirect(KeyFrameHandle(k[0]), &target, 0, 0, 32, 32);
    DrawTargetRelease(&target);
    ASSERT_EQ(drawn, 1);
    // Slots 0 and 1 hold frames 2 and 3.
    texturepictures::KeepWithin(3 * one, nullptr);
    EXPECT_EQ(Holding(k), "+-++");
}

TEST_F(TexturePictures, APictureLetGoComesBackPixelForPixelWhenTheSegmentTakesIt) {
    const std::vector<KeyFrame*> k = Frames(4);
    ASSERT_EQ(k.size(), 4u);
    // Frame 0 turned, mirrored, cropped and filtered before it was built again.
    const FRECT crop{7, 5, 101, 77};
    kf[0] = k[0];
    ASSERT_EQ(KeyFrameSetCrop(0, 30, 1, &crop), 1);
    FILTER filter{};
    filter.count = 1;
    filter.block[0] = {3, 1, -20};
    KeyFrameSetFilter(0, &filter);
    ASSERT_EQ(KeyFrameCreateFrame(0), 1);
    kf[0] = k[2];
    const std::vector<uint32_t> before = PictureWords(*k[0]->mTextureImage);
    const std::vector<uint32_t> thumb = PictureWords(*k[0]->mThumb);
    texturepictures::KeepWithin(0, nullptr);
    ASSERT_EQ(k[0]->mTextureImage, nullptr);
    EXPECT_EQ(k[0]->mSource, nullptr);

    MorphSegment(KeyFrameHandle(k[0]), KeyFrameHandle(k[1]));
    ASSERT_NE(k[0]->mTextureImage, nullptr);
    EXPECT_TRUE(testsupport::SameWords(PictureWords(*k[0]->mTextureImage), before, k[0]->mTextureWidth));
    EXPECT_TRUE(testsupport::SameWords(PictureWords(*k[0]->mThumb), thumb, k[0]->mThumb->mWidth));
}

}  // namespace
