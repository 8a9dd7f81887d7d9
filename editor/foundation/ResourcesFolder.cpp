// The Resources folder from the path of the running executable.
#include "editor/foundation/ResourcesFolder.h"

#include <QFileInfo>

namespace Local {

namespace {
core::FolderItem& Override() {
    static core::FolderItem folder;
    return folder;
}
core::FolderItem& ApplicationOverride() {
    static core::FolderItem& folder = *new core::FolderItem;
    return folder;
}
}  // namespace

core::FolderItem ApplicationFolder() {
    if (!ApplicationOverride().IsNull()) return ApplicationOverride();
    // The running executable stays where it was started from.
    // Never destroyed: threads beside the window ask for it up to the program's end.
    static const core::FolderItem& own = *new core::FolderItem([] {
        const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        return executable.isEmpty() ? core::FolderItem() : core::FolderItem(executable).Parent().Parent();
    }());
    return own;
}

void ApplicationFolder(const core::FolderItem& folder) { ApplicationOverride() = folder; }

core::FolderItem ResourcesFolder() {
    if (!Override().IsNull()) return Override();
    const core::FolderItem application = ApplicationFolder();
    return application.IsNull() ? application : application.Child(QStringLiteral("Resources"));
}

void ResourcesFolder(const core::FolderItem& folder) { Override() = folder; }

bool IsInstalledFile(const core::FolderItem& file) {
    const core::FolderItem resources = ResourcesFolder();
    if (resources.IsNull() || file.IsNull()) return false;
    // Links and "..": both sides as the file system resolves them, a missing file by its folder.
    auto resolved = [](const QString& path) {
        const QFileInfo info(path);
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty()) return canonical;
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
    };
    const QString application = resolved(resources.Parent().NativePath());
    return resolved(file.NativePath()).startsWith(application + QLatin1Char('/'));
}

}  // namespace Local
