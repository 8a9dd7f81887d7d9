// Packing a skin folder.
#include "editor/ui/skin/SkinFolder.h"

#include "editor/ui/skin/SkinPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <utility>
#include <vector>

namespace Skin {

namespace {

// The size is checked before reading, so an oversized file is not loaded into memory. On false,
// bytes is left as it was; an empty file counts as read.
bool ReadWhole(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPackageBytes) return false;
    bytes = file.readAll();
    return true;
}

}  // namespace

QByteArray PackFolder(const QString& folder, QString* reason) {
    auto refuse = [reason](const QString& why) {
        if (reason) *reason = why;
        return QByteArray();
    };
    const QDir dir(folder);
    if (!dir.exists()) return refuse(QStringLiteral("no folder %1").arg(folder));
    QByteArray settings;
    if (!ReadWhole(dir.filePath(kSettingsFileName), settings))
        return refuse(QStringLiteral("cannot read %1").arg(dir.filePath(kSettingsFileName)));
    // The settings go in first, and their name is reserved in the set below, so a picture called
    // "Skin.png" is refused as a duplicate.
    std::vector<std::pair<QString, QByteArray>> entries{{QStringLiteral("skin"), SettingsEntry(QString::fromUtf8(settings))}};
    QSet<QString> names{QStringLiteral("skin")};
    const QStringList pictures = dir.entryList({"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif", "*.tif", "*.tiff"},
                                               QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : pictures) {
        // Only the last extension is cut: "a.b.png" becomes "a.b". Names are compared in lower
        // case, so "Knob.png" and "knob.bmp" collide, while the entry keeps the file's own
        // spelling.
        const QString name = QFileInfo(file).completeBaseName();
        if (names.contains(name.toLower()))
            return refuse(QStringLiteral("two files of %1 make the entry \"%2\"").arg(folder, name));
        names.insert(name.toLower());
        QByteArray bytes;
        if (!ReadWhole(dir.filePath(file), bytes)) return refuse(QStringLiteral("cannot read %1").arg(dir.filePath(file)));
        entries.emplace_back(name, std::move(bytes));
    }
    QString why;
    // An empty package is how PackBytes signals refusal; its reason is handed on to the caller.
    QByteArray package = PackBytes(entries, &why);
    if (package.isEmpty()) return refuse(why);
    return package;
}

}  // namespace Skin
