// Picture files named ahead of their loads: the first load decodes a batch of them, the loads after
// take theirs decoded, in the order named, each having the next file start decoding; what is not named, named no more, changed on disk since
// or unreadable is left to the load itself; and the open's end forgets the rest. Through the
// exports, the facts of a named file are those of the file.
#include "engine/Blendivore.h"
#include "engine/keyframe/ComingPictures.h"
#include "engine/keyframe/FrameShare.h"
#include "tests/support/FileSystemCalls.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/FixturePixels.h"
#include "tests/support/fixtures/JpegFixture.h"
#include "tests/support/fixtures/PngFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

class ComingPictures : public ::testing::Test {
protected:
    ~ComingPictures() override { comingpictures::Forget(); }
    // Picture i is 10 + i pixels wide, a PNG for even i and a JPEG for odd.
    std::string Picture(int i) {
        const std::string name = "p" + std::to_string(i) + (i % 2 ? ".jpg" : ".png");
        const fixtures::Pixels p = fixtures::Gradient(10 + i, 6);
        fixtures::WriteFile(dir.File(name), i % 2 ? fixtures::MakeSampleJpeg(p) : fixtures::MakeSamplePng(p));
        return dir.FileURL(name);
    }
    static std::string Identity(const std::string& url) { return frameshare::FileIdentity(url.c_str()); }
    testsupport::TempDir dir;
};

TEST_F(ComingPictures, TheFirstLoadDecodesABatchAndEachLoadAfterKeepsTheNextDecodingAhead) {
    const int n = int(comingpictures::kBatch) + 3;
    std::vector<std::string> urls;
    for (int i = 0; i < n; ++i) urls.push_back(Picture(i));
    for (const std::string& url : urls) comingpictures::Name(Identity(url), url.c_str());
    comingpictures::Name(Identity(urls[1]), urls[1].c_str());  // named again before its load: once
    EXPECT_EQ(comingpictures::Named(), size_t(n));
    EXPECT_EQ(comingpictures::Decoded(), 0u);
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<PowerImage> picture = comingpictures::Take(Identity(urls[size_t(i)]));
        ASSERT_TRUE(picture) << i;
        EXPECT_FALSE(picture->mFailed) << i;
        EXPECT_EQ(picture->mWidth, 10 + i);
        EXPECT_EQ(picture->mHeight, 6);
        EXPECT_EQ(comingpictures::Named(), size_t(n - i - 1));
        // The first load decodes a batch; each load after it has the next file start decoding at
        // once, so as many as the lanes hold stay decoded ahead until the files run out.
        EXPECT_EQ(comingpictures::Decoded(), std::min(comingpictures::kBatch - 1, size_t(n - i - 1))) << i;
    }
    EXPECT_FALSE(comingpictures::Take(Identity(urls[0])));  // taken: the load decodes itself
}

// Work given for the loading thread's waits is done at a wait for a lane still decoding, one piece a
// wait, in order; a piece dropped by its owner, work given on another thread and what is left when
// the open ends are never done.
TEST_F(ComingPictures, WorkForTheWaitsIsDoneWhileALaneDecodesAndNeverAfterTheOpen) {
    const std::string small = Picture(0);
    // A large photo of noise, so that its lane still decodes when its load comes.
    const std::string large = dir.FileURL("large.jpg");
    fixtures::WriteFile(dir.File("large.jpg"), fixtures::MakeSampleJpeg(fixtures::Noise(3000, 2000, 7)));
    std::vector<std::string> done;
    int other = 0;
    for (const std::string& url : {small, large}) comingpictures::Name(Identity(url), url.c_str());
    comingpictures::WhileWaiting(&other, [&] { done.push_back("dropped"); });
    comingpictures::WhileWaiting(this, [&] { done.push_back("first"); });
    comingpictures::WhileWaiting(this, [&] { done.push_back("second"); });
    comingpictures::DropWork(&other);
    ASSERT_TRUE(comingpictures::Take(Identity(small)));  // decoded here, while the large one starts
    EXPECT_TRUE(done.empty());
    ASSERT_TRUE(comingpictures::Take(Identity(large)));  // waits for its lane
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    comingpictures::Forget();

    // The next open: the piece left is gone, and work given on another thread is not this one's.
    std::thread([&] { comingpictures::WhileWaiting(this, [&] { done.push_back("elsewhere"); }); }).join();
    for (const std::string& url : {small, large}) comingpictures::Name(Identity(url), url.c_str());
    ASSERT_TRUE(comingpictures::Take(Identity(small)));
    ASSERT_TRUE(comingpictures::Take(Identity(large)));
    EXPECT_EQ(done, std::vector<std::string>{"first"});
}

