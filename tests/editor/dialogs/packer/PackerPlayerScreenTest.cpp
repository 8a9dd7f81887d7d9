// A player package from the packer, played: the rows A, B, A packed off screen, then the package's
// own player started on a real X server (Editor.PackerPlayerUnderXvfb runs this under xvfb-run). The
// screen is read back with ImageMagick's import: the first frame is picture A as the package holds
// it, and the player goes on to B.
#include "tests/editor/dialogs/packer/PackerFixture.h"

#include "editor/ui/PushButtonCP.h"
#include "tests/support/ColourNear.h"
#include "tests/support/ExternalTools.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace packertest {
namespace {

constexpr int kPlayerRow = 5;
constexpr int kWidth = 64, kHeight = 48;

// The bounding box of the screen's pixels near the colour; empty when there are none.
QRect Find(const QImage& screen, QColor c) { return testsupport::BoxOfColour(screen, c, 24); }

using PackerPlayerScreen = PackerFixture;

TEST_F(PackerPlayerScreen, APackageOfABAShowsItsFirstFrameInItsOwnPlayer) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server: run by Editor.PackerPlayerUnderXvfb";
    frmPacker& w = Window();
    const core::FolderItem a = Picture(QStringLiteral("A.jpg"), kWidth, kHeight, Qt::red);
    const core::FolderItem b = Picture(QStringLiteral("B.jpg"), kWidth, kHeight, Qt::blue);
    Add({a, b, a});
    const core::FolderItem out = Doc(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out.NativePath()));
    const core::FolderItem bundle = out.Child(QStringLiteral("show.app"));
    w.cboFormat->setCurrentIndex(kPlayerRow);
    mUi->outputs = {bundle};
    QTest::mouseClick(w.cmdPack, Qt::LeftButton);
    ASSERT_TRUE(mUi->errors.isEmpty()) << mUi->errors.join(u'|').toStdString();
    ASSERT_EQ(mUi->opened, std::vector<core::FolderItem>{bundle});
    const std::string resources = bundle.Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources")).NativePath().toStdString();
    const auto frame = testsupport::ImageMagickPixels(resources + "/A.jpg");
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, kWidth);

    QProcess player;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    player.setProcessEnvironment(env);
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    player.start(bundle.Child(QStringLiteral("BlendivorePlayer")).NativePath(), {});
    ASSERT_TRUE(player.waitForStarted(10000));

    // Screens until picture A (frames 1 and 3) has been seen whole, and B after it. The package plays
    // at speed 15, a cycle of three frames in about 200 ms. A grab takes about as long each time, so
    // with a fixed pause every grab can fall at the same point of the cycle and never meet B (a busy
    // machine made the period two cycles): the pause between grabs steps through a whole cycle.
    const std::string shot = Doc(QStringLiteral("screen.png")).NativePath().toStdString();
    QImage shown;
    QRect red;
    bool blue = false;
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; clock.elapsed() < 20000 && (red.isEmpty() || !blue); ++n) {
        QThread::msleep(100 + (n * 71) % 200);
        const auto grab = testsupport::RunCommand({"import", "-window", "root", "png:" + shot});
        ASSERT_EQ(grab.exitCode, 0) << grab.err;
        const QImage screen = QImage(QString::fromStdString(shot)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(screen.isNull());
        const QRect found = Find(screen, Qt::red);
        if (red.isEmpty() && found.size() == QSize(kWidth, kHeight)) {
            red = found;
            shown = screen;
        }
        if (!red.isEmpty() && Find(screen, Qt::blue).size() == QSize(kWidth, kHeight)) blue = true;
    }
    player.terminate();
    player.waitForFinished(5000);
    ASSERT_FALSE(red.isEmpty()) << "picture A never stood on the screen whole";
    // Drawn at its own size: every pixel as the packed file holds it (decoders may round a step apart).
    int off = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t* p = frame->At(x, y);
            if (!testsupport::ColourNear(shown.pixel(red.x() + x, red.y() + y), QColor(p[0], p[1], p[2]), 2)) ++off;
        }
    EXPECT_EQ(off, 0) << "pixels unlike the packed A.jpg, of " << kWidth * kHeight;
    EXPECT_TRUE(blue) << "the player never went on to B";
}

}  // namespace
}  // namespace packertest
