// SourceListEditor: the list commands on a list box and its SourceList; the open dialog for its
// pictures.
#include "editor/dialogs/SourceListEditor.h"

#include "editor/dialogs/NameOrder.h"

#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>

#include <algorithm>

// Keeps a multi-selection list box and its list of files in step. A command reads the selected
// rows from the box, lets mList change the files and, when mList returns a result, has ShowRows
// rewrite the rows and the selection before the owner's callback runs. The box's own change
// signals go through OnSelectionChanged, which stays silent while Local::NoAutoChange is set, so
// the redraw inside a command does not reach the owner as a user's change. ChooseSourcePictures
// supplies files from the open dialog, sorted by file name.
SourceListEditor::SourceListEditor(QListWidget* list, const Opener& open, QWidget* window)
    : QObject(window), mBox(list) {
    ChooseFiles = [&open, window] { return open ? open(window) : std::vector<core::FolderItem>(); };
    mBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mBox->installEventFilter(this);
    connect(mBox, &QListWidget::itemSelectionChanged, this, &SourceListEditor::OnSelectionChanged);
    connect(mBox, &QListWidget::currentRowChanged, this, &SourceListEditor::OnSelectionChanged);
}

SourceList::Rows SourceListEditor::Selected() const {
    SourceList::Rows rows;
    // Walking the rows gives ascending order, which selectedItems() does not promise.
    for (int32_t r = 0; r < mBox->count(); ++r)
        if (mBox->item(r)->isSelected()) rows.push_back(r);
    return rows;
}

int32_t SourceListEditor::CurrentRow() const { return mBox->currentRow(); }

// Items are reused: with 5 items and 3 files, items 4 and 3 are deleted from the end, then the
// remaining texts are rewritten. When there are more files than items, the missing items are
// appended.
void SourceListEditor::ShowRows(const SourceList::Rows& rows, int32_t current) {
    const Local::QuietChange quiet;
    const int32_t total = mList.Total();
    while (mBox->count() > total) delete mBox->takeItem(mBox->count() - 1);
    for (int32_t r = 0; r < total; ++r) {
        const QString name = mList.File(r).Name();
        if (r < mBox->count())
            mBox->item(r)->setText(name);
        else
            mBox->addItem(name);
        mBox->item(r)->setToolTip(QString());
    }
    // NoUpdate moves the current row without selecting it. The selection is then rebuilt from
    // `rows` alone, and with the default -1 the current row is not set here.
    if (current >= 0 && current < total) mBox->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    mBox->clearSelection();
    for (int32_t r : rows)
        if (r >= 0 && r < total) mBox->item(r)->setSelected(true);
}

void SourceListEditor::DoAdd() {
    const std::vector<core::FolderItem> files = ChooseFiles ? ChooseFiles() : std::vector<core::FolderItem>();
    const std::optional<int32_t> last = mList.Add(files);
    // Without a last row the box, its focus and the owner are left as they were.
    if (!last) return;
    ShowRows({*last}, *last);
    if (Added) Added();
    mBox->setFocus(Qt::OtherFocusReason);
}

void SourceListEditor::DoDelete() {
    if (!mList.Delete(Selected())) return;
    {
        const Local::QuietChange quiet;
        // ShowRows({}) does not reset the current row, so it is dropped here first. This needs a
        // quiet scope of its own, because currentRowChanged also leads to OnSelectionChanged.
        mBox->setCurrentRow(-1, QItemSelectionModel::Clear);
    }
    ShowRows({});
    if (Deleted) Deleted();
}

void SourceListEditor::DoDuplicate() {
    const std::optional<SourceList::Rows> rows = mList.Duplicate(Selected());
    if (!rows) return;
    ShowRows(*rows);
    if (Duplicated) Duplicated();
}

void SourceListEditor::DoMoveUp() {
    // Without a result the rows are not rewritten and Moved is not called.
    if (const std::optional<SourceList::Rows> rows = mList.MoveUp(Selected())) {
        ShowRows(*rows);
        if (Moved) Moved();
    }
}

void SourceListEditor::DoMoveDown() {
    if (const std::optional<SourceList::Rows> rows = mList.MoveDown(Selected())) {
        ShowRows(*rows);
        if (Moved) Moved();
    }
}

void SourceListEditor::DoSortByName() {
    if (const std::optional<SourceList::Rows> rows = mList.SortByName(Selected())) {
        ShowRows(*rows);
        if (Moved) Moved();
    }
}

void SourceListEditor::SelectAll() {
    // Each setSelected can emit itemSelectionChanged; without the quiet scope the owner could be
    // called once for every row.
    const Local::QuietChange quiet;
    for (int32_t r = 0; r < mBox->count(); ++r) mBox->item(r)->setSelected(true);
}

void SourceListEditor::SetFiles(const std::vector<core::FolderItem>& files) {
    // Add appends to the list, so clearing first makes this a replacement. None of the owner's
    // callbacks run here.
    mList.Clear();
    mList.Add(files);
    ShowRows({});
}

void SourceListEditor::OnSelectionChanged() {
    // Two signals lead here, so a click that changes both the selection and the current row can
    // call SelectionChanged twice.
    if (Local::NoAutoChange || mList.Total() == 0) return;
    if (SelectionChanged) SelectionChanged();
}

bool SourceListEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mBox && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_A && (key->modifiers() & Qt::ControlModifier)) {
            SelectAll();
            return true;  // the box's own select-all would redraw the preview
        }
        if (key->key() == Qt::Key_Delete) DoDelete();  // the box still sees the key
    }
    return QObject::eventFilter(watched, event);
}

std::vector<core::FolderItem> ChooseSourcePictures(QWidget* window, const QString& section, bool editFrames) {
    const QString title =
        Local::LAN ? Local::LAN->GetLanStr(section, QStringLiteral("Select")) : QStringLiteral("Choose Pictures");
    const QString folder = Local::PROF ? Local::PROF->SourcePath().NativePath() : QString();
    QStringList names = QFileDialog::getOpenFileNames(window, title, Common::NearestFolder(folder),
                                                      Common::GraphFileFilter(editFrames, false));
    // In the order the dialog shows them, whatever order the dialog hands them over in.
    const NameOrder order;
    // Only the file names are compared, not their folders, and equal names keep the dialog's
    // order. A cancelled dialog gives no names and so an empty result.
    std::stable_sort(names.begin(), names.end(), [&order](const QString& a, const QString& b) {
        return order.Before(QFileInfo(a).fileName(), QFileInfo(b).fileName());
    });
    std::vector<core::FolderItem> files;
    for (const QString& name : names) files.emplace_back(name);
    return files;
}
