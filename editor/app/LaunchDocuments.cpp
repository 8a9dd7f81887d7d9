// Sorting the launch files by kind.
#include "editor/app/LaunchDocuments.h"

#include <QDir>
#include <QFileInfo>

namespace App {

namespace {

constexpr int kEditViews = 2;

// A name without a dot and one that ends in a dot both give an empty string, which the sorter
// treats as an edit-view file. "a.b.BLP" gives "blp".
QString Extension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

}  // namespace

LaunchDocuments SortLaunchDocuments(const QStringList& files) {
    LaunchDocuments sorted;
    for (const QString& file : files) {
        if (file.isEmpty()) continue;
        const QString path = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
        const QString extension = Extension(path);
        if (extension == QLatin1String("blp") || extension == QLatin1String("xml")) {
            sorted.Project = path;
        } else if (extension == QLatin1String("bls")) {
            sorted.Skin = path;
        } else if (sorted.EditFiles.size() < kEditViews) {
            // Any other extension lands here. A third such file is dropped silently, while project
            // and skin files never use up a place.
            sorted.EditFiles << path;
        }
    }
    return sorted;
}

}  // namespace App
