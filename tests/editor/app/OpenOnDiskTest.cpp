// What File > Open Project leaves on disk, written where the open does not wait for it: the project
// stands first among the recent projects of the settings file while the editor goes on running, and
// also when File > Quit comes straight after the open, with no turn of the event loop in between;
// the open dialog is taken down once the project shows, and the toolkit's record of it (the folder
// it was left in) is written then; the open runs no program on the way (the desktop's documents
// folder, asked of xdg-user-dir, is no folder an open needs).
#include "editor/app/frmMain.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ini/clsINI.h"
#include "editor/foundation/settings/clsProfile.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

namespace apptest {
namespace {

class OpenOnDisk : public ProgramWiring {
protected:
    // The settings file's entry Recent1, as the disk holds it now.
    QString FirstRecentOnDisk() const {
        clsINI settings{core::FolderItem(QString::fromStdString(SettingsFile()))};
        settings.Section(QStringLiteral("File"));
        settings.Key(QStringLiteral("Recent1"));
        return settings.Content();
    }

    // The two-picture project saved as `first`, then as a second project so that `first` is no
    // longer first in the list, and closed; then File > Open Project of `first`, its dialog answered.
    void OpenAfterAnother(const QString& first, const std::function<void()>& started = {}) {
        StartWithTwoPictures();
        if (started) started();
        const QString second = QString::fromStdString(data.File("second.blp"));
        ASSERT_TRUE(Local::EDIT->ProjectSave(core::FolderItem(first), false));
        ASSERT_TRUE(Local::EDIT->ProjectSave(core::FolderItem(second), false));
        ASSERT_TRUE(WaitForFirstOnDisk(second)) << FirstRecentOnDisk().toStdString();
        Choose("mnuFileSub", 1);  // File > Close Project
        Answering<QFileDialog> open([first](QFileDialog* d) { TypeFileName(d, first); });
        App::MenuAction(QStringLiteral("mnuFileSub"), 4);  // File > Open Project...
        ASSERT_TRUE(open.shown) << "no open dialog";
        ASSERT_EQ(Local::EDIT->EditProjectName.NativePath(), first);
        ASSERT_EQ(Local::PROF->FileRecent(0).NativePath(), first);
    }

    bool WaitForFirstOnDisk(const QString& path, int ms = 5000) const {
        QElapsedTimer clock;
        clock.start();
        while (FirstRecentOnDisk() != path) {
            if (clock.elapsed() > ms) return false;
            RunEventsFor(10);
        }
        return true;
    }
};

TEST_F(OpenOnDisk, AnOpenedProjectIsFirstInTheFileWhileTheEditorRunsOn) {
    const QString project = QString::fromStdString(data.File("first.blp"));
    OpenAfterAnother(project);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(WaitForFirstOnDisk(project)) << FirstRecentOnDisk().toStdString();
    EXPECT_TRUE(startup->MainWindow()->isVisible());
}

TEST_F(OpenOnDisk, AnOpenedProjectIsFirstInTheFileAfterAQuitStraightAfterTheOpen) {
    const QString project = QString::fromStdString(data.File("first.blp"));
    OpenAfterAnother(project);
    if (HasFatalFailure()) return;
    Choose("mnuFileSub", 21);  // File > Quit
    ASSERT_TRUE(startup->MainWindow()->ShutDown()) << "the editor did not quit";
    EXPECT_EQ(FirstRecentOnDisk(), project);
    RunTheQuitOut();
}

TEST_F(OpenOnDisk, TheOpenDialogGoesOnceTheProjectShowsAndItsRecordIsWritten) {
    const QString project = QString::fromStdString(data.File("first.blp"));
    // Where the toolkit keeps it in this process (it settles its folder at its first use).
    const QString record = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    OpenAfterAnother(project);
    if (HasFatalFailure()) return;
    frmMain& window = *startup->MainWindow();
    EXPECT_EQ(window.findChildren<QFileDialog*>().size(), 1u) << "the dialog was taken down before the project showed";
    RunEventsFor(100);
    EXPECT_TRUE(window.findChildren<QFileDialog*>().isEmpty()) << "the dialog is still there";
    QFile written(record);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << record.toStdString();
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("lastVisited=" + QUrl::fromLocalFile(QFileInfo(project).path()).toEncoded()))
        << text.toStdString();
}

TEST_F(OpenOnDisk, AnOpenRunsNoProgramToFindItsFolders) {
    const QString project = QString::fromStdString(data.File("first.blp"));
    // An xdg-user-dir of our own first on the path, which notes each time it is run.
    const QString bin = QString::fromStdString(data.File("bin")), ran = QString::fromStdString(data.File("ran.txt"));
    const QByteArray savedPath = qgetenv("PATH");
    const auto useOwnTool = [&] {
        ASSERT_TRUE(QDir().mkpath(bin));
        QFile tool(bin + QStringLiteral("/xdg-user-dir"));
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\necho \"$@\" >> '" + QFile::encodeName(ran) + "'\necho \"$HOME/Documents\"\n");
        tool.close();
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(bin) + ":" + savedPath);
    };
    OpenAfterAnother(project, useOwnTool);
    qputenv("PATH", savedPath);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(QFileInfo::exists(ran)) << "the open ran xdg-user-dir";
}

}  // namespace
}  // namespace apptest
