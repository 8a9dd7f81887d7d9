// The running program's places, from /proc/self/exe, the XDG data variable and the desktop's
// documents folder.
#include "editor/foundation/settings/ProfilePlaces.h"
#include "editor/foundation/ResourcesFolder.h"

#include <QDir>
#include <QStandardPaths>

ProfilePlaces ProfilePlaces::OfThisProcess() {
    ProfilePlaces places;
    places.Application = Local::ApplicationFolder();
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    places.ApplicationData =
        core::FolderItem(QDir::isAbsolutePath(data) ? data : QDir::homePath() + QStringLiteral("/.local/share"));
    places.Documents = core::FolderItem(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return places;
}
