// The open through the editor's main window, in a process of its own.
#include "bench/BenchWindowOpen.h"

#include "bench/BenchTiming.h"
#include "editor/app/Application.h"
#include "editor/app/ProgramAttach.h"
#include "editor/app/clsSequenceList.h"
#include "editor/app/frmMain.h"
#include "editor/app/frmMainMenus.h"
#include "editor/bindings/DeclaresBinding.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/PreviewSurfaceWidget.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace benchwindow {

namespace {

void RunEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(benchtiming::kIdleWakeMs);
    }
}

// Whether the window shows the project: its title names it and the storyboard holds its rows.
bool ShowsProject(const frmMain& window, const QString& name, int sequences) {
    // The title's placeholder of the changed mark aside.
    return window.windowTitle().remove(QStringLiteral("[*]")).startsWith(name + QStringLiteral(" - ")) && Local::MORPH &&
           Local::MORPH->SeqTotal == sequences && Local::SEQLIST && Local::SEQLIST->Visible &&
           Local::SEQLIST->RowCount() == sequences;
}

// Whether the preview shows the frame drawn last, or has none to show (hidden, or no OpenGL).
bool PreviewShown() {
    const auto* surface = qobject_cast<const PreviewSurfaceWidget*>(Local::Neighbours.frmMAIN_P.data());
    return !surface || !surface->isVisible() || !surface->isValid() || surface->ShowsLastFrame();
}

}  // namespace

int RunOpens(int argc, char** argv, const QString& project, int sequences, int rounds, const QString& out) {
    // A user of this machine who has answered the first start's set-up and declined the wizard.
    const testsupport::TempDir data;
    testsupport::UseHome(data.File("home"));
    const QString settings = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Korvenix Blendivore");
    QDir().mkpath(settings);
    std::ofstream((settings + QStringLiteral("/Blendivore.ini")).toStdString())
        << "[System]\nLanguage=English\nDiagnosed=1\nDontShowWizard=1\n";
    App::EditorApplication app(argc, argv);
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    // A message box would wait for a hand: each is read out and answered, and fails the run.
    QStringList said;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&said] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                said << box->text();
                box->accept();
            }
    });
    watch.start();

    App::AttachEditorParts();
    App::Startup startup({});
    if (startup.Start() != -1 || !startup.MainWindow()) {
        std::fprintf(stderr, "the editor did not start: %s\n", qPrintable(said.join(QStringLiteral("; "))));
        return 1;
    }
    frmMain& window = *startup.MainWindow();
    RunEventsFor(500);
    const QString name = QFileInfo(project).completeBaseName();
    std::ofstream seconds(out.toStdString());
    for (int round = 0; round < rounds; ++round) {
        App::MenuAction(QStringLiteral("mnuFileSub"), 1);  // File > Close Project
        RunEventsFor(benchtiming::kIdleBeforeClickMs);
        QElapsedTimer clock;
        bool asked = false;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            asked = true;
            dialog->selectFile(project);
            clock.start();
            QMetaObject::invokeMethod(dialog, "accept");
        });
        App::MenuAction(QStringLiteral("mnuFileSub"), 4);  // File > Open Project...
        // The open has ended; the window paints what it shows now (its posted paints alone, so that
        // work the program leaves for the next turn of its event loop comes after the clock), and
        // the preview once its frame has been read back.
        QCoreApplication::sendPostedEvents();
        while (!PreviewShown() && clock.elapsed() < 20000) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents();
        }
        const double s = double(clock.nsecsElapsed()) / 1e9;
        QApplication::processEvents();
        if (!asked || !ShowsProject(window, name, sequences) || !said.isEmpty()) {
            std::fprintf(stderr, "the window does not show %s (title \"%s\"): %s\n", qPrintable(project),
                         qPrintable(window.windowTitle()), qPrintable(said.join(QStringLiteral("; "))));
            return 1;
        }
        seconds << s << "\n";
    }
    seconds.close();
    window.close();
    RunEventsFor(200);
    return 0;
}

std::vector<double> OpensInChild(const char* self, const QString& project, int sequences, int rounds,
                                 const QString& out, const QByteArray& platform) {
    QFile::remove(out);
    std::string mode = "--window", file = project.toStdString(), count = std::to_string(sequences),
                times = std::to_string(rounds), to = out.toStdString();
    char* args[] = {const_cast<char*>(self), mode.data(), file.data(), count.data(), times.data(), to.data(), nullptr};
    // This process's own platform is the off-screen one; the child gets the one it was started with.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) env.emplace_back(*e);
    const QByteArray chosen = !platform.isEmpty() ? platform : qEnvironmentVariableIsEmpty("DISPLAY") ? QByteArray("offscreen") : QByteArray("xcb");
    env.push_back("QT_QPA_PLATFORM=" + chosen.toStdString());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::fflush(stdout);
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, args, envp.data()) != 0) return {};
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    std::vector<double> found;
    std::ifstream in(to);
    for (double s = 0; in >> s;) found.push_back(s);
    if (int(found.size()) != rounds) return {};
    return found;
}

bool IsChild(int argc, char** argv) { return argc == 6 && std::strcmp(argv[1], "--window") == 0; }

int RunChild(int argc, char** argv) {
    const QString project = QString::fromLocal8Bit(argv[2]), out = QString::fromLocal8Bit(argv[5]);
    const int sequences = std::atoi(argv[3]), rounds = std::atoi(argv[4]);
    int appArgc = 1;
    return RunOpens(appArgc, argv, project, sequences, rounds, out);
}

}  // namespace benchwindow
