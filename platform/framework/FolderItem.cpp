// Folder items over QFileInfo: path arithmetic on cleaned paths, existence from the file system.
#include "platform/framework/FolderItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {

FolderItem::FolderItem(const QString& path) : mPath(path.isEmpty() ? QString() : QDir::cleanPath(path)) {}

QByteArray FolderItem::EncodedPath() const { return QFile::encodeName(mPath); }

QString FolderItem::Name() const { return QFileInfo(mPath).fileName(); }

bool FolderItem::Exists() const { return !IsNull() && QFileInfo::exists(mPath); }

bool FolderItem::IsFolder() const { return !IsNull() && QFileInfo(mPath).isDir(); }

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
