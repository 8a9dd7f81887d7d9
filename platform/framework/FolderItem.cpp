// Folder items over QFileInfo: path arithmetic on cleaned paths, existence from the file system or
// from what an open saw of the path (SeenFiles.h).
#include "platform/framework/FolderItem.h"

#include "platform/framework/SeenFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {

FolderItem::FolderItem(const QString& path) : mPath(path.isEmpty() ? QString() : QDir::cleanPath(path)) {}

QByteArray FolderItem::EncodedPath() const { return QFile::encodeName(mPath); }

QString FolderItem::Name() const { return QFileInfo(mPath).fileName(); }

bool FolderItem::Exists() const { return KindOfPath(mPath) != PathKind::Missing; }

bool FolderItem::IsFolder() const { return KindOfPath(mPath) == PathKind::Folder; }

FolderItem FolderItem::Parent() const {
    if (IsNull() || mPath == QLatin1String("/")) return {};
    const qsizetype slash = mPath.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return {};
    return FolderItem(slash == 0 ? QStringLiteral("/") : mPath.left(slash));
}

FolderItem FolderItem::Child(const QString& name) const {
    if (IsNull()) return {};
    return FolderItem(mPath + QLatin1Char('/') + name);
}

}  // namespace core
