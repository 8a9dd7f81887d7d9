// The image viewer's thumbnails in the running editor, on the real engine: opened from the Add-Ins
// menu on a folder of many pictures it tells how far it is and then shows every cell; cells still
// to come look unlike cells that failed; and a huge picture being decoded holds up neither a close
// nor a change of folder, its result dropped when it ends after the window went.
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/EditorAttach.h"
#include "editor/dialogs/ViewerThumbJobs.h"
#include "editor/dialogs/frmImageViewer.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>

#include <functional>
#include <utility>
#include <vector>

namespace apptest {
namespace {

class ViewerThumbs : public AppSandbox {
protected:
    void SetUp() override {
        AppSandbox::SetUp();
        ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    }
    void TearDown() override {
        if (frmImageViewer* viewer = frmImageViewer::Instance()) viewer->close();
        // Whatever the pool still decodes ends before the next test's start-up.
        WaitFor([] { return ::ViewerThumbs::Idle(); });
        AppSandbox::TearDown();
    }

    // Add-Ins > Image Viewer on `folder`, as the user reopens it on the folder last shown.
    frmImageViewer* OpenOn(const QString& folder) {
        Local::PROF->ViewerPath(core::FolderItem(folder));
        EXPECT_TRUE(Local::EDIT);
        if (!Local::EDIT) return nullptr;
        Local::EDIT->MenuAddinFunc(0);
        frmImageViewer* viewer = frmImageViewer::Instance();
        EXPECT_TRUE(viewer && viewer->isVisible());
        return viewer;
    }
    // Runs the event loop until `done`; a minute at most, after which the test fails on what it sees.
    static bool WaitFor(const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return done();
    }
    static void SmallPictures(const QString& folder, int count) {
        QImage picture(48, 36, QImage::Format_RGB32);
        for (int i = 0; i < count; ++i) {
            picture.fill(QColor(i % 200, 80, 160));
            ASSERT_TRUE(picture.save(folder + QStringLiteral("/p%1.png").arg(i, 4, 10, QLatin1Char('0'))));
        }
    }
    // A 60-megapixel PNG of one colour: small on disk, a second or more to decode.
    static void HugePng(const QString& file) {
        QImage picture(10000, 6000, QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 60));
        ASSERT_TRUE(picture.save(file, "PNG", 90));
    }

    testsupport::TempDir pictures;
};

TEST_F(ViewerThumbs, AFolderOfManyPicturesTellsHowFarThenShowsEveryCell) {
    const QString folder = QString::fromStdString(pictures.Path());
    constexpr int kCount = 400;
    SmallPictures(folder, kCount);
    frmImageViewer* viewer = OpenOn(folder);
    ASSERT_TRUE(viewer);
    ASSERT_EQ(viewer->TotalLibFile, kCount);
    // Right after the open every cell is still to come, and the status line and pointer say so.
    EXPECT_EQ(viewer->ThumbsLeft(), kCount);
    EXPECT_TRUE(viewer->lblStatus->toolTip().contains(QStringLiteral("0 of 400"))) << viewer->lblStatus->toolTip().toStdString();
    EXPECT_EQ(viewer->panLib->cursor().shape(), Qt::BusyCursor);
    // Each arrival of thumbnails tells how far; the line shows the count while cells are to come.
    struct Told {
        int32_t made, total;
        QString line;
    };
    std::vector<Told> told;
    QObject::connect(viewer, &frmImageViewer::ThumbsMade, viewer, [&told, viewer](int32_t made, int32_t total) {
        told.push_back({made, total, viewer->lblStatus->toolTip()});
    });
    ASSERT_TRUE(WaitFor([viewer] { return viewer->ThumbsLeft() == 0; })) << viewer->ThumbsLeft() << " still to come";
    ASSERT_FALSE(told.empty());
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].total, kCount);
        if (i > 0) EXPECT_GT(told[i].made, told[i - 1].made);
        if (told[i].made < kCount)
            EXPECT_TRUE(told[i].line.contains(QStringLiteral("%1 of 400").arg(told[i].made))) << told[i].line.toStdString();
    }
    EXPECT_EQ(told.back().made, kCount);
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(viewer->CellSize(i), QStringLiteral("48 x 36")) << i;
    // Done: the count leaves the line, the pointer is the pane's own again.
    EXPECT_FALSE(viewer->lblStatus->toolTip().contains(QStringLiteral(" of "))) << viewer->lblStatus->toolTip().toStdString();
    EXPECT_NE(viewer->panLib->cursor().shape(), Qt::BusyCursor);
}

