// A photo dragged from the image viewer onto an edit view of the running editor, on a real X server
// and the real engine: the viewer opened from the Add-Ins menu on a folder of pictures, a cell held
// until its drag starts, and the drag's data dropped on the first edit view, which hands the file to
// the editor's loading of image 1; and Return and a double-click in the viewer loading the selected
// picture into the edit view the user last worked in, as that drop does.
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/EditorAttach.h"
#include "editor/app/EditorCommands.h"
#include "editor/dialogs/frmImageViewer.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/app/frmMain.h"
#include "editor/edit/clsEdit.h"
#include "editor/model/clsFrame.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace apptest {
namespace {

using ViewerDrop = AppSandbox;

TEST_F(ViewerDrop, APhotoDraggedFromTheViewerIsHandedToTheEditView) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(window);
    testsupport::TempDir pictures;
    QImage photo(320, 240, QImage::Format_RGB32);
    photo.fill(QColor(180, 120, 60));
    const QString file = QString::fromStdString(pictures.File("portrait.jpg"));
    ASSERT_TRUE(photo.save(file, "JPEG"));
    Local::PROF->ViewerPath(core::FolderItem(QString::fromStdString(pictures.Path())));

    ASSERT_TRUE(Local::EDIT);
    Local::EDIT->MenuAddinFunc(0);  // Add-Ins > Image Viewer
    frmImageViewer* viewer = frmImageViewer::Instance();
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(viewer->isVisible());
    ASSERT_EQ(viewer->TotalLibFile, 1);
    // The thumbnail is made beside the window; a busy machine may take a while.
    QElapsedTimer waited;
    waited.start();
    while (viewer->CellPending(0) && waited.elapsed() < 10000) RunEventsFor(20);
    ASSERT_FALSE(viewer->CellPending(0));

    // The cell held down past 0.2 s: its drag starts and carries the file.
    QMimeData carried;
    const auto keep = frmImageViewer::RunDrag();
    frmImageViewer::RunDrag() = [&carried](QDrag* drag) { carried.setUrls(drag->mimeData()->urls()); };
    const QPoint cell = viewer->panLib->mapTo(viewer, QPoint(40, 40));
    QTest::mousePress(viewer->windowHandle(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(viewer->windowHandle(), Qt::LeftButton, {}, cell);
    frmImageViewer::RunDrag() = keep;
    ASSERT_EQ(carried.urls(), QList<QUrl>{QUrl::fromLocalFile(file)});

    // Dropped on the middle of the first edit view: the window hands the file to the loading of
    // image 1 (recorded here).
    QStringList loads;
    App::Commands().SetEditFrame = [&loads](int32_t i, const core::FolderItem& f) {
        loads << QString::number(i) + u' ' + f.NativePath();
    };
    ASSERT_TRUE(DropOnEditView(0, carried));
    RunEventsFor(100);
    EXPECT_EQ(loads, QStringList{QStringLiteral("0 ") + file});
    viewer->close();
}

TEST_F(ViewerDrop, ReturnAndADoubleClickLoadIntoTheEditViewLastWorkedIn) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Local::SKIN && Local::SKIN->ESVisible());
    testsupport::TempDir pictures;
    const QSize sizes[3] = {{320, 240}, {200, 300}, {256, 256}};
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        QImage photo(sizes[i], QImage::Format_RGB32);
        photo.fill(QColor(60 * i, 120, 200 - 50 * i));
        files << QString::fromStdString(pictures.File("photo" + std::to_string(i) + ".jpg"));
        ASSERT_TRUE(photo.save(files.back(), "JPEG"));
    }
    Local::PROF->ViewerPath(core::FolderItem(QString::fromStdString(pictures.Path())));
    ASSERT_TRUE(Local::EDIT);
    Local::EDIT->MenuAddinFunc(0);  // Add-Ins > Image Viewer
    frmImageViewer* viewer = frmImageViewer::Instance();
    ASSERT_TRUE(viewer);
    ASSERT_EQ(viewer->TotalLibFile, 3);
    // The viewer does not cover the edit views.
    for (int v = 0; v < 2; ++v) {
        const Local::RECTWH& r = Local::EDIT->EFWin[size_t(v)];
        const QRect view(window->geometry().topLeft() + QPoint(r.x, r.y), QSize(r.w, r.h));
        EXPECT_FALSE(viewer->frameGeometry().intersects(view)) << "over edit view " << v + 1;
    }
    auto shows = [](int v, const QString& file, QSize size) {
        const auto& frame = Local::EF[size_t(v)];
        return frame && Local::EDIT->HasFrame(v) && frame->File.NativePath() == file &&
               QSize(frame->FrameWidth(), frame->FrameHeight()) == size;
    };
    // The keys choose the second picture; Return loads it into the first edit view, the one last
    // worked in at start.
    ASSERT_EQ(Local::EDIT->EditIndex(), 0);
    viewer->activateWindow();
    viewer->panLib->setFocus();
    QTest::keyClick(viewer->panLib, Qt::Key_Right);
    QTest::keyClick(viewer->panLib, Qt::Key_Right);
    ASSERT_EQ(viewer->SelectLib, 2);
    QTest::keyClick(viewer->panLib, Qt::Key_Return);
    RunEventsFor(100);
    EXPECT_TRUE(shows(0, files[1], sizes[1])) << messages.join(QStringLiteral("; ")).toStdString();
    EXPECT_FALSE(Local::EDIT->HasFrame(1));
    // A picture dropped on the second edit view, and a click there: the user works in it now, and a
    // double-click on the third cell loads that cell there in place of the dropped one.
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(files[0])});
    ASSERT_TRUE(DropOnEditView(1, dropped));
    RunEventsFor(100);
    ASSERT_TRUE(shows(1, files[0], sizes[0]));
    const Local::RECTWH& second = Local::EDIT->EFWin[1];
    QTest::mouseClick(window->PB, Qt::LeftButton, {}, QPoint(second.x + second.w / 2, second.y + second.h / 2));
    RunEventsFor(50);
    ASSERT_EQ(Local::EDIT->EditIndex(), 1);
    // The double-click as the window system gives it: a press, released at once, then the second
    // press, which the pane is told as a double-click.
    const QPoint third(8 + 2 * 104 + 40 + 2, 40 + 2);
    const QPoint inWindow = viewer->panLib->mapTo(viewer, third);
    QTimer::singleShot(30, [&] { QTest::mouseRelease(viewer->windowHandle(), Qt::LeftButton, {}, inWindow); });
    QTest::mousePress(viewer->windowHandle(), Qt::LeftButton, {}, inWindow);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(third), viewer->panLib->mapToGlobal(QPointF(third)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewer->panLib, &twice);
    RunEventsFor(100);
    EXPECT_EQ(viewer->SelectLib, 3);
    EXPECT_TRUE(shows(1, files[2], sizes[2])) << messages.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(shows(0, files[1], sizes[1]));
    viewer->close();
}

}  // namespace
}  // namespace apptest
