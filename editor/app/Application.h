// The application object: one editor per user, the start-up sequence from the single-instance test
// to the first editing state, the documents the system asks it to open, and the end of the session.
#pragma once

#include "editor/app/LaunchDocuments.h"
#include "editor/app/SingleInstance.h"
#include "editor/app/frmMain.h"
#include "platform/framework/FolderItem.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QStringList>

#include <deque>
#include <memory>

namespace App {

// Why the editor ended at start-up; 0 is a normal end, also of a later start that handed its
// documents to the running editor.
enum ExitCode : int {
    kExitDone = 0,
    kExitNoEngine = 2,       // MAIN/"InitErr2": the engine's graphics did not start
    kExitScreen = 3,         // MAIN/"InitErr1": the main screen is narrower than 800 pixels
    kExitMorphView = 4,      // MAIN/"InitErr3": the morph view could not be made on the preview
    kExitStartupError = 5,   // MAIN/"InitErr4": any other error during start-up
    kExitHandOff = 6,        // a later start could not give its documents to the running editor
};

// The Qt application: an exception that no handler caught is dropped there and the editor runs on.
class EditorApplication : public QApplication {
public:
    EditorApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    // Exceptions dropped so far.
    static int UnhandledErrors();
};

class Startup : public QObject {
    Q_OBJECT

public:
    // `documents`: the files the editor was started with, to open once it is up: a project
    // (SortLaunchDocuments), and pictures or edit-frame files for the two edit views.
    explicit Startup(QStringList documents, QObject* parent = nullptr);
    ~Startup() override;

    // App.Event_Open: the start-up sequence. -1 when the editor is up and the event loop should run;
    // otherwise the exit status (the editor has been shut down again and its messages shown).
    int Start();

    // App.Event_OpenDocument: records the file to open; after start-up, also opens it (a later
    // start's document), after the save question. False when the user kept the open project.
    bool OpenDocument(const core::FolderItem& file);
    // Files for the edit views, the first into image 1 and the second into image 2, as a drop on
    // each view loads it. Before the end of start-up they are kept and loaded after the project.
    void LoadEditFiles(const QStringList& files);
    // App.CheckUpdate: the update framework does not exist here; nothing is loaded from any folder
    // and the step ends at once. False: no background updater.
    static bool CheckUpdate();

    // The session ends (SIGTERM, SIGHUP, SIGINT): a movie export under way is cancelled, the
    // autosave is written, then the window closes without asking, and the editor ends as it does
    // when the window is closed. (A session manager's request to save, before it ends the session,
    // writes the autosave alone.)
    void EndSession();

    // How long a later start waits for the running editor to take its documents; when it does not
    // take them, the later start says so in a window, naming them, and withdraws its request.
    int HandOffTimeoutMs = 3500;
    // How often documents handed over while a window holds the user look again.
    int HandedWaitMs = 100;

    frmMain* MainWindow() const { return mWindow; }
    SingleInstance* Instance() const { return mInstance.get(); }

private:
    int Steps();
    int FailWith(const QString& key, const QString& argument, int code);
    void Received(const QStringList& documents);
    // Opens what later starts handed over, in the order they came, once no window holds the user
    // and no project command or face search is under way.
    void TakeHanded();
    // The main window shown again if minimised, raised, and made the active one when `activate`.
    void BringForward(bool activate);
    void WatchSessionSignals();

    QStringList mDocuments;
    QStringList mEditFiles;  // kept until the end of start-up
    QString mSkinFile;       // a skin package given, asked about at the end of start-up
    std::unique_ptr<SingleInstance> mInstance;
    QPointer<frmMain> mWindow;
    QSocketNotifier* mSignals = nullptr;
    bool mEndRequested = false;  // the session ended during start-up
    std::deque<LaunchDocuments> mHanded;  // handed over by later starts, not yet taken
    bool mHandedShown = false;            // the editor was brought forward for the waiting ones
    bool mTakingHanded = false;           // their opens are under way
};

}  // namespace App
