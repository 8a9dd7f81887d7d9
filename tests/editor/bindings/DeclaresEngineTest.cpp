// The wrappers against the real engine library, on an off-screen OpenGL context: the library
// copied into place after a failed call, a key frame loaded from a file with an escaped URL, its
// dots, lines, crop, filter and caption handed over and read back through the engine's answers.
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "tests/editor/bindings/BindingSandbox.h"
#include "platform/gl/OffscreenGLHost.h"

#include <QFile>
#include <QImage>

namespace {

class EngineBindingTest : public bindingtest::BindingSandbox {
protected:
    void SetUp() override {
        BindingSandbox::SetUp();
        ASSERT_TRUE(mHost.IsReady()) << mHost.Error();
        ASSERT_TRUE(mHost.MakeCurrent());
    }

    // A 64 x 48 picture of one colour in a file whose name needs escaping.
    core::FolderItem Picture() {
        const QString path = QString::fromStdString(mDir.File("Bild ä 1.png"));
        QImage image(64, 48, QImage::Format_ARGB32);
        image.fill(QColor(200, 40, 10));
        EXPECT_TRUE(image.save(path, "PNG"));
        return core::FolderItem(path);
    }

    gl::OffscreenGLHost mHost;
};

TEST_F(EngineBindingTest, EngineCopiedIntoPlaceStartsOnTheNextCall) {
    EXPECT_THROW(Declares::libGraphInit(), Declares::BindingFailure);
    InstallEngine();
    EXPECT_TRUE(Declares::libGraphInit());
    QFile sheet(QStringLiteral(BV_RESOURCES_DIR "/DotStyle.png"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    Declares::DotStyleSettings settings;
    settings.styles = {1, 2, 99, 0, 0};
    settings.colours = {0xC000FF00u, 0xC0FF0000u, 0xFFFFFFFFu, 0xC0FFFF00u, 0x80FF0000u};
    Declares::libDotStyleMake(settings, sheet.readAll());
    for (int32_t i = 0; i < 7; ++i) Declares::libSetTrColor(i, 0xFF000000u | uint32_t(i));
    Declares::libSetGridStyle(100, 10);
    Declares::libGraphQuit();
}

TEST_F(EngineBindingTest, KeyFrameTakesDotsLinesCropAndMovesDotsThroughTheCrop) {
    InstallEngine();
    ASSERT_TRUE(Declares::libGraphInit());
    const int64_t keyFrame = Declares::libKeyFrameSetSource(0, Picture());
    ASSERT_NE(keyFrame, 0);
    ASSERT_TRUE(Declares::libKeyFrameSetCrop(0, 0, 0, Local::EDITRECT{0, 0, 64, 48}));

    Local::KEYPOINT dots[2];
    dots[0] = {20, 20, 0, 3, 4, 1};
    dots[1] = {40, 30, 1, 5, 6, 0};
    ASSERT_TRUE(Declares::libKeyFrameSetPoints(0, 2, dots));
    Local::CONNECTLINE line{0, 1, 1};
    ASSERT_TRUE(Declares::libKeyFrameSetLines(0, 1, &line));
    EXPECT_EQ(Declares::libKeyFrameSelectLineCheck(0, 30, 25, 2), 0);
    EXPECT_EQ(Declares::libKeyFrameSelectLineCheck(0, 5, 45, 2), -1);
    // A line to a dot the key frame does not hold is handed over with the others and hides none.
    Local::CONNECTLINE withStray[2] = {{0, 7, 0}, {0, 1, 1}};
    EXPECT_TRUE(Declares::libKeyFrameSetLines(0, 2, withStray));
    EXPECT_EQ(Declares::libKeyFrameSelectLineCheck(0, 30, 25, 2), 1);

    Declares::libKeyFramePrepareCropDots(0, 64, 48);
    ASSERT_TRUE(Declares::libKeyFrameSetCrop(0, 0, 0, Local::EDITRECT{16, 12, 48, 36}));
    Declares::libKeyFrameCalcCropNewDots(0, 2, dots);
    EXPECT_NEAR(dots[0].x, 4, 0.01);
    EXPECT_NEAR(dots[0].y, 8, 0.01);
    EXPECT_NEAR(dots[1].x, 24, 0.01);
    EXPECT_NEAR(dots[1].y, 18, 0.01);
    EXPECT_EQ(dots[0].LineGroup, 3);
    EXPECT_EQ(dots[1].Status, 1);
    EXPECT_EQ(dots[0].Selected, 1);
    Declares::libKeyFrameEndCrop(0);

    Local::FILTER_PARAM chain;
    Declares::libKeyFrameSetFilter(0, chain);
    Declares::CaptionFields caption;
    caption.Text = QStringLiteral("Hallo");
    caption.Name = QString(40, QChar(0x00E9));  // 80 bytes of UTF-8, cut to 30
    Declares::libKeyFrameSetCaption(0, &caption);

    EXPECT_TRUE(Declares::libKeyFrameCreateFrame(0));
    {
        Declares::EnginePicture pic(32, 24);
        Declares::libImageSetViewHeight(24);
        EXPECT_TRUE(Declares::libKeyFrameShowFrameDirect(keyFrame, pic, 0, 0, 32, 24));
        EXPECT_EQ(pic.Image().pixel(16, 12), qRgb(200, 40, 10));
    }
    Declares::libKeyFrameClear(keyFrame);
    Declares::libGraphQuit();
}

TEST_F(EngineBindingTest, UnreadableSourceAnswersAZeroHandle) {
    InstallEngine();
    EXPECT_EQ(Declares::libKeyFrameSetSource(1, core::FolderItem(QString::fromStdString(mDir.File("none.png")))), 0);
    EXPECT_EQ(Declares::libKeyFrameSetSource(1, core::FolderItem()), 0);
}

}  // namespace
