// Where the settings object finds things on this machine: the application folder (it holds
// Resources/ with the installed Samples/, Stuff/, Curve/ and Skin/), the user's application-data
// folder and the desktop's documents folder.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

struct ProfilePlaces {
    core::FolderItem Application;
    core::FolderItem ApplicationData;
    core::FolderItem Documents;

    // The places of the running program: the parent of the folder holding its executable (found
    // through /proc/self/exe, never the current directory), $XDG_DATA_HOME (~/.local/share when it
    // is unset or not absolute), and the desktop's documents folder.
    static ProfilePlaces OfThisProcess();
    // The running program's application-data folder alone, without asking the desktop anything.
    static core::FolderItem ApplicationDataOfThisProcess();
    // The desktop's documents folder: what `xdg-user-dir DOCUMENTS` answers (run directly, without a
    // shell), else ~/Documents when the tool is missing, fails, or answers nothing but the home folder.
    static core::FolderItem DesktopDocuments();
};

namespace ProfileNames {
inline const QString SettingsFolder = QStringLiteral("Korvenix Blendivore");
inline const QString SettingsFile = QStringLiteral("Blendivore.ini");
inline const QString Resources = QStringLiteral("Resources");
// The folder in the documents folder that holds what a user makes and looks for: projects, exports,
// curves, the face library.
inline const QString UserFilesFolder = QStringLiteral("Blendivore");
}  // namespace ProfileNames
