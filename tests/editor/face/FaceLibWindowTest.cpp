// The face library window off screen on the real engine, with faces saved by the editor itself:
// opening and its place, folders made, renamed and deleted in place and refused names, the wheel and
// the scroll bars, hits in margins and gaps, the cell picture, faces renamed byte for byte, hostile
// face files shown as empty cells and never written, faces dropped onto folders, a saved face found
// and named at once, and the window against its kept picture.
#include "tests/editor/face/FaceLibFixture.h"

#include "editor/face/FaceLibFile.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/ExternalTools.h"

#include <algorithm>
#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>

namespace facelibtest {
namespace {

bool Transparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return false;
    return true;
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

bool White(QRgb c) { return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255; }

// The offsets (from 0) at which two files differ, as `cmp -l` lists them.
std::vector<int> Differences(const core::FolderItem& a, const core::FolderItem& b) {
    const testsupport::CommandResult r =
        testsupport::RunCommand({"cmp", "-l", a.NativePath().toStdString(), b.NativePath().toStdString()});
    std::vector<int> at;
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        int offset = 0;
        if (words >> offset) at.push_back(offset - 1);
    }
    return at;
}

std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

using FaceLibWindow = FaceLibFixture;

// ---- Opening, placing, closing.

TEST_F(FaceLibWindow, OpensOnTheLibraryFolderWithOnlyNewFolderEnabled) {
    Face(QStringLiteral("Anna"), QColor(200, 80, 60));
    Sub(QStringLiteral("Family"));
    Open();
    EXPECT_EQ(mWindow->size(), QSize(722, 364));
    EXPECT_EQ(mWindow->windowTitle(), QStringLiteral("Face Library"));
    EXPECT_EQ(mWindow->panLibDir->geometry(), QRect(20, 14, 164, 300));
    EXPECT_EQ(mWindow->panLib->geometry(), QRect(194, 14, 510, 300));
    EXPECT_EQ(mWindow->scrLibDir->geometry(), QRect(166, 16, 17, 296));
    EXPECT_EQ(mWindow->scrLib->geometry(), QRect(686, 16, 17, 296));
    const int lefts[5] = {18, 56, 94, 227, 189};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(mWindow->cmdDir[size_t(i)]->geometry(), QRect(lefts[i], 320, 33, 24)) << i;
        EXPECT_EQ(mWindow->cmdDir[size_t(i)]->isEnabled(), i == 0) << i;
        EXPECT_EQ(mWindow->cmdDir[size_t(i)]->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(mWindow->cmdDir[4]->toolTip(), QStringLiteral("Rename the face"));
    EXPECT_TRUE(Local::FaceLibLoaded);
    EXPECT_EQ(mWindow->TotalDir, 2);
    EXPECT_EQ(mWindow->LibDir, (QStringList{QString(), QStringLiteral("Family")}));
    EXPECT_EQ(mWindow->SelectDir, 0);
    EXPECT_EQ(mWindow->nowPath, Root());
    EXPECT_EQ(mWindow->LibFile, QStringList{QStringLiteral("Anna.blb")});
    EXPECT_EQ(mWindow->LibName, QStringList{QStringLiteral("Anna")});
    EXPECT_FALSE(mWindow->txtDirName->isVisible());
    EXPECT_FALSE(mWindow->txtLibName->isVisible());
    // Choosing the subfolder enables its buttons; the menu command again only brings it forward.
    ClickDir(1);
    EXPECT_EQ(mWindow->SelectDir, 1);
    EXPECT_TRUE(mWindow->cmdDir[1]->isEnabled());
    EXPECT_TRUE(mWindow->cmdDir[2]->isEnabled());
    frmFaceLib::ShowPalette(nullptr);
    EXPECT_EQ(frmFaceLib::Instance(), mWindow);
    EXPECT_EQ(mWindow->SelectDir, 1);
    CloseWindow();
    EXPECT_FALSE(Local::FaceLibLoaded);
    EXPECT_EQ(frmFaceLib::Instance(), nullptr);
}

TEST_F(FaceLibWindow, ThePlaceIsKeptLeftTopWidthHeight) {
    Open();
    mWindow->setGeometry(100, 200, 722, 364);
    CloseWindow();
    EXPECT_EQ(mSandbox.EntryOnDisk(QStringLiteral("System"), QStringLiteral("FaceLibPos")), QStringLiteral("100,200,722,364"));
    Open();
    EXPECT_EQ(mWindow->geometry().topLeft(), QPoint(100, 200));
    // A stored width of 0 leaves the place to the window system, whatever the rest says.
    Local::RECTWH none;
    none.x = 300;
    none.y = 40;
    none.w = 0;
    none.h = 364;
    CloseWindow();
    Local::PROF->FaceLibPos(none);
    Open();
    EXPECT_NE(mWindow->geometry().topLeft(), QPoint(300, 40));
}

// ---- Folders.

TEST_F(FaceLibWindow, ANewFolderTakesTheFirstFreeNameAndOpensItsEditor) {
    Sub(QStringLiteral("New Folder"));
    Write(Root().Child(QStringLiteral("New Folder_1")), "a file, not a folder");
    Open();
    mWindow->panLibDir->setFocus();
    QTest::keyClick(mWindow->panLibDir, Qt::Key_Insert);
    EXPECT_TRUE(QFileInfo(Root().Child(QStringLiteral("New Folder_2")).NativePath()).isDir());
    ASSERT_EQ(mWindow->TotalDir, 3);
    EXPECT_EQ(mWindow->LibDir.at(mWindow->SelectDir), QStringLiteral("New Folder_2"));
    EXPECT_EQ(mWindow->nowPath, Root().Child(QStringLiteral("New Folder_2")));
    ASSERT_TRUE(mWindow->txtDirName->isVisible());
    EXPECT_EQ(mWindow->txtDirName->text(), QStringLiteral("New Folder_2"));
    EXPECT_EQ(mWindow->txtDirName->selectedText(), QStringLiteral("New Folder_2"));
    EXPECT_EQ(mWindow->txtDirName->geometry(), QRect(20 + 1 + 32, 14 + 1 + mWindow->SelectDir * 20 + 4, 145 - 32, 16));
    // Typing replaces the name; Return renames the folder in place.
    QTest::keyClicks(mWindow->txtDirName, QStringLiteral("Cousins"));
    QTest::keyClick(mWindow->txtDirName, Qt::Key_Return);
    EXPECT_FALSE(mWindow->txtDirName->isVisible());
    EXPECT_TRUE(QFileInfo(Root().Child(QStringLiteral("Cousins")).NativePath()).isDir());
    EXPECT_FALSE(QFileInfo::exists(Root().Child(QStringLiteral("New Folder_2")).NativePath()));
    EXPECT_EQ(mWindow->LibDir.at(mWindow->SelectDir), QStringLiteral("Cousins"));
    EXPECT_EQ(mWindow->nowPath, Root().Child(QStringLiteral("Cousins")));
}

TEST_F(FaceLibWindow, AnEmptyLibraryShowsNoRowUntilAFolderIsMade) {
    Open();
    EXPECT_EQ(mWindow->TotalDir, 0);
    EXPECT_TRUE(mWindow->pLibDir.empty());
    ClickDir(0);
    QTest::keyClick(mWindow->panLibDir, Qt::Key_F2);
    QTest::keyClick(mWindow->panLibDir, Qt::Key_Delete);
    EXPECT_FALSE(mWindow->txtDirName->isVisible());
    mWindow->cmdDir[0]->click();
    ASSERT_EQ(mWindow->TotalDir, 2);
    EXPECT_EQ(mWindow->LibDir, (QStringList{QString(), QStringLiteral("New Folder")}));
    EXPECT_EQ(mWindow->SelectDir, 1);
    EXPECT_TRUE(mWindow->txtDirName->isVisible());
    // Deleting it again leaves the library empty and the pane without rows.
    QTest::keyClick(mWindow->txtDirName, Qt::Key_Escape);
    mWindow->cmdDir[1]->click();
    EXPECT_EQ(mWindow->TotalDir, 0);
    EXPECT_EQ(mWindow->SelectDir, 0);
    EXPECT_FALSE(mWindow->cmdDir[1]->isEnabled());
}

// A folder's name longer than its row is shortened in its middle: the drawn name stays inside the
// row, clear of its right edge and of its bottom edge, descenders included.
TEST_F(FaceLibWindow, ALongFolderNameStaysInsideItsRow) {
    Sub(QStringLiteral("Family portraits from the summer of 2026"));
    Open();
    ASSERT_EQ(mWindow->TotalDir, 2);
    const QImage row = mWindow->pLibDir[1].convertToFormat(QImage::Format_ARGB32);
    int right = -1, bottom = -1;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 32; x < row.width(); ++x)  // the name starts 20 pixels after the icon at 12
            if (row.pixel(x, y) != 0xFFFFFFFFu) right = std::max(right, x), bottom = std::max(bottom, y);
    ASSERT_GE(right, 0) << "no name drawn";
    EXPECT_LT(right, row.width() - 2) << "the name runs into the row's right edge";
    EXPECT_LT(bottom, row.height() - 1) << "the name is cut by the row's bottom edge";
}

TEST_F(FaceLibWindow, RefusedFolderNamesKeepEverythingWithTheEditorOpen) {
    Sub(QStringLiteral("Friends"));
    Sub(QStringLiteral("Work"));
    Face(QStringLiteral("Anna"), QColor(200, 80, 60), 48, 64, Root().Child(QStringLiteral("Work")));
    Open();
    const int work = int(mWindow->LibDir.indexOf(QStringLiteral("Work")));
    ASSERT_GE(work, 1);
    ClickDir(work);
    auto listing = [this] { return QDir(Root().NativePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name); };
    const QStringList before = listing();
    for (const QString& name : {QString(), QStringLiteral(".."), QStringLiteral("."), QStringLiteral("a/b"),
                                QStringLiteral("../Escaped"), QStringLiteral("Friends"), QStringLiteral(" Work2")}) {
        QTest::keyClick(mWindow->panLibDir, Qt::Key_F2);
        ASSERT_TRUE(mWindow->txtDirName->isVisible());
        mWindow->txtDirName->setText(name);
        QTest::keyClick(mWindow->txtDirName, Qt::Key_Return);
        EXPECT_TRUE(mWindow->txtDirName->isVisible()) << name.toStdString();
        EXPECT_EQ(listing(), before) << name.toStdString();
        EXPECT_EQ(mWindow->LibDir.at(work), QStringLiteral("Work"));
        QTest::keyClick(mWindow->txtDirName, Qt::Key_Escape);
        EXPECT_FALSE(mWindow->txtDirName->isVisible());
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(Root().NativePath()).dir().filePath(QStringLiteral("Escaped"))));
    EXPECT_TRUE(QFileInfo(Root().Child(QStringLiteral("Friends")).NativePath()).isDir());
    EXPECT_TRUE(Root().Child(QStringLiteral("Work")).Child(QStringLiteral("Anna.blb")).Exists());
    // A double click renames too; the root keeps its name.
    ClickDir(0);
    QTest::mouseDClick(mWindow->panLibDir, Qt::LeftButton, {}, PaneAt(10, 5));
    EXPECT_FALSE(mWindow->txtDirName->isVisible());
    ClickDir(work);
    QTest::mouseDClick(mWindow->panLibDir, Qt::LeftButton, {}, PaneAt(10, work * 20 + 5));
    EXPECT_TRUE(mWindow->txtDirName->isVisible());
    // A press in the face grid closes the editor without renaming.
    ClickFace(300, 200);
    EXPECT_FALSE(mWindow->txtDirName->isVisible());
}

