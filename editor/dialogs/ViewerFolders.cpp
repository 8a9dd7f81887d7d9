// The image viewer's folders.
#include "editor/dialogs/ViewerFolders.h"

#include "editor/foundation/FileReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>

namespace ViewerFolders {

namespace {

// The mount table escapes blanks and a few other bytes as a backslash and three octal digits.
QString MountPath(const QByteArray& field) {
    // Bytes are collected first and decoded as UTF-8 only at the end, so a character whose bytes
    // were escaped one by one still comes out whole. For example, "My\040Disk" becomes "My Disk",
    // since octal 040 is 32, a blank.
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            // A value such as \777 (511) does not fit a byte; it fails the test and the backslash
            // is copied as it stands.
            if (ok && value < 256) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QString::fromUtf8(out);
}

bool UnderMedia(const QString& path) {
    // The closing slash in each base keeps "/mediafiles" out, and the length test rejects a bare
    // base.
    for (const char* base : {"/media/", "/run/media/", "/mnt/"})
        if (path.startsWith(QLatin1String(base)) && path.size() > qsizetype(qstrlen(base))) return true;
    return false;
}

}  // namespace

QString& MountsFile() {
    // The reference is to one shared string: assigning to it changes the default table for every
    // later Volumes() call.
    static QString file = QStringLiteral("/proc/self/mounts");
    return file;
}

std::vector<FolderRow> Volumes(const QString& mountsFile) {
    std::vector<FolderRow> rows;
    rows.push_back({QStringLiteral("/"), QStringLiteral("/")});
    const QString home = QDir::homePath();
    // A home folder of "/" would repeat the root row, so it is left out.
    if (!home.isEmpty() && home != QStringLiteral("/") && QFileInfo(home).isDir())
        rows.push_back({QFileInfo(home).fileName(), QDir::cleanPath(home)});
    QFile mounts(mountsFile);
    // If the table cannot be opened, the root and the home folder still stand.
    if (mounts.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : mounts.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            // The text after the last newline is an empty line with a single field; it is dropped
            // here, before fields[1] is read.
            if (fields.size() < 2) continue;
            // Cleaned before the comparison below, so that two spellings of one mount point count
            // as the same row.
            const QString path = QDir::cleanPath(MountPath(fields[1]));
            if (!UnderMedia(path)) continue;
            bool known = false;
            for (const FolderRow& r : rows) known = known || r.path == path;
            if (!known && QFileInfo(path).isDir()) rows.push_back({QFileInfo(path).fileName(), path});
        }
    }
    return rows;
}

std::vector<FolderRow> ChildFolders(const QString& folder) {
    std::vector<FolderRow> rows;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || entry.isHidden() || !entry.isDir()) continue;
        rows.push_back({entry.fileName(), entry.absoluteFilePath()});
    }
    return rows;
}

QString FolderFailure(const QString& folder) {
    if (folder.isEmpty()) return Common::SystemReason(ENOENT);
    // QDir lists an unreadable folder as an empty one: the system is asked itself.
    DIR* entries = ::opendir(QFile::encodeName(folder).constData());
    // errno is read at once, before another call can overwrite it.
    if (!entries) return Common::SystemReason(errno);
    ::closedir(entries);
    return {};
}

// With volumes "/" and "/home/me" (named "me"), "/home/me/Pictures/2020" gives "me", "Pictures",
// "2020": both volumes hold the path and the longer one wins.
QStringList PathComponents(const QString& path, const std::vector<FolderRow>& volumes) {
    if (path.isEmpty()) return {};
    const FolderRow* best = nullptr;
    for (const FolderRow& v : volumes) {
        // The slash added to the base stops "/home/me" from claiming "/home/melon"; the root
        // already ends in one and gets no second.
        const QString base = v.path.endsWith(QLatin1Char('/')) ? v.path : v.path + QLatin1Char('/');
        if ((path == v.path || path.startsWith(base)) && (!best || v.path.size() > best->path.size())) best = &v;
    }
    if (!best) return {};
    QStringList components{best->name};
    // The volume itself has no names below it; going on would cut past its end and add an empty
    // one.
    if (path == best->path) return components;
    const QString base = best->path.endsWith(QLatin1Char('/')) ? best->path : best->path + QLatin1Char('/');
    components += path.mid(base.size()).split(QLatin1Char('/'));
    return components;
}

}  // namespace ViewerFolders
