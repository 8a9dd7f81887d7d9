// The face mixer in the running editor, on a real X server and the real engine: opened from the
// Add-Ins menu, its composite drawn in the main window's OpenGL preview and saved by the still
// export, and the window closed cleanly when the sequence of some of its sources is deleted.
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/EditorAttach.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/clsEdit.h"
#include "editor/export/clsExport.h"
#include "editor/face/frmFaceMixer.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/PreviewSurfaceWidget.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/support/ColourNear.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QScrollBar>
#include <QSlider>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>


namespace apptest {
namespace {

using FaceMixerApp = AppSandbox;

TEST_F(FaceMixerApp, TheMixerTakesOverThePreviewAndLeavesCleanlyWhenItsSequenceIsDeleted) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Local::EDIT);
    testsupport::TempDir pictures;
    auto picture = [&](const char* name, QColor colour) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(colour);
        const QString file = QString::fromStdString(pictures.File(name));
        EXPECT_TRUE(image.save(file, "PNG"));
        return core::FolderItem(file);
    };
    const QColor red(200, 0, 0), green(0, 200, 0), blue(0, 0, 200);
    // Sequence 1: the same red picture twice, one source.
    ASSERT_TRUE(Local::EDIT->SetEditFrame(0, picture("red.png", red)));
    ASSERT_TRUE(Local::EDIT->SetEditFrame(1, picture("red.png", red)));
    RunEventsFor(100);
    ASSERT_TRUE(Local::EDIT->PreviewCreated);

    Local::EDIT->MenuAddinFunc(5);  // Add-Ins > Face Mixer
    frmFaceMixer* mixer = frmFaceMixer::Instance();
    ASSERT_TRUE(mixer);
    EXPECT_TRUE(mixer->isVisible());
    EXPECT_EQ(mixer->SourceTotal(), 1);
    EXPECT_TRUE(Local::FaceMixerVisible);
    RunEventsFor(100);
    // The one source fills the preview, stretched.
    const QImage shot = window->P->grabFramebuffer();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(testsupport::ColourNear(shot.pixel(shot.width() / 2, shot.height() / 2), red, 3));
    EXPECT_TRUE(testsupport::ColourNear(shot.pixel(3, 3), red, 3));
    // The still export while it is open saves the composite.
    const core::FolderItem still(QString::fromStdString(pictures.File("still.png")));
    ASSERT_TRUE(Local::EXPORT && Local::EXPORT->ExportFrame(still));
    const QImage saved(still.NativePath());
    ASSERT_EQ(saved.size(), QSize(320, 240));
    EXPECT_TRUE(testsupport::ColourNear(saved.pixel(160, 120), red, 3));
    mixer->close();
    RunEventsFor(50);
    EXPECT_FALSE(Local::FaceMixerVisible);

    // Sequence 2, green to blue, and the mixer again over both: three sources.
    Local::EDIT->MenuSeqFunc(0);
    ASSERT_EQ(Local::MORPH->SeqTotal, 2);
    ASSERT_TRUE(Local::EDIT->SetEditFrame(0, picture("green.png", green)));
    ASSERT_TRUE(Local::EDIT->SetEditFrame(1, picture("blue.png", blue)));
    RunEventsFor(100);
    Local::EDIT->MenuAddinFunc(5);
    mixer = frmFaceMixer::Instance();
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->SourceTotal(), 3);
    RunEventsFor(100);
    // A third of each picture: grey.
    const QImage mixed = window->P->grabFramebuffer();
    EXPECT_TRUE(testsupport::ColourNear(mixed.pixel(mixed.width() / 2, mixed.height() / 2), QColor(67, 67, 67), 4));
    // The current sequence deleted: its key frames go, and the mixer with them, before any of their
    // handles reach the engine again.
    Edit::CommandHooks().AskDeleteSequence = [] { return true; };
    Local::EDIT->MenuSeqFunc(2);
    RunEventsFor(200);
    EXPECT_EQ(Local::MORPH->SeqTotal, 1);
    EXPECT_EQ(frmFaceMixer::Instance(), nullptr);
    EXPECT_FALSE(Local::FaceMixerVisible);
    // The preview shows the morph of the sequence left.
    window->P->update();
    RunEventsFor(100);
    const QImage after = window->P->grabFramebuffer();
    EXPECT_TRUE(testsupport::ColourNear(after.pixel(after.width() / 2, after.height() / 2), red, 3));
}

// The Keep list in the running editor: a mix kept, the mixer closed and opened again from the
// Add-Ins menu, and the kept mix is still in its list; the project reset (a new project) takes the
// kept mixes with the project, and the mixer over the next project's pictures starts with none.
TEST_F(FaceMixerApp, KeptMixesStayWhileTheProjectIsOpenAndGoWithIt) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    ASSERT_TRUE(startup->MainWindow());
    testsupport::TempDir pictures;
    auto picture = [&](const char* name, QColor colour) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(colour);
        const QString file = QString::fromStdString(pictures.File(name));
        EXPECT_TRUE(image.save(file, "PNG"));
        return core::FolderItem(file);
    };
    const auto load = [&] {
        ASSERT_TRUE(Local::EDIT->SetEditFrame(0, picture("red.png", QColor(200, 0, 0))));
        ASSERT_TRUE(Local::EDIT->SetEditFrame(1, picture("blue.png", QColor(0, 0, 200))));
        RunEventsFor(100);
    };
    const auto reopen = [&] {
        if (frmFaceMixer* open = frmFaceMixer::Instance()) open->close();
        RunEventsFor(50);
        EXPECT_EQ(frmFaceMixer::Instance(), nullptr);
        Local::EDIT->MenuAddinFunc(5);  // Add-Ins > Face Mixer
        RunEventsFor(50);
        return frmFaceMixer::Instance();
    };
    load();
    frmFaceMixer* mixer = reopen();
    ASSERT_TRUE(mixer);
    ASSERT_EQ(mixer->SourceTotal(), 2);
    mixer->scrFeature[0]->setValue(100);
    mixer->cmdPL[0]->click();
    ASSERT_EQ(mixer->LibTotal, 1);
    const QImage kept = mixer->PL[0];
    EXPECT_TRUE(testsupport::ColourNear(kept.pixel(kept.width() / 2, kept.height() / 2), QColor(200, 0, 0), 8));

    mixer = reopen();
    ASSERT_TRUE(mixer);
    ASSERT_EQ(mixer->LibTotal, 1);
    EXPECT_EQ(mixer->PL[0], kept);
    EXPECT_FLOAT_EQ(mixer->LibData[0][0], 1.0f);

    Local::EDIT->Clear();
    RunEventsFor(50);
    EXPECT_EQ(frmFaceMixer::Instance(), nullptr);
    load();
    mixer = reopen();
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->LibTotal, 0);
    mixer->close();
    RunEventsFor(50);
    Local::EDIT->Clear();
}

}  // namespace
}  // namespace apptest
