// Common's file dialogs: open and save with a filter of file types, the picture open dialog and
// the project open dialog. A dialog filter is the toolkit's name-filter text: one entry per file
// type, "Name (*.ext1 *.ext2)", entries joined by ";;", offered in that order.
#pragma once

#include "platform/framework/FileType.h"
#include "platform/framework/FolderItem.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace Common {

// The filter entry of one file type; the empty text for a type without extensions.
QString DialogFilter(const core::FileType& type);
// The folder itself when it exists, else its nearest parent that does (the home folder when none
// does): a dialog never starts in a folder that is not there. The empty text stays empty.
QString NearestFolder(const QString& path);
// A save dialog's answer as the user meant it: a bare name (no extension of its own) gets the first
// extension of the filter entry the user chose; any other name stays as typed.
QString WithTypeExtension(const QString& path, const QString& filterEntry);
// The entry of `filter` that a save dialog suggesting `name` starts on: of the entries that list the
// name's extension, the one that lists the fewest (the first of those); empty for a name without an
// extension or an extension no entry lists.
QString EntryForName(const QString& filter, const QString& name);
// The filters joined in order, empty ones left out.
QString JoinFilters(const QStringList& filters);

// An open dialog on the window (modal to it), or modal to the application without one; the chosen
// existing file, or the empty reference when the user cancels.
core::FolderItem OpenFile(QWidget* window, const core::FolderItem& initialFolder, const QString& suggestedName,
                          const QString& filter, const QString& title);
// A save dialog on the window; the chosen file, or the empty reference when the user cancels. It
// starts on the type of the suggested name (EntryForName), else on the filter's first entry.
core::FolderItem SaveFile(QWidget* window, const core::FolderItem& initialFolder, const QString& suggestedName,
                          const QString& filter, const QString& title);
// SaveFile for a name that carries its type: the dialog starts on that type (EntryForName) and shows
// the name without the extension, which the type gives back to it (WithTypeExtension); a name of no
// listed type is suggested as SaveFile does.
core::FolderItem SaveFileOfType(QWidget* window, const core::FolderItem& initialFolder, const QString& suggestedName,
                                const QString& filter, const QString& title);
// The picture filter of OpenGraphFile: all loadable pictures (with edit frames, and dot data when
// both flags are set), then each picture type; only types that the picture decoders read.
QString GraphFileFilter(bool editFrames, bool dotData);
// OpenFile with the picture filter.
core::FolderItem OpenGraphFile(QWidget* window, const core::FolderItem& initialFolder, const QString& suggestedName,
                               const QString& title, bool editFrames, bool dotData);
// While one lives (they nest), the file dialogs that close are not taken down at once: the toolkit
// writes its own record of the dialog (folder history, sidebar) to disk as it takes one down, which
// the work that follows the answer need not wait for. They go on the event loop's next turn after
// the last one ends, when what that work shows has been painted; a window that goes before then
// takes them with it.
class ClosedDialogsWait {
public:
    ClosedDialogsWait();
    ~ClosedDialogsWait();
    ClosedDialogsWait(const ClosedDialogsWait&) = delete;
    ClosedDialogsWait& operator=(const ClosedDialogsWait&) = delete;
};

// OpenFile on the main window with the project filter; `chosen` is the file or the empty
// reference. True only when a file was chosen and it exists.
bool OpenProject(const core::FolderItem& initialFolder, const QString& suggestedName, const QString& title,
                 core::FolderItem& chosen);

}  // namespace Common
