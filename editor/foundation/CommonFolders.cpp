// Folder deletion through directory descriptors (openat with O_NOFOLLOW, unlinkat), so that a link
// or a folder swapped for a link never leads the deletion outside the folder it was given.
#include "editor/foundation/CommonFolders.h"

#include "editor/foundation/CommonNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Common {

namespace {

struct Entry {
    std::string name;
    bool folder;
};

// The entries of an open folder, in name order; links and everything else but real folders count
// as files. False with errno when the folder cannot be read.
bool ListEntries(int dirFd, std::vector<Entry>& out) {
    const int copy = fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return false;
    DIR* dir = fdopendir(copy);
    if (!dir) {
        close(copy);
        return false;
    }
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* d = readdir(dir);
        if (!d) {
            error = errno;  // 0 at the end of the folder
            break;
        }
        const std::string name = d->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        const bool folder = fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        out.push_back({name, folder});
    }
    closedir(dir);
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    errno = error;
    return error == 0;
}

// Empties the open folder at `path`, then deletes it (as `name` inside `parentFd`) unless it is
// `keep`.
int32_t Clear(int dirFd, const QString& path, int parentFd, const std::string& name, const core::FolderItem& keep,
              bool goOn) {
    std::vector<Entry> entries;
    if (!ListEntries(dirFd, entries)) return errno ? errno : EIO;
    int32_t first = 0;
    auto failed = [&](int32_t code) {
        if (first == 0) first = code;
        return !goOn;
    };
    for (const Entry& e : entries) {
        if (e.folder) continue;
        if (unlinkat(dirFd, e.name.c_str(), 0) != 0 && failed(errno)) return first;
    }
    for (const Entry& e : entries) {
        if (!e.folder) continue;
        const int sub = openat(dirFd, e.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        int32_t result;
        if (sub < 0) {
            result = errno;
        } else {
            const QString subPath = path + QLatin1Char('/') + QFile::decodeName(e.name.c_str());
            result = Clear(sub, subPath, dirFd, e.name, keep, goOn);
            close(sub);
        }
        if (result != 0 && failed(result)) return first;
    }
    if (first != 0) return first;
    if (core::FolderItem(path) == keep) return 0;
    return unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

bool Lstat(const core::FolderItem& item, struct stat& st) {
    return !item.IsNull() && lstat(item.EncodedPath().constData(), &st) == 0;
}

}  // namespace

int32_t ClearFolder(const core::FolderItem& folder, const core::FolderItem& keep, bool continueOnError) {
    struct stat st {};
    if (!Lstat(folder, st)) return 0;
    const QByteArray path = folder.EncodedPath();
    if (!S_ISDIR(st.st_mode)) {  // a link or a file: deleted as itself
        if (folder == keep) return 0;
        return unlink(path.constData()) == 0 ? 0 : errno;
    }
    const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    const int32_t result = Clear(fd, folder.NativePath(), AT_FDCWD, path.toStdString(), keep, continueOnError);
    close(fd);
    return result;
}

void DeleteFolder(const core::FolderItem& item) { ClearFolder(item, core::FolderItem(), true); }

void ForceDeleteFile(const core::FolderItem& file) {
    struct stat st {};
    if (!Lstat(file, st) || S_ISDIR(st.st_mode)) return;
    unlink(file.EncodedPath().constData());
}

int32_t GetFileList(const core::FolderItem& folder, const QString& extensions, QStringList& names) {
    names.clear();
    QStringList wanted;
    for (const QString& item : extensions.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts)) {
        QString e = item;
        while (e.startsWith(QLatin1Char('.'))) e.remove(0, 1);
        if (!e.isEmpty()) wanted.append(e);
    }
    if (folder.IsNull() || wanted.isEmpty()) return 0;
    const QFileInfoList entries =
        QDir(folder.NativePath()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // Only regular files (or links to one): a FIFO or a device named like a listed file would
        // block or never end when it is read.
        if (!entry.isFile()) continue;
        const QString name = entry.fileName();
        if (!name.contains(QLatin1Char('.'))) continue;
        if (wanted.contains(FileEXT(name), Qt::CaseInsensitive)) names.append(name);
    }
    return int32_t(names.size());
}

}  // namespace Common
