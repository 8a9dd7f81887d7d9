// The image viewer off screen on generated folders, with thumbnails from the real engine: where the
// window opens, the tree unfolded down to the saved folder, hidden folders and links left out, the
// splitter's limits, closing; the pane's grid, listing, hit tests, the thumbnail walk, a held press
// starting a drag, deleting; cells that tell the picture's own size, upright, and mark what cannot
// be shown with why; a folder that cannot be read; and the window against its kept picture.
#include "editor/bindings/DeclaresBinding.h"
#include "editor/dialogs/ViewerFolders.h"
#include "editor/dialogs/ViewerGrid.h"
#include "editor/dialogs/ViewerKeys.h"
#include "editor/dialogs/ViewerWatch.h"
#include "editor/dialogs/frmImageViewer.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "tests/editor/dialogs/ViewerFixture.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/ColourNear.h"
#include "tests/support/Eventually.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/fixtures/JpegFixture.h"

#include <QApplication>
#include <QKeySequence>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace viewertest {
namespace {

using namespace ViewerGrid;

// ---- The numbers, without a window.

TEST(ViewerNumbers, TheGrid) {
    EXPECT_EQ(ViewerGrid::Columns(486), 4);
    EXPECT_EQ(ViewerGrid::Columns(436), 4);
    EXPECT_EQ(ViewerGrid::Columns(435), 3);
    EXPECT_EQ(ContentHeight(10, 4), 326);
    EXPECT_EQ(ContentHeight(1, 4), 114);
    EXPECT_EQ(CellPos(5, 4, 10), QPoint(8 + 104, 8 - 10 + 106));
    const ScrollSetup fits = ScrollFor(10, 4, 326);
    EXPECT_FALSE(fits.enabled);
    const ScrollSetup over = ScrollFor(10, 4, 300);
    EXPECT_TRUE(over.enabled);
    EXPECT_EQ(over.maximum, 26);
    EXPECT_EQ(over.pageStep, 300);
    EXPECT_FALSE(ScrollFor(10, 0, 100).enabled);
    const Span view = CellsInView(220, 300, 4, 30);
    EXPECT_EQ(view.first, 8);
    EXPECT_EQ(view.last, (int(std::trunc((300 + 220 - 8) / 106.0)) + 1) * 4 - 1);
    EXPECT_EQ(CellsInView(212, 300, 4, 30).first, 4);  // the second row's last pixels still show
    EXPECT_EQ(CellsInView(0, 364, 4, 10).last, 9);
}

TEST(ViewerNumbers, HitTests) {
    const struct {
        int x, y, s;
        int cell;  // -1 none
    } cases[] = {
        {0, 0, 0, 0},       {7, 7, 0, 0},          // the margin hits the first column and row
        {8, 8, 0, 0},       {111, 8, 0, 0},        // the gap right of a cell belongs to it
        {112, 8, 0, 1},     {8 + 3 * 104, 8, 0, 3},
        {8 + 4 * 104, 8, 0, -1},                   // the strip before the bar
        {8, 8 + 106, 0, 4}, {8, 8, 106, 4},        // scrolled by a row
        {8, 8 + 2 * 106, 0, 8}, {112, 8 + 2 * 106, 0, 9},
        {216, 8 + 2 * 106, 0, -1},                 // past the last cell
    };
    for (const auto& c : cases) {
        const std::optional<int32_t> hit = CellAt(c.x, c.y, c.s, 4, 10);
        EXPECT_EQ(hit.value_or(-1), c.cell) << c.x << "," << c.y << " s " << c.s;
    }
    EXPECT_FALSE(CellAt(8, 8, 0, 0, 10));
}

TEST(ViewerNumbers, WheelSplitterAndPlace) {
    EXPECT_EQ(ViewerGrid::WheelValue(0, 1, 106, 500), 17);
    EXPECT_EQ(ViewerGrid::WheelValue(10, -1, 106, 500), 0);
    EXPECT_EQ(ViewerGrid::WheelValue(490, 1, 106, 500), 500);
    EXPECT_FALSE(SplitterWidth(182, -33, 720));
    EXPECT_EQ(SplitterWidth(182, -32, 720).value_or(0), 150);
    EXPECT_EQ(SplitterWidth(182, 268, 700).value_or(0), 450);
    EXPECT_FALSE(SplitterWidth(182, 269, 700));
    EXPECT_EQ(OpenRect(Local::RECTWH{}, QRect(100, 100, 1024, 768)), QRect(252, 284, 720, 400));
    Local::RECTWH noHeight;
    noHeight.x = 5;
    noHeight.w = 800;
    EXPECT_EQ(OpenRect(noHeight, QRect(0, 0, 721, 401)), QRect(0, 0, 720, 400));
    Local::RECTWH stored;
    stored.x = 30, stored.y = 40, stored.w = 800, stored.h = 500;
    EXPECT_EQ(OpenRect(stored, QRect()), QRect(30, 40, 800, 500));
    EXPECT_EQ(OpenRect(stored, QRect(0, 0, 1920, 1080), QRect(10, 10, 900, 500), QRect(0, 0, 1920, 1080)),
              QRect(30, 40, 800, 500));
}

TEST(ViewerNumbers, TheFirstStartKeepsTheEditViewsInSight) {
    const QRect screen(0, 0, 1920, 1080);
    const struct {
        QRect main, views, expected;
        const char* where;
    } cases[] = {
        {{100, 50, 1000, 700}, {}, {1100, 50, 720, 400}, "beside, on the right"},
        {{900, 50, 1000, 700}, {}, {180, 50, 720, 400}, "beside, on the left"},
        {{100, 900, 1000, 700}, {}, {1100, 680, 720, 400}, "beside, lifted into the screen"},
        {{0, 0, 1920, 1080}, {100, 80, 1700, 560}, {590, 640, 720, 400}, "under the edit views"},
        {{0, 0, 1920, 1080}, {100, 500, 1700, 560}, {590, 100, 720, 400}, "above the edit views"},
        {{0, 0, 1920, 1080}, {0, 300, 1920, 700}, {600, 680, 720, 400}, "at the foot of the screen"},
        {{0, 0, 1920, 1080}, {1800, 80, 100, 900}, {1200, 680, 720, 400}, "kept inside the screen"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenRect(Local::RECTWH{}, c.main, c.views, screen), c.expected) << c.where;
}

TEST(ViewerNumbers, TheKeysMoveThroughTheGrid) {
    using ViewerKeys::Move;
    // 10 cells in 4 columns: rows 0-3, 4-7 and 8-9; a page is 2 rows.
    const struct {
        Move move;
        int from, to;
    } cases[] = {
        {Move::Right, -1, 0}, {Move::Down, -1, 0},  {Move::End, -1, 9},   {Move::Left, 0, 0},    {Move::Right, 3, 4},
        {Move::Right, 9, 9},  {Move::Left, 4, 3},   {Move::Up, 2, 2},     {Move::Up, 6, 2},      {Move::Down, 1, 5},
        {Move::Down, 6, 9} /* into the shorter last row */,               {Move::Down, 9, 9},    {Move::Down, 8, 8},
        {Move::PageDown, 1, 9}, {Move::PageDown, 0, 8}, {Move::PageDown, 3, 9}, {Move::PageUp, 9, 1}, {Move::PageUp, 5, 1},
        {Move::Home, 7, 0},   {Move::End, 2, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ViewerKeys::MoveTo(c.move, c.from, 4, 10, 2).value_or(-2), c.to) << int(c.move) << " from " << c.from;
    EXPECT_FALSE(ViewerKeys::MoveTo(Move::Right, -1, 4, 0, 2));
    EXPECT_FALSE(ViewerKeys::MoveTo(Move::Right, 0, 0, 10, 2));
    const QStringList names{"Apple.png", "avocado.png", "banana.png", "Blueberry.png"};
    EXPECT_EQ(ViewerKeys::TypedMatch(names, "a", 0), 0);
    EXPECT_EQ(ViewerKeys::TypedMatch(names, "A", 1), 1);
    EXPECT_EQ(ViewerKeys::TypedMatch(names, "bl", 0), 3);
    EXPECT_EQ(ViewerKeys::TypedMatch(names, "a", 2), 0);  // wraps round
    EXPECT_EQ(ViewerKeys::TypedMatch(names, "a", 4), 0);
    EXPECT_EQ(ViewerKeys::TypedMatch(names, "cherry", 0), -1);
    // A cell shown whole with as little scrolling as needed, in a pane 300 high.
    EXPECT_EQ(ViewerKeys::ValueShowing(0, 4, 0, 300, 500), 0);
    EXPECT_EQ(ViewerKeys::ValueShowing(8, 4, 0, 300, 500), 3 * 106 + 8 - 300);
    EXPECT_EQ(ViewerKeys::ValueShowing(4, 4, 400, 300, 500), 106);
    EXPECT_EQ(ViewerKeys::ValueShowing(4, 4, 50, 300, 500), 50);
}

TEST(ViewerNumbers, TheWalkTriesEachCellOnceAndWraps) {
    ThumbWalk walk;
    walk.Reset(3);
    walk.StartAt(1);
    EXPECT_EQ(walk.Tick().value_or(-1), 1);
    EXPECT_TRUE(walk.Tried(1));
    EXPECT_EQ(walk.Tick().value_or(-1), 2);
    EXPECT_EQ(walk.Tick().value_or(-1), 0);
    EXPECT_FALSE(walk.Tick());  // all tried: the walk only moves on
    EXPECT_EQ(walk.Start(), 2);
    walk.Remove(2);
    EXPECT_FALSE(walk.Tick());
    EXPECT_EQ(walk.Start(), 1);
    walk.Reset(0);
    EXPECT_FALSE(walk.Tick());
}

TEST(ViewerNumbers, PathComponentsFromTheDeepestVolume) {
    const std::vector<ViewerFolders::FolderRow> volumes = {{"/", "/"}, {"alice", "/home/alice"}, {"USB", "/media/alice/USB"}};
    EXPECT_EQ(ViewerFolders::PathComponents("/home/alice/Pictures/2024", volumes),
              (QStringList{"alice", "Pictures", "2024"}));
    EXPECT_EQ(ViewerFolders::PathComponents("/home/alicex/a", volumes), (QStringList{"/", "home", "alicex", "a"}));
    EXPECT_EQ(ViewerFolders::PathComponents("/media/alice/USB", volumes), (QStringList{"USB"}));
    EXPECT_EQ(ViewerFolders::PathComponents("/srv/", volumes), (QStringList{"/", "srv", ""}));
    EXPECT_EQ(ViewerFolders::PathComponents("/", volumes), (QStringList{"/"}));
    EXPECT_TRUE(ViewerFolders::PathComponents("", volumes).isEmpty());
    EXPECT_TRUE(ViewerFolders::PathComponents("relative/a", volumes).isEmpty());
}

TEST(ViewerNumbers, MountedMediaFromTheMountTable) {
    testsupport::TempDir dir;
    const QString media = QString::fromStdString(dir.File("media"));
    ASSERT_TRUE(QDir().mkpath(media + "/My Stick"));
    QFile table(QString::fromStdString(dir.File("mounts")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    // Only mount points under the media folders count; the table writes a blank as \040.
    table.write("proc /proc proc rw 0 0\n/dev/sdb1 /media/x/My\\040Stick vfat rw 0 0\n");
    table.close();
    const auto rows = ViewerFolders::Volumes(table.fileName());
    ASSERT_GE(rows.size(), 1u);
    EXPECT_EQ(rows[0].path, QStringLiteral("/"));
    for (const auto& r : rows) EXPECT_NE(r.path, QStringLiteral("/proc"));
}

// ---- The window and its tree.

TEST_F(ViewerFixture, TheFirstStartLeavesTheMainWindowInSight) {
    // The main window fills the screen: no room beside it, none below or above it; the viewer goes
    // to the foot of the screen, not over the middle of the main window.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    mMain->setGeometry(room);
    Open();
    EXPECT_EQ(mWindow->geometry(), QRect(room.x() + (room.width() - 720) / 2, room.y() + room.height() - 400, 720, 400));
    EXPECT_EQ(mWindow->txtPath->geometry(), QRect(20, 8, 680, 22));
    EXPECT_EQ(mWindow->lstDir->geometry(), QRect(20, 36, 182, 344));
    EXPECT_EQ(mWindow->pSplit->geometry(), QRect(202, 36, 10, 344));
    EXPECT_EQ(mWindow->panLib->geometry(), QRect(212, 36, 488, 344));
    EXPECT_EQ(mWindow->scrLib->geometry(), QRect(682, 37, 17, 342));
    EXPECT_EQ(mWindow->lstDir->topLevelItemCount(), 2);  // the root and the home folder
    EXPECT_EQ(mWindow->lstDir->topLevelItem(1)->text(0), QStringLiteral("home"));
}

TEST_F(ViewerFixture, AFolderFourLevelsDownReopensUnfoldedAndSelected) {
    const core::FolderItem deep = Folder(QStringLiteral("a/b/c/d"));
    Folder(QStringLiteral("a/b/other"));
    Picture(deep, QStringLiteral("x.png"), 20, 10, Qt::red);
    Local::PROF->ViewerPath(deep);
    Open();
    QTreeWidgetItem* selected = mWindow->lstDir->currentItem();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(mWindow->RowPath(selected), deep.NativePath());
    EXPECT_TRUE(selected->isSelected());
    int depth = 0;
    for (QTreeWidgetItem* row = selected->parent(); row; row = row->parent(), ++depth) EXPECT_TRUE(row->isExpanded());
    EXPECT_EQ(depth, 4);  // d under c, b, a and the home folder
    EXPECT_EQ(mWindow->nowPath, deep);
    EXPECT_EQ(mWindow->TotalLibFile, 1);
    MakeAllThumbs();
    EXPECT_EQ(mWindow->CellSize(0), QStringLiteral("20 x 10"));
    EXPECT_EQ(selected->parent()->childCount(), 1);
    EXPECT_EQ(selected->parent()->parent()->childCount(), 2);  // c and other
    // Closing keeps the folder; a new window comes back to it.
    mWindow->close();
    EXPECT_EQ(Local::PROF->ViewerPath(), deep);
    Open();
    EXPECT_EQ(mWindow->nowPath, deep);
}

TEST_F(ViewerFixture, HiddenFoldersAndLinksMakeNoRows) {
    const core::FolderItem folder = Folder(QStringLiteral("only"));
    Folder(QStringLiteral("only/.hidden"));
    Folder(QStringLiteral("elsewhere"));
    ASSERT_EQ(::symlink(mHome.Child(QStringLiteral("elsewhere")).NativePath().toUtf8().constData(),
                        folder.Child(QStringLiteral("link")).NativePath().toUtf8().constData()),
              0);
    Write(folder.Child(QStringLiteral("file")), "x");
    Local::PROF->ViewerPath(folder);
    Open();
    QTreeWidgetItem* row = mWindow->lstDir->currentItem();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(mWindow->RowPath(row), folder.NativePath());
    EXPECT_TRUE(row->isExpanded());
    EXPECT_EQ(row->childCount(), 0);
    EXPECT_EQ(row->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_TRUE(ViewerFolders::ChildFolders(folder.NativePath()).empty());
}

TEST_F(ViewerFixture, ChoosingARowUnfoldsItAndShowsItsPictures) {
    const core::FolderItem parent = Folder(QStringLiteral("album"));
    const core::FolderItem child = Folder(QStringLiteral("album/2024"));
    Picture(child, QStringLiteral("a.png"), 10, 10, Qt::red);
    Picture(child, QStringLiteral("b.png"), 10, 10, Qt::blue);
    Local::PROF->ViewerPath(parent);
    Open();
    QTreeWidgetItem* album = mWindow->lstDir->currentItem();
    ASSERT_NE(album, nullptr);
    ASSERT_EQ(album->childCount(), 1);
    QTreeWidgetItem* year = album->child(0);
    EXPECT_FALSE(year->isExpanded());
    // A click on a closed row unfolds it and loads its pictures.
    const QRect rect = mWindow->lstDir->visualItemRect(year);
    QTest::mouseClick(mWindow->lstDir->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_TRUE(year->isExpanded());
    EXPECT_EQ(mWindow->nowPath, child);
    EXPECT_EQ(mWindow->TotalLibFile, 2);
    // Choosing the open row above again does not fold it.
    QTest::mouseClick(mWindow->lstDir->viewport(), Qt::LeftButton, {}, mWindow->lstDir->visualItemRect(album).center());
    EXPECT_TRUE(album->isExpanded());
    EXPECT_EQ(mWindow->nowPath, parent);
    EXPECT_EQ(mWindow->TotalLibFile, 0);
    // Folding a row removes its rows; unfolding reads the folder again.
    album->setExpanded(false);
    EXPECT_EQ(album->childCount(), 0);
    Folder(QStringLiteral("album/2025"));
    album->setExpanded(true);
    EXPECT_EQ(album->childCount(), 2);
}

TEST_F(ViewerFixture, TheSplitterKeepsItsLimits) {
    Open();
    QWidget* split = mWindow->pSplit;
    auto drag = [&](int dx) {
        QTest::mousePress(split, Qt::LeftButton, {}, QPoint(5, 50));
        QMouseEvent move(QEvent::MouseMove, QPointF(5 + dx, 50), split->mapToGlobal(QPointF(5 + dx, 50)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(split, &move);
        QTest::mouseRelease(split, Qt::LeftButton, {}, QPoint(5 + dx, 50));
    };
    drag(-33);
    EXPECT_EQ(mWindow->lstDir->width(), 182);  // 149 refused, not clamped
    drag(-32);
    EXPECT_EQ(mWindow->lstDir->width(), 150);
    EXPECT_EQ(mWindow->pSplit->x(), 170);
    EXPECT_EQ(mWindow->panLib->x(), 180);
    EXPECT_EQ(mWindow->panLib->width(), 720 - 180 - 20);
    mWindow->resize(700, 400);
    QApplication::processEvents();
    drag(301);  // 451: 249 left
    EXPECT_EQ(mWindow->lstDir->width(), 150);
    drag(300);
    EXPECT_EQ(mWindow->lstDir->width(), 450);
}

TEST_F(ViewerFixture, ClosingStoresTheRectangleAndTheFolderShown) {
    const core::FolderItem folder = Folder(QStringLiteral("shown"));
    Local::PROF->ViewerPath(folder);
    Open();
    mWindow->move(40, 50);
    const QRect shown = mWindow->geometry();
    mWindow->close();
    EXPECT_EQ(Local::PROF->ViewerPath(), folder);
    const Local::RECTWH r = Local::PROF->ViewerPos();
    EXPECT_EQ(QRect(r.x, r.y, r.w, r.h), shown);
    EXPECT_EQ(shown.size(), QSize(720, 400));
    // Reopened at the stored rectangle.
    Open();
    EXPECT_EQ(mWindow->geometry(), shown);
}

TEST_F(ViewerFixture, ResizeEventsBeforeTheOpenHandlerDoNothing) {
    // The open handler ends with the window loaded; a resize then lays the pane out again.
    Open();
    EXPECT_TRUE(mWindow->FormLoaded);
    mWindow->resize(900, 500);
    QApplication::processEvents();
    EXPECT_EQ(mWindow->panLib->geometry(), QRect(212, 36, 900 - 212 - 20, 500 - 56));
    EXPECT_EQ(mWindow->lstDir->height(), 444);
    // A window not yet loaded ignores them.
    frmImageViewer* second = mWindow;
    second->FormLoaded = false;
    second->resize(800, 450);
    QApplication::processEvents();
    EXPECT_EQ(mWindow->panLib->geometry(), QRect(212, 36, 900 - 212 - 20, 500 - 56));
    second->FormLoaded = true;
}

// ---- The pane.

class ViewerPane : public ViewerFixture {
protected:
    core::FolderItem Pictures(int count) {
        const core::FolderItem folder = Folder(QStringLiteral("pics"));
        for (int i = 0; i < count; ++i)
            Picture(folder, QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0')), 40, 30, QColor(20 * (i % 10), 90, 160));
        return folder;
    }
    frmImageViewer& OpenOn(const core::FolderItem& folder) {
        Local::PROF->ViewerPath(folder);
        Open();
        EXPECT_EQ(mWindow->nowPath, folder);
        return *mWindow;
    }
    QPoint PaneAt(int x, int y) const { return QPoint(x + 2, y + 2); }  // the pane reports presses two pixels in
};

TEST_F(ViewerPane, FourColumnsOfTenFilesAndTheBar) {
    OpenOn(Pictures(10));
    EXPECT_EQ(mWindow->Columns(), 4);
    EXPECT_EQ(mWindow->TotalLibFile, 10);
    EXPECT_FALSE(mWindow->scrLib->isEnabled());  // 342 inside: 326 fits
    mWindow->resize(720, 300);
    QApplication::processEvents();
    const int inner = mWindow->panLib->ScaleHeight();
    EXPECT_EQ(inner, 300 - 56 - 2);
    EXPECT_TRUE(mWindow->scrLib->isEnabled());
    EXPECT_EQ(mWindow->scrLib->maximum(), 326 - inner);
    EXPECT_EQ(mWindow->scrLib->pageStep(), inner);
    EXPECT_EQ(mWindow->scrLib->singleStep(), 106);
}

TEST_F(ViewerPane, AResizeKeepsThePanesPlace) {
    OpenOn(Pictures(120));  // 30 rows of 4
    auto topCell = [&] { return mWindow->scrLib->value() / 106 * mWindow->Columns(); };
    auto inView = [&](int cell) {
        const QPoint at = CellPos(cell, mWindow->Columns(), mWindow->scrLib->value());
        return at.y() >= 0 && at.y() + 98 <= mWindow->panLib->ScaleHeight();
    };
    // Scrolled to row 20: narrower (3 columns) and wider (6), the cell at the top stays at the top.
    mWindow->scrLib->setValue(20 * 106);
    ASSERT_EQ(topCell(), 80);
    for (int w : {620, 860, 720}) {
        mWindow->resize(w, 400);
        QApplication::processEvents();
        SCOPED_TRACE(w);
        EXPECT_GT(mWindow->scrLib->value(), 0);
        const int cols = mWindow->Columns();
        EXPECT_EQ(topCell(), 80 / cols * cols);
        EXPECT_TRUE(inView(80));
    }
    // A selected cell stays in view, through the resize and a move of the splitter.
    QTest::keyClick(mWindow->panLib, Qt::Key_End);
    ASSERT_EQ(mWindow->SelectLib, 120);
    mWindow->resize(900, 300);
    QApplication::processEvents();
    EXPECT_TRUE(inView(119));
    QTest::mousePress(mWindow->pSplit, Qt::LeftButton, {}, QPoint(5, 50));
    QMouseEvent move(QEvent::MouseMove, QPointF(105, 50), mWindow->pSplit->mapToGlobal(QPointF(105, 50)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mWindow->pSplit, &move);
    QTest::mouseRelease(mWindow->pSplit, Qt::LeftButton, {}, QPoint(105, 50));
    ASSERT_EQ(mWindow->lstDir->width(), 282);
    EXPECT_TRUE(inView(119));
    // Another folder starts at its top.
    const core::FolderItem other = Folder(QStringLiteral("other"));
    for (int i = 0; i < 40; ++i) Picture(other, QStringLiteral("o%1.png").arg(i, 2, 10, QLatin1Char('0')), 20, 20, Qt::gray);
    ASSERT_TRUE(mWindow->ShowTypedFolder(other.NativePath()));
    EXPECT_EQ(mWindow->TotalLibFile, 40);
    EXPECT_EQ(mWindow->scrLib->value(), 0);
}

TEST_F(ViewerPane, OnlyRegularPictureFilesAreListed) {
    const core::FolderItem folder = Folder(QStringLiteral("mixed"));
    Picture(folder, QStringLiteral("PHOTO.JPG"), 30, 20, Qt::blue);
    Picture(folder, QStringLiteral("b.png"), 30, 20, Qt::green);
    Write(folder.Child(QStringLiteral("notes.txt")), "x");
    Write(folder.Child(QStringLiteral("noext")), "x");
    Folder(QStringLiteral("mixed/dir.png"));
    ASSERT_EQ(::mkfifo(folder.Child(QStringLiteral("pipe.jpg")).NativePath().toUtf8().constData(), 0600), 0);
    OpenOn(folder);
    EXPECT_EQ(mWindow->LibFile, (QStringList{QStringLiteral("PHOTO.JPG"), QStringLiteral("b.png")}));
    MakeAllThumbs();  // and nothing blocks on the FIFO
}

TEST_F(ViewerPane, APressSelectsACellAndTheStripBeforeTheBarNone) {
    OpenOn(Pictures(10));
    const struct {
        QPoint at;
        int selected;
    } cases[] = {{{3, 10}, 1}, {{8 + 104 + 5, 10}, 2}, {{8 + 104 * 4 + 2, 10}, 2}, {{10, 8 + 106 + 3}, 5},
                 {{8 + 104 * 2, 8 + 212}, 5} /* past the last cell */, {{8 + 104, 8 + 212}, 10}};
    for (const auto& c : cases) {
        QTest::mouseClick(mWindow->panLib, Qt::LeftButton, {}, PaneAt(c.at.x(), c.at.y()));
        EXPECT_EQ(mWindow->SelectLib, c.selected) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(ViewerPane, PicturesAreFittedAndCentredInTheirBox) {
    const core::FolderItem folder = Folder(QStringLiteral("sizes"));
    Picture(folder, QStringLiteral("a-wide.png"), 940, 340, QColor(200, 0, 0));
    Picture(folder, QStringLiteral("b-small.png"), 20, 10, QColor(0, 0, 200));
    Write(folder.Child(QStringLiteral("c-broken.png")), "not a picture at all");
    OpenOn(folder);
    MakeAllThumbs();
    const QImage wide = mWindow->CellPicture(0);
    // 94 x 34 at (1, 1 + 17).
    EXPECT_EQ(wide.pixelColor(1, 18).rgb(), QColor(200, 0, 0).rgb());
    EXPECT_EQ(wide.pixelColor(94, 51).rgb(), QColor(200, 0, 0).rgb());
    EXPECT_EQ(qAlpha(wide.pixel(47, 17)), 0);
    EXPECT_EQ(qAlpha(wide.pixel(47, 52)), 0);
    const QImage small = mWindow->CellPicture(1);
    // 20 x 10 at its own size, centred: (1 + 37, 1 + 29).
    EXPECT_EQ(small.pixelColor(38, 30).rgb(), QColor(0, 0, 200).rgb());
    EXPECT_EQ(small.pixelColor(57, 39).rgb(), QColor(0, 0, 200).rgb());
    EXPECT_EQ(qAlpha(small.pixel(37, 35)), 0);
    EXPECT_EQ(qAlpha(small.pixel(58, 35)), 0);
    auto drawn = [](const QImage& image, QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0) return true;
        return false;
    };
    // The size line under the name for readable pictures; the broken one has its name, no size, and
    // its mark in the box where the placeholder icon was.
    EXPECT_TRUE(drawn(wide, QRect(3, 85, 60, 12)));
    const QImage broken = mWindow->CellPicture(2);
    EXPECT_TRUE(drawn(broken, QRect(3, 71, 80, 12)));
    EXPECT_FALSE(drawn(broken, QRect(0, 85, 96, 13)));
    EXPECT_TRUE(drawn(broken, QRect(32, 21, 33, 32)));
    EXPECT_FALSE(drawn(broken, QRect(1, 1, 94, 18)));
    EXPECT_FALSE(mWindow->CellPending(2));
}

TEST_F(ViewerPane, ScrollingMovesTheWalkToTheFirstCellInView) {
    OpenOn(Pictures(30));
    ASSERT_TRUE(mWindow->scrLib->isEnabled());
    EXPECT_EQ(mWindow->Thumbs->First(), 0);
    mWindow->scrLib->setValue(2 * 106 + 8);
    EXPECT_EQ(mWindow->Thumbs->First(), 8);
    MakeAllThumbs();
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(mWindow->CellPending(i)) << i;
    // The wheel moves by a sixth of a row per notch.
    const QPoint at(50, 50);
    QWheelEvent notch(QPointF(at), QPointF(mWindow->panLib->mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(mWindow->panLib, &notch);
    EXPECT_EQ(mWindow->scrLib->value(), 220 - 18);  // trunc(220 - 17.67)
}

TEST_F(ViewerPane, AHeldPressStartsADragOfTheFileAndAClickDoesNot) {
    const core::FolderItem folder = Pictures(3);
    OpenOn(folder);
    QList<QUrl> dragged;
    int drags = 0;
    const auto keep = frmImageViewer::RunDrag();
    frmImageViewer::RunDrag() = [&](QDrag* drag) {
        ++drags;
        dragged = drag->mimeData()->urls();
        EXPECT_EQ(drag->pixmap().size(), QSize(96, 98));
    };
    QWindow* window = mWindow->windowHandle();
    const QPoint cell2 = mWindow->panLib->mapTo(mWindow, PaneAt(8 + 104 + 10, 20));
    // Released after 50 ms: a click.
    QTimer::singleShot(50, [&] { QTest::mouseRelease(window, Qt::LeftButton, {}, cell2); });
    QTest::mousePress(window, Qt::LeftButton, {}, cell2);
    QApplication::processEvents();
    EXPECT_EQ(mWindow->SelectLib, 2);
    EXPECT_EQ(drags, 0);
    // Held without moving: a drag after 0.2 s.
    QTest::mousePress(window, Qt::LeftButton, {}, cell2);
    QTest::mouseRelease(window, Qt::LeftButton, {}, cell2);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(dragged, QList<QUrl>{QUrl::fromLocalFile(folder.Child(QStringLiteral("p01.png")).NativePath())});
    frmImageViewer::RunDrag() = keep;
    // The pane takes presses again after the drag.
    QTimer::singleShot(20, [&] { QTest::mouseRelease(window, Qt::LeftButton, {}, mWindow->panLib->mapTo(mWindow, PaneAt(10, 10))); });
    QTest::mousePress(window, Qt::LeftButton, {}, mWindow->panLib->mapTo(mWindow, PaneAt(10, 10)));
    EXPECT_EQ(mWindow->SelectLib, 1);
}

// The answers a test gives to the questions Delete asks, in turn, and the texts they showed.
struct DeleteAnswers {
    std::vector<QMessageBox::StandardButton> answers;
    QStringList texts;
};

void AnswerInTurn(const std::shared_ptr<DeleteAnswers>& run, size_t at = 0) {
    if (at >= run->answers.size()) return;
    WhenShown<QMessageBox>([run, at](QMessageBox* box) {
        run->texts << box->text();
        AnswerInTurn(run, at + 1);
        QAbstractButton* button = box->button(run->answers[at]);
        if (!button) button = box->buttons().front();
        button->click();
    });
}

QString TrashFolder() { return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Trash"); }

TEST_F(ViewerPane, DeleteMovesTheNamedFileToTheTrashOrSaysWhyNot) {
    const core::FolderItem folder = Pictures(3);
    OpenOn(folder);
    MakeAllThumbs();
    QTest::mouseClick(mWindow->panLib, Qt::LeftButton, {}, PaneAt(8 + 104 + 10, 20));
    ASSERT_EQ(mWindow->SelectLib, 2);
    const QString second = folder.Child(QStringLiteral("p01.png")).NativePath();
    const QByteArray bytes = [&] {
        QFile f(second);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // No: nothing happens. The question names the file.
    auto no = std::make_shared<DeleteAnswers>(DeleteAnswers{{QMessageBox::No}, {}});
    AnswerInTurn(no);
    QTest::keyClick(mWindow->panLib, Qt::Key_Delete);
    EXPECT_EQ(mWindow->TotalLibFile, 3);
    EXPECT_TRUE(QFile::exists(second));
    ASSERT_EQ(no->texts.size(), 1);
    EXPECT_TRUE(no->texts[0].contains(QStringLiteral("\"p01.png\"")) && no->texts[0].contains(QStringLiteral("trash")))
        << no->texts[0].toStdString();
    // Yes: the file goes into the desktop's trash, whole and with its record of where it was, and its
    // cell goes; the others keep their thumbnails.
    const QImage third = mWindow->CellPicture(2);
    auto yes = std::make_shared<DeleteAnswers>(DeleteAnswers{{QMessageBox::Yes}, {}});
    AnswerInTurn(yes);
    QTest::keyClick(mWindow->panLib, Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(second));
    QFile kept(TrashFolder() + QStringLiteral("/files/p01.png"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << "the trash does not hold the file";
    EXPECT_EQ(kept.readAll(), bytes);
    QFile info(TrashFolder() + QStringLiteral("/info/p01.png.trashinfo"));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QString record = QString::fromUtf8(info.readAll());
    EXPECT_TRUE(record.startsWith(QStringLiteral("[Trash Info]"))) << record.toStdString();
    EXPECT_TRUE(record.contains(QStringLiteral("Path=") + QString::fromUtf8(QUrl::toPercentEncoding(second, "/"))))
        << record.toStdString();
    EXPECT_EQ(mWindow->LibFile, (QStringList{QStringLiteral("p00.png"), QStringLiteral("p02.png")}));
    EXPECT_EQ(mWindow->SelectLib, 0);
    EXPECT_EQ(mWindow->CellPicture(1), third);
    // Deleting the last file leaves an empty pane.
    const core::FolderItem single = Folder(QStringLiteral("single"));
    Picture(single, QStringLiteral("only.png"), 10, 10, Qt::red);
    OpenOn(single);
    QTest::mouseClick(mWindow->panLib, Qt::LeftButton, {}, PaneAt(10, 20));
    AnswerInTurn(std::make_shared<DeleteAnswers>(DeleteAnswers{{QMessageBox::Yes}, {}}));
    QTest::keyClick(mWindow->panLib, Qt::Key_Delete);
    EXPECT_EQ(mWindow->TotalLibFile, 0);
    EXPECT_FALSE(mWindow->scrLib->isEnabled());
}

TEST_F(ViewerPane, WhereNoTrashTakesTheFileDeleteAsksAgainForGood) {
    // The trash cannot be made: a file stands where its folder would be.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(TrashFolder()).path()));
    QDir(TrashFolder()).removeRecursively();
    QFile blocker(TrashFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const core::FolderItem folder = Pictures(2);
    OpenOn(folder);
    const QString first = folder.Child(QStringLiteral("p00.png")).NativePath();
    QTest::mouseClick(mWindow->panLib, Qt::LeftButton, {}, PaneAt(10, 20));
    ASSERT_EQ(mWindow->SelectLib, 1);
    // Yes to the trash, then No to the delete for good: the file stays.
    auto keep = std::make_shared<DeleteAnswers>(DeleteAnswers{{QMessageBox::Yes, QMessageBox::No}, {}});
    AnswerInTurn(keep);
    QTest::keyClick(mWindow->panLib, Qt::Key_Delete);
    ASSERT_EQ(keep->texts.size(), 2) << keep->texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(keep->texts[1].contains(QStringLiteral("\"p00.png\"")) && keep->texts[1].contains(QStringLiteral("for good")))
        << keep->texts[1].toStdString();
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_EQ(mWindow->TotalLibFile, 2);
    // Yes to both: gone for good.
    AnswerInTurn(std::make_shared<DeleteAnswers>(DeleteAnswers{{QMessageBox::Yes, QMessageBox::Yes}, {}}));
    QTest::keyClick(mWindow->panLib, Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_EQ(mWindow->LibFile, QStringList{QStringLiteral("p01.png")});
    QFile::remove(TrashFolder());
}

TEST_F(ViewerPane, AFileThatCannotGoKeepsItsCellAndTheMessageSaysWhy) {
    const core::FolderItem folder = Pictures(2);
    OpenOn(folder);
    QTest::mouseClick(mWindow->panLib, Qt::LeftButton, {}, PaneAt(10, 20));
    ASSERT_EQ(mWindow->SelectLib, 1);
    const QString first = folder.Child(QStringLiteral("p00.png")).NativePath();
    // In a folder the user may not write: neither the trash nor a delete can take it.
    testsupport::ReadOnlyFolder locked(folder.NativePath().toStdString());
    if (testsupport::ReadOnlyFolder::WritesPastModes()) GTEST_SKIP() << "this process writes past file modes";
    auto run = std::make_shared<DeleteAnswers>(DeleteAnswers{{QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Ok}, {}});
    AnswerInTurn(run);
    QTest::keyClick(mWindow->panLib, Qt::Key_Delete);
    ASSERT_EQ(run->texts.size(), 3) << run->texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(run->texts[2].contains(QStringLiteral("\"p00.png\"")) && run->texts[2].contains(QStringLiteral("ermission")))
        << run->texts[2].toStdString();
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_EQ(mWindow->TotalLibFile, 2);
    EXPECT_EQ(mWindow->SelectLib, 1);
}

TEST_F(ViewerPane, NoEngineLeavesNamesAndTheWalkMovesOn) {
    Declares::EngineLibraryFile(QString::fromStdString(mDir.File("missing/Blendivore.so")));
    OpenOn(Pictures(3));
    MakeAllThumbs();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(mWindow->CellPending(i));
        EXPECT_TRUE(mWindow->CellFailure(i).contains(QStringLiteral("Blendivore.so"))) << mWindow->CellFailure(i).toStdString();
    }
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
}

// ---- What each cell tells: the picture's own size, upright, its thumbnail, or a mark and why not.

// A picture of four coloured quarters, upright: which quarter lands where shows how it was turned.
const QColor kQuarter[4] = {QColor(220, 30, 30), QColor(30, 200, 40), QColor(30, 40, 220), QColor(230, 220, 30)};

fixtures::Pixels Quarters(int w, int h, const QColor (&colours)[4] = kQuarter) {
    fixtures::Pixels p;
    p.width = w;
    p.height = h;
    p.rgba.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QColor& c = colours[(y >= h / 2 ? 2 : 0) + (x >= w / 2 ? 1 : 0)];
            uint8_t* px = p.At(x, y);
            px[0] = uint8_t(c.red());
            px[1] = uint8_t(c.green());
            px[2] = uint8_t(c.blue());
            px[3] = 255;
        }
    return p;
}

// The camera's way: the stored picture, its orientation, and a 160-pixel preview of the stored rows.
std::vector<uint8_t> CameraJpeg(const fixtures::Pixels& upright, int orientation, const fixtures::Pixels& preview) {
    const std::vector<uint8_t> stored = fixtures::MakeSampleJpeg(fixtures::StoredForOrientation(upright, orientation));
    return fixtures::WithExifThumbnail(stored, fixtures::MakeSampleJpeg(fixtures::StoredForOrientation(preview, orientation)),
                                       false, fixtures::ExifFault::None, orientation);
}

// The mark's amber, inside its sign.
bool Marked(const QImage& cell) { return cell.pixelColor(40, 49) == QColor(0xF0, 0xB0, 0x20); }

class ViewerCells : public ViewerPane {
protected:
    QString ToolTipAt(int cell) {
        const QPoint at = PaneAt(8 + (cell % mWindow->Columns()) * 104 + 40, 8 + (cell / mWindow->Columns()) * 106 + 40);
        QHelpEvent help(QEvent::ToolTip, at, mWindow->panLib->mapToGlobal(at));
        QApplication::sendEvent(mWindow->panLib, &help);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    }
};

TEST_F(ViewerCells, EachCellShowsThePictureUprightWithItsOwnSizeOrAMarkAndWhy) {
    const core::FolderItem folder = Folder(QStringLiteral("camera"));
    const QColor stranger[4] = {QColor(200, 0, 200), QColor(200, 0, 200), QColor(200, 0, 200), QColor(200, 0, 200)};
    struct Case {
        QString name;
        std::vector<uint8_t> bytes;
        QString size;     // empty: the cell cannot be shown
        QString failure;  // what its reason says
        bool locked = false;
    };
    std::vector<Case> cases;
    // A phone's photos, each stored turned as its orientation says, with no preview: 60 x 40 upright.
    for (int o = 1; o <= 8; ++o)
        cases.push_back({QStringLiteral("o%1.jpg").arg(o),
                         fixtures::WithExifOrientation(fixtures::MakeSampleJpeg(fixtures::StoredForOrientation(Quarters(60, 40), o)), o),
                         QStringLiteral("60 x 40"), {}});
    // A camera's photo whose preview matches it, upright and on its side.
    cases.push_back({QStringLiteral("camera.jpg"), CameraJpeg(Quarters(4000, 3000), 1, Quarters(160, 120)),
                     QStringLiteral("4000 x 3000"), {}});
    cases.push_back({QStringLiteral("camera-turned.jpg"), CameraJpeg(Quarters(1200, 1600), 6, Quarters(120, 160)),
                     QStringLiteral("1200 x 1600"), {}});
    // Previews left over from before the picture was turned or cut to another shape: someone else.
    cases.push_back({QStringLiteral("stale-turned.jpg"),
                     fixtures::WithExifThumbnail(fixtures::MakeSampleJpeg(Quarters(1600, 1200)),
                                                 fixtures::MakeSampleJpeg(Quarters(120, 160, stranger)), false),
                     QStringLiteral("1600 x 1200"), {}});
    cases.push_back({QStringLiteral("stale-wide.jpg"),
                     fixtures::WithExifThumbnail(fixtures::MakeSampleJpeg(Quarters(1600, 1200)),
                                                 fixtures::MakeSampleJpeg(Quarters(160, 90, stranger)), true),
                     QStringLiteral("1600 x 1200"), {}});
    // What cannot be shown, preview or not.
    std::vector<uint8_t> cut = CameraJpeg(Quarters(1600, 1200), 1, Quarters(160, 120));
    cut.resize(cut.size() * 2 / 3);
    cases.push_back({QStringLiteral("cut.jpg"), cut, {}, QStringLiteral("Premature end")});
    cases.push_back({QStringLiteral("empty.jpg"), {}, {}, QStringLiteral("empty")});
    const std::string text = "Dear diary, today I took no pictures.\n";
    cases.push_back({QStringLiteral("text.jpg"), std::vector<uint8_t>(text.begin(), text.end()), {}, QStringLiteral("not a JPEG")});
    cases.push_back({QStringLiteral("locked.jpg"), fixtures::MakeSampleJpeg(Quarters(60, 40)), {},
                     QString::fromLocal8Bit(std::strerror(EACCES)), true});  // the engine's words, as the system gives them
    for (const Case& c : cases) fixtures::WriteFile(folder.Child(c.name).NativePath().toStdString(), c.bytes);
    ASSERT_EQ(::chmod(folder.Child(QStringLiteral("locked.jpg")).NativePath().toUtf8().constData(), 0), 0);
    // Root reads it as a user would.
    const testsupport::BoundByFileModes user;
    OpenOn(folder);
    mWindow->resize(1200, 800);
    QApplication::processEvents();
    MakeAllThumbs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const int i = int(mWindow->LibFile.indexOf(c.name));
        ASSERT_GE(i, 0);
        const QImage cell = mWindow->CellPicture(i);
        const QString tip = ToolTipAt(i);
        EXPECT_TRUE(tip.startsWith(c.name) || tip.contains(u'"' + c.name + u'"')) << tip.toStdString();
        if (c.locked && !user.Bound()) continue;  // this user reads past file modes
        EXPECT_EQ(mWindow->CellSize(i), c.size);
        if (c.size.isEmpty()) {
            EXPECT_TRUE(Marked(cell));
            EXPECT_TRUE(mWindow->CellFailure(i).contains(c.failure)) << mWindow->CellFailure(i).toStdString();
            EXPECT_TRUE(tip.contains(mWindow->CellFailure(i))) << tip.toStdString();
            continue;
        }
        EXPECT_TRUE(mWindow->CellFailure(i).isEmpty()) << mWindow->CellFailure(i).toStdString();
        EXPECT_FALSE(Marked(cell));
        EXPECT_TRUE(tip.contains(c.size)) << tip.toStdString();
        // The picture fitted into the 94 x 68 box and centred; each quarter where it stands upright.
        const QStringList wh = c.size.split(QStringLiteral(" x "));
        int w = wh[0].toInt(), h = wh[1].toInt();
        const double fit = std::min({1.0, 94.0 / w, 68.0 / h});
        w = int(w * fit);
        h = int(h * fit);
        const int left = 1 + (94 - w) / 2, top = 1 + (68 - h) / 2;
        for (int q = 0; q < 4; ++q) {
            const QPoint at(left + w / 4 + (q % 2) * w / 2, top + h / 4 + (q / 2) * h / 2);
            EXPECT_TRUE(testsupport::ColourNear(cell.pixelColor(at), kQuarter[q], 40))
                << "quarter " << q << " at " << at.x() << "," << at.y() << " is " << cell.pixelColor(at).name().toStdString();
        }
    }
    // The status line under the pane names the selected cell and says why it cannot be shown.
    const int cutAt = int(mWindow->LibFile.indexOf(QStringLiteral("cut.jpg")));
    const int cols = mWindow->Columns();
    QTest::mouseClick(mWindow->panLib, Qt::LeftButton, {}, PaneAt(8 + (cutAt % cols) * 104 + 20, 8 + (cutAt / cols) * 106 + 20));
    ASSERT_EQ(mWindow->SelectLib, cutAt + 1);
    EXPECT_TRUE(mWindow->lblStatus->text().contains(QStringLiteral("cut.jpg")) &&
                mWindow->lblStatus->text().contains(QStringLiteral("Premature end")))
        << mWindow->lblStatus->text().toStdString();
    EXPECT_TRUE(mWindow->lblStatus->isVisible());
    EXPECT_GE(mWindow->lblStatus->y(), mWindow->panLib->y() + mWindow->panLib->height());
    EXPECT_LE(mWindow->lblStatus->y() + mWindow->lblStatus->height(), mWindow->height());
    ::chmod(folder.Child(QStringLiteral("locked.jpg")).NativePath().toUtf8().constData(), 0600);
}

TEST_F(ViewerCells, ALongNameIsCutInTheCellAndWholeInItsToolTip) {
    const core::FolderItem folder = Folder(QStringLiteral("long"));
    const QString name = QStringLiteral("Summer holiday at the lake with grandmother and the dogs, day three.png");
    Picture(folder, name, 40, 30, Qt::darkCyan);
    Picture(folder, QStringLiteral("short.png"), 40, 30, Qt::darkCyan);
    OpenOn(folder);
    MakeAllThumbs();
    EXPECT_EQ(ToolTipAt(0), name + QStringLiteral("\n40 x 30"));
    EXPECT_EQ(ToolTipAt(1), QStringLiteral("short.png\n40 x 30"));
}

TEST_F(ViewerCells, AFolderThatCannotBeReadOrVanishedSaysSoInThePane) {
    const core::FolderItem locked = Folder(QStringLiteral("locked"));
    Picture(locked, QStringLiteral("a.png"), 40, 30, Qt::red);
    const core::FolderItem going = Folder(QStringLiteral("going"));
    // Large pictures first: while the pool decodes them, the small ones after them are still to come.
    const core::FolderItem large = LargePng(going, QStringLiteral("a0.png"), 5000, 4000);
    for (int n = 1; n < 4; ++n)
        ASSERT_EQ(::link(large.NativePath().toUtf8().constData(),
                         going.Child(QStringLiteral("a%1.png").arg(n)).NativePath().toUtf8().constData()), 0);
    for (int n = 0; n < 3; ++n) Picture(going, QStringLiteral("g%1.png").arg(n), 40, 30, Qt::green);
    auto paneText = [&] {
        // Anything drawn on the pane's background is the message.
        const QImage pane = mWindow->panLib->grab().toImage();
        const QRgb back = pane.pixel(pane.width() / 2, pane.height() - 5);
        int drawn = 0;
        for (int y = 10; y < 60; ++y)
            for (int x = 10; x < pane.width() - 30; ++x) drawn += pane.pixel(x, y) != back ? 1 : 0;
        return drawn;
    };
    {
        ASSERT_EQ(::chmod(locked.NativePath().toUtf8().constData(), 0), 0);
        const testsupport::BoundByFileModes user;
        if (user.Bound()) {
            OpenOn(locked);
            EXPECT_EQ(mWindow->TotalLibFile, 0);
            EXPECT_TRUE(mWindow->FolderFailure.contains(QStringLiteral("Permission denied")))
                << mWindow->FolderFailure.toStdString();
            EXPECT_GT(paneText(), 20);
            EXPECT_TRUE(mWindow->lblStatus->text().contains(QStringLiteral("Permission denied")))
                << mWindow->lblStatus->text().toStdString();
        }
        ::chmod(locked.NativePath().toUtf8().constData(), 0700);
    }
    // Gone while it is shown: the next thumbnail finds it missing and the pane says so.
    OpenOn(going);
    ASSERT_EQ(mWindow->TotalLibFile, 7);
    EXPECT_TRUE(mWindow->FolderFailure.isEmpty());
    ASSERT_TRUE(QDir(going.NativePath()).removeRecursively());
    MakeAllThumbs();
    EXPECT_EQ(mWindow->TotalLibFile, 0);
    EXPECT_TRUE(mWindow->FolderFailure.contains(QStringLiteral("No such file"))) << mWindow->FolderFailure.toStdString();
    EXPECT_GT(paneText(), 20);
    // A readable folder chosen again shows its cells and, once they are made, no message.
    OpenOn(locked);
    EXPECT_EQ(mWindow->TotalLibFile, 1);
    EXPECT_TRUE(mWindow->FolderFailure.isEmpty());
    MakeAllThumbs();
    EXPECT_TRUE(mWindow->lblStatus->text().isEmpty()) << mWindow->lblStatus->text().toStdString();
}


// ---- The pane from the keyboard, the path bar, the tree's width and depth, the watch on the folder.

// Whether cell i is drawn whole in the pane.
bool InView(const frmImageViewer& w, int i) {
    const QPoint at = CellPos(i, w.Columns(), w.scrLib->value());
    return at.y() >= 0 && at.y() + 98 <= w.panLib->ScaleHeight();
}

TEST_F(ViewerPane, TheKeysMoveTheSelectionAndKeepItInView) {
    OpenOn(Pictures(30));  // 4 columns, 3 rows to a page
    ASSERT_EQ(mWindow->Columns(), 4);
    ASSERT_EQ(mWindow->panLib->ScaleHeight() / 106, 3);
    mWindow->panLib->setFocus();
    const struct {
        Qt::Key key;
        int selected;
    } cases[] = {
        {Qt::Key_Right, 1},    {Qt::Key_Right, 2},  {Qt::Key_Down, 6},  {Qt::Key_Left, 5}, {Qt::Key_Up, 1},
        {Qt::Key_Up, 1},       {Qt::Key_PageDown, 13}, {Qt::Key_PageDown, 25}, {Qt::Key_Down, 29},
        {Qt::Key_Down, 29},    {Qt::Key_End, 30},   {Qt::Key_PageUp, 18}, {Qt::Key_Home, 1},
    };
    for (const auto& c : cases) {
        QTest::keyClick(mWindow->panLib, c.key);
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        EXPECT_EQ(mWindow->SelectLib, c.selected);
        EXPECT_TRUE(InView(*mWindow, mWindow->SelectLib - 1)) << "scrolled to " << mWindow->scrLib->value();
    }
    // The status line names the cell the keys chose.
    QTest::keyClick(mWindow->panLib, Qt::Key_End);
    EXPECT_TRUE(mWindow->lblStatus->text().contains(QStringLiteral("p29.png"))) << mWindow->lblStatus->text().toStdString();
    EXPECT_EQ(mWindow->scrLib->value(), mWindow->scrLib->maximum());
    // Typing the start of a name.
    QTest::keyClicks(mWindow->panLib, QStringLiteral("p1"));
    EXPECT_EQ(mWindow->SelectLib, 11);  // p10.png
    EXPECT_TRUE(InView(*mWindow, 10));
}

TEST_F(ViewerPane, TypingTheStartOfANameSelectsIt) {
    const core::FolderItem folder = Folder(QStringLiteral("fruit"));
    for (const char* name : {"Apple.png", "avocado.png", "banana.png", "blueberry.png", "cherry.png"})
        Picture(folder, QString::fromLatin1(name), 20, 20, Qt::darkGreen);
    OpenOn(folder);
    mWindow->panLib->setFocus();
    const struct {
        QString typed;
        bool pauseBefore;
        int selected;
    } cases[] = {
        {"b", false, 3},           // banana
        {"l", false, 4},           // "bl": blueberry
        {"a", true, 1},            // a new name after a pause: apple, round from the end
        {"a", false, 2},           // the same letter again: the next that starts with it, in any case
        {"a", false, 1},           // and round again
        {"x", true, 1},            // nothing starts so: the selection stays
        {"C", true, 5},            // the letter case aside
    };
    for (const auto& c : cases) {
        if (c.pauseBefore) QTest::qWait(1100);
        QTest::keyClicks(mWindow->panLib, c.typed);
        EXPECT_EQ(mWindow->SelectLib, c.selected) << c.typed.toStdString();
    }
}

TEST_F(ViewerPane, TheMainWindowsShortcutsLeaveThePanesKeys) {
    // F5 and the letters are menu shortcuts of the main window too; in the pane they are the pane's.
    OpenOn(Pictures(3));
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_Right, Qt::Key_Return, Qt::Key_P, Qt::Key_Delete}) {
        QKeyEvent override(QEvent::ShortcutOverride, key, Qt::NoModifier, key == Qt::Key_P ? QStringLiteral("p") : QString());
        override.ignore();
        QApplication::sendEvent(mWindow->panLib, &override);
        EXPECT_TRUE(override.isAccepted()) << QKeySequence(key).toString().toStdString();
    }
    QKeyEvent command(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
    command.ignore();
    QApplication::sendEvent(mWindow->panLib, &command);
    EXPECT_FALSE(command.isAccepted());  // Ctrl+S stays the main window's
}

TEST_F(ViewerPane, FilesMadeRenamedAndRemovedShowAtOnce) {
    const core::FolderItem folder = Pictures(3);
    OpenOn(folder);
    ASSERT_EQ(mWindow->mWatch->Watched(), folder.NativePath());
    // p01 selected; the changes keep it selected by its name.
    mWindow->SelectCell(1);
    Picture(folder, QStringLiteral("new.png"), 20, 20, Qt::yellow);
    ASSERT_TRUE(testsupport::Eventually([&] { return mWindow->LibFile.contains(QStringLiteral("new.png")); }));
    EXPECT_EQ(mWindow->TotalLibFile, 4);
    ASSERT_GE(mWindow->SelectLib, 1);
    EXPECT_EQ(mWindow->LibFile.at(mWindow->SelectLib - 1), QStringLiteral("p01.png"));
    ASSERT_TRUE(QFile::rename(folder.Child(QStringLiteral("p00.png")).NativePath(), folder.Child(QStringLiteral("renamed.png")).NativePath()));
    ASSERT_TRUE(testsupport::Eventually([&] { return mWindow->LibFile.contains(QStringLiteral("renamed.png")); }));
    EXPECT_FALSE(mWindow->LibFile.contains(QStringLiteral("p00.png")));
    ASSERT_TRUE(QFile::remove(folder.Child(QStringLiteral("p02.png")).NativePath()));
    ASSERT_TRUE(testsupport::Eventually([&] { return !mWindow->LibFile.contains(QStringLiteral("p02.png")); }));
    EXPECT_EQ(mWindow->TotalLibFile, 3);
    EXPECT_EQ(mWindow->LibFile.at(mWindow->SelectLib - 1), QStringLiteral("p01.png"));
    // The thumbnails are made again for what is there now.
    MakeAllThumbs();
    const int at = int(mWindow->LibFile.indexOf(QStringLiteral("new.png")));
    EXPECT_EQ(mWindow->CellSize(at), QStringLiteral("20 x 20"));
    // A folder made there, and one removed, show in the tree under the folder shown.
    QTreeWidgetItem* row = mWindow->lstDir->currentItem();
    ASSERT_EQ(mWindow->RowPath(row), folder.NativePath());
    ASSERT_EQ(row->childCount(), 0);
    Folder(QStringLiteral("pics/Album"));
    ASSERT_TRUE(testsupport::Eventually([&] { return row->childCount() == 1; })) << row->childCount();
    EXPECT_EQ(row->child(0)->text(0), QStringLiteral("Album"));
    ASSERT_TRUE(QDir(folder.Child(QStringLiteral("Album")).NativePath()).removeRecursively());
    ASSERT_TRUE(testsupport::Eventually([&] { return row->childCount() == 0; })) << row->childCount();
    // The folder itself going: the pane says so.
    ASSERT_TRUE(QDir(folder.NativePath()).removeRecursively());
    ASSERT_TRUE(testsupport::Eventually([&] { return mWindow->TotalLibFile == 0; })) << mWindow->TotalLibFile;
    EXPECT_TRUE(mWindow->FolderFailure.contains(QStringLiteral("No such file"))) << mWindow->FolderFailure.toStdString();
}

TEST_F(ViewerPane, F5ReadsTheFolderAgain) {
    const core::FolderItem folder = Pictures(2);
    OpenOn(folder);
    mWindow->mWatch->Watch(QString());  // no watch: only the key reads the folder
    mWindow->SelectCell(1);
    Picture(folder, QStringLiteral("a-first.png"), 20, 20, Qt::yellow);
    QTest::qWait(300);
    EXPECT_EQ(mWindow->TotalLibFile, 2);
    QTest::keyClick(mWindow->panLib, Qt::Key_F5);
    EXPECT_EQ(mWindow->LibFile, (QStringList{"a-first.png", "p00.png", "p01.png"}));
    EXPECT_EQ(mWindow->SelectLib, 3);  // still p01
    EXPECT_EQ(mWindow->mWatch->Watched(), folder.NativePath());
}

TEST_F(ViewerFixture, ThePathBarShowsTheFolderAndTakesATypedOne) {
    const core::FolderItem first = Folder(QStringLiteral("first"));
    Picture(first, QStringLiteral("one.png"), 20, 20, Qt::red);
    const core::FolderItem second = Folder(QStringLiteral("second/deeper"));
    Picture(second, QStringLiteral("a.png"), 20, 20, Qt::red);
    Picture(second, QStringLiteral("b.png"), 20, 20, Qt::red);
    const core::FolderItem hidden = Folder(QStringLiteral(".hidden"));
    Picture(hidden, QStringLiteral("h.png"), 20, 20, Qt::red);
    Write(mHome.Child(QStringLiteral("plain.txt")), "x");
    const core::FolderItem locked = Folder(QStringLiteral("locked"));
    Local::PROF->ViewerPath(first);
    Open();
    // Under the home folder with "~" for it; the whole path in the tool tip.
    EXPECT_EQ(mWindow->txtPath->text(), QStringLiteral("~/first"));
    EXPECT_EQ(mWindow->txtPath->toolTip(), first.NativePath());
    auto type = [&](const QString& text) {
        mWindow->txtPath->setFocus();
        mWindow->txtPath->selectAll();
        QTest::keyClicks(mWindow->txtPath, text);
        QTest::keyClick(mWindow->txtPath, Qt::Key_Return);
    };
    // A good folder: shown, unfolded and chosen in the tree, the pane taking the keys.
    type(second.NativePath());
    EXPECT_EQ(mWindow->nowPath, second);
    EXPECT_EQ(mWindow->TotalLibFile, 2);
    ASSERT_NE(mWindow->lstDir->currentItem(), nullptr);
    EXPECT_EQ(mWindow->RowPath(mWindow->lstDir->currentItem()), second.NativePath());
    EXPECT_TRUE(mWindow->panLib->hasFocus());
    EXPECT_EQ(mWindow->txtPath->text(), QStringLiteral("~/second/deeper"));
    // Pasted as a URL, and with "~" for the home folder, and a folder the tree leaves out.
    type(QUrl::fromLocalFile(first.NativePath()).toString());
    EXPECT_EQ(mWindow->nowPath, first);
    type(QStringLiteral("~/.hidden/"));
    EXPECT_EQ(mWindow->nowPath, hidden);
    EXPECT_EQ(mWindow->LibFile, QStringList{"h.png"});
    EXPECT_EQ(mWindow->txtPath->text(), QStringLiteral("~/.hidden"));
    // Bad ones: told under the pane, the pane keeps what it showed, the typing stays to be mended.
    const QString missing = mHome.NativePath() + QStringLiteral("/no such folder");
    const struct {
        QString typed;
        QString reason;
    } bad[] = {{missing, QStringLiteral("No such file")},
               {mHome.Child(QStringLiteral("plain.txt")).NativePath(), QString::fromLocal8Bit(std::strerror(ENOTDIR))},
               {QStringLiteral("   "), QStringLiteral("No such file")}};
    for (const auto& c : bad) {
        type(c.typed);
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(mWindow->nowPath, hidden);
        EXPECT_EQ(mWindow->TotalLibFile, 1);
        EXPECT_TRUE(mWindow->PathFailure.contains(c.reason)) << mWindow->PathFailure.toStdString();
        EXPECT_TRUE(mWindow->lblStatus->text().contains(c.reason)) << mWindow->lblStatus->text().toStdString();
        EXPECT_EQ(mWindow->txtPath->text(), c.typed);
    }
    // Escape gives the typing up.
    QTest::keyClick(mWindow->txtPath, Qt::Key_Escape);
    EXPECT_EQ(mWindow->txtPath->text(), QStringLiteral("~/.hidden"));
    // A folder that cannot be read.
    ASSERT_EQ(::chmod(locked.NativePath().toUtf8().constData(), 0), 0);
    {
        const testsupport::BoundByFileModes user;
        if (user.Bound()) {
            type(locked.NativePath());
            EXPECT_EQ(mWindow->nowPath, hidden);
            EXPECT_TRUE(mWindow->PathFailure.contains(QStringLiteral("Permission denied"))) << mWindow->PathFailure.toStdString();
        }
    }
    ::chmod(locked.NativePath().toUtf8().constData(), 0700);
    // Outside the home folder the path stands whole.
    type(QStringLiteral("/"));
    EXPECT_EQ(mWindow->txtPath->text(), QStringLiteral("/"));
    EXPECT_EQ(mWindow->nowPath, core::FolderItem(QStringLiteral("/")));
    // With nothing typed to give up, Escape in the bar leaves the window, as anywhere in it.
    mWindow->txtPath->setFocus();
    QTest::keyClick(mWindow->txtPath, Qt::Key_Escape);
    EXPECT_FALSE(mWindow->isVisible());
}

TEST_F(ViewerFixture, TheTreeKeepsItsWidthAndShowsADeepFolder) {
    QString relative;
    for (int level = 1; level <= 9; ++level) relative += QStringLiteral("level %1 of the folders/").arg(level);
    const core::FolderItem deep = Folder(relative.chopped(1));
    Local::PROF->ViewerPath(deep);
    Open();
    QTreeWidgetItem* row = mWindow->lstDir->currentItem();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(mWindow->RowPath(row), deep.NativePath());
    // The row's name is in sight: the list has scrolled sideways to it.
    QScrollBar* across = mWindow->lstDir->horizontalScrollBar();
    EXPECT_GT(across->maximum(), 0);
    EXPECT_GT(across->value(), 0);
    const QRect name = mWindow->lstDir->visualItemRect(row);
    EXPECT_GE(name.left(), 0);
    EXPECT_LT(name.left() + 40, mWindow->lstDir->viewport()->width());
    // Its width, moved with the splitter, is kept for the next window.
    QTest::mousePress(mWindow->pSplit, Qt::LeftButton, {}, QPoint(5, 50));
    QMouseEvent move(QEvent::MouseMove, QPointF(73, 50), mWindow->pSplit->mapToGlobal(QPointF(73, 50)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mWindow->pSplit, &move);
    QTest::mouseRelease(mWindow->pSplit, Qt::LeftButton, {}, QPoint(73, 50));
    ASSERT_EQ(mWindow->lstDir->width(), 250);
    mWindow->close();
    EXPECT_EQ(Local::PROF->ViewerTreeWidth(), 250);
    Open();
    EXPECT_EQ(mWindow->lstDir->width(), 250);
    EXPECT_EQ(mWindow->pSplit->x(), 270);
    EXPECT_EQ(mWindow->panLib->x(), 280);
    // A stored width the window has no room for gives the list its usual width.
    mWindow->close();
    Local::PROF->ViewerTreeWidth(5000);
    Open();
    EXPECT_EQ(mWindow->lstDir->width(), 182);
}

TEST_F(ViewerPane, GoldenWindowOnAFolder) {
    const core::FolderItem folder = Folder(QStringLiteral("Pictures"));
    Picture(folder, QStringLiteral("sunset.png"), 160, 90, QColor(230, 120, 40));
    Picture(folder, QStringLiteral("tall.png"), 30, 90, QColor(40, 160, 90));
    Picture(folder, QStringLiteral("square.jpg"), 64, 64, QColor(60, 80, 200));
    Write(folder.Child(QStringLiteral("broken.gif")), "GIF89a?");
    Folder(QStringLiteral("Pictures/Holidays"));
    OpenOn(folder);
    MakeAllThumbs();
    QTest::mouseClick(mWindow->panLib, Qt::LeftButton, {}, PaneAt(8 + 104 + 10, 20));
    CompareWithGolden(QStringLiteral("ImageViewer"));
}

}  // namespace
}  // namespace viewertest
