// The application tests' sandbox: a private home and data folder (settings, lock and socket), the
// application folder's Resources, an engine library (the real one or the recording stand-in with
// its answers set), empty hooks, and the message boxes of the run answered and kept.
#pragma once

#include "editor/app/Application.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace apptest {

// The last visible top-level window of type T (a dialog the test drives while the program runs),
// or null while there is none.
template <class T>
T* VisibleWindow() {
    T* found = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<T*>(top); w && w->isVisible()) found = w;
    return found;
}

class AppSandbox : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void UseRealEngine();
    void UseRecordingEngine();
    // The stand-in's answers (after UseRecordingEngine).
    static void SetGraphInitAnswer(int32_t answer);
    static void SetMorphInitAnswer(int32_t answer);

    // Runs the start-up with these launch documents; OK is pressed on every message box that comes,
    // and its text kept in `messages`.
    int Start(const QStringList& documents = {});
    // Closes the main window as `kind`; True when it closed.
    bool Close(frmMain::CloseKind kind);

    // The program as main() wires it, on the real engine, after the quit of an earlier test has run out.
    void StartLikeTheProgram();
    // The settings of a user who has answered the first-start set-up window (English, diagnosed);
    // Declined: who has also ticked that the new-project wizard need not come at start.
    enum class Wizard { Offered, Declined };
    void AnswerTheSetUp(Wizard wizard = Wizard::Offered);
    // The program as main() wires it, started without documents for a user who has answered the
    // set-up and declined the wizard at start: Start's result (-1 when the editor runs).
    int StartForAnAnsweredUser();
    // The texts of the run's message boxes so far, for a failed expectation.
    std::string Messages() const;
    // The program as main() wires it for a user who answered the set-up, started with two pictures
    // of `folder` (a.png and b.png, 160 x 120, made there) on its command line, the automatic open of
    // exports off.
    void StartOnTwoPicturesIn(const QString& folder);
    // Drops what `carried` holds on the middle of edit view `view` (0 or 1) of the started main
    // window, as a file manager drops it: the drag enters, moves and drops there. False when there is
    // no main window or the window refused the drag where it moved.
    bool DropOnEditView(int view, const QMimeData& carried);
    // Runs the event loop for `ms` milliseconds.
    static void RunEventsFor(int ms);
    // An editor closed by an earlier test asked the application to quit, which ends every modal loop
    // at once until the application's own loop has run: it runs here, briefly.
    static void RunTheQuitOut();

    // The sandbox home's documents folder, and the program's folder in it.
    std::string DocumentsFolder() const;
    std::string UserFilesFolder() const;
    std::string SettingsFile() const;
    std::string TemporaryFile(const std::string& name) const;

    testsupport::TempDir data;
    std::unique_ptr<App::Startup> startup;
    QStringList messages;
};

}  // namespace apptest
