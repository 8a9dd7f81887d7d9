// Opening export results through the desktop's opener, run with an argument vector.
#include "editor/foundation/LocalAutoOpen.h"

#include "editor/foundation/NeighbourServices.h"

#include <QFileInfo>
#include <QProcess>

namespace Local {

QString DesktopOpener = QStringLiteral("xdg-open");

void AutoOpenFile(const core::FolderItem& file, const QString& parameters) {
    if (file.IsNull()) return;
    if (Neighbours.SetExportPath) Neighbours.SetExportPath(file.Parent());
    // A player package is a folder: the desktop opens it in its file manager.
    const QFileInfo result(file.NativePath());
    if (!Neighbours.GetAutoOpen || !Neighbours.GetAutoOpen() || !(result.isFile() || result.isDir())) return;
    QProcess::startDetached(DesktopOpener, {file.NativePath()});
}

}  // namespace Local