TEST_F(ComingPictures, ALoadPassesOverTheFilesNamedBeforeIt) {
    const std::string a = Picture(0), b = Picture(1), c = Picture(2);
    for (const std::string& url : {a, b, c}) comingpictures::Name(Identity(url), url.c_str());
    std::unique_ptr<PowerImage> picture = comingpictures::Take(Identity(b));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->mWidth, 11);
    EXPECT_EQ(comingpictures::Named(), 1u);
    EXPECT_FALSE(comingpictures::Take(Identity(a)));
    ASSERT_TRUE(comingpictures::Take(Identity(c)));

    // Files passed over while they decode ahead are let go of once decoded.
    const int n = int(comingpictures::kBatch) + 3;
    std::vector<std::string> urls;
    for (int i = 0; i < n; ++i) urls.push_back(Picture(i));
    for (const std::string& url : urls) comingpictures::Name(Identity(url), url.c_str());
    ASSERT_TRUE(comingpictures::Take(Identity(urls[0])));
    picture = comingpictures::Take(Identity(urls[4]));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->mWidth, 14);
    EXPECT_EQ(comingpictures::Named(), size_t(n - 5));
    EXPECT_EQ(comingpictures::Decoded(), std::min(comingpictures::kBatch - 1, size_t(n - 5)));
    EXPECT_FALSE(comingpictures::Take(Identity(urls[2])));
    picture = comingpictures::Take(Identity(urls[5]));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->mWidth, 15);
}

TEST_F(ComingPictures, WhatWasNotNamedChangedSinceOrUnreadableIsTheLoadsOwn) {
    const std::string a = Picture(0), b = Picture(1);
    const std::string words = "not a picture";
    fixtures::WriteFile(dir.File("text.png"), std::vector<uint8_t>(words.begin(), words.end()));
    const std::string text = dir.FileURL("text.png");
    EXPECT_FALSE(comingpictures::Take(Identity(a)));
    EXPECT_FALSE(comingpictures::Take(""));
    comingpictures::Name("", "file:///nowhere.png");
    EXPECT_EQ(comingpictures::Named(), 0u);

    for (const std::string& url : {a, text, b}) comingpictures::Name(Identity(url), url.c_str());
    // a is written again, larger, after it was named: the identity its load asks for is another.
    const fixtures::Pixels larger = fixtures::Gradient(40, 6);
    fixtures::WriteFile(dir.File("p0.png"), fixtures::MakeSamplePng(larger));
    EXPECT_FALSE(comingpictures::Take(Identity(a)));
    std::unique_ptr<PowerImage> unreadable = comingpictures::Take(Identity(text));
    ASSERT_TRUE(unreadable);
    EXPECT_TRUE(unreadable->mFailed);
    comingpictures::Forget();
    EXPECT_EQ(comingpictures::Named(), 0u);
    EXPECT_EQ(comingpictures::Decoded(), 0u);
    EXPECT_FALSE(comingpictures::Take(Identity(b)));
}

