// Copies of imported skins in the user's skin folder.
#include "editor/ui/skin/SkinImports.h"

#include "editor/foundation/WholeFileSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Skin {

namespace {

// An empty array means either a failed open, with the reason set, or an empty file, with the
// reason untouched. KeepImportedSkin tells the two apart by whether the reason is still empty, so
// it should arrive empty.
QByteArray Bytes(const QString& path, QString* reason) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason) *reason = file.errorString();
        return {};
    }
    return file.readAll();
}

}  // namespace

QList<core::FolderItem> ImportedSkins(const core::FolderItem& folder) {
    QList<core::FolderItem> skins;
    if (folder.IsNull()) return skins;
    QDir dir(folder.NativePath());
    QStringList names = dir.entryList({QStringLiteral("*.bls")}, QDir::Files | QDir::Readable);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : names) skins.append(folder.Child(name));
    return skins;
}

core::FolderItem KeepImportedSkin(const core::FolderItem& file, const core::FolderItem& folder, QString* reason) {
    const QFileInfo source(file.NativePath());
    if (source.absoluteDir() == QDir(folder.NativePath())) return file;
    const QByteArray bytes = Bytes(file.NativePath(), reason);
    if (bytes.isEmpty()) {
        if (reason && reason->isEmpty()) *reason = QStringLiteral("the file is empty");
        return {};
    }
    if (!QDir().mkpath(folder.NativePath())) {
        if (reason) *reason = QStringLiteral("the folder \"%1\" cannot be made").arg(folder.NativePath());
        return {};
    }
    const QString base = source.completeBaseName();
    // With base "Blue" the names tried are "Blue.bls", "Blue 2.bls" and so on to "Blue 999.bls".
    // The search stops at the first name that is free or already holds the same bytes, so
    // importing a skin again returns the earlier copy.
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? base + QStringLiteral(".bls") : QStringLiteral("%1 %2.bls").arg(base).arg(n);
        const core::FolderItem copy = folder.Child(name);
        if (copy.Exists()) {
            // A file that cannot be opened reads as empty and cannot equal the non-empty bytes, so
            // its name counts as taken. Its error is dropped because a later name may still
            // succeed.
            QString ignored;
            if (Bytes(copy.NativePath(), &ignored) == bytes) return copy;
            continue;
        }
        if (!Common::SaveWholeFile(copy.NativePath(), bytes, reason)) return {};
        return copy;
    }
    if (reason) *reason = QStringLiteral("no free name for a copy in \"%1\"").arg(folder.NativePath());
    return {};
}

}  // namespace Skin
