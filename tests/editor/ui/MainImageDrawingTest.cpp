// Local.MainHandle: the engine draws straight into the main window's picture through one engine
// picture over its pixels, made anew when the picture is replaced and gone with it; the real engine.
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/MainImageDrawing.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

class MainHandleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
        mSaved = std::exchange(Local::MainImage, White(64, 48));
    }
    void TearDown() override {
        Local::ReleaseMainHandle();
        Local::MainImage = mSaved;
        Declares::EngineLibraryFile(QString());
    }
    static QImage White(int w, int h) {
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    }
    // A dashed red line across row y of the main picture, drawn by the engine.
    static void RedLine(int y) {
        UI::DrawOnMainImage([y](Declares::EnginePicture& picture) {
            const int w = picture.Image().width(), h = picture.Image().height();
            Declares::libFaceDrawLine(picture, 0, 0, w, h, 0, y, w - 1, y, 0xFFFF0000u);
        });
    }
    // The pixels of row y that are no longer white.
    static int Inked(const QImage& image, int y) {
        int red = 0;
        for (int x = 0; x < image.width(); ++x) red += image.pixelColor(x, y) != QColor(Qt::white);
        return red;
    }

    QImage mSaved;
};

TEST_F(MainHandleTest, TheEngineDrawsIntoTheMainPictureItself) {
    Declares::EnginePicture* handle = Local::MainHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Image().constBits(), Local::MainImage.constBits());
    EXPECT_EQ(Local::MainHandle(), handle) << "kept while the picture stays";
    RedLine(10);
    EXPECT_GT(Inked(Local::MainImage, 10), 10);
    EXPECT_EQ(Inked(Local::MainImage, 30), 0);
    // Drawing with Qt in between and the engine again: both land in the one picture.
    Local::MainImage.setPixelColor(0, 40, Qt::blue);
    RedLine(20);
    EXPECT_GT(Inked(Local::MainImage, 20), 10);
    EXPECT_GT(Inked(Local::MainImage, 10), 10);
    EXPECT_EQ(Local::MainImage.pixelColor(0, 40), QColor(Qt::blue));
}

TEST_F(MainHandleTest, FollowsAReplacedPictureAndLeavesCopiesAlone) {
    Local::MainHandle();
    const QImage copy = Local::MainImage;  // shares the pixels until one of the two is written
    RedLine(5);
    EXPECT_GT(Inked(Local::MainImage, 5), 10);
    EXPECT_EQ(Inked(copy, 5), 0) << "the copy kept its own pixels";

    Local::MainImage = White(30, 20);
    Declares::EnginePicture* handle = Local::MainHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Image().size(), QSize(30, 20));
    EXPECT_EQ(handle->Image().constBits(), Local::MainImage.constBits());
    RedLine(15);
    EXPECT_GT(Inked(Local::MainImage, 15), 5);
}

TEST_F(MainHandleTest, NoPictureNoHandle) {
    ASSERT_NE(Local::MainHandle(), nullptr);
    Local::MainImage = QImage();
    EXPECT_EQ(Local::MainHandle(), nullptr);
    RedLine(5);  // nothing to draw on: nothing happens
    Local::MainImage = QImage(8, 8, QImage::Format_RGB32);
    EXPECT_EQ(Local::MainHandle(), nullptr) << "not a picture the engine can draw on";
}

}  // namespace
