// The start-up sequence, step by step; the main window is made at step 13, shown beneath the splash,
// and placed at its stored place at step 16.4. Every failure closes the splash and the half-made
// window, shuts down what exists and answers a non-zero exit status after its message.
#include "editor/app/Application.h"

#include "editor/app/EditorCommands.h"
#include "editor/app/EditorHooks.h"
#include "editor/app/LaunchDocuments.h"
#include "editor/foundation/MainText.h"
#include "editor/foundation/ProgramVersion.h"
#include "editor/app/EditorShutdown.h"
#include "editor/app/MenuVisibility.h"
#include "editor/app/SkinOffer.h"
#include "editor/app/SplashWindow.h"
#include "editor/app/StartupSteps.h"
#include "editor/edit/clsEdit.h"
#include "editor/export/clsExport.h"
#include "editor/face/FaceSearchBeside.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/settings/CommonTemporaryFolder.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/CommonAltLetters.h"
#include "editor/foundation/ScreenFit.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/project/file/ExtractionFolders.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/clsSkin.h"

#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <exception>
#include <utility>
#include <sys/socket.h>
#include <unistd.h>

namespace App {

namespace {

int gUnhandled = 0;
int gSignalPipe[2] = {-1, -1};

void OnSessionSignal(int) {
    const char byte = 1;
    if (gSignalPipe[1] >= 0) (void)!write(gSignalPipe[1], &byte, 1);
}

// A project command is under way, or a face search runs beside the window's thread (the face
// mixer's search holds no modal window over the main window): the project is in use until it ends.
bool ProjectInUse() { return (Local::EDIT && Local::EDIT->ProjectBusy()) || Face::SearchRunning(); }

// Closes a modal window as its close box does; a window that refuses (a page whose Cancel is
// off, such as the set-up window's first page) is ended all the same, as when cancelled.
void CloseForTheEnd(QWidget* modal) {
    if (!modal) return;
    modal->close();
    if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) dialog->done(QDialog::Rejected);
}

// A later start whose documents the running editor did not take says so, on stderr and in a window
// the user sees, in the built-in English: this start reads no settings and so knows no language.
void TellNotAnswering(const QStringList& documents) {
    QStringList names;
    for (const QString& document : documents)
        if (!document.isEmpty()) names << QFileInfo(document).absoluteFilePath();
    clsLanguage lan;
    const QString text = lan.GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("NotAnswering"),
                                          names.join(QStringLiteral("\", \"")));
    std::fprintf(stderr, "%s\n", qPrintable(text));
    Common::ErrInfoMsgBox(text);
}

// A language file missing or damaged is told before anything else shows; the texts come from the
// built-in English meanwhile.
void TellLanguageDamage() {
    if (!Local::LAN) return;
    for (const QString& message : Local::LAN->TakeUntoldDamage()) Common::ErrInfoMsgBox(message);
}

}  // namespace

EditorApplication::EditorApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Blendivore"));
    setApplicationDisplayName(QStringLiteral("Korvenix Blendivore"));
    setApplicationVersion(QLatin1String(Program::kShortVersion));
    // The installed desktop entry, blendivore.desktop, names the windows of this program.
    setDesktopFileName(QStringLiteral("blendivore"));
}

bool EditorApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ++gUnhandled;  // handled: the editor keeps running
        return true;
    }
}

int EditorApplication::UnhandledErrors() { return gUnhandled; }

Startup::Startup(QStringList documents, QObject* parent) : QObject(parent), mDocuments(std::move(documents)) {}

Startup::~Startup() {
    if (mSignals) {
        ::close(gSignalPipe[0]);
        ::close(gSignalPipe[1]);
        gSignalPipe[0] = gSignalPipe[1] = -1;
    }
}

bool Startup::CheckUpdate() { return false; }

void Startup::BringForward(bool activate) {
    if (!mWindow) return;
    if (mWindow->isMinimized()) mWindow->showNormal();
    mWindow->raise();
    if (activate) mWindow->activateWindow();
}

