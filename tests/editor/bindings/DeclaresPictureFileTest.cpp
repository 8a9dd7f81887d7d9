// Picture-file wrappers against the real engine: sizes and transparency, shrunk copies checked with
// ImageMagick, a thumbnail centred in its box and a picture placed from the top through the view height.
#include "editor/bindings/DeclaresPictureFile.h"
#include "tests/editor/bindings/BindingSandbox.h"
#include "tests/support/ExternalTools.h"

#include <QFile>
#include <QImage>

#include <cerrno>
#include <cstring>

namespace {

class PictureFileTest : public bindingtest::BindingSandbox {
protected:
    void SetUp() override {
        BindingSandbox::SetUp();
        InstallEngine();
    }

    core::FolderItem Save(const QString& name, int width, int height, QColor colour, const char* format = "PNG") {
        const QString path = QString::fromStdString(mDir.File(name.toStdString()));
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, format));
        return core::FolderItem(path);
    }

    core::FolderItem Place(const QString& name) {
        return core::FolderItem(QString::fromStdString(mDir.File(name.toStdString())));
    }

    static QByteArray Head(const core::FolderItem& file) {
        QFile f(file.NativePath());
        return f.open(QIODevice::ReadOnly) ? f.read(4) : QByteArray();
    }
};

TEST_F(PictureFileTest, TextFileIsNoPictureAndLeavesTheSizes) {
    const core::FolderItem text = Place(QStringLiteral("note.txt"));
    QFile f(text.NativePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("hello");
    f.close();
    int32_t width = 7, height = 9, frames = 5;
    bool alpha = true;
    EXPECT_FALSE(Declares::libImageFileInfo(text, width, height));
    EXPECT_FALSE(Declares::libImageFileFullInfo(text, width, height, alpha, frames));
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 9);
    EXPECT_EQ(frames, 5);
    EXPECT_FALSE(alpha);
    EXPECT_FALSE(Declares::libImageFileInfo(core::FolderItem(), width, height));
}

// Why the last picture file could not be had, as the engine's decoder or the system said it.
TEST_F(PictureFileTest, TheFailureOfTheLastPictureIsTold) {
    const core::FolderItem text = Place(QStringLiteral("lettre é.jpg"));
    QFile f(text.NativePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("hello");
    f.close();
    int32_t width = 0, height = 0;
    EXPECT_FALSE(Declares::libImageFileInfo(text, width, height));
    EXPECT_EQ(Declares::libImageFileFailure(), QStringLiteral("not a JPEG, PNG, GIF, TIFF, PSD, BMP or TGA file"));
    EXPECT_FALSE(Declares::libImageFileInfo(Place(QStringLiteral("gone ü.png")), width, height));
    EXPECT_EQ(Declares::libImageFileFailure(), QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_TRUE(Declares::libImageFileInfo(Save(QStringLiteral("good.png"), 3, 2, Qt::red), width, height));
    EXPECT_EQ(Declares::libImageFileFailure(), QString());
}

TEST_F(PictureFileTest, FullInfoTellsTransparency) {
    int32_t width = 0, height = 0, frames = -1;
    bool alpha = false;
    ASSERT_TRUE(Declares::libImageFileFullInfo(Save(QStringLiteral("glass ü.png"), 30, 20, QColor(0, 0, 255, 100)), width,
                                               height, alpha, frames));
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 20);
    EXPECT_TRUE(alpha);
    EXPECT_EQ(frames, 0);
    ASSERT_TRUE(Declares::libImageFileFullInfo(Save(QStringLiteral("photo.jpg"), 31, 21, Qt::red, "JPEG"), width, height,
                                               alpha, frames));
    EXPECT_EQ(width, 31);
    EXPECT_FALSE(alpha);
}

TEST_F(PictureFileTest, ResizeFitsIntoTheBoxWithoutEnlarging) {
    struct Case {
        int width, height;
        QString format;
        int expectedWidth, expectedHeight;
        QByteArray head;
    };
    const Case cases[] = {
        {4000, 3000, QStringLiteral("jpg"), 2000, 1500, QByteArray("\xFF\xD8\xFF", 3)},
        {1000, 500, QStringLiteral("png"), 1000, 500, QByteArray("\x89PNG", 4)},
        {3000, 4000, QStringLiteral("JPG"), 1500, 2000, QByteArray("\x89PNG", 4)},
    };
    int n = 0;
    for (const Case& c : cases) {
        const core::FolderItem source = Save(QStringLiteral("big%1.png").arg(n), c.width, c.height, Qt::darkGreen);
        const core::FolderItem copy = Place(QStringLiteral("big%1_s1.%2").arg(n++).arg(c.format));
        int32_t width = 2000, height = 2000;
        ASSERT_TRUE(Declares::libImageFileResize(source, copy, c.format, width, height)) << c.width;
        EXPECT_EQ(width, c.expectedWidth);
        EXPECT_EQ(height, c.expectedHeight);
        const auto size = testsupport::IdentifySize(copy.NativePath().toStdString());
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, c.expectedWidth);
        EXPECT_EQ(size->height, c.expectedHeight);
        EXPECT_TRUE(Head(copy).startsWith(c.head)) << c.format.toStdString();
    }
}

TEST_F(PictureFileTest, ThumbIsFittedAndCentredFromTheTop) {
    const core::FolderItem file = Save(QStringLiteral("wide.png"), 400, 200, QColor(255, 0, 0));
    Declares::EnginePicture pic(200, 200);
    Declares::libImageSetViewHeight(200);
    int32_t width = 0, height = 0;
    ASSERT_TRUE(Declares::libImageShowThumb(pic, 10, 20, 100, 100, file, width, height));
    EXPECT_EQ(width, 400);
    EXPECT_EQ(height, 200);
    const QImage& image = pic.Image();
    const QRgb red = qRgb(255, 0, 0);
    // Drawn 100 x 50 at (10, 45).
    EXPECT_EQ(image.pixel(10, 45), red);
    EXPECT_EQ(image.pixel(109, 94), red);
    EXPECT_EQ(image.pixel(60, 44), 0u);
    EXPECT_EQ(image.pixel(60, 95), 0u);
    EXPECT_EQ(image.pixel(9, 60), 0u);
    EXPECT_EQ(image.pixel(110, 60), 0u);
}

TEST_F(PictureFileTest, ShowCountsFromTheTopThroughTheViewHeight) {
    const core::FolderItem file = Save(QStringLiteral("blue.png"), 8, 8, QColor(0, 0, 255));
    Declares::EnginePicture pic(40, 40);
    Declares::libImageSetViewHeight(40);
    ASSERT_TRUE(Declares::libImageShow(pic, 0, 0, 10, 10, file));
    EXPECT_EQ(pic.Image().pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(pic.Image().pixel(5, 35), 0u);
    int32_t w = 0, h = 0;
    EXPECT_FALSE(Declares::libImageShow(pic, 0, 0, 10, 10, Place(QStringLiteral("missing.png"))));
    Declares::libImageShowThumb(pic, 0, 0, 10, 10, Place(QStringLiteral("missing.png")));
    EXPECT_FALSE(Declares::libImageShowThumb(pic, 0, 0, 10, 10, core::FolderItem(), w, h));
}

}  // namespace
