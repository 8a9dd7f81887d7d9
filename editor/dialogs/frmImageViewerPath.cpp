// The image viewer's path bar: the folder shown, and a folder typed or pasted there shown in its
// place, unfolded in the tree; one that does not exist or cannot be read is told under the pane,
// which keeps what it showed.
#include "editor/dialogs/frmImageViewer.h"

#include "editor/dialogs/ViewerFolders.h"
#include "editor/dialogs/ViewerGrid.h"
#include "editor/dialogs/ViewerWatch.h"
#include "editor/foundation/FileReason.h"
#include "editor/ui/CanvasAR.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <cerrno>

using namespace ViewerGrid;

namespace {

// A typed or pasted folder as a clean absolute path: a file URL taken apart, "~" the home folder,
// a relative path under the folder shown.
QString TypedPath(const QString& typed, const QString& shown) {
    QString path = typed.trimmed();
    if (path.startsWith(QStringLiteral("file:"))) path = QUrl(path).toLocalFile();
    if (path == QStringLiteral("~") || path.startsWith(QStringLiteral("~/"))) path = QDir::homePath() + path.mid(1);
    if (path.isEmpty()) return {};
    if (QDir::isRelativePath(path)) path = (shown.isEmpty() ? QDir::homePath() : shown) + u'/' + path;
    return QDir::cleanPath(path);
}

// A folder as the path bar shows it: under the home folder with "~" for it, as a shell writes it.
QString ShownPath(const QString& path) {
    const QString home = QDir::cleanPath(QDir::homePath());
    if (home.isEmpty() || home == QStringLiteral("/")) return path;
    if (path == home) return QStringLiteral("~");
    if (path.startsWith(home + u'/')) return u'~' + path.mid(home.size());
    return path;
}

}  // namespace

void frmImageViewer::PlacePathBar() { txtPath->setGeometry(20, kPathTop, width() - 40, kPathHeight); }

void frmImageViewer::ShowPathOf(const core::FolderItem& folder) {
    txtPath->setText(folder.IsNull() ? QString() : ShownPath(folder.NativePath()));
    txtPath->setModified(false);
    txtPath->setCursorPosition(int(txtPath->text().size()));
    txtPath->setToolTip(folder.IsNull() ? QString() : folder.NativePath());
}

void frmImageViewer::FolderShown() {
    mWatch->Watch(nowPath.NativePath());
    // What the user is typing stays.
    if (!(txtPath->hasFocus() && txtPath->isModified())) ShowPathOf(nowPath);
}

void frmImageViewer::txtPath_Return() {
    if (ShowTypedFolder(txtPath->text())) panLib->setFocus();
}

bool frmImageViewer::ShowTypedFolder(const QString& typed) {
    const QString path = TypedPath(typed, nowPath.NativePath());
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) PathFailure = Common::SystemReason(ENOENT);
    else if (!info.isDir()) PathFailure = Common::SystemReason(ENOTDIR);
    else PathFailure = ViewerFolders::FolderFailure(path);
    if (!PathFailure.isEmpty()) {
        const QString told = Common::FileReason(path.isEmpty() ? typed.trimmed() : path, PathFailure);
        lblStatus->setText(lblStatus->fontMetrics().elidedText(told, Qt::ElideMiddle, std::max(lblStatus->width(), 0)));
        lblStatus->setToolTip(told);
        txtPath->setToolTip(told);
        return false;
    }
    txtPath->setModified(false);
    QTreeWidgetItem* row = RevealFolder(path);
    if (row && RowPath(row) == path) {
        if (lstDir->currentItem() == row && row->isSelected()) {
            nowPath = core::FolderItem(path);
            ChangeLib();
        } else {
            lstDir->setCurrentItem(row);  // the tree's choice loads it
        }
        ScrollTreeTo(row);
        return true;
    }
    // A folder the tree does not list (hidden, or behind a link): shown all the same.
    lstDir->clearSelection();
    nowPath = core::FolderItem(path);
    ChangeLib();
    return true;
}
