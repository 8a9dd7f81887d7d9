// The session ending (SIGTERM, SIGHUP, SIGINT) while File > Export Movie runs in the editor: the
// export stops as its Cancel button stops it, leaves no output that looks complete, and the editor
// ends by its own close within the two seconds a logout gives, settings and autosave written and
// nothing asked.
#include "editor/app/frmMain.h"
#include "editor/app/frmMainMenus.h"
#include "editor/export/clsExport.h"
#include "editor/export/frmExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UINeighbours.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/app/TypedExportOutput.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace apptest {
namespace {

struct Case {
    const char* name;
    int signal;
    int32_t format;         // the dialog's format
    const char* extension;  // of the file the save dialog gives
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SessionEndExport : public ProgramWiring, public ::testing::WithParamInterface<Case> {
protected:
    // The frame count under the timeline clicked, a number typed and Return pressed.
    void TypeFrameCount(int32_t frames) {
        Click(66);
        TextFieldAS* field = UI::Neighbours.txtFrames.data();
        ASSERT_TRUE(field && field->isVisible());
        field->selectAll();
        QTest::keyClicks(field, QString::number(frames));
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_P(SessionEndExport, CancelsTheRunAndTheEditorEndsWithinTwoSeconds) {
    const Case c = GetParam();
    // Pictures and a frame count that keep the run going for seconds.
    StartWithTwoPictures({960, 720}, {960, 720});
    TypeFrameCount(900);
    const int32_t total = Local::MORPH->FullExportFrames(0, Local::MORPH->SeqTotal - 1);
    ASSERT_GE(total, 900);
    RunEventsFor(200);

    const QString folder = QString::fromStdString(data.File("out"));
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/frame.") + QLatin1String(c.extension);
    auto answer = std::make_shared<TypedExportOutput>();
    answer->output = core::FolderItem(file);
    Local::EXPORT->SetUi(answer);
    if (c.format == clsExport::kMovie) Local::PROF->MOVFormat(1);

    // Whatever box comes is answered and kept: the end of a session asks nothing.
    QStringList asked;
    QTimer boxes;
    boxes.setInterval(20);
    QObject::connect(&boxes, &QTimer::timeout, [&asked] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                asked << box->text();
                box->accept();
            }
    });
    boxes.start();

    QElapsedTimer sinceSignal;
    bool runningAtSignal = false;
    int32_t codeAfterRun = -1;
    WhenShown<frmExport>([&](frmExport* dialog) {
        dialog->cboFormat->setCurrentIndex(c.format - 1);
        dialog->optExportZone[0]->click();
        // The signal comes while the run turns the event loop, well before its end.
        QTimer::singleShot(700, [&] {
            runningAtSignal = Local::EXPORT && Local::EXPORT->Running();
            sinceSignal.start();
            std::raise(c.signal);
        });
        dialog->cmdOK->click();
        codeAfterRun = Local::EXPORT ? Local::EXPORT->ErrorCode() : -1;
    });
    // The editor's own loop, as main() runs it, with File > Export Movie chosen in it; it returns
    // when the editor has ended. A run that ignores the signal is left to end on its own.
    QTimer::singleShot(0, [] { App::MenuAction(QStringLiteral("mnuFileSub"), 14); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(120000);
    const int status = QCoreApplication::exec();
    const qint64 took = sinceSignal.isValid() ? sinceSignal.elapsed() : -1;

    ASSERT_TRUE(runningAtSignal) << "the export was over before the signal came";
    EXPECT_EQ(codeAfterRun, clsExport::kCancelled) << "the export ran on after the signal";
    EXPECT_EQ(status, 0);
    EXPECT_GE(took, 0);
    EXPECT_LT(took, 2000) << "the editor ended " << took << " ms after the signal";
    EXPECT_TRUE(startup->MainWindow()->ShutDown());
    EXPECT_FALSE(Local::PROF);
    QFile settings(QString::fromStdString(SettingsFile()));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("\nWindowPos=")) << "the settings were not written back";
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(TemporaryFile("~blautosave.blp"))))
        << "the changed project has no autosave";
    EXPECT_TRUE(asked.isEmpty()) << asked.join(QStringLiteral("; ")).toStdString();

    // What the cancelled run left: no movie at all; of the pictures, fewer than the movie's frames,
    // the last one not among them.
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (c.format == clsExport::kMovie) {
        EXPECT_TRUE(left.isEmpty()) << left.join(QStringLiteral(", ")).toStdString();
    } else {
        EXPECT_LT(left.size(), total);
        EXPECT_FALSE(left.contains(clsExport::FrameName(QFileInfo(file).fileName(), total, total)));
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndExport,
                         ::testing::Values(Case{"TermDuringPictures", SIGTERM, clsExport::kImages, "png"},
                                           Case{"TermDuringMovie", SIGTERM, clsExport::kMovie, "mp4"},
                                           Case{"HangUpDuringMovie", SIGHUP, clsExport::kMovie, "mp4"},
                                           Case{"InterruptDuringPictures", SIGINT, clsExport::kImages, "png"}),
                         [](const ::testing::TestParamInfo<Case>& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace apptest
