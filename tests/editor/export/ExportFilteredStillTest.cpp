// A sequence's filter chain set in the filter dialog shows in the still exported afterwards, on the
// real engine in this process (the exporter's session is the one export_project uses).
#include "editor/dialogs/frmFilter.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/export/ExportFixture.h"
#include "tools/export/HeadlessExport.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QTest>

namespace exporttest {
namespace {

// Exports the same frame of a project twice through an in-process session, once before and once
// after synthetic mouse and key events change a filter in the dialog, then compares one pixel of
// the two PNG files. Dialog and exporter meet only through globals in Local, so the session must
// be open before the dialog is built. TearDown drops the session first, then clears those globals,
// and leaves the profile to the base class.
class FilteredStill : public ExportSandbox {
protected:
    void TearDown() override {
        mSession.reset();
        Local::EditFilter = {};
        Local::EditFilterFor = 0;
        ExportSandbox::TearDown();
    }
    std::shared_ptr<headless::ConsoleExportUi> mUi = std::make_shared<headless::ConsoleExportUi>();
    std::unique_ptr<headless::Session> mSession;
};

TEST_F(FilteredStill, ASequenceChainShowsInTheExportedStill) {
    const core::FolderItem project = Project(false, true);
    // SetUp has already opened a profile, so it is dropped before the session starts, and
    // XDG_DATA_HOME is pointed at the sandbox first because the session runs in this process and
    // reads its environment.
    Local::PROF.reset();
    qputenv("XDG_DATA_HOME", mSandbox.Data().NativePath().toUtf8());
    mSession = std::make_unique<headless::Session>();
    QString error;
    ASSERT_TRUE(mSession->Start(error)) << error.toStdString();
    ASSERT_TRUE(mSession->Open(project, error)) << error.toStdString();
    Local::EXPORT->SetUi(mUi);
    Local::MORPH->AutoAll = false;
    Local::MORPH->PosFrame(4);
    mSession->MakeCurrent();

    const core::FolderItem plain = Out(QStringLiteral("plain.png"));
    ASSERT_TRUE(Local::EXPORT->ExportFrame(plain));

    // The user sets the red balance of the current sequence to its lowest and keeps it.
    Local::EditFilterFor = 1;
    {
        frmFilter dialog;
        dialog.show();
        QApplication::processEvents();
        QListWidgetItem* red = dialog.lstFilters->item(2);
        // Item rectangles are in viewport coordinates, so the click must go to the viewport and
        // not to the list itself.
        const QRect rect = dialog.lstFilters->visualItemRect(red);
        QTest::mouseClick(dialog.lstFilters->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseClick(dialog.txtFilter, Qt::LeftButton);
        QTest::keyClicks(dialog.txtFilter, QStringLiteral("-255"));
        QTest::keyClick(dialog.cmdOK, Qt::Key_Return);
        EXPECT_FALSE(Local::ChooseCancel);
    }
    mSession->MakeCurrent();
    const core::FolderItem filtered = Out(QStringLiteral("filtered.png"));
    ASSERT_TRUE(Local::EXPORT->ExportFrame(filtered));

    // With the dots at x 16 and 48 and y 12 and 36, pixel (32, 24) is the exact middle of the
    // four.
    const QRgb before = QImage(plain.NativePath()).pixel(32, 24);
    const QRgb after = QImage(filtered.NativePath()).pixel(32, 24);
    // Without clear red in the plain still, the next check could pass with no filter applied; the
    // blue check shows that the other channel was left alone.
    EXPECT_GT(qRed(before), 100) << std::hex << before;
    EXPECT_LE(qRed(after), 3) << std::hex << after;
    EXPECT_NEAR(qBlue(after), qBlue(before), 3);
}

}  // namespace
}  // namespace exporttest
