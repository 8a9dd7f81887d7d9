// Local's opening of an export result in the application the desktop chooses for it.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

namespace Local {

// The program that opens a file in its default application; it is given the file's path as its
// one argument, without a shell.
extern QString DesktopOpener;  // "xdg-open"

// Makes the file's folder the export folder (clsProfile.ExportPath); then, when the settings say
// to open results (clsProfile.AutoOpen) and the file exists, hands it to the desktop's opener. The
// desktop opener takes no parameters, so `parameters` is not passed on. Never fails toward the
// caller.
void AutoOpenFile(const core::FolderItem& file, const QString& parameters);

}  // namespace Local
