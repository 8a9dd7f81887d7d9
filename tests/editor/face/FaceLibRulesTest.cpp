// The face library's numbers and names without a window, and its reading and renaming of faces on
// hand-made bytes: the folder list's and the grid's geometry, the wheel, hit tests in margins and
// gaps, free names, accepted folder names, the name field's cut, and hostile files refused.
#include "editor/face/FaceLibFile.h"
#include "editor/face/FaceLibRules.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace FaceLibRules;

TEST(FaceLibNumbers, TheFolderList) {
    const ScrollSetup fits = DirScroll(14, 298);
    EXPECT_FALSE(fits.enabled);  // 280 rows of pixels fit in 298
    const ScrollSetup over = DirScroll(20, 298);
    EXPECT_TRUE(over.enabled);
    EXPECT_EQ(over.maximum, 102);
    EXPECT_EQ(over.pageStep, 298);
    EXPECT_EQ(over.lineStep, 20);
    const Span top = DirRowsInView(0, 298, 20);
    EXPECT_EQ(top.first, 0);
    EXPECT_EQ(top.last, 14);
    const Span scrolled = DirRowsInView(102, 298, 20);
    EXPECT_EQ(scrolled.first, 5);
    EXPECT_EQ(scrolled.last, 19);
    EXPECT_EQ(DirRowsInView(0, 298, 3).last, 2);
    EXPECT_EQ(DirRowAt(19, 0), 0);
    EXPECT_EQ(DirRowAt(20, 0), 1);
    EXPECT_EQ(DirRowAt(5, 40), 2);
}

