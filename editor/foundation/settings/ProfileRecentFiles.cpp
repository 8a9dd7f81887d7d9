// The ten project files opened or saved most recently: the list, its keys Recent1 to Recent10
// written at once (on a thread beside), and the File menu's Open Recent submenu that shows it.
#include "editor/foundation/settings/clsProfile.h"

#include "editor/foundation/settings/RecentFileTexts.h"

#include <QAction>

#include <algorithm>
#include <vector>

void clsProfile::AddFileRencent(const core::FolderItem& file) {
    if (file.IsNull()) return;
    // The same path is one entry; its old place closes up, and the oldest entry falls off the end.
    auto end = mFileRecent.end();
    const auto same = std::find(mFileRecent.begin(), end, file);
    if (same != end) end = same;
    else --end;
    std::move_backward(mFileRecent.begin(), end, end + 1);
    mFileRecent[0] = file;

    const QString section = QStringLiteral("File");
    bool stored = true;
    for (size_t j = 0; j < mFileRecent.size(); ++j)
        stored = mReg->ContentDirect(section, QStringLiteral("Recent%1").arg(j + 1), mFileRecent[j].NativePath()) && stored;
    // The list is on the disk soon after, without the open or save that came first waiting for it;
    // the write at exit has it anyway.
    if (stored) SaveStoreBeside();
    FileRecentCheckMenu();
}

void clsProfile::FileRecentCheckMenu() {
    std::vector<size_t> positions;
    std::vector<core::FolderItem> shownFiles;
    for (size_t i = 0; i < mFileRecent.size(); ++i) {
        const core::FolderItem& file = mFileRecent[i];
        const bool shown = !file.IsNull() && file.Exists();
        if (shown) {
            positions.push_back(i);
            shownFiles.push_back(file);
        }
        if (QAction* item = mnuFileRecent[i]) item->setVisible(shown);
    }
    mFileRecentTotal = int32_t(shownFiles.size());
    // Only the shown items need telling apart.
    const std::vector<QString> texts = ProfileRecent::RecentFileTexts(shownFiles);
    for (size_t k = 0; k < positions.size(); ++k) {
        // "&" marks a shortcut letter in a menu text; a file name shows it as it is.
        if (QAction* item = mnuFileRecent[positions[k]])
            item->setText(QString(texts[k]).replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
    const bool any = mFileRecentTotal > 0;
    if (QAction* separator = mnuFileRecent[10]) separator->setVisible(any);
    if (mnuFileOpenRecent) mnuFileOpenRecent->setEnabled(any);
    for (const QPointer<QAction>& item : mnuFileRecent)
        if (item) item->setEnabled(any);
}

void clsProfile::FileRecentClick(int32_t index) {
    if (index >= 0 && index < kRecentFiles) {
        // A file gone since the last refresh is reported by the opening itself.
        const core::FolderItem file = mFileRecent[size_t(index)];
        if (!file.IsNull() && ProjectOpen) ProjectOpen(file, false);
    } else if (index == 11) {
        // The stored keys stay: without a project opened or saved, the next start has the list back.
        mFileRecent.fill(core::FolderItem());
        FileRecentCheckMenu();
    }
}
