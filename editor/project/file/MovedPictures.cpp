// Finding a moved project's pictures beside it.
#include "editor/project/file/MovedPictures.h"

#include "editor/foundation/CommonNames.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// How many trailing parts of a stored path are tried under the project's folder: enough for
// pictures in folders a few levels below the project, and few stats for each missing picture.
constexpr qsizetype kMostParts = 8;

bool IsFile(const core::FolderItem& item) { return !item.IsNull() && QFileInfo(item.NativePath()).isFile(); }

}  // namespace

namespace MovedPictures {

core::FolderItem FilesFolder(const core::FolderItem& project) {
    return project.Parent().Child(Common::FilePureName(project.Name()) + QStringLiteral(" files"));
}

core::FolderItem Find(const core::FolderItem& named, const core::FolderItem& project) {
    const core::FolderItem folder = project.Parent();
    if (named.IsNull() || folder.IsNull()) return {};
    // A reference's path is absolute and clean, so its parts hold no "." or "..".
    const QStringList parts = named.NativePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype count = std::min(kMostParts, parts.size()); count >= 1; --count) {
        const core::FolderItem candidate(folder.NativePath() + QLatin1Char('/') +
                                         parts.sliced(parts.size() - count).join(QLatin1Char('/')));
        if (candidate != named && IsFile(candidate)) return candidate;
    }
    const core::FolderItem copy = FilesFolder(project).Child(named.Name());
    if (copy != named && IsFile(copy)) return copy;
    return {};
}

core::FolderItem Finder::Settle(core::FolderItem& file) {
    if (mProject.IsNull() || file.IsNull()) return {};
    // Many records name the same picture: the file system is asked once for each.
    auto found = mFound.constFind(file.NativePath());
    if (found == mFound.cend())
        found = mFound.insert(file.NativePath(), file.Exists() ? core::FolderItem() : Find(file, mProject));
    if (found->IsNull()) return {};
    return std::exchange(file, *found);
}

}  // namespace MovedPictures
