// The real player program, as the template carries it, in a package written by the editor's writer:
// started on an X server (Xvfb, through xvfb-run), it shows its first frame. The screen is read back
// with ImageMagick's import and the frame found there compared with the frame file, pixel by pixel.
#include "tests/player/PlayerPackages.h"
#include "tests/support/ColourNear.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/PsdFixture.h"
#include "tests/support/fixtures/TgaFixture.h"
#include "tests/support/fixtures/TiffFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

using namespace playertest;

// The screen as ImageMagick reads it.
QImage Screenshot(const std::string& path) {
    const auto run = testsupport::RunCommand({"import", "-window", "root", "png:" + path});
    if (run.exitCode != 0) return {};
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the pixels near the colour.
std::optional<QRect> FindColour(const QImage& screen, Rgb c) {
    const QRect box = testsupport::BoxOfColour(screen, QColor(c.r, c.g, c.b), 24);
    if (box.isEmpty()) return std::nullopt;
    return box;
}

// The package's player started on the X server until its first frame, of the colour and size given,
// stands settled on the screen (the same in two screenshots a moment apart), or 20 seconds have gone.
struct Shown {
    QImage screen;
    std::optional<QRect> found;
};
Shown StartAndFind(const std::string& package, const std::string& folder, Rgb colour, QSize size) {
    QProcess player;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    player.setProcessEnvironment(env);
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    player.start(QString::fromStdString(PlayerOf(package)), {});
    Shown shown;
    EXPECT_TRUE(player.waitForStarted(10000));
    QImage previous;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        QThread::msleep(400);
        previous = shown.screen;
        shown.screen = Screenshot(folder + "/screen.png");
        if (shown.screen.isNull()) {
            ADD_FAILURE() << "import could not read the screen";
            break;
        }
        shown.found = FindColour(shown.screen, colour);
        if (shown.found && shown.found->size() == size && !previous.isNull() &&
            previous.copy(*shown.found) == shown.screen.copy(*shown.found))
            break;
    }
    player.terminate();
    player.waitForFinished(5000);
    return shown;
}

TEST(PlayerScreenshotTest, APackageFromTheWriterShowsItsFirstFrameOnTheScreen) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    testsupport::TempDir dir;
    const std::string package = dir.File("Shown.app");
    CopyPackage(RenderedPackage(), package);
    // Forward and back once, then paused on the first frame.
    SetEntry(package, "SETTINGS", "AutoLoop", "0");
    SetEntry(package, "SETTINGS", "AutoReverse", "1");
    SetEntry(package, "SETTINGS", "Speed", "30");

    const auto frame = testsupport::ImageMagickPixels(ResourcesOf(package) + "/frame00001.jpg");
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, kRenderedWidth);
    const Shown shown = StartAndFind(package, dir.Path(), kRenderedColours[0], QSize(kRenderedWidth, kRenderedHeight));
    const QImage& screen = shown.screen;
    const std::optional<QRect>& found = shown.found;
    ASSERT_TRUE(found) << "no frame on the screen";
    ASSERT_EQ(found->size(), QSize(kRenderedWidth, kRenderedHeight));
    // The frame is drawn at its own size: every pixel as the file holds it (JPEG decoders may
    // round a step apart).
    int off = 0;
    for (int y = 0; y < kRenderedHeight; ++y)
        for (int x = 0; x < kRenderedWidth; ++x) {
            const uint8_t* p = frame->At(x, y);
            if (!testsupport::ColourNear(screen.pixel(found->x() + x, found->y() + y), QColor(p[0], p[1], p[2]), 2)) ++off;
        }
    EXPECT_EQ(off, 0) << "pixels unlike the frame file, of " << kRenderedWidth * kRenderedHeight;
    // The window stands centred on the 1280 x 1024 screen, the frame centred in its width.
    EXPECT_EQ(found->x(), (1280 - 448) / 2 + (448 - kRenderedWidth) / 2);
    // Neither the blend nor the last frame is showing.
    EXPECT_FALSE(FindColour(screen, kRenderedColours[2]));
}

// A list of pictures packed by the image packer may hold formats the player has no reader for: each
// is shown, with its own colours.
TEST(PlayerScreenshotTest, APackedPictureOfAFormatThePlayerHasNoReaderForIsShown) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    constexpr Rgb kColour{40, 170, 90};
    const fixtures::Pixels pixels = fixtures::Solid(kRenderedWidth, kRenderedHeight, kColour.r, kColour.g, kColour.b);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } kPictures[] = {{"frame.tga", fixtures::MakeSampleTga(pixels)},
                     {"frame.tif", fixtures::MakeSampleTiff(pixels)},
                     {"frame.psd", fixtures::MakePsd(pixels, {})}};
    for (const auto& picture : kPictures) {
        SCOPED_TRACE(picture.name);
        testsupport::TempDir dir;
        const std::string file = dir.File(picture.name);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(picture.bytes.data()),
                                                    std::streamsize(picture.bytes.size()));
        const std::string package = dir.File("Packed.app");
        ASSERT_TRUE(WritePackedPackage(package, kRenderedWidth, kRenderedHeight, {file}));
        const Shown shown = StartAndFind(package, dir.Path(), kColour, QSize(kRenderedWidth, kRenderedHeight));
        ASSERT_TRUE(shown.found) << "no frame on the screen";
        EXPECT_EQ(shown.found->size(), QSize(kRenderedWidth, kRenderedHeight));
        int off = 0;
        for (int y = 0; y < kRenderedHeight; ++y)
            for (int x = 0; x < kRenderedWidth; ++x)
                off += !testsupport::ColourNear(shown.screen.pixel(shown.found->x() + x, shown.found->y() + y),
                                                QColor(kColour.r, kColour.g, kColour.b), 2);
        EXPECT_EQ(off, 0) << "pixels unlike the picture";
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const testsupport::PrivateHome home;
    // This program writes the package off screen; the player it starts uses the X server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
