// Opening export results through the desktop's opener, run with an argument vector.
#include "editor/foundation/LocalAutoOpen.h"

#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace Local {

QString DesktopOpener = QStringLiteral("xdg-open");

core::HandOffResult AutoOpenFile(const core::FolderItem& file, const QString& parameters) {
    (void)parameters;
    if (file.IsNull()) return core::HandOffResult::Taken;
    if (Neighbours.SetExportPath) Neighbours.SetExportPath(file.Parent());
    // A player package is a folder: the desktop opens it in its file manager.
    const QFileInfo result(file.NativePath());
    if (!Neighbours.GetAutoOpen || !Neighbours.GetAutoOpen() || !(result.isFile() || result.isDir()))
        return core::HandOffResult::Taken;
    // An opener still at work after a few seconds has taken the file; one that ends at once with a
    // failure found nothing to open it with.
    QString error;
    return core::HandOff(DesktopOpener, {file.NativePath()}, error, 3000);
}

core::HandOffResult OpenWithDesktop(const QString& address, QString& error, int waitMs) {
    return core::HandOff(DesktopOpener, {address}, error, waitMs);
}

namespace {

QString MainText(const QString& key, const QString& argument, const QString& design) {
    const QString text = LAN ? LAN->GetFormatStr(QStringLiteral("MAIN"), key, argument) : QString();
    return text.isEmpty() ? QString(design).replace(QStringLiteral("%s"), argument) : text;
}

}  // namespace

QString CannotOpenText(const QString& address, core::HandOffResult result) {
    if (result == core::HandOffResult::Missing)
        return MainText(QStringLiteral("OpenerMissing"), address,
                        QStringLiteral("\"%s\" cannot be opened: this system has no desktop opener (xdg-open)."));
    return MainText(QStringLiteral("OpenPageError"), address,
                    QStringLiteral("\"%s\" cannot be opened: no program on this system took it."));
}

QString CannotMailText() {
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty())
        return MainText(QStringLiteral("MailMissing"), QString(),
                        QStringLiteral("No mail message can be made: this system has no mail hand-off (xdg-email)."));
    return MainText(QStringLiteral("MailError"), QString(),
                    QStringLiteral("No mail message can be made: no mail program on this system took it."));
}

QString CannotMailFolderText(const QString& folder) {
    return MainText(QStringLiteral("MailFolder"), folder,
                    QStringLiteral("\"%s\" is a folder, and a mail carries files only. Compress the folder into one "
                                   "file in the file manager, then attach that file to a mail."));
}

}  // namespace Local
