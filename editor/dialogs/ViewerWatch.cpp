// The image viewer's eye on the folder shown.
#include "editor/dialogs/ViewerWatch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace {

// Long enough to gather a burst of changes, short enough to look immediate.
constexpr int kSettleMs = 150;

}  // namespace

ViewerWatch::ViewerWatch(QObject* parent) : QObject(parent) {
    mWatcher = new QFileSystemWatcher(this);
    mSettle = new QTimer(this);
    mSettle->setSingleShot(true);
    mSettle->setInterval(kSettleMs);
    connect(mWatcher, &QFileSystemWatcher::directoryChanged, this, &ViewerWatch::Noticed);
    connect(mSettle, &QTimer::timeout, this, &ViewerWatch::Changed);
}

void ViewerWatch::Watch(const QString& folder) {
    if (folder == mFolder && (folder.isEmpty() || mWatcher->directories().contains(folder))) return;
    if (!mWatcher->directories().isEmpty()) mWatcher->removePaths(mWatcher->directories());
    mSettle->stop();
    mFolder = folder;
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) mWatcher->addPath(folder);
}

void ViewerWatch::Noticed() {
    // A folder removed and made again under the same name is no longer watched: it is taken up anew.
    if (!mFolder.isEmpty() && !mWatcher->directories().contains(mFolder) && QFileInfo(mFolder).isDir())
        mWatcher->addPath(mFolder);
    mSettle->start();
}
