// The start of a tool that runs the editor's code: Qt's application, and the application folder
// whose Resources/, Stuff/, Curve/ and engine library the editor's code reads.
//
// Qt: a tool that draws text or reads pictures gets the GUI application, as the editor does, on the
// offscreen platform (set for the tool's own process unless its environment names a platform), so
// it needs no display; any other tool the core application. Qt sees the program's name alone: none
// of the tool's own options (--reverse ...) is taken for one of Qt's.
//
// The application folder: the one the editor's own code finds from the running program, when that
// is an application folder (a tool installed in its bin/ beside the editor); else, for a program of
// the build tree (build/tools, build/tests, build/bench), the build's application folder beside it.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

namespace tools {

// Finds the application folder and points every lookup of the editor's code at it; returns it.
core::FolderItem UseApplicationFolder();

// The user's settings, read as they are (nothing made), and the editor's texts in the user's
// language, so that the tool words its messages as the editor does; where no language file can be
// read, messages name their keys.
void UseTheUsersLanguage();

class ToolStartup {
public:
    enum class Qt { Core, Gui };
    ToolStartup(int argc, char** argv, Qt qt);
    ~ToolStartup();
    ToolStartup(const ToolStartup&) = delete;
    ToolStartup& operator=(const ToolStartup&) = delete;

    // The command line as given, the program first.
    const QStringList& Arguments() const { return mArguments; }

private:
    QStringList mArguments;
    // What Qt's application is given, kept for its life as it requires.
    int mQtArgc = 1;
    char* mQtArgv[2] = {};
    std::unique_ptr<QCoreApplication> mApplication;
};

}  // namespace tools