bool Startup::OpenDocument(const core::FolderItem& file) {
    Local::OpenProjectFile = file;
    if (!CallBack::StartupDone) return true;
    BringForward(true);
    // The save question is asked here, once: the project the user let go is cleared before the
    // handed one is opened, so the open finds nothing left to ask about.
    const bool go = Hooks().ProjectCheckChange ? Hooks().ProjectCheckChange() : true;
    if (!go) return false;
    if (Hooks().EditClear) Hooks().EditClear();
    if (Hooks().ProjectOpen) Hooks().ProjectOpen(file, false);
    return true;
}

void Startup::LoadEditFiles(const QStringList& files) {
    if (!CallBack::StartupDone) {
        mEditFiles = files;
        return;
    }
    for (qsizetype i = 0; i < files.size() && i < 2; ++i)
        Call(Commands().SetEditFrame, int32_t(i), core::FolderItem(files[i]));
}

void Startup::Received(const QStringList& documents) {
    if (documents.isEmpty()) {
        if (mWindow && CallBack::StartupDone) {
            mWindow->raise();
            mWindow->activateWindow();
        }
        return;
    }
    // The editor holds one project: the last project asked for is the one opened, then the files
    // for the edit views are loaded into it. Both wait until the request's socket is done with:
    // the open may show messages whose loops would otherwise run beneath the socket's own signal.
    mHanded.push_back(SortLaunchDocuments(documents));
    QTimer::singleShot(0, this, [this] { TakeHanded(); });
}

void Startup::TakeHanded() {
    if (mHanded.empty() || mTakingHanded) return;
    // A window that holds the user (the new-project wizard, a message, a dialog) or a project
    // command under way keeps the editor's project in use: an open now would go on behind it,
    // and what the window does next (the wizard's Cancel clears the project) would act on the
    // handed project instead. The hand-off waits until they are done; the editor comes to the
    // front, with the window that holds it.
    QWidget* modal = QApplication::activeModalWidget();
    if (CallBack::StartupDone && (modal || ProjectInUse())) {
        if (!mHandedShown && mWindow) {
            mHandedShown = true;
            BringForward(false);
            if (modal) {
                modal->raise();
                modal->activateWindow();
            }
        }
        QTimer::singleShot(HandedWaitMs, this, [this] { TakeHanded(); });
        return;
    }
    mHandedShown = false;
    mTakingHanded = true;
    while (!mHanded.empty()) {
        const LaunchDocuments launch = mHanded.front();
        mHanded.pop_front();
        if (CallBack::StartupDone && (!mWindow || mWindow->ShutDown())) continue;  // the editor has ended
        if (!launch.Project.isEmpty() && !OpenDocument(core::FolderItem(launch.Project))) continue;
        if (launch.Project.isEmpty() && CallBack::StartupDone) BringForward(true);
        if (!launch.EditFiles.isEmpty()) LoadEditFiles(launch.EditFiles);
        if (!launch.Skin.isEmpty()) {
            if (CallBack::StartupDone) OfferSkin(core::FolderItem(launch.Skin), mWindow);
            else mSkinFile = launch.Skin;
        }
    }
    mTakingHanded = false;
}

int Startup::FailWith(const QString& key, const QString& argument, int code) {
    Common::MouseNormal();
    if (Local::frmSplash) Local::frmSplash->close();
    if (mWindow) mWindow->hide();
    Common::ShowHeldNotes(nullptr);
    Common::ErrInfoMsgBox(Common::MainText(key, argument));
    ShutdownEditor(mWindow ? mWindow->P : nullptr);
    delete mWindow;
    return code;
}

int Startup::Start() {
    try {
        return Steps();
    } catch (const std::exception& error) {
        return FailWith(QStringLiteral("InitErr4"), QString::fromUtf8(error.what()), kExitStartupError);
    } catch (...) {
        return FailWith(QStringLiteral("InitErr4"), QStringLiteral("unknown error"), kExitStartupError);
    }
}