// A batch decodes on the worker threads, yet each load tells why its own picture was refused on the
// thread that loads, as a load that decodes for itself does.
TEST_F(ComingPictures, ALoadTellsWhyItsPictureWasRefusedOnTheLoadingThread) {
    const std::string words = "not a picture";
    fixtures::WriteFile(dir.File("text.png"), std::vector<uint8_t>(words.begin(), words.end()));
    const std::string good = Picture(2), text = dir.FileURL("text.png");
    int32_t w = 0, h = 0, reserved = 0;
    uint8_t alpha = 0;
    ASSERT_EQ(ImageFileFullInfo(text.c_str(), &w, &h, &alpha, &reserved), 0);  // decoded here, alone
    char alone[256] = {};
    ASSERT_GT(ImageFileFailure(alone, int32_t(sizeof alone)), 0);

    for (const std::string& url : {good, text, good}) ImageFileComing(url.c_str());
    ASSERT_EQ(ImageFileFullInfo(good.c_str(), &w, &h, &alpha, &reserved), 1);
    EXPECT_EQ(ImageFileFailure(nullptr, 0), 0);
    EXPECT_EQ(comingpictures::Decoded(), 1u);  // the text, decoded beside the good picture
    ASSERT_EQ(ImageFileFullInfo(text.c_str(), &w, &h, &alpha, &reserved), 0);
    char batched[256] = {};
    ASSERT_GT(ImageFileFailure(batched, int32_t(sizeof batched)), 0);
    EXPECT_STREQ(batched, alone);
    ImageFilesComingDone();
}

// A file an open names stands as it was named until the open is over: its key frames' loads ask
// the file system nothing more about it. A file not named is asked about at every load, and once
// the open is over, so is the named one.
TEST_F(ComingPictures, AFileAnOpenNamedKeepsItsIdentityUntilTheOpenEnds) {
    const std::string a = Picture(0), b = Picture(1);
    const std::string named = Identity(a), other = Identity(b);
    ASSERT_FALSE(named.empty());
    ImageFileComing(a.c_str());
    // Both written again, larger.
    fixtures::WriteFile(dir.File("p0.png"), fixtures::MakeSamplePng(fixtures::Gradient(40, 6)));
    fixtures::WriteFile(dir.File("p1.jpg"), fixtures::MakeSampleJpeg(fixtures::Gradient(40, 6)));
    {
        const testsupport::FileSystemCalls calls;
        for (int load = 0; load < 5; ++load) EXPECT_EQ(Identity(a), named) << load;
        EXPECT_EQ(calls.StatsOf(dir.File("p0.png")), 0);
        EXPECT_NE(Identity(b), other);
        EXPECT_EQ(calls.StatsOf(dir.File("p1.jpg")), 1);
    }
    ImageFilesComingDone();
    EXPECT_NE(Identity(a), named);
}

TEST_F(ComingPictures, ANamedFileTellsTheFactsOfTheFile) {
    const fixtures::Pixels glass = fixtures::Gradient(33, 17, true);
    fixtures::WriteFile(dir.File("glass.png"), fixtures::MakeSamplePng(glass));
    const std::string urls[] = {Picture(3), dir.FileURL("glass.png")};
    for (const std::string& url : urls) ImageFileComing(url.c_str());
    EXPECT_EQ(comingpictures::Named(), 2u);
    const struct {
        int32_t width, height;
        uint8_t alpha;
    } facts[] = {{13, 6, 0}, {33, 17, 1}};
    for (size_t i = 0; i < 2; ++i) {
        int32_t w = 0, h = 0, reserved = -1;
        uint8_t alpha = 9;
        ASSERT_EQ(ImageFileFullInfo(urls[i].c_str(), &w, &h, &alpha, &reserved), 1) << i;
        EXPECT_EQ(w, facts[i].width);
        EXPECT_EQ(h, facts[i].height);
        EXPECT_EQ(alpha, facts[i].alpha);
        EXPECT_EQ(reserved, 0);
    }
    EXPECT_EQ(comingpictures::Named(), 0u);
    ImageFileComing(urls[0].c_str());
    ImageFilesComingDone();
    EXPECT_EQ(comingpictures::Named(), 0u);
}

}  // namespace
