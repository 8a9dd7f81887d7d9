/*
 * Removes or takes over the folders that projects were unpacked into. ExtractedFiles holds the
 * shared list of folders in use, and RefFileManager does the work on disk. A folder counts as
 * stale when it matches the manager's name pattern in the temporary folder but is not in that
 * list. KnowStaleReferences leaves the list alone, so CleanStale still finds the same folders
 * afterwards.
 */
#include "editor/project/file/ExtractionFolders.h"

#include "editor/foundation/settings/CommonTemporaryFolder.h"
#include "editor/project/file/RefFileManager.h"
#include "editor/project/records/RefFileTable.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace ExtractionFolders {

void RemoveInUse(size_t from) {
    // A copy, because ForgetFolder works on the list being walked.
    const std::vector<core::FolderItem> folders = ExtractedFiles::Folders();
    for (size_t i = from; i < folders.size(); ++i) {
        ExtractedFiles::ForgetFolder(folders[i]);
        RefFileManager().RemoveFolder(folders[i]);
    }
}

namespace {

// The folders in the private temporary folder that no open project uses.
std::vector<core::FolderItem> StaleFolders() {
    std::vector<core::FolderItem> stale;
    const core::FolderItem temporary = Common::TemporaryFolder();
    if (temporary.IsNull()) return stale;
    const QFileInfoList entries = QDir(temporary.NativePath())
                                      .entryInfoList({RefFileManager::kFolderPattern}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    const std::vector<core::FolderItem>& inUse = ExtractedFiles::Folders();
    for (const QFileInfo& entry : entries) {
        // Links are passed over, so removal stays with real folders inside the temporary folder.
        if (entry.isSymLink() || !entry.isDir()) continue;
        const core::FolderItem folder(entry.absoluteFilePath());
        if (std::find(inUse.begin(), inUse.end(), folder) == inUse.end()) stale.push_back(folder);
    }
    return stale;
}

}  // namespace

void CleanStale(bool keep) {
    for (const core::FolderItem& folder : StaleFolders()) {
        // StaleFolders has returned its own list, so adding to the folders in use does not disturb
        // the loop.
        if (keep) ExtractedFiles::AddFolder(folder);
        else RefFileManager().RemoveFolder(folder);
    }
}

void KnowStaleReferences() {
    for (const core::FolderItem& folder : StaleFolders())
        for (const auto& [name, reference] : RefFileManager().ReadReferences(folder))
            ExtractedFiles::Add(folder.Child(name), reference);
}

}  // namespace ExtractionFolders
