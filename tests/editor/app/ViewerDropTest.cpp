// A photo dragged from the image viewer onto an edit view of the running editor, on a real X server
// and the real engine: the viewer opened from the Add-Ins menu on a folder of pictures, a cell held
// until its drag starts, and the drag's data dropped on the first edit view, which hands the file to
// the editor's loading of image 1.
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/EditorAttach.h"
#include "editor/app/EditorCommands.h"
#include "editor/dialogs/frmImageViewer.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QThread>

namespace apptest {
namespace {

using ViewerDrop = AppSandbox;

TEST_F(ViewerDrop, APhotoDraggedFromTheViewerIsHandedToTheEditView) {
    StartLikeTheProgram();
    AnswerTheSetUp(Wizard::Declined);
    ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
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

}  // namespace
}  // namespace apptest
