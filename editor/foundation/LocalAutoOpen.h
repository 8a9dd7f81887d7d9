// Local's opening of an export result in the application the desktop chooses for it, and of an
// address (a web page, the help page) with the desktop's opener, and what the user is told when
// nothing opens it or takes a mail message.
#pragma once

#include "platform/framework/DesktopHandOff.h"
#include "platform/framework/FolderItem.h"

#include <QString>

namespace Local {

// The program that opens a file in its default application; it is given the file's path as its
// one argument, without a shell.
extern QString DesktopOpener;  // "xdg-open"

// Makes the file's folder the export folder (clsProfile.ExportPath); then, when the settings say
// to open results (clsProfile.AutoOpen) and the file exists, hands it to the desktop's opener and
// waits a little for its answer. The desktop opener takes no parameters, so `parameters` is not
// passed on. Taken unless the opener is missing or nothing took the file (the caller says so).
core::HandOffResult AutoOpenFile(const core::FolderItem& file, const QString& parameters);

// Hands the address to DesktopOpener and waits for its answer, at most `waitMs` milliseconds.
core::HandOffResult OpenWithDesktop(const QString& address, QString& error, int waitMs = 10000);

// The message for an address that nothing opened: no desktop opener, or no program (browser) took it.
QString CannotOpenText(const QString& address, core::HandOffResult result);
// The message for a mail message that nothing took: no mail hand-off, or no mail program took it.
QString CannotMailText();
// The message for a result that is a folder (a player package), which a mail cannot carry.
QString CannotMailFolderText(const QString& folder);

}  // namespace Local