TEST(FaceLibNumbers, TheWheelTruncatesTheSumNotTheStep) {
    const struct {
        int32_t v;
        double delta;
        int32_t step, maximum, expected;
    } cases[] = {
        {0, 1, 298, 400, 49},    {100, -1, 298, 400, 50}, {0, -1, 298, 400, 0},
        {390, 1, 298, 400, 400}, {0, 1, 96, 94, 16},      {0, -1, 96, 94, 0},
        {90, 1, 96, 94, 94},     {16, 0.5, 96, 94, 24},   {5, 1, 96, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(WheelValue(c.v, c.delta, c.step, c.maximum), c.expected) << c.v << " " << c.delta;
}

TEST(FaceLibNumbers, TheGridOfFaces) {
    EXPECT_EQ(Columns(508, 17), 6);
    EXPECT_EQ(Columns(82, 0), 0);
    const ScrollSetup eighteen = FaceScroll(18, 6, 298);
    EXPECT_FALSE(eighteen.enabled);
    const ScrollSetup nineteen = FaceScroll(19, 6, 298);
    EXPECT_TRUE(nineteen.enabled);
    EXPECT_EQ(nineteen.maximum, 94);
    EXPECT_EQ(nineteen.pageStep, 298);
    EXPECT_EQ(nineteen.lineStep, 96);
    EXPECT_EQ(FaceScroll(24, 6, 298).maximum, 94);
    EXPECT_FALSE(FaceScroll(0, 6, 298).enabled);
    EXPECT_EQ(CellLeft(7, 6), 88);
    EXPECT_EQ(CellTop(7, 6, 10), 96 + 8 - 10);
    // At the top the partly visible fourth row is drawn.
    const Span top = FacesInView(0, 298, 6, 24);
    EXPECT_EQ(top.first, 0);
    EXPECT_EQ(top.last, 23);
    EXPECT_EQ(FacesInView(94, 298, 6, 24).first, 0);
    EXPECT_EQ(FacesInView(104, 298, 6, 24).first, 6);
    EXPECT_EQ(FacesInView(0, 298, 6, 5).last, 4);
}

TEST(FaceLibNumbers, HitsInMarginsAndGaps) {
    const struct {
        int32_t x, y, v;
        int32_t face;  // -1 none
    } cases[] = {
        {0, 0, 0, 0},        {7, 5, 0, 0},         // the margins: the first column and row
        {79, 8, 0, 0},       {87, 8, 0, 0},        // the gap right of the first cell is the first cell's
        {88, 8, 0, 1},       {8, 95, 0, 0},        // and the gap below it too
        {8, 104, 0, 6},      {8 + 5 * 80, 8, 0, 5},
        {8 + 6 * 80, 8, 0, -1},                    // the strip between the last column and the bar
        {500, 8, 0, -1},     {8, 8, 96, 6},        // scrolled by a row
        {8 + 80, 8 + 96, 0, 7}, {8 + 2 * 80, 8 + 96, 0, -1},  // past the last of 8 faces
        {8, 8 + 2 * 96, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FaceAt(c.x, c.y, c.v, 6, 8).value_or(-1), c.face) << c.x << "," << c.y << " v " << c.v;
    EXPECT_FALSE(FaceAt(8, 8, 0, 0, 8));
}

TEST(FaceLibNumbers, BringingACellIntoView) {
    // Wholly visible: no move.
    EXPECT_EQ(FaceRevealValue(0, 6, 0, 298, 94), 0);
    EXPECT_EQ(FaceRevealValue(12, 6, 0, 298, 94), 0);  // row 3 ends at 288
    // The fourth row: cell top 296 + 72 - 149 = 219, held at the maximum.
    EXPECT_EQ(FaceRevealValue(18, 6, 0, 298, 94), 94);
    EXPECT_EQ(FaceRevealValue(0, 6, 94, 298, 94), 0);
    // A folder row below the pane: its top comes to the middle.
    EXPECT_EQ(DirRevealValue(3, 0, 298, 102), 0);
    EXPECT_EQ(DirRevealValue(15, 0, 298, 102), 102);
    EXPECT_EQ(DirRevealValue(14, 0, 298, 200), 131);
    EXPECT_EQ(DirRevealValue(1, 100, 298, 102), 0);
}

TEST(FaceLibNames, NewFoldersAndMovedFacesTakeTheFirstFreeName) {
    const std::set<QString> taken = {QStringLiteral("New Folder"), QStringLiteral("New Folder_1"),
                                     QStringLiteral("Anna.blb"), QStringLiteral("Anna_1.blb")};
    auto isTaken = [&taken](const QString& n) { return taken.count(n) > 0; };
    EXPECT_EQ(FreeFolderName(isTaken), QStringLiteral("New Folder_2"));
    EXPECT_EQ(FreeFolderName([](const QString&) { return false; }), QStringLiteral("New Folder"));
    EXPECT_EQ(FreeFileName(QStringLiteral("Anna.blb"), isTaken), QStringLiteral("Anna_2.blb"));
    EXPECT_EQ(FreeFileName(QStringLiteral("Ben.blb"), isTaken), QStringLiteral("Ben.blb"));
    EXPECT_EQ(FreeFileName(QStringLiteral("New Folder"), isTaken), QStringLiteral("New Folder_2"));
}

TEST(FaceLibNames, AFolderNameIsOnePlainName) {
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {
        {"", false},        {".", false},       {"..", false},     {"a/b", false},  {"/", false},
        {" lead", false},   {"trail ", false},  {"\tx", false},    {"Family", true}, {"...", true},
        {"Anna & Ben", true}, {"Gesichter ä", true},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainFolderName(QString::fromUtf8(c.name)), c.accepted) << c.name;
    EXPECT_FALSE(PlainFolderName(QStringLiteral("a") + QChar(0) + QStringLiteral("b")));
}

// ---- Names and thumbnails in the bytes of a face.

QByteArray Png(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The PNG chunk checksum (CRC-32 over the chunk's type and data).
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char ch : bytes) {
        crc ^= uchar(ch);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

QByteArray FaceBytes(int32_t version, const QByteArray& nameField, int32_t n, const QByteArray& thumb) {
    QByteArray bytes("BlendivoreEF", 12);
    char number[4];
    qToLittleEndian<qint32>(version, number);
    bytes.append(number, 4);
    bytes.append(nameField.leftJustified(32, '\0', true));
    qToLittleEndian<qint32>(n, number);
    bytes.append(number, 4);
    bytes.append(thumb);
    bytes.append(QByteArray(40, 'k'));  // stands for the key frame
    return bytes;
}

TEST(FaceLibFile, TheNameFieldIsCutAtACharacterBoundary) {
    EXPECT_EQ(FaceLibFile::NameField(QString()), QByteArray(32, '\0'));
    EXPECT_EQ(FaceLibFile::NameField(QStringLiteral("Anna")), QByteArray("Anna").leftJustified(32, '\0'));
    // 40 bytes of ASCII: the first 31.
    const QString forty(40, u'x');
    EXPECT_EQ(FaceLibFile::NameField(forty), QByteArray(31, 'x') + QByteArray(1, '\0'));
    // 30 ASCII bytes and a two-byte character: 32 bytes would split it, so it goes whole.
    const QString split = QString(30, u'y') + QStringLiteral("é") + QStringLiteral("zz");
    const QByteArray field = FaceLibFile::NameField(split);
    EXPECT_EQ(field.size(), 32);
    EXPECT_EQ(field.left(30), QByteArray(30, 'y'));
    EXPECT_EQ(field.mid(30), QByteArray(2, '\0'));
    // A three-byte character that ends exactly at byte 31 stays.
    const QString fits = QString(28, u'w') + QStringLiteral("€");
    EXPECT_EQ(FaceLibFile::NameField(fits).left(31), fits.toUtf8());
}

TEST(FaceLibFile, AFaceIsReadFromItsHeadNameAndThumbnail) {
    const QByteArray png = Png(63, 50);
    const auto face = FaceLibFile::ReadFaceCell(FaceBytes(11, "Anna", int32_t(png.size()), png));
    ASSERT_TRUE(face);
    EXPECT_EQ(face->Name, QStringLiteral("Anna"));
    EXPECT_EQ(face->Thumb.size(), QSize(63, 50));
    // A name field without a zero byte gives all 32 bytes.
    const auto full = FaceLibFile::ReadFaceCell(FaceBytes(12, QByteArray(32, 'N'), int32_t(png.size()), png));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Name, QString(32, u'N'));
}

TEST(FaceLibFile, HostileBytesAreRefused) {
    const QByteArray png = Png(20, 20);
    const int32_t n = int32_t(png.size());
    const QByteArray good = FaceBytes(11, "Good", n, png);
    ASSERT_TRUE(FaceLibFile::ReadFaceCell(good));
    // Every truncation inside the head, the name, the length and the thumbnail.
    for (qsizetype cut = 0; cut < 52 + n; ++cut) EXPECT_FALSE(FaceLibFile::ReadFaceCell(good.left(cut))) << cut;
    // A PNG header claiming 100 000 x 100 000 pixels (its checksum right, so only the size stops it).
    QByteArray huge = png;
    ASSERT_EQ(qFromBigEndian<quint32>(png.constData() + 29), Crc32(png.mid(12, 17)));
    qToBigEndian<quint32>(100000, huge.data() + 16);
    qToBigEndian<quint32>(100000, huge.data() + 20);
    qToBigEndian<quint32>(Crc32(huge.mid(12, 17)), huge.data() + 29);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"version 10", FaceBytes(10, "Old", n, png)},
        {"n = -1", FaceBytes(11, "Neg", -1, png)},
        {"n = 0", FaceBytes(11, "Zero", 0, png)},
        {"n = 2^31 - 1", FaceBytes(11, "Max", 0x7fffffff, png)},
        {"n past the end", FaceBytes(11, "Past", n + 41, png)},
        {"not a PNG", FaceBytes(11, "Jpeg", 20, QByteArray("\xff\xd8\xff\xe0 this is no PNG", 20))},
        {"a huge PNG", FaceBytes(11, "Huge", n, huge)},
    };
    for (const auto& c : cases) EXPECT_FALSE(FaceLibFile::ReadFaceCell(c.bytes)) << c.what;
    EXPECT_TRUE(FaceLibFile::DecodeThumb(huge).isNull());
}

}  // namespace
