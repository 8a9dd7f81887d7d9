// The Resources folder from the path of the running executable.
#include "editor/foundation/ResourcesFolder.h"

#include <QFileInfo>

namespace Local {

namespace {
core::FolderItem& Override() {
    static core::FolderItem folder;
    return folder;
}
}  // namespace

core::FolderItem ApplicationFolder() {
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (executable.isEmpty()) return {};
    return core::FolderItem(executable).Parent().Parent();
}

core::FolderItem ResourcesFolder() {
    if (!Override().IsNull()) return Override();
    const core::FolderItem application = ApplicationFolder();
    return application.IsNull() ? application : application.Child(QStringLiteral("Resources"));
}

void ResourcesFolder(const core::FolderItem& folder) { Override() = folder; }

}  // namespace Local
