// The operations the menu commands call that other parts of the editor provide: the editing half
// (undo history, deleting the selection, the pick box, the dot refresh), the project life cycle
// (open, save, clear, change check) and the tool windows. Each part fills its entries when it is
// attached; an empty entry leaves its command disabled (the enabling reads the Has... queries) or
// doing nothing.
#pragma once

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace core {
class FolderItem;
}  // namespace core

namespace Edit {

struct EditCommandHooks {
    // ---- The editing half.
    std::function<bool()> UndoEnabled;
    std::function<bool()> RedoEnabled;
    std::function<void()> DoUndo;
    std::function<void()> DoRedo;
    // clsEdit.DeleteSelectDots(kind): the selected dots go, with an undo step of that kind.
    std::function<void(int32_t kind)> DeleteSelectDots;
    // clsEdit.RefreshDotChange(frame, drawBox): the frames' dots to the engine, redrawn, changed.
    std::function<void(int32_t frame, bool drawBox)> RefreshDotChange;
    // clsEdit.InitBlockPickPoint then clsEdit.DrawPickPoint: the selection's handles on P.
    std::function<void()> ShowPickBox;
    // clsEdit.TransformSelect(item) of the Transform submenu.
    std::function<void(int32_t item)> TransformSelect;

    // ---- The project life cycle (clsEdit.ProjectCheckChange, Clear, ProjectOpen, ProjectSave,
    // ExportFrame, ExportStart) and the project file dialogs. The File commands that need an empty
    // entry are shown disabled.
    std::function<bool()> ProjectCheckChange;
    std::function<void()> Clear;
    std::function<void(const core::FolderItem& file, bool append)> ProjectOpen;
    std::function<bool(const core::FolderItem& file, bool autoSave)> ProjectSave;
    std::function<void()> ExportFrame;
    std::function<void()> ExportStart;
    // The open dialog (an existing file, or the empty reference) and the save dialog in `folder`
    // suggesting `name`, which carries the extension of the project's type when it has one (the
    // empty reference when cancelled).
    std::function<core::FolderItem()> ChooseProjectToOpen;
    std::function<core::FolderItem(const core::FolderItem& folder, const QString& name)> ChooseProjectToSave;

    // The skin package open dialog (stand-in: Common.OpenFile in the settings folder).
    std::function<core::FolderItem()> ChooseSkinFile;

    // The face windows' cache of detected and fitted faces emptied (the project was cleared).
    std::function<void()> ClearFaceCache;
    // The open face mixer's composite into the engine's current drawing target.
    std::function<void()> FaceMixerComposite;

    // ---- Questions (Common.YesNoMsgBox on the main window): MAIN/"SequenceDelete".
    std::function<bool()> AskDeleteSequence;

    // ---- Tool windows and dialogs, by (top menu, command number): each opens its window, or
    // does nothing when it is open already. A command without an opener is shown disabled.
    std::map<std::pair<int32_t, int32_t>, std::function<void()>> Windows;

    // ---- Help: the about box over the main window; the desktop's URL opener (stand-in:
    // QDesktopServices).
    std::function<void()> ShowAbout;
    std::function<bool(const QUrl& url)> OpenUrl;
};

EditCommandHooks& CommandHooks();

}  // namespace Edit
