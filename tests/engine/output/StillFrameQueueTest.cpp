// Still frames written by the worker threads of the frame queue: each file holds the frame as it was
// when it was handed over (the bytes a direct save writes), the end reports a frame that could not be
// written, and an abandoned queue leaves only whole files.
#include "platform/imageio/PictureDecoder.h"
#include "tests/engine/output/OutputTestSupport.h"
#include "tests/support/ProcessThreads.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/FixturePixels.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using testsupport::TempDir;

constexpr int kWidth = 64, kHeight = 48;

class StillFrameQueue : public outputtest::RenderedFrame {
protected:
    void SetUp() override {
        StartRendering(kWidth, kHeight);
        MorphSaveBMPStart(1);
    }
    void TearDown() override {
        MorphSaveBMPQueueEnd(1);
        RenderedFrame::TearDown();
    }
    // Frame n: a pattern of its own, some of it half transparent.
    static void Paint(int n) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                Word(x, y) = x < 8 ? 0x80402010u : 0xFF000000u | uint32_t((x * 3 + n * 17) & 0xFF) << 16 |
                                                       uint32_t((y * 5 + n) & 0xFF) << 8 | uint32_t(n * 40 & 0xFF);
    }
    static std::vector<std::string> Names(const TempDir& dir) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.Path())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    TempDir dir;
};

const char* const kExtensions[] = {"bmp", "jpg", "tif", "png", "tga", "gif"};

TEST_F(StillFrameQueue, EveryFormatWritesTheBytesADirectSaveWrites) {
    for (int format = 0; format <= 5; ++format) {
        SCOPED_TRACE(kExtensions[format]);
        const std::string ext = kExtensions[format];
        ASSERT_EQ(MorphSaveBMPQueueStart(), 1);
        for (int n = 0; n < 12; ++n) {
            Paint(n);
            ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL("q" + std::to_string(n) + "." + ext).c_str(), format, 150), 1);
        }
        ASSERT_EQ(MorphSaveBMPQueueEnd(0), 1);
        for (int n = 0; n < 12; ++n) {
            Paint(n);
            ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL("d." + ext).c_str(), format, 150), 1);
            EXPECT_EQ(fixtures::ReadFile(dir.File("q" + std::to_string(n) + "." + ext)), fixtures::ReadFile(dir.File("d." + ext)))
                << "frame " << n;
        }
    }
}

TEST_F(StillFrameQueue, AFrameThatCannotBeWrittenFailsTheEnd) {
    ASSERT_EQ(MorphSaveBMPQueueStart(), 1);
    Paint(1);
    ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL("a.png").c_str(), 3, 0), 1);
    // The folder is missing: the path is sound, so the frame is taken, and fails when written.
    ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL("missing/b.png").c_str(), 3, 0), 1);
    EXPECT_EQ(MorphSaveBMPQueueEnd(0), 0);
    // Once failed, the queue takes no more frames until it ends; a new queue starts clean.
    ASSERT_EQ(MorphSaveBMPQueueStart(), 1);
    ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL("missing/c.png").c_str(), 3, 0), 1);
    int taken = 0;
    for (int n = 0; n < 200 && MorphSaveBMPFrame(dir.FileURL("late.png").c_str(), 3, 0) == 1; ++n) ++taken;
    EXPECT_LT(taken, 200);
    EXPECT_EQ(MorphSaveBMPQueueEnd(0), 0);
    // A URL that names no file is refused at once.
    ASSERT_EQ(MorphSaveBMPQueueStart(), 1);
    EXPECT_EQ(MorphSaveBMPFrame("http://example.com/x.png", 3, 0), 0);
    EXPECT_EQ(MorphSaveBMPQueueEnd(0), 1);
}

TEST_F(StillFrameQueue, AnAbandonedQueueLeavesOnlyWholeFiles) {
    MorphRenderEnd();
    ASSERT_EQ(MorphRenderStart(640, 480, 1), 1);
    auto noise = fixtures::Noise(640, 480, 3, false);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const uint8_t* p = noise.At(x, y);
            Word(x, y) = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
    ASSERT_EQ(MorphSaveBMPQueueStart(), 1);
    for (int n = 0; n < 24; ++n)
        ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL("f" + std::to_string(100 + n) + ".png").c_str(), 3, 0), 1);
    EXPECT_EQ(MorphSaveBMPQueueEnd(1), 0);
    const std::vector<std::string> names = Names(dir);
    EXPECT_LE(names.size(), 24u);
    for (const std::string& name : names) {
        ASSERT_EQ(name.front(), 'f') << name;  // no temporary file is left
        imageio::Decoded picture;
        ASSERT_TRUE(imageio::DecodePicture(fixtures::ReadFile(dir.File(name)), picture)) << name;
        EXPECT_EQ(cairo_image_surface_get_width(picture.surface.get()), 640) << name;
    }
}

TEST_F(StillFrameQueue, TheWritingThreadsGiveWayToTheRenderer) {
    if (!testsupport::CanGiveWay()) GTEST_SKIP() << "the process runs at the nicest priority already";
    const auto before = testsupport::ThreadIds();
    ASSERT_EQ(MorphSaveBMPQueueStart(), 1);
    const auto started = testsupport::ThreadsStartedSince(before);
    EXPECT_FALSE(started.empty());
    EXPECT_TRUE(testsupport::ThreadsNotGivingWay(started).empty());
    EXPECT_FALSE(testsupport::ThreadGivesWay(gettid()));
    Paint(3);
    ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL("given.png").c_str(), 3, 0), 1);
    EXPECT_EQ(MorphSaveBMPQueueEnd(0), 1);
    EXPECT_TRUE(outputtest::FileExists(dir.File("given.png")));
}

TEST_F(StillFrameQueue, EndWithoutAQueue) {
    EXPECT_EQ(MorphSaveBMPQueueEnd(0), 1);
    EXPECT_EQ(MorphSaveBMPQueueEnd(1), 0);
    // Saving without a queue writes at once.
    Paint(2);
    ASSERT_EQ(MorphSaveBMPFrame(dir.FileURL("now.png").c_str(), 3, 0), 1);
    EXPECT_TRUE(outputtest::FileExists(dir.File("now.png")));
}

}  // namespace