TEST_F(ViewerThumbs, ACellStillToComeLooksUnlikeOneThatFailed) {
    const QString folder = QString::fromStdString(pictures.Path());
    {
        QFile broken(folder + QStringLiteral("/broken.png"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture at all");
    }
    frmImageViewer* viewer = OpenOn(folder);
    ASSERT_TRUE(viewer);
    ASSERT_EQ(viewer->TotalLibFile, 1);
    ASSERT_TRUE(viewer->CellPending(0));
    const QImage pending = viewer->CellPicture(0).copy();
    ASSERT_TRUE(WaitFor([viewer] { return viewer->ThumbsLeft() == 0; }));
    ASSERT_FALSE(viewer->CellFailure(0).isEmpty());
    const QImage failed = viewer->CellPicture(0);
    // Still to come: a dashed frame where the picture will be, no mark. Failed: the amber mark and
    // no frame.
    const QColor amber(0xF0, 0xB0, 0x20);
    auto framed = [](const QImage& cell) {
        int drawn = 0;
        for (int x = 3; x < 93; ++x) drawn += qAlpha(cell.pixel(x, 3)) != 0 ? 1 : 0;
        return drawn;
    };
    EXPECT_GT(framed(pending), 20);
    EXPECT_NE(pending.pixelColor(40, 49), amber);
    EXPECT_EQ(framed(failed), 0);
    EXPECT_EQ(failed.pixelColor(40, 49), amber);
    // Its name stays in both.
    EXPECT_EQ(pending.copy(0, 70, 96, 14), failed.copy(0, 70, 96, 14));
}

TEST_F(ViewerThumbs, AHugePictureBeingDecodedHoldsUpNeitherAChangeOfFolderNorAClose) {
    const QString folder = QString::fromStdString(pictures.Path());
    HugePng(folder + QStringLiteral("/huge.png"));
    const QString small = folder + QStringLiteral("/small");
    ASSERT_TRUE(QDir().mkpath(small));
    SmallPictures(small, 12);
    frmImageViewer* viewer = OpenOn(folder);
    ASSERT_TRUE(viewer);
    ASSERT_EQ(viewer->TotalLibFile, 1);
    ASSERT_TRUE(WaitFor([] { return ::ViewerThumbs::Running() >= 1; }));

    // Another folder chosen in the tree while the huge picture decodes: its cells come, the huge
    // one's result never lands among them.
    QTreeWidgetItem* row = viewer->lstDir->currentItem();
    ASSERT_TRUE(row);
    ASSERT_EQ(row->childCount(), 1);
    viewer->lstDir->setCurrentItem(row->child(0));
    ASSERT_EQ(viewer->nowPath.NativePath(), small);
    ASSERT_EQ(viewer->TotalLibFile, 12);
    ASSERT_TRUE(WaitFor([viewer] { return viewer->ThumbsLeft() == 0; }));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(viewer->CellSize(i), QStringLiteral("48 x 36")) << i;

    // Back on the huge picture, closed while it decodes: the close returns with the decode still
    // running, the window goes, and the result that comes after it is dropped.
    viewer->lstDir->setCurrentItem(row);
    ASSERT_EQ(viewer->TotalLibFile, 1);
    ASSERT_TRUE(WaitFor([] { return ::ViewerThumbs::Running() >= 1; }));
    QPointer<frmImageViewer> gone = viewer;
    viewer->close();
    EXPECT_GE(::ViewerThumbs::Running(), 1) << "the close waited for the decode";
    ASSERT_TRUE(WaitFor([&gone] { return gone.isNull(); }));
    EXPECT_EQ(frmImageViewer::Instance(), nullptr);
    ASSERT_TRUE(WaitFor([] { return ::ViewerThumbs::Idle(); }));
    RunEventsFor(50);
    // The menu opens a new window, which makes the thumbnail afresh.
    viewer = OpenOn(folder);
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(WaitFor([viewer] { return viewer->ThumbsLeft() == 0; }));
    EXPECT_EQ(viewer->CellSize(0), QStringLiteral("10000 x 6000"));
}

}  // namespace
}  // namespace apptest
