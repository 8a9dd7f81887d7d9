// The image viewer's pane from the keyboard and the mouse: the arrows, Page Up and Down, Home, End
// and the start of a name typed move the selection and keep it in view; Return and a double-click
// load the selected picture into the edit view last worked in; F5 and the watch on the folder read
// it again, the pane keeping the selected name and its place, and the tree the shown folder's rows.
#include "editor/dialogs/frmImageViewer.h"

#include "editor/dialogs/ViewerFolders.h"
#include "editor/dialogs/ViewerKeys.h"
#include "editor/ui/CanvasAR.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <optional>

using namespace ViewerGrid;

namespace {

// Letters typed further apart than this start a new name.
constexpr qint64 kTypingPauseMs = 1000;

std::optional<ViewerKeys::Move> MoveOf(int key) {
    using ViewerKeys::Move;
    switch (key) {
    case Qt::Key_Left: return Move::Left;
    case Qt::Key_Right: return Move::Right;
    case Qt::Key_Up: return Move::Up;
    case Qt::Key_Down: return Move::Down;
    case Qt::Key_PageUp: return Move::PageUp;
    case Qt::Key_PageDown: return Move::PageDown;
    case Qt::Key_Home: return Move::Home;
    case Qt::Key_End: return Move::End;
    default: return std::nullopt;
    }
}

bool AllOneLetter(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [&](QChar c) { return c == text.front(); });
}

}  // namespace

bool frmImageViewer::PaneKey(const QKeyEvent& key) {
    if (MoveOf(key.key()) || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_F5 ||
        key.key() == Qt::Key_Delete)
        return true;
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool frmImageViewer::panLib_KeyDown(const QKeyEvent& key) {
    const int32_t selected = SelectLib >= 1 && SelectLib <= TotalLibFile ? SelectLib - 1 : -1;
    if (const std::optional<ViewerKeys::Move> move = MoveOf(key.key())) {
        const int32_t pageRows = std::max(panLib->ScaleHeight() / kPitchY, 1);
        if (const std::optional<int32_t> to = ViewerKeys::MoveTo(*move, selected, Columns(), TotalLibFile, pageRows))
            SelectCell(*to);
        return true;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        LoadSelected();
        return true;
    }
    if (key.key() == Qt::Key_F5) {
        ReadFolderAgain();
        return true;
    }
    const QString text = key.text();
    if (text.isEmpty() || !text.front().isPrint() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - mTypedAt > kTypingPauseMs) mTyped.clear();
    mTypedAt = now;
    mTyped += text;
    // The first letter looks past the selected cell; more letters go on from it.
    int32_t found = ViewerKeys::TypedMatch(LibFile, mTyped, mTyped.size() == text.size() ? selected + 1 : std::max(selected, 0));
    // The same letter again steps on to the next name that starts with it.
    if (found < 0 && AllOneLetter(mTyped)) found = ViewerKeys::TypedMatch(LibFile, mTyped.left(1), selected + 1);
    if (found >= 0) SelectCell(found);
    return true;
}

void frmImageViewer::SelectCell(int32_t i) {
    if (i < 0 || i >= TotalLibFile) return;
    SelectLib = i + 1;
    if (scrLib->isEnabled()) {
        const QSignalBlocker quiet(scrLib);
        scrLib->setValue(ViewerKeys::ValueShowing(i, Columns(), scrLib->value(), panLib->ScaleHeight(), scrLib->maximum()));
    }
    LocateLib();
    ShowStatus();
}

void frmImageViewer::LoadSelected() {
    if (SelectLib < 1 || SelectLib > TotalLibFile) return;
    const core::FolderItem file = CellFile(SelectLib - 1);
    if (LoadPicture()) LoadPicture()(file);
}

bool frmImageViewer::panLib_DoubleClick(int x, int y) {
    panLib->setFocus();
    const std::optional<int32_t> hit = CellAt(x, y, scrLib->value(), Columns(), TotalLibFile);
    if (!hit) return true;
    SelectCell(*hit);
    LoadSelected();
    return true;
}

void frmImageViewer::ReadFolderAgain() {
    if (nowPath.IsNull() || mClosed) return;
    const QString selected = SelectLib >= 1 && SelectLib <= TotalLibFile ? LibFile.at(SelectLib - 1) : QString();
    const int32_t top = mTopCell;
    ChangeLib();
    SyncChildRows();
    if (!selected.isEmpty()) SelectLib = int32_t(LibFile.indexOf(selected)) + 1;
    mTopCell = std::min(top, std::max(TotalLibFile - 1, 0));
    ShowThumbs();
    ShowStatus();
}

void frmImageViewer::SyncChildRows() {
    QTreeWidgetItem* row = lstDir->currentItem();
    if (!row || RowPath(row) != nowPath.NativePath() || !row->isExpanded()) return;
    const std::vector<ViewerFolders::FolderRow> folders = ViewerFolders::ChildFolders(RowPath(row));
    auto listed = [&folders](const QString& path) {
        return std::any_of(folders.begin(), folders.end(), [&](const ViewerFolders::FolderRow& f) { return f.path == path; });
    };
    for (int k = row->childCount() - 1; k >= 0; --k)
        if (!listed(RowPath(row->child(k)))) delete row->takeChild(k);
    // What stays keeps its rows (and what is unfolded below them); the new ones go in name order.
    for (int n = 0; n < int(folders.size()); ++n) {
        if (n < row->childCount() && RowPath(row->child(n)) == folders[size_t(n)].path) continue;
        QTreeWidgetItem* made = AddRow(row, folders[size_t(n)].name, folders[size_t(n)].path);
        row->removeChild(made);
        row->insertChild(n, made);
    }
}
