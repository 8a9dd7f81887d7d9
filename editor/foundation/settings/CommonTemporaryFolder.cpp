// The private temporary folder, made or checked on every call.
#include "editor/foundation/settings/CommonTemporaryFolder.h"

#include "editor/foundation/settings/ProfilePlaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Common {

namespace {

// Makes the folder (mode 0700) when it is missing; true when a folder of the user's own stands there
// now. With `private_` a link is refused and a folder open to others is closed to them.
bool OwnFolder(const QByteArray& path, bool private_) {
    auto look = [&](struct stat& st) { return private_ ? ::lstat(path.constData(), &st) : ::stat(path.constData(), &st); };
    struct stat st {};
    if (look(st) != 0) {
        if (errno != ENOENT) return false;
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
        if (look(st) != 0) return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        errno = EPERM;
        return false;
    }
    if (private_ && (st.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) return false;
    return true;
}

// Makes the folder and any missing folder above it, each with mode 0700; true when it is a folder.
bool MakeFolders(const core::FolderItem& folder) {
    QStringList missing;
    QString path = QDir::cleanPath(folder.NativePath());
    for (; !path.isEmpty() && !QFileInfo::exists(path); path = QFileInfo(path).path()) {
        missing.prepend(path);
        if (path == QFileInfo(path).path()) break;
    }
    for (const QString& level : missing)
        if (::mkdir(QFile::encodeName(level).constData(), 0700) != 0 && errno != EEXIST) return false;
    if (folder.IsFolder()) return true;
    errno = ENOTDIR;
    return false;
}

}  // namespace

core::FolderItem TemporaryFolderPlace() {
    // Asked for on every open and autosave: the desktop's documents folder (a program to run) is
    // not needed here.
    const core::FolderItem data = ProfilePlaces::ApplicationDataOfThisProcess();
    if (data.IsNull()) return {};
    return data.Child(ProfileNames::SettingsFolder).Child(QStringLiteral("Temporary"));
}

core::FolderItem TemporaryFolder(int* error) {
    if (error) *error = 0;
    const core::FolderItem temporary = TemporaryFolderPlace();
    if (temporary.IsNull()) return {};
    const core::FolderItem settings = temporary.Parent();
    // The data folder and the folders above it may be missing on a fresh account (no ~/.local yet):
    // they are made, mode 0700, from the nearest one that exists.
    errno = 0;
    const bool made = MakeFolders(settings.Parent()) && OwnFolder(settings.EncodedPath(), false) &&
                      OwnFolder(temporary.EncodedPath(), true);
    if (!made) {
        if (error) *error = errno;
        return {};
    }
    return temporary;
}

}  // namespace Common
