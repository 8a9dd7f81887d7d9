// SourceListEditor: a multi-selection list box bound to a SourceList, with the five list commands
// (add, delete, move up, move down, duplicate), the Delete key and Ctrl+A. The rows show the files'
// names; every command updates the files, the rows and the selection together, with
// Local::NoAutoChange on while code changes the selection. The owner hands in the open dialog and
// hears of the changes that its preview and buttons follow.
#pragma once

#include "editor/dialogs/SourceList.h"

#include <QObject>

#include <QString>

#include <functional>
#include <vector>

class QListWidget;
class QWidget;

class SourceListEditor : public QObject {
    Q_OBJECT

public:
    // A window's open dialog for the list's files, over the window.
    using Opener = std::function<std::vector<core::FolderItem>(QWidget*)>;

    // The list box gets several-row selection; the editor watches its keys and selection. Files are
    // added through `open` over `window` (the opener as it is at each add; none without one).
    SourceListEditor(QListWidget* list, const Opener& open, QWidget* window);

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
    // After a move or a sort that moved rows.
    std::function<void()> Moved;
    // The user changed the selection (not during a command, not with an empty list).
    std::function<void()> SelectionChanged;

    void DoAdd();
    void DoDelete();
    void DoDuplicate();
    void DoMoveUp();
    void DoMoveDown();
    // The rows in the file dialog's order of names (SourceList::SortByName), the selected files
    // still selected.
    void DoSortByName();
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

// The open dialog for a list's pictures over `window`, in the source folder: its title is the
// "Select" text of the language section `section`; edit frames are offered too when `editFrames`.
std::vector<core::FolderItem> ChooseSourcePictures(QWidget* window, const QString& section, bool editFrames);
