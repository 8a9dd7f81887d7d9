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
    if (!Neighbours.GetAutoOpen || !Neighbours.GetAutoOpen() || !QFileInfo(file.NativePath()).isFile()) return;
    QProcess::startDetached(DesktopOpener, {file.NativePath()});
}

}  // namespace Local