TEST_F(FaceLibWindow, OnlyAnEmptyFolderIsDeleted) {
    const core::FolderItem held = Sub(QStringLiteral("Held"));
    Face(QStringLiteral("Anna"), QColor(200, 80, 60), 48, 64, held);
    Sub(QStringLiteral("Empty"));
    Open();
    ClickDir(int(mWindow->LibDir.indexOf(QStringLiteral("Held"))));
    ASSERT_EQ(mWindow->TotalLibFile, 1);
    QString message;
    WhenShown<QMessageBox>([&message](QMessageBox* box) {
        message = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(mWindow->panLibDir, Qt::Key_Delete);
    EXPECT_EQ(message, QStringLiteral("Only an empty folder can be deleted."));
    EXPECT_TRUE(QFileInfo(held.NativePath()).isDir());
    EXPECT_EQ(mWindow->LibDir.at(mWindow->SelectDir), QStringLiteral("Held"));
    // The empty folder goes at once, and the library folder is chosen.
    ClickDir(int(mWindow->LibDir.indexOf(QStringLiteral("Empty"))));
    mWindow->cmdDir[1]->click();
    EXPECT_FALSE(QFileInfo::exists(Root().Child(QStringLiteral("Empty")).NativePath()));
    EXPECT_EQ(mWindow->SelectDir, 0);
    EXPECT_EQ(mWindow->TotalDir, 2);
    // Delete on the library folder does nothing.
    QTest::keyClick(mWindow->panLibDir, Qt::Key_Delete);
    EXPECT_TRUE(QFileInfo(Root().NativePath()).isDir());
}

TEST_F(FaceLibWindow, TheFolderWheelMovesAPageOverSix) {
    for (int i = 0; i < 30; ++i) Sub(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')));
    Open();
    ASSERT_EQ(mWindow->TotalDir, 31);
    ASSERT_TRUE(mWindow->scrLibDir->isEnabled());
    EXPECT_EQ(mWindow->scrLibDir->maximum(), 31 * 20 - 298);
    EXPECT_EQ(mWindow->scrLibDir->pageStep(), 298);
    Wheel(mWindow->panLibDir, 1);
    EXPECT_EQ(mWindow->scrLibDir->value(), 49);
    mWindow->scrLibDir->setValue(100);
    Wheel(mWindow->panLibDir, -1);
    EXPECT_EQ(mWindow->scrLibDir->value(), 50);
    // Renaming a row partly below the pane brings its top to the middle.
    mWindow->scrLibDir->setValue(0);
    ClickDir(14);
    ASSERT_EQ(mWindow->SelectDir, 14);
    QTest::keyClick(mWindow->panLibDir, Qt::Key_F2);
    EXPECT_EQ(mWindow->scrLibDir->value(), 14 * 20 - 149);
    EXPECT_EQ(mWindow->txtDirName->y(), 14 + 1 + 14 * 20 - 131 + 4);
}

// ---- The grid.

TEST_F(FaceLibWindow, NineteenFacesScrollAndEighteenFit) {
    const core::FolderItem many = Sub(QStringLiteral("Many"));
    Faces(QStringLiteral("m"), 19, many);
    const core::FolderItem fit = Sub(QStringLiteral("Fit"));
    Faces(QStringLiteral("f"), 18, fit);
    Open();
    ClickDir(int(mWindow->LibDir.indexOf(QStringLiteral("Fit"))));
    ASSERT_EQ(mWindow->TotalLibFile, 18);
    EXPECT_FALSE(mWindow->scrLib->isEnabled());
    Wheel(mWindow->panLib, 1);
    EXPECT_EQ(mWindow->scrLib->value(), 0);
    ClickDir(int(mWindow->LibDir.indexOf(QStringLiteral("Many"))));
    ASSERT_EQ(mWindow->TotalLibFile, 19);
    EXPECT_TRUE(mWindow->scrLib->isEnabled());
    EXPECT_EQ(mWindow->scrLib->maximum(), 94);
    EXPECT_EQ(mWindow->scrLib->pageStep(), 298);
    EXPECT_EQ(mWindow->scrLib->singleStep(), 96);
    Wheel(mWindow->panLib, 1);
    EXPECT_EQ(mWindow->scrLib->value(), 16);
    Wheel(mWindow->panLib, -1);
    Wheel(mWindow->panLib, -1);
    EXPECT_EQ(mWindow->scrLib->value(), 0);
    for (int i = 0; i < 8; ++i) Wheel(mWindow->panLib, 1);
    EXPECT_EQ(mWindow->scrLib->value(), 94);
}

TEST_F(FaceLibWindow, PressesHitCellsThroughMarginsAndGaps) {
    Faces(QStringLiteral("g"), 8, Root());
    Open();
    const struct {
        int x, y;
        int selected;
    } cases[] = {
        {3, 3, 1},                   // the margins count as the first column and row
        {8 + 72 + 4, 20, 1},         // the gap right of the first cell
        {8 + 80, 20, 2},
        {8 + 6 * 80 + 4, 20, 2},     // the strip before the scroll bar: nothing, the choice stays
        {20, 8 + 96 + 10, 7},
        {8 + 2 * 80 + 10, 8 + 96 + 10, 7},  // past the last of eight faces
        {8 + 80 + 10, 8 + 96 + 90, 8},      // the gap under the second row's second cell
        {20, 250, 8},                // below the last face
    };
    for (const auto& c : cases) {
        ClickFace(c.x, c.y);
        EXPECT_EQ(mWindow->SelectLib, c.selected) << c.x << "," << c.y;
    }
    EXPECT_TRUE(mWindow->cmdDir[3]->isEnabled());
    EXPECT_TRUE(mWindow->cmdDir[4]->isEnabled());
    // The band of the selection colour frames the chosen cell.
    const QImage* grid = mWindow->panLib->Buffer();
    ASSERT_NE(grid, nullptr);
    const QColor band = QApplication::palette().color(QPalette::Highlight);
    EXPECT_EQ(QColor(grid->pixel(1 + 8 + 80 - 2, 1 + 8 + 96 + 40)).rgb(), band.rgb());
    EXPECT_NE(QColor(grid->pixel(1 + 8 - 2, 1 + 8 + 96 + 40)).rgb(), band.rgb());
}

TEST_F(FaceLibWindow, ACellShowsItsThumbnailCentredItsNameAndAGreyOutline) {
    Face(QStringLiteral("Wide"), QColor(30, 60, 200), 63, 50);
    Open();
    ASSERT_EQ(mWindow->TotalLibFile, 1);
    const QImage cell = mWindow->pLib.at(0);
    ASSERT_EQ(cell.size(), QSize(72, 88));
    // 63 x 50 at (4.5, 11): columns 5 to 66 and rows 11 to 60 are the picture, around it white.
    for (int y = 11; y <= 60; ++y)
        for (int x = 6; x <= 66; ++x) ASSERT_FALSE(White(cell.pixel(x, y))) << x << "," << y;
    for (int x = 1; x <= 3; ++x) EXPECT_TRUE(White(cell.pixel(x, 30))) << x;
    for (int x = 68; x <= 70; ++x) EXPECT_TRUE(White(cell.pixel(x, 30))) << x;
    EXPECT_TRUE(White(cell.pixel(30, 10)));
    EXPECT_TRUE(White(cell.pixel(30, 61)));
    // The darker band at the thumbnail's top: the picture is the right way up.
    EXPECT_LT(qBlue(cell.pixel(30, 13)), qBlue(cell.pixel(30, 50)));
    EXPECT_EQ(QColor(cell.pixel(0, 0)).rgb(), QColor(192, 192, 192).rgb());
    EXPECT_EQ(QColor(cell.pixel(71, 87)).rgb(), QColor(192, 192, 192).rgb());
    bool named = false;
    for (int y = 73; y < 87 && !named; ++y)
        for (int x = 2; x < 40 && !named; ++x) named = !White(cell.pixel(x, y));
    EXPECT_TRUE(named);
}

// ---- Renaming faces.

TEST_F(FaceLibWindow, ARenameWritesOnlyTheNameField) {
    const core::FolderItem anna = Face(QStringLiteral("Anna"), QColor(200, 80, 60));
    Face(QStringLiteral("Ben"), QColor(60, 160, 90));
    const core::FolderItem before = core::FolderItem(mSandbox.Documents().Child(QStringLiteral("before.blb")));
    Write(before, Bytes(anna));
    Open();
    ClickFace(20, 20);
    ASSERT_EQ(mWindow->SelectLib, 1);
    QTest::keyClick(mWindow->panLib, Qt::Key_F2);
    ASSERT_TRUE(mWindow->txtLibName->isVisible());
    EXPECT_EQ(mWindow->txtLibName->geometry(), QRect(194 + 1 + 9, 14 + 1 + 81, 70, 14));
    EXPECT_EQ(mWindow->txtLibName->text(), QStringLiteral("Anna"));
    QTest::keyClicks(mWindow->txtLibName, QStringLiteral("Zo"));
    mWindow->txtLibName->insert(QStringLiteral("ë"));
    QTest::keyClick(mWindow->txtLibName, Qt::Key_Return);
    EXPECT_FALSE(mWindow->txtLibName->isVisible());
    EXPECT_EQ(mWindow->LibName.at(0), QStringLiteral("Zoë"));
    EXPECT_EQ(mWindow->LibFile.at(0), QStringLiteral("Anna.blb"));
    const std::vector<int> changed = Differences(before, anna);
    ASSERT_FALSE(changed.empty());
    for (int at : changed) EXPECT_TRUE(at >= 16 && at <= 47) << at;
    EXPECT_EQ(Bytes(anna).size(), Bytes(before).size());
    EXPECT_EQ(Bytes(anna).mid(16, 32), QStringLiteral("Zoë").toUtf8().leftJustified(32, '\0'));

    // 40 bytes of a name with a two-byte character across byte 31: the first 30 bytes stay.
    const QString forty = QString(30, u'n') + QStringLiteral("ü") + QString(8, u'n');
    ASSERT_EQ(forty.toUtf8().size(), 40);
    QTest::keyClick(mWindow->panLib, Qt::Key_F2);
    mWindow->txtLibName->setText(forty);
    QTest::keyClick(mWindow->txtLibName, Qt::Key_Enter);
    EXPECT_EQ(Bytes(anna).mid(16, 32), QByteArray(30, 'n') + QByteArray(2, '\0'));
    EXPECT_EQ(mWindow->LibName.at(0), QString(30, u'n'));
    // An empty name: 32 zero bytes, and only they differ from the file as saved.
    QTest::mouseDClick(mWindow->panLib, Qt::LeftButton, {}, PaneAt(20, 20));
    ASSERT_TRUE(mWindow->txtLibName->isVisible());
    mWindow->txtLibName->clear();
    QTest::keyClick(mWindow->txtLibName, Qt::Key_Return);
    EXPECT_EQ(Bytes(anna).mid(16, 32), QByteArray(32, '\0'));
    EXPECT_EQ(Differences(before, anna), Range(16, 19));  // "Anna" gave way to zeros
    // Escape writes nothing.
    QTest::keyClick(mWindow->panLib, Qt::Key_F2);
    mWindow->txtLibName->setText(QStringLiteral("Never"));
    QTest::keyClick(mWindow->txtLibName, Qt::Key_Escape);
    EXPECT_FALSE(mWindow->txtLibName->isVisible());
    EXPECT_EQ(Bytes(anna).mid(16, 32), QByteArray(32, '\0'));
}

TEST_F(FaceLibWindow, ASavedFaceNameIsCutAtACharacterBoundary) {
    // 17 two-byte letters: 34 bytes, of which 15 letters fit in 31.
    const QString name = QString(17, QChar(0xE9));
    const core::FolderItem face = Face(name, QColor(120, 120, 200));
    EXPECT_EQ(face.Name(), name + QStringLiteral(".blb"));
    EXPECT_EQ(Bytes(face).mid(16, 32), QString(15, QChar(0xE9)).toUtf8() + QByteArray(2, '\0'));
    Open();
    EXPECT_EQ(mWindow->LibName, QStringList{QString(15, QChar(0xE9))});
}

TEST_F(FaceLibWindow, DeletingAFaceAsksFirst) {
    const core::FolderItem anna = Face(QStringLiteral("Anna"), QColor(200, 80, 60));
    Open();
    ClickFace(20, 20);
    QString question;
    WhenShown<QMessageBox>([&question](QMessageBox* box) {
        question = box->text();
        box->button(QMessageBox::No)->click();
    });
    QTest::keyClick(mWindow->panLib, Qt::Key_Delete);
    EXPECT_EQ(question, QStringLiteral("Delete the face \"Anna.blb\"?"));
    EXPECT_TRUE(anna.Exists());
    WhenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    mWindow->cmdDir[3]->click();
    EXPECT_FALSE(anna.Exists());
    EXPECT_EQ(mWindow->TotalLibFile, 0);
    EXPECT_FALSE(mWindow->cmdDir[3]->isEnabled());
}

// ---- Hostile face files.

TEST_F(FaceLibWindow, HostileFacesShowAsEmptyCellsAndAreNeverWritten) {
    const QByteArray good = Bytes(Face(QStringLiteral("Good"), QColor(90, 90, 200)));
    const int32_t n = qFromLittleEndian<qint32>(good.constData() + 48);
    ASSERT_GT(n, 0);
    const core::FolderItem bad = Sub(QStringLiteral("Bad"));
    auto with = [&good](qsizetype at, int32_t value) {
        QByteArray b = good;
        qToLittleEndian<qint32>(value, b.data() + at);
        return b;
    };
    QByteArray notPng = good;
    notPng.replace(52, 8, QByteArray("GIF89a\0\0", 8));
    QByteArray huge = good;
    qToBigEndian<quint32>(100000, huge.data() + 52 + 16);
    qToBigEndian<quint32>(100000, huge.data() + 52 + 20);
    qToBigEndian<quint32>(Crc32(huge.mid(52 + 12, 17)), huge.data() + 52 + 29);
    const std::vector<std::pair<QString, QByteArray>> files = {
        {QStringLiteral("a-version10.blb"), with(12, 10)},
        {QStringLiteral("b-minus1.blb"), with(48, -1)},
        {QStringLiteral("c-max.blb"), with(48, 0x7fffffff)},
        {QStringLiteral("d-past.blb"), with(48, int32_t(good.size()) - 52 + 1)},
        {QStringLiteral("e-notpng.blb"), notPng},
        {QStringLiteral("f-huge.blb"), huge},
        {QStringLiteral("g-cut0.blb"), QByteArray()},
        {QStringLiteral("h-cut20.blb"), good.left(20)},
        {QStringLiteral("i-cut51.blb"), good.left(51)},
        {QStringLiteral("j-cutthumb.blb"), good.left(52 + n - 1)},
    };
    for (const auto& f : files) Write(bad.Child(f.first), f.second);
    // Every truncation of a real face, read from its file, is refused without reading past it.
    const core::FolderItem cut = mSandbox.Documents().Child(QStringLiteral("cut.blb"));
    for (int size = 0; size < 52 + n; ++size) {
        Write(cut, good.left(size));
        ASSERT_FALSE(FaceLibFile::ReadFaceCell(cut.NativePath())) << size;
    }
    Write(cut, good.left(52 + n));
    EXPECT_TRUE(FaceLibFile::ReadFaceCell(cut.NativePath()));

    Open();
    ClickDir(int(mWindow->LibDir.indexOf(QStringLiteral("Bad"))));
    ASSERT_EQ(mWindow->TotalLibFile, int(files.size()));
    for (int i = 0; i < mWindow->TotalLibFile; ++i) {
        EXPECT_TRUE(Transparent(mWindow->pLib.at(size_t(i)))) << mWindow->LibFile.at(i).toStdString();
        EXPECT_TRUE(mWindow->LibName.at(i).isEmpty());
    }
    // A rename of a file whose head is no face head of version 11 is refused: the editor stays.
    for (int i : {0, 6, 7}) {
        ClickFace(8 + (i % 6) * 80 + 10, 8 + (i / 6) * 96 + 10);
        ASSERT_EQ(mWindow->SelectLib, i + 1);
        QTest::keyClick(mWindow->panLib, Qt::Key_F2);
        ASSERT_TRUE(mWindow->txtLibName->isVisible());
        mWindow->txtLibName->setText(QStringLiteral("Overwritten"));
        QTest::keyClick(mWindow->txtLibName, Qt::Key_Return);
        EXPECT_TRUE(mWindow->txtLibName->isVisible()) << i;
        QTest::keyClick(mWindow->txtLibName, Qt::Key_Escape);
    }
    for (const auto& f : files) EXPECT_EQ(Bytes(bad.Child(f.first)), f.second) << f.first.toStdString();
}

// ---- Dragging faces onto folders.

class FaceLibDrags : public FaceLibFixture {
protected:
    // Holds a press on the face at grid point (x, y) until its drag starts; the drag is dropped on
    // folder row `row` of the folder pane, as a copy or a move.
    void DragFaceToRow(int x, int y, int row, bool copy) {
        const auto keep = frmFaceLib::RunDrag();
        frmFaceLib::RunDrag() = [this, row, copy](QDrag* drag) {
            seenDragStart = mWindow->DragStart;
            pictureSize = drag->pixmap().size();
            urls = drag->mimeData()->urls();
            const QPoint at(20, row * 20 + 10 - mWindow->scrLibDir->value());
            const Qt::KeyboardModifiers keys = copy ? Qt::ControlModifier : Qt::NoModifier;
            const Qt::DropActions actions = copy ? Qt::CopyAction : Qt::MoveAction;
            QDragEnterEvent enter(at, actions, drag->mimeData(), Qt::LeftButton, keys);
            QApplication::sendEvent(mWindow->panLibDir, &enter);
            QDragMoveEvent move(at, actions, drag->mimeData(), Qt::LeftButton, keys);
            QApplication::sendEvent(mWindow->panLibDir, &move);
            accepted = move.isAccepted();
            if (!accepted) {
                // Let go over a folder that refuses it, the drag leaves the pane, as a real one does
                // (the toolkit forgets the pane as its target only then).
                QDragLeaveEvent leave;
                QApplication::sendEvent(mWindow->panLibDir, &leave);
                return Qt::IgnoreAction;
            }
            QDropEvent drop(QPointF(at), actions, drag->mimeData(), Qt::LeftButton, keys);
            QApplication::sendEvent(mWindow->panLibDir, &drop);
            return drop.dropAction();
        };
        const QPoint press = mWindow->panLib->mapTo(mWindow, PaneAt(x, y));
        QTest::mousePress(mWindow->windowHandle(), Qt::LeftButton, {}, press);
        QTest::mouseRelease(mWindow->windowHandle(), Qt::LeftButton, {}, press);
        frmFaceLib::RunDrag() = keep;
    }

    bool seenDragStart = false;
    bool accepted = false;
    QSize pictureSize;
    QList<QUrl> urls;
};

TEST_F(FaceLibDrags, ACopyDropKeepsBothFilesAndChoosesTheTarget) {
    const core::FolderItem anna = Face(QStringLiteral("Anna"), QColor(200, 80, 60));
    const core::FolderItem family = Sub(QStringLiteral("Family"));
    Open();
    DragFaceToRow(20, 20, 1, true);
    EXPECT_TRUE(seenDragStart);
    EXPECT_FALSE(mWindow->DragStart);  // cleared however the drag ended
    EXPECT_EQ(pictureSize, QSize(72, 88));
    EXPECT_EQ(urls, QList<QUrl>{QUrl::fromLocalFile(anna.NativePath())});
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(anna.Exists());
    EXPECT_EQ(Bytes(family.Child(QStringLiteral("Anna.blb"))), Bytes(anna));
    EXPECT_EQ(mWindow->SelectDir, 1);
    EXPECT_EQ(mWindow->LibFile, QStringList{QStringLiteral("Anna.blb")});
    // A drop onto the folder shown, or below the last row, is refused.
    ClickFace(20, 20);
    DragFaceToRow(20, 20, 1, false);
    EXPECT_FALSE(QFileInfo::exists(family.Child(QStringLiteral("Anna_1.blb")).NativePath()));
    DragFaceToRow(20, 20, 5, false);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(QDir(family.NativePath()).entryList(QDir::Files), QStringList{QStringLiteral("Anna.blb")});
}

// A move or a copy onto a folder that holds a face of that file name: it never overwrites, the
// face carried takes the free name of the "_1" rule.
class FaceLibDropsOntoATakenName : public FaceLibDrags, public ::testing::WithParamInterface<bool> {};

TEST_P(FaceLibDropsOntoATakenName, KeepsBothFacesUnderTwoNames) {
    const bool copy = GetParam();
    const core::FolderItem family = Sub(QStringLiteral("Family"));
    const QByteArray inside = Bytes(Face(QStringLiteral("Anna"), QColor(60, 160, 90), 48, 64, family));
    // Another face under the same file name in the library folder.
    const core::FolderItem anna = Root().Child(QStringLiteral("Anna.blb"));
    ASSERT_TRUE(QFile::rename(Face(QStringLiteral("Anne"), QColor(200, 80, 60)).NativePath(), anna.NativePath()));
    const QByteArray carried = Bytes(anna);
    ASSERT_NE(inside, carried);
    Open();
    DragFaceToRow(20, 20, 1, copy);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(anna.Exists(), copy);
    if (copy) {
        EXPECT_EQ(Bytes(anna), carried);
    }
    EXPECT_EQ(Bytes(family.Child(QStringLiteral("Anna.blb"))), inside);
    EXPECT_EQ(Bytes(family.Child(QStringLiteral("Anna_1.blb"))), carried);
    EXPECT_EQ(QDir(family.NativePath()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Anna.blb"), QStringLiteral("Anna_1.blb")}));
    EXPECT_EQ(mWindow->SelectDir, 1);
    EXPECT_EQ(mWindow->TotalLibFile, 2);
    // Carried back onto the library folder the same way: after a copy its own Anna.blb stays.
    DragFaceToRow(20, 20, 0, copy);
    EXPECT_EQ(mWindow->SelectDir, 0);
    const QStringList root = QDir(Root().NativePath()).entryList(QDir::Files);
    if (copy) {
        EXPECT_EQ(root, (QStringList{QStringLiteral("Anna.blb"), QStringLiteral("Anna_1.blb")}));
        EXPECT_EQ(Bytes(anna), carried);
        EXPECT_EQ(Bytes(Root().Child(QStringLiteral("Anna_1.blb"))), inside);
        EXPECT_EQ(QDir(family.NativePath()).entryList(QDir::Files).size(), 2);
    } else {
        EXPECT_EQ(root, QStringList{QStringLiteral("Anna.blb")});
        EXPECT_EQ(Bytes(anna), inside);
        EXPECT_EQ(QDir(family.NativePath()).entryList(QDir::Files), QStringList{QStringLiteral("Anna_1.blb")});
    }
    EXPECT_EQ(mWindow->TotalLibFile, root.size());
}

INSTANTIATE_TEST_SUITE_P(MoveAndCopy, FaceLibDropsOntoATakenName, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& run) {
                             return run.param ? std::string("Copy") : std::string("Move");
                         });

TEST_F(FaceLibDrags, AFolderTakesNoDragThatDidNotStartInTheGrid) {
    Sub(QStringLiteral("Family"));
    Open();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/etc/hostname"))});
    QDragEnterEvent enter(QPoint(20, 30), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mWindow->panLibDir, &enter);
    QDragMoveEvent move(QPoint(20, 30), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mWindow->panLibDir, &move);
    EXPECT_FALSE(move.isAccepted());
}

// ---- A face saved to the library.

TEST_F(FaceLibWindow, ASavedFaceIsChosenScrolledIntoViewAndNamedAtOnce) {
    Faces(QStringLiteral("a"), 18, Root());
    const core::FolderItem family = Sub(QStringLiteral("Family"));
    Open();
    ClickDir(1);
    mWindow->move(120, 80);
    const QPoint place = mWindow->geometry().topLeft();
    mReopenOnSave = true;
    Face(QStringLiteral("zed"), QColor(220, 200, 40));
    mWindow = frmFaceLib::Instance();
    ASSERT_NE(mWindow, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(mWindow->geometry().topLeft(), place);
    EXPECT_EQ(mWindow->SelectDir, 0);
    ASSERT_EQ(mWindow->TotalLibFile, 19);
    EXPECT_EQ(mWindow->LibFile.at(18), QStringLiteral("zed.blb"));
    EXPECT_EQ(mWindow->SelectLib, 19);
    EXPECT_TRUE(Local::FaceLibLocateDest.isEmpty());
    EXPECT_TRUE(mWindow->cmdDir[3]->isEnabled());
    EXPECT_TRUE(mWindow->cmdDir[4]->isEnabled());
    EXPECT_EQ(mWindow->scrLib->value(), 94);
    ASSERT_TRUE(mWindow->txtLibName->isVisible());
    EXPECT_EQ(mWindow->txtLibName->text(), QStringLiteral("zed"));
    EXPECT_EQ(mWindow->txtLibName->geometry(), QRect(194 + 1 + 9, 14 + 1 + 3 * 96 - 94 + 81, 70, 14));
    (void)family;
}

TEST_F(FaceLibWindow, KeptPictureOfAFolderOfFaces) {
    Sub(QStringLiteral("Family"));
    Sub(QStringLiteral("Work"));
    Face(QStringLiteral("Anna"), QColor(200, 80, 60), 48, 64);
    Face(QStringLiteral("Ben"), QColor(60, 160, 90), 64, 48);
    Face(QStringLiteral("Chloe with a long name"), QColor(70, 90, 200), 63, 50);
    Face(QStringLiteral("Dan"), QColor(150, 120, 60), 30, 64);
    Open();
    ClickFace(8 + 80 + 10, 20);
    CompareWithKept(QStringLiteral("FaceLibrary"));
}

}  // namespace
}  // namespace facelibtest