int Startup::Steps() {
    // 1. One editor per user. A start that hands its documents on to the running editor touches
    // nothing of the application's (its palettes included) before it ends.
    mInstance = std::make_unique<SingleInstance>(Common::TemporaryFolder());
    const SingleInstance::Claim claim = mInstance->TryClaim();
    switch (claim) {
        case SingleInstance::Claim::Running: {
            if (mInstance->HandOff(mDocuments, HandOffTimeoutMs)) return kExitDone;
            if (mDocuments.isEmpty()) return kExitDone;
            Common::UseReadablePalette();
            TellNotAnswering(mDocuments);
            return kExitHandOff;
        }
        case SingleInstance::Claim::Failed:
            std::fprintf(stderr, "Blendivore: cannot take the single-instance lock %s; going on without it.\n",
                         qPrintable(mInstance->LockFile()));
            break;
        case SingleInstance::Claim::First:
            if (!mInstance->Listen([this](const QStringList& documents) { Received(documents); }))
                std::fprintf(stderr, "Blendivore: a later start cannot reach this one (no socket at %s).\n",
                             qPrintable(mInstance->SocketFile()));
            break;
    }
    Common::UseReadablePalette();
    const LaunchDocuments launch = SortLaunchDocuments(mDocuments);
    if (!launch.Project.isEmpty()) Local::OpenProjectFile = core::FolderItem(launch.Project);
    mEditFiles = launch.EditFiles;
    mSkinFile = launch.Skin;
    WatchSessionSignals();

    // 2 to 4. The version text and the language tables.
    CallBack::StartupDone = false;
    Local::REAL_VERSION = Program::VersionText();
    Local::LAN = std::make_shared<clsLanguage>();
    Common::MouseWait();
    // 5. The engine's graphics and the caption callbacks.
    if (!Declares::StartEngine({})) return FailWith(QStringLiteral("InitErr2"), {}, kExitNoEngine);
    // 6 to 8. The settings, and the language on the first run.
    Common::MouseNormal();
    Local::PROF = std::make_shared<clsProfile>();
    Local::PROF->Tell = [](const QString& message) { Common::ErrInfoMsgBox(message); };
    Local::Neighbours.GetLanguage = [] { return Local::PROF ? Local::PROF->Language() : QString(); };
    Local::Neighbours.SetLanguage = [](const QString& name) {
        if (Local::PROF) Local::PROF->Language(name);
    };
    Local::Neighbours.GetAutoOpen = [] { return Local::PROF && Local::PROF->AutoOpen(); };
    Local::Neighbours.SetExportPath = [](const core::FolderItem& folder) {
        if (Local::PROF) Local::PROF->ExportPath(folder);
    };
    UI::FillFoundationNeighbours();
    Local::PROF->ProjectOpen = [](const core::FolderItem& file, bool append) {
        if (Hooks().ProjectOpen) Hooks().ProjectOpen(file, append);
    };
    // A damaged settings file was put aside: the user learns why the set-up comes again. A file
    // that cannot be read is told before anything else too.
    if (const auto& aside = Local::PROF->SetAside())
        Common::ErrInfoMsgBox(Common::MainFileMessage(QStringLiteral("SettingsDamaged"), aside->KeptAs, aside->Why));
    Local::PROF->TellTrouble();
    if (Local::PROF->Language().isEmpty()) {
        Local::ConfigTask = 0;
        Local::LAN->CheckLanguage();
        TellLanguageDamage();
        if (Hooks().ConfigFirstRun) {
            Hooks().ConfigFirstRun();
            Common::CleanUI();
        }
        // The session ended while the set-up window was up: nothing else is started.
        if (mEndRequested) {
            Common::MouseNormal();
            ShutdownEditor(nullptr, false);
            return kExitDone;
        }
    } else {
        Local::LAN->CheckLanguage();
        TellLanguageDamage();
    }
    // 9. The screen check.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !CallBack::ScreenWideEnough(screen->geometry().width()))
        return FailWith(QStringLiteral("InitErr1"), {}, kExitScreen);
    // 10 to 12. The splash, the start time, the version line.
    Common::MouseWait();
    // From here until the splash has gone, a note (a damaged skin or language file) waits for the
    // main window instead of showing beneath the splash, which stays above every other window.
    Common::HoldNotes(true);
    // A failure shows what was held before its own message.
    struct NotesReleased {
        ~NotesReleased() { Common::HoldNotes(false); }
    } notesReleased;
    CallBack::LoadSplash();
    QCoreApplication::processEvents();
    CallBack::InitSub1();
    CallBack::DrawLayeredSplashBox(Local::REAL_VERSION);
    Local::frmSplash->Update();

    // 13. The main window, finished and shown before any event is handled, in the middle of the
    // screen's available area beneath the splash, which stays above every other window, until step
    // 16.4 places it: a window parked off the screen is pulled partly back in by window managers,
    // which left a strip of it at the screen's edge. Shown, it is framed by the time it is fitted
    // and placed. Every window fits the screen's available area as it is shown, however large the
    // screen's scale.
    static QPointer<Common::ScreenFitting> fitting;
    if (!fitting) qApp->installEventFilter(fitting = new Common::ScreenFitting(qApp));
    // Every window's buttons answer to Alt letters, whichever language or toolkit gave their texts.
    static QPointer<Common::AltLetterGiving> letters;
    if (!letters) qApp->installEventFilter(letters = new Common::AltLetterGiving(qApp));
    frmMain* window = new frmMain();
    mWindow = window;
    if (Hooks().MakeMenuBar) window->setMenuBar(Hooks().MakeMenuBar(*window));
    Local::Neighbours.MenuMain = window->menuBar();
    Local::Neighbours.frmMAIN = window;
    Local::Neighbours.frmMAIN_P = window->P;
    UI::Neighbours.PB = window->PB;
    UI::Neighbours.txtFrames = window->txtFrames;
    Local::PROF->MainWindow(window);
    window->Load();
    const QRect middle = screen->availableGeometry();
    window->move(middle.x() + (middle.width() - window->width()) / 2, middle.y() + (middle.height() - window->height()) / 2);
    // It takes no clicks or keys until start-up ends: its menus would reach objects not yet made.
    window->setEnabled(false);
    window->show();

    // 14. The long-lived objects, in their order.
    Local::SKIN = std::make_shared<clsSkin>();
    Local::SKIN->InitSkin();
    // The skinned controls draw themselves with the skin's pictures.
    Skin::FillUINeighbours();
    if (Hooks().MakeEditor) Hooks().MakeEditor();
    if (Hooks().MakeSequenceList) Hooks().MakeSequenceList();
    Local::MORPH = std::make_shared<clsMovie>();
    if (Hooks().MakeExporter) Hooks().MakeExporter();

    // 15. The splash again, and events for 0.2 s.
    if (Local::frmSplash) Local::frmSplash->Update();
    Common::Wait(0.2f);

    // 16. Finishing.
    Common::WaitTime(CallBack::SplashWaitSeconds(CallBack::TickSeconds() - CallBack::ProgStartTime));
    const int32_t code = Local::MORPH->Init(window->P);
    if (code < 1) return FailWith(QStringLiteral("InitErr3"), QString::number(code), kExitMorphView);
    Local::LAN->LoadLanguage();
    Local::PROF->ShowMe();
    // A window still out of sight (no stored place, or the maximised state, which stores none)
    // comes to the middle.
    QList<QRect> screens;
    for (const QScreen* s : QGuiApplication::screens()) screens.append(s->geometry());
    if (CallBack::OutOfSight(window->frameGeometry(), screens) && !window->isMaximized()) {
        const QRect area = screen->availableGeometry();
        window->move(area.x() + (area.width() - window->width()) / 2, area.y() + (area.height() - window->height()) / 2);
    }
    QCoreApplication::processEvents();
    if (Hooks().EditClear) {
        Hooks().EditClear();
    } else {
        Local::MORPH->Clear();
        window->setWindowTitle(QStringLiteral("[*]Korvenix Blendivore"));
    }
    window->LayOut();
    Common::WaitTime(1.0f);
    if (Local::frmSplash) Local::frmSplash->close();
    window->setEnabled(true);
    window->raise();
    window->activateWindow();
    window->PB->setFocus();
    Common::MouseNormal();
    Common::ShowHeldNotes(window);
    Common::MouseWait();
    MenuCheckVisible(window->menuBar());
    const core::FolderItem temporary = Common::TemporaryFolder();
    bool recovering = false;
    if (!temporary.NativePath().isEmpty()) {
        const core::FolderItem autosave = temporary.Child(QStringLiteral("~blautosave.blp"));
        recovering = autosave.Exists();
        if (recovering) Local::OpenProjectFile = autosave;
    }
    const bool recorded = !Local::OpenProjectFile.NativePath().isEmpty();
    // The autosave names the pictures of XML projects that exist nowhere else by their unpacked
    // copies: the recovered project knows them by the references the user knows them by.
    if (recovering && claim == SingleInstance::Claim::First) ExtractionFolders::KnowStaleReferences();
    if (recorded && Hooks().ProjectOpen) Hooks().ProjectOpen(Local::OpenProjectFile, false);
    // What an earlier run unpacked and left goes, unless that run's autosave was recovered just now;
    // only the one editor of the user may, not one that runs beside another without the lock.
    if (claim == SingleInstance::Claim::First) ExtractionFolders::CleanStale(recovering);

    // 17 to 19. The files for the edit views go into the project that is now open.
    CallBack::StartupDone = true;
    Common::MouseNormal();
    const QStringList editFiles = std::exchange(mEditFiles, {});
    if (!mEndRequested) LoadEditFiles(editFiles);
    // A skin given at launch is asked about once the window shows.
    const QString skinFile = std::exchange(mSkinFile, {});
    if (!mEndRequested && !skinFile.isEmpty()) OfferSkin(core::FolderItem(skinFile), mWindow);
    if (mEndRequested) {
        window->RequestClose(frmMain::CloseKind::SessionEnd);
        return kExitDone;
    }
    CheckUpdate();
    // Pictures given at launch are work begun: neither the diagnosis nor the wizard comes over them.
    if (!recorded && editFiles.isEmpty() && skinFile.isEmpty()) {
        if (!Local::PROF->Diagnosed() && Hooks().ConfigDiagnosis) {
            Local::ConfigTask = 4;
            Hooks().ConfigDiagnosis();
        }
        if (Local::PROF && !Local::PROF->DontShowWizard() && Hooks().ProjectWizard) Hooks().ProjectWizard();
    }
    // The session may have ended while a dialog was up: the editor is shut down already.
    if (!mWindow || mWindow->ShutDown()) return kExitDone;
    return -1;
}

