// The user's project while another is looked at in its place (the diagnosis's sample): its pictures,
// dots and settings are in the recovery file, and here is what that file does not hold. The
// autosave waits while it is aside, so that nothing of the other project takes its place there.
#pragma once

#include "editor/edit/EditProjectBusy.h"
#include "editor/edit/clsEditUndo.h"
#include "editor/project/records/RefFileTable.h"
#include "platform/framework/FolderItem.h"

#include <cstdint>

struct ProjectAside {
    explicit ProjectAside(clsEdit& edit) : Busy(edit) {}

    // False for an empty new project: nothing was written, and emptiness is what comes back.
    bool Written = false;
    core::FolderItem Name;
    bool Changed = false;
    // The sequence the undo history belongs to.
    int32_t Sequence = 0;
    clsEditUndo::Kept Undo;
    // The files unpacked from an XML project, which the recovery file names where they are.
    ExtractedFiles::Held Unpacked;
    ProjectBusyScope Busy;
};
