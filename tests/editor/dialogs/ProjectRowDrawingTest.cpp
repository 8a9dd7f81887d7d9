// Rows of a list of project files: the stored thumbnail at its own size under the name, the version
// message for another version, the name alone for a file that cannot be read, the bar and the
// colours by status, and the same picture when a row is drawn again.
#include "editor/dialogs/ProjectRowDrawing.h"
#include "tests/editor/project/ProjectFixture.h"
#include "tests/support/PngBytes.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace recordtest {
namespace {

using ProjectRows = ProjectSandbox;

constexpr int kWidth = 240, kHeight = 50;

QImage Row(const core::FolderItem& file, int32_t status, bool noBar, QImage start = {}) {
    QImage row = start.isNull() ? QImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied) : start;
    if (start.isNull()) row.fill(Qt::transparent);
    QPainter g(&row);
    ::ProjectRows::DrawProjectRow(g, row.size(), file, status, noBar);
    return row;
}

// Whether any pixel in the rectangle is not fully transparent.
bool Drawn(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

bool HasColour(const QImage& image, QRect area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) return true;
    return false;
}

using testsupport::PngBytes;

TEST_F(ProjectRows, TheThumbnailUnderTheName) {
    QImage strip(66, 32, QImage::Format_ARGB32);
    strip.fill(QColor(200, 10, 20));
    strip.setPixelColor(65, 31, QColor(0, 0, 250));
    ProjectContent content = TwoSequences();
    content.Thumb = PngBytes(strip);
    const core::FolderItem file = Out(QStringLiteral("Garden.blp"));
    ASSERT_EQ(SaveProjectContent(file, content), ProjectError::None);

    const QImage row = Row(file, 1, true);
    // Drawn at (24, 16) at its own size, whatever the row's size.
    EXPECT_EQ(row.pixelColor(24, 16).rgb(), QColor(200, 10, 20).rgb());
    EXPECT_EQ(row.pixelColor(24 + 65, 16 + 31).rgb(), QColor(0, 0, 250).rgb());
    EXPECT_FALSE(Drawn(row, QRect(24 + 66, 16, kWidth - 24 - 66, kHeight - 16)));
    EXPECT_TRUE(Drawn(row, QRect(2, 0, 60, 15)));  // the name
    // The same row again over the first gives the same picture.
    EXPECT_EQ(Row(file, 1, true, row), row);
}

TEST_F(ProjectRows, NameAloneOrTheVersionMessage) {
    const core::FolderItem autosave = Out(QStringLiteral("~autosave.blp"));
    ASSERT_EQ(SaveProjectContent(autosave, TwoSequences()), ProjectError::None);  // no thumbnail
    const core::FolderItem old = Out(QStringLiteral("Old.blp"));
    WriteBytes(old, handmade::Head(10) + handmade::EmptyMovie(1));
    const core::FolderItem foreign = Out(QStringLiteral("Notes.txt"));
    WriteBytes(foreign, "not a project");
    const core::FolderItem cut = Out(QStringLiteral("Cut.blp"));
    WriteBytes(cut, "Blend");

    const struct {
        core::FolderItem file;
        bool message;
    } cases[] = {{autosave, false}, {old, true}, {foreign, false}, {cut, false}, {Out(QStringLiteral("Gone.xml")), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.Name().toStdString());
        const QImage row = Row(c.file, 1, true);
        EXPECT_TRUE(Drawn(row, QRect(2, 0, 30, 15)));
        EXPECT_EQ(Drawn(row, QRect(24, 17, kWidth - 24, kHeight - 17)), c.message);
        EXPECT_FALSE(Drawn(row, QRect(0, 17, 23, kHeight - 17)));  // the message stays right of x 24
    }
}

TEST_F(ProjectRows, TheAnswerSaysWhetherTheFileCouldBeRead) {
    QImage strip(66, 32, QImage::Format_ARGB32);
    strip.fill(QColor(10, 200, 20));
    ProjectContent content = TwoSequences();
    content.Thumb = PngBytes(strip);
    const core::FolderItem good = Out(QStringLiteral("Good.blp"));
    ASSERT_EQ(SaveProjectContent(good, content), ProjectError::None);
    const core::FolderItem noThumb = Out(QStringLiteral("NoThumb.blp"));
    content.Thumb.reset();
    ASSERT_EQ(SaveProjectContent(noThumb, content), ProjectError::None);
    const core::FolderItem old = Out(QStringLiteral("Old.blp"));
    WriteBytes(old, handmade::Head(10) + handmade::EmptyMovie(1));
    const core::FolderItem cut = Out(QStringLiteral("Cut.blp"));
    WriteBytes(cut, "Blend");
    ProjectContent badThumb = TwoSequences();
    badThumb.Thumb = QByteArray("not a picture");
    const core::FolderItem thumb = Out(QStringLiteral("Thumb.blp"));
    ASSERT_EQ(SaveProjectContent(thumb, badThumb), ProjectError::None);
    const struct {
        core::FolderItem file;
        bool read;
    } cases[] = {{good, true},   {noThumb, true}, {old, true}, {cut, false},
                 // a project whose thumbnail cannot be shown opens as any other
                 {thumb, true}, {Out(QStringLiteral("Gone.blp")), false}};
    for (const auto& c : cases) {
        QImage row(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        row.fill(Qt::transparent);
        QPainter g(&row);
        EXPECT_EQ(::ProjectRows::DrawProjectRow(g, row.size(), c.file, 1, true), c.read) << c.file.Name().toStdString();
    }
    // The message goes where the thumbnail would.
    QImage row(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    {
        QPainter g(&row);
        ::ProjectRows::DrawRowMessage(g, row.size(), QStringLiteral("cannot be opened"));
    }
    EXPECT_TRUE(Drawn(row, QRect(24, 17, kWidth - 24, kHeight - 17)));
    EXPECT_FALSE(Drawn(row, QRect(0, 0, 23, kHeight)));
}

TEST_F(ProjectRows, TheBarAndTheColoursByStatus) {
    const core::FolderItem file = Out(QStringLiteral("Notes.txt"));
    WriteBytes(file, "x");
    const QColor text = QGuiApplication::palette().color(QPalette::Text);
    const QColor selected = QGuiApplication::palette().color(QPalette::HighlightedText);
    const QRect name(2, 0, 60, 15);

    const QImage plain = Row(file, 1, true);
    EXPECT_TRUE(HasColour(plain, name, text));
    const QImage chosen = Row(file, 2, true);  // no bar, the name as selected
    EXPECT_TRUE(HasColour(chosen, name, selected));
    EXPECT_FALSE(Drawn(chosen, QRect(kWidth - 20, kHeight - 20, 10, 10)));
    const QImage barred = Row(file, 2, false);
    EXPECT_TRUE(Drawn(barred, QRect(kWidth - 20, kHeight - 20, 10, 10)));
    EXPECT_FALSE(Drawn(barred, QRect(0, 0, 1, 1)));  // rounded corner
    const QImage odd = Row(file, 7, false);  // no bar, coloured as selected
    EXPECT_FALSE(Drawn(odd, QRect(kWidth - 20, kHeight - 20, 10, 10)));
    EXPECT_TRUE(HasColour(odd, name, selected));
}

}  // namespace
}  // namespace recordtest