void Startup::WatchSessionSignals() {
    // The desktop's session manager asks for unsaved work before it ends the session: the autosave.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, [](QSessionManager&) {
            if (CallBack::StartupDone && Hooks().WriteAutoSaveNow) Hooks().WriteAutoSaveNow();
        });
    if (mSignals || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0) return;
    mSignals = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, this);
    connect(mSignals, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        (void)!read(gSignalPipe[0], &byte, 1);
        EndSession();
    });
    struct sigaction action{};
    action.sa_handler = OnSessionSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

void Startup::EndSession() {
    // While starting, the end waits for the window to be whole (the start-up then closes it).
    if (!CallBack::StartupDone) {
        mEndRequested = true;
        // Nobody will answer a message box now: it closes, and its step ends the start-up.
        CloseForTheEnd(QApplication::activeModalWidget());
        return;
    }
    // A movie export would run on to its last frame, longer than a logout waits: it stops as its
    // Cancel button stops it, and leaves what a cancelled run leaves.
    if (Local::EXPORT) Local::EXPORT->Cancel();
    // A message box or a project command (an open, a save, an export) may be under way in a loop
    // of its own: the box is closed and the end waits until the command has returned, so that the
    // editor is not taken down beneath it.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal || ProjectInUse()) {
        CloseForTheEnd(modal);
        QTimer::singleShot(50, this, [this] { EndSession(); });
        return;
    }
    if (mWindow && !mWindow->ShutDown()) mWindow->RequestClose(frmMain::CloseKind::SessionEnd);
}

}  // namespace App
