// SourceListEditor: a multi-selection list box bound to a SourceList, with the five list commands
// (add, delete, move up, move down, duplicate), the Delete key and Ctrl+A. The rows show the files'
// names; every command updates the files, the rows and the selection together, with
// Local::NoAutoChange on while code changes the selection. The owner hands in the open dialog and
// hears of the changes that its preview and buttons follow.
#pragma once

#include "editor/dialogs/SourceList.h"

#include <QObject>

#include <functional>
#include <vector>

class QListWidget;

class SourceListEditor : public QObject {
    Q_OBJECT

public:
    // The list box gets several-row selection; the editor watches its keys and selection.
    explicit SourceListEditor(QListWidget* list, QObject* parent = nullptr);

    SourceList& List() { return mList; }
    const SourceList& List() const { return mList; }
    QListWidget* Box() const { return mBox; }
    // The selected rows, ascending.
    SourceList::Rows Selected() const;
    int32_t CurrentRow() const;

    // The open dialog: the files chosen, in the dialog's order; none when cancelled.
    std::function<std::vector<core::FolderItem>()> ChooseFiles;
    // After an add (the last added row selected and current; the box has the focus).
    std::function<void()> Added;
    // After a delete (no row selected).
    std::function<void()> Deleted;
    // After a duplicate.
    std::function<void()> Duplicated;
    // After a move that moved rows.
    std::function<void()> Moved;
    // The user changed the selection (not during a command, not with an empty list).
    std::function<void()> SelectionChanged;

    void DoAdd();
    void DoDelete();
    void DoDuplicate();
    void DoMoveUp();
    void DoMoveDown();
    // Every row selected; nothing is reported.
    void SelectAll();
    // Files and rows replaced (an opened list), nothing selected.
    void SetFiles(const std::vector<core::FolderItem>& files);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The rows rewritten from the files, then exactly `rows` selected (the first of them current
    // when `current` is set), with Local::NoAutoChange on.
    void ShowRows(const SourceList::Rows& rows, int32_t current = -1);
    void OnSelectionChanged();

    QListWidget* mBox;
    SourceList mList;
};
