// Putting a finished player package at its target: in one step where the file system can, and
// otherwise with the old target stepped aside and brought back should the move fail.
#pragma once

#include "platform/framework/FolderItem.h"

namespace Declares {

// renameat2 or a stand-in for it (a test makes it refuse its flags, as NFS and some FUSE file
// systems do).
using RenameWithFlags = int (*)(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags);

// Moves `from` to `to`, where nothing may stand: refused (EEXIST) when something does.
bool RenameNoReplace(const core::FolderItem& from, const core::FolderItem& to, RenameWithFlags renameWithFlags);

// Puts the bundle at the target. An existing target (one the caller has found fit to replace) is
// swapped with the bundle in one step where the file system can, and then stands at `bundle`; where
// it cannot, the target is moved to `aside` first and moved back if the bundle cannot take its place.
// The target is never deleted here.
bool MoveIntoPlace(const core::FolderItem& bundle, const core::FolderItem& target, bool targetExists,
                   const core::FolderItem& aside, RenameWithFlags renameWithFlags);

}  // namespace Declares
