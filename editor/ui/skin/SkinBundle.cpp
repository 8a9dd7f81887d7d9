// Reading the built-in skin packages from the Resources folder.
#include "editor/ui/skin/SkinBundle.h"

#include "editor/foundation/ResourcesFolder.h"
#include "editor/ui/skin/SkinPackage.h"

#include <QFile>
#include <QHash>

namespace Skin {

const QStringList& BuiltInSkins() {
    static const QStringList names{QStringLiteral("Standard"), QStringLiteral("MAC"), QStringLiteral("Blue")};
    return names;
}

// Returns the list's own spelling, not the caller's: "mac" gives "MAC". SKDATA builds both the
// cache key and the file name from it, so every letter case of a name shares one cache entry and
// finds the file on a case-sensitive file system.
QString BuiltInName(const QString& name) {
    for (const QString& builtIn : BuiltInSkins())
        if (builtIn.compare(name, Qt::CaseInsensitive) == 0) return builtIn;
    return {};
}

QByteArray SKDATA(const QString& name) {
    static QHash<QString, QByteArray> kept;
    const QString builtIn = BuiltInName(name);
    if (builtIn.isEmpty()) return {};
    if (const auto it = kept.constFind(builtIn); it != kept.constEnd()) return *it;
    QFile file(Local::ResourcesFolder().Child(builtIn + QStringLiteral(".bls")).NativePath());
    // A failed open, an oversized file and an empty read all return before the insert, so no
    // failure is cached.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPackageBytes) return {};
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) return {};
    kept.insert(builtIn, bytes);
    return bytes;
}

}  // namespace Skin
