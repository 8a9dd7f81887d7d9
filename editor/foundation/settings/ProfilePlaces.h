// Where the settings object finds things on this machine: the application folder (it holds
// Resources/ with the installed Samples/, Stuff/, Curve/ and Skin/), the user's application-data
// folder and documents.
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
};

namespace ProfileNames {
inline const QString SettingsFolder = QStringLiteral("Korvenix Blendivore");
inline const QString SettingsFile = QStringLiteral("Blendivore.ini");
inline const QString Resources = QStringLiteral("Resources");
}  // namespace ProfileNames
