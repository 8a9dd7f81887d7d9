// Decoding ahead: a frame taken from the workers is the picture the loader would decode itself, the
// number under way stays within the capacity, and frames no longer wanted are forgotten, their room
// kept until their decodes end.
#include "player/FramePrefetch.h"

#include "tests/player/PlayerPackages.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/JpegFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using player::DecodeFrameFile;
using player::FramePrefetch;

class FramePrefetchTest : public testing::Test {
protected:
    QString Jpeg(const std::string& name, playertest::Rgb colour) {
        const std::string path = mDir.File(name);
        playertest::WriteJpeg(path, 96, 64, colour);
        return QString::fromStdString(path);
    }
    testsupport::TempDir mDir;
};

TEST_F(FramePrefetchTest, ATakenFrameIsTheOneDecodedOnTheCallersThread) {
    const QString path = Jpeg("a.jpg", {200, 40, 90});
    FramePrefetch ahead(2);
    ahead.Start(7, path);
    EXPECT_TRUE(ahead.Has(7));
    const std::optional<QImage> taken = ahead.Take(7);
    ASSERT_TRUE(taken.has_value());
    const QImage own = DecodeFrameFile(path);
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(own.format(), QImage::Format_RGB32);
    EXPECT_EQ(*taken, own);
    // Taken once: it is no longer held, and a frame never started gives nothing.
    EXPECT_FALSE(ahead.Has(7));
    EXPECT_FALSE(ahead.Take(7).has_value());
}

// A phone's photo, stored on its side with its EXIF orientation, shows upright: as the same picture
// stored upright, within what JPEG changes, for every orientation.
TEST_F(FramePrefetchTest, APictureStandsAsItsFileSays) {
    const fixtures::Pixels upright = fixtures::Gradient(48, 32);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const std::string path = mDir.File("phone" + std::to_string(orientation) + ".jpg");
        fixtures::WriteFile(path, fixtures::WithExifOrientation(
                                      fixtures::MakeJpeg(fixtures::StoredForOrientation(upright, orientation),
                                                         fixtures::JpegKind::Baseline, 95),
                                      orientation));
        const QImage shown = DecodeFrameFile(QString::fromStdString(path));
        ASSERT_EQ(shown.size(), QSize(48, 32)) << orientation;
        int worst = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 48; ++x) {
                const QRgb p = shown.pixel(x, y);
                const uint8_t* want = upright.At(x, y);
                worst = std::max({worst, std::abs(qRed(p) - want[0]), std::abs(qGreen(p) - want[1]),
                                  std::abs(qBlue(p) - want[2])});
            }
        EXPECT_LE(worst, 12) << orientation;
    }
}

TEST_F(FramePrefetchTest, AFileThatCannotBeReadGivesANullPicture) {
    const std::string broken = mDir.File("broken.jpg");
    std::ofstream(broken) << "not a picture";
    const QString missing = QString::fromStdString(mDir.File("missing.jpg"));
    FramePrefetch ahead(2);
    ahead.Start(1, QString::fromStdString(broken));
    ahead.Start(2, missing);
    for (int64_t n : {1, 2}) {
        const std::optional<QImage> taken = ahead.Take(n);
        ASSERT_TRUE(taken.has_value()) << n;
        EXPECT_TRUE(taken->isNull()) << n;
    }
}

TEST_F(FramePrefetchTest, NoMoreThanTheCapacityIsStartedAndUnwantedFramesAreForgotten) {
    const QString path = Jpeg("b.jpg", {10, 120, 220});
    FramePrefetch ahead(2);
    for (int64_t n : {3, 4, 5}) ahead.Start(n, path);
    EXPECT_EQ(ahead.Count(), 2);
    EXPECT_TRUE(ahead.Has(3));
    EXPECT_TRUE(ahead.Has(4));
    EXPECT_FALSE(ahead.Has(5));
    ahead.Start(3, path);  // already under way
    EXPECT_EQ(ahead.Count(), 2);
    ahead.KeepOnly({4, 9});
    EXPECT_FALSE(ahead.Has(3));
    EXPECT_TRUE(ahead.Has(4));
    // Frame 3's room comes free once its decode has ended.
    while (!ahead.Has(5)) {
        ahead.Start(5, path);
        std::this_thread::yield();
    }
    EXPECT_EQ(ahead.Count(), 2);
    const std::optional<QImage> taken = ahead.Take(5);
    ASSERT_TRUE(taken.has_value());
    EXPECT_FALSE(taken->isNull());
    // None at all: nothing is started.
    FramePrefetch none(0);
    none.Start(1, path);
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(FramePrefetchTest, ADecodeNoLongerWantedKeepsItsRoomUntilItEnds) {
    // Frame 1 comes through a pipe, whose reading waits until the test writes the picture into it.
    const std::string pipe = mDir.File("slow.jpg");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const QString path = Jpeg("c.jpg", {90, 200, 30});
    FramePrefetch ahead(2);
    ahead.Start(1, QString::fromStdString(pipe));
    ahead.Start(2, path);
    ahead.KeepOnly({2});
    EXPECT_FALSE(ahead.Has(1));
    // Frame 1's picture may still be made: it keeps its room, and no third decode starts beside it.
    ahead.Start(3, path);
    EXPECT_FALSE(ahead.Has(3));
    EXPECT_EQ(ahead.Count(), 2);
    // The picture arrives through the pipe; once that decode has ended, its room is free.
    {
        std::ifstream in(path.toStdString(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const int fd = open(pipe.c_str(), O_WRONLY);
        EXPECT_GE(fd, 0);
        if (fd >= 0) {
            EXPECT_EQ(write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
            close(fd);
        }
    }
    while (!ahead.Has(3)) {
        ahead.Start(3, path);
        std::this_thread::yield();
    }
    EXPECT_EQ(ahead.Count(), 2);
    for (int64_t n : {2, 3}) {
        const std::optional<QImage> taken = ahead.Take(n);
        ASSERT_TRUE(taken.has_value()) << n;
        EXPECT_FALSE(taken->isNull()) << n;
    }
}

}  // namespace
