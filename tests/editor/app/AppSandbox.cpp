/*
 * Runs the editor's start-up inside a test, on a fresh data folder and with the process-wide
 * settings put back afterwards. The engine library and the settings file have to be chosen before
 * Start, which creates the Startup object that the closing and dropping helpers then reach the
 * main window through. Message boxes met during Start are collected in one list, which serves as
 * the explanation when an expectation fails.
 */
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/EditorHooks.h"
#include "editor/app/frmMain.h"
#include "editor/app/ProgramAttach.h"
#include "editor/app/StartupSteps.h"
#include "editor/bindings/DeclaresBinding.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/ModelHost.h"
#include "editor/model/PictureQuestions.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/PrivateHome.h"

#include <QColor>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <fstream>

namespace apptest {

void AppSandbox::SetUp() {
    // A new home for each test, with the settings straight in the data folder.
    testsupport::UseHome(data.File("home"));
    // Set after UseHome so that this value stands; SettingsFile and TemporaryFile build their
    // paths on the same folder.
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    App::Hooks() = {};
    CallBack::StartupDone = false;
    Local::OpenProjectFile = core::FolderItem();
}

void AppSandbox::TearDown() {
    // A window the test left open is closed first, with the hooks emptied so that none set by the
    // test runs during the close.
    if (startup && startup->MainWindow() && !startup->MainWindow()->ShutDown()) {
        App::Hooks() = {};
        startup->MainWindow()->RequestClose(frmMain::CloseKind::Window);
    }
    // The window is reached through the Startup object, so it is deleted before that is reset; the
    // host and questions are cleared only after both are gone.
    if (startup) delete startup->MainWindow();
    startup.reset();
    App::Hooks() = {};
    Model::SetHost(nullptr);
    Model::SetQuestions(nullptr);
    Declares::EngineLibraryFile(QString());
    Local::ResourcesFolder(core::FolderItem());
    Local::ApplicationFolder(core::FolderItem());
}

void AppSandbox::UseRealEngine() { Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY)); }

void AppSandbox::UseRecordingEngine() { Declares::EngineLibraryFile(QStringLiteral(BV_RECORDING_ENGINE)); }

void AppSandbox::SetGraphInitAnswer(int32_t answer) {
    Declares::Bind<void(int32_t)>("RecSetGraphInitAnswer")(answer);
}

void AppSandbox::SetMorphInitAnswer(int32_t answer) {
    Declares::Bind<void(int32_t)>("RecMorphSetInitAnswer")(answer);
}

int AppSandbox::Start(const QStringList& documents) {
    // Every box that shows is read and answered; the watch ends with the start-up.
    QTimer watch;
    watch.setInterval(20);
    // A modal box blocks Start in its own event loop, but the timer still fires there, so the box
    // is answered from inside the call.
    QObject::connect(&watch, &QTimer::timeout, [this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                messages << box->text();
                box->accept();
            }
    });
    watch.start();
    // Kept in the member before it runs, so that the main window can be reached during the
    // start-up and TearDown can clean up after a failed one.
    startup = std::make_unique<App::Startup>(documents);
    return startup->Start();
}

bool AppSandbox::Close(frmMain::CloseKind kind) {
    return startup && startup->MainWindow() && startup->MainWindow()->RequestClose(kind);
}

void AppSandbox::StartOnTwoPicturesIn(const QString& folder) {
    StartLikeTheProgram();
    AnswerTheSetUp();
    QDir().mkpath(folder);
    for (const char* name : {"a.png", "b.png"}) {
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 200));
        picture.save(folder + QLatin1Char('/') + QLatin1String(name));
    }
    // A failed ASSERT returns only from this helper, so a caller that must not go on has to check
    // for a fatal failure itself.
    ASSERT_EQ(Start({folder + QStringLiteral("/a.png"), folder + QStringLiteral("/b.png")}), -1)
        << messages.join(QStringLiteral("; ")).toStdString();
    Local::PROF->AutoOpen(false);
    RunEventsFor(300);
}

void AppSandbox::RunEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    // processEvents returns once nothing is pending, hence the loop; the short sleep keeps it from
    // spinning. With 0 ms no event is handled at all.
    while (clock.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

void AppSandbox::StartLikeTheProgram() {
    RunTheQuitOut();
    UseRealEngine();
    App::AttachEditorParts();
}

void AppSandbox::AnswerTheSetUp(Wizard wizard) {
    // The stream does not create folders, so the folder must exist first. An earlier settings file
    // is overwritten.
    QDir().mkpath(QString::fromStdString(data.File("Korvenix Blendivore")));
    std::ofstream(SettingsFile()) << "[System]\nLanguage=English\nDiagnosed=1\n"
                                  << (wizard == Wizard::Declined ? "DontShowWizard=1\n" : "");
}

int AppSandbox::StartForAnAnsweredUser() {
    StartLikeTheProgram();
    AnswerTheSetUp(Wizard::Declined);
    return Start();
}

std::string AppSandbox::Messages() const { return messages.join(QStringLiteral("; ")).toStdString(); }

void AppSandbox::RunTheQuitOut() {
    // An exit called before the loop runs would have no effect, so it is queued and ends the loop
    // from within.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

bool AppSandbox::DropOnEditView(int view, const QMimeData& carried) {
    frmMain* window = startup ? startup->MainWindow() : nullptr;
    if (!window || !Local::EDIT || view < 0 || view > 1) return false;
    const Local::RECTWH& box = Local::EDIT->EFWin[size_t(view)];
    // The middle of the view in the canvas's pixels: x 100 and width 301 give 250.
    const QPoint at(box.x + box.w / 2, box.y + box.h / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->PB, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->PB, &move);
    // Only the move's answer decides. True means that the drop was sent, not that the window
    // accepted it.
    if (!move.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->PB, &drop);
    return true;
}

std::string AppSandbox::DocumentsFolder() const { return data.File("home/Documents"); }

std::string AppSandbox::UserFilesFolder() const { return DocumentsFolder() + "/Blendivore"; }

std::string AppSandbox::SettingsFile() const { return data.File("Korvenix Blendivore/Blendivore.ini"); }

// Only builds the path; nothing is created or checked.
std::string AppSandbox::TemporaryFile(const std::string& name) const {
    return data.File("Korvenix Blendivore/Temporary/" + name);
}

}  // namespace apptest
