// A project looked at in the place of the user's and the user's given back: the open project goes
// through the recovery file and comes back with its name, changed mark and undo history.
#include "editor/edit/ProjectAside.h"

#include "editor/edit/EditProjectHost.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"

#include <QFile>

std::unique_ptr<ProjectAside> clsEdit::ProjectOpenInstead(const core::FolderItem& file) {
    auto aside = std::make_unique<ProjectAside>(*this);
    aside->Name = EditProjectName;
    aside->Changed = EditChange;
    aside->Sequence = Local::NOWSEQ ? Local::NOWSEQ->Index() : 0;
    aside->Undo = Undo.Keep();
    const bool empty = !EditChange && EditProjectName.IsNull() && !HasFrame(0) && !HasFrame(1) &&
                       (!Local::MORPH || Local::MORPH->SeqTotal <= 1);
    if (!empty) {
        const core::FolderItem recovery = AutoSaveFile();
        if (recovery.IsNull()) {
            Edit::ProjectHost().ShowError(Edit::MainText(QStringLiteral("SaveError"), QString::fromLatin1(kAutoSaveName)));
            return nullptr;
        }
        if (!ProjectSave(recovery, true)) return nullptr;
        aside->Written = true;
    }
    // Closing the project for the other one must not take away the files the recovery file names.
    aside->Unpacked = ExtractedFiles::TakeAside();
    Clear();
    ProjectOpen(file, false, false);
    return aside;
}

void clsEdit::ProjectGiveBack(ProjectAside& aside) {
    // What changed while the other project was open was the looker's own: nothing is offered for saving.
    Clear();
    EditNoChanged();
    const core::FolderItem recovery = AutoSaveFile();
    // A recovery file that cannot be read is set aside and named by the open itself.
    if (aside.Written && !ProjectOpen(recovery, false)) return;
    ExtractedFiles::PutBack(std::move(aside.Unpacked));
    if (!aside.Written) return;
    EditProjectName = aside.Name;
    ShowProjectTitle();
    if (Local::NOWSEQ && Local::NOWSEQ->Index() == aside.Sequence) {
        Undo.PutBackKept(std::move(aside.Undo));
        // The current step holds the frames as they were read back, the earlier steps their own.
        Undo.FrameSwap();
    }
    if (aside.Changed) {
        EditChanged();
    } else {
        EditNoChanged();
    }
    // The recovery file stays only for changed work, and only where the user wants recovery.
    if (!aside.Changed || !Local::PROF || !Local::PROF->AutoRecover()) QFile::remove(recovery.NativePath());
}
