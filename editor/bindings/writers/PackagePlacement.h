// Putting a finished player package at its target: in one step where the file system can, and
// otherwise with the old target stepped aside and brought back should the move fail. A package is
// written whole in a fresh folder beside its place first (PackageStage), so that the place holds
// either the earlier package, untouched, or the new one complete.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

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

// Why a player package cannot be made under the target's name, for the user (MAIN/"PackageNameError"
// with the target's path); empty when it can. A package's name never ends in the extension of a movie
// or another output of the export (a package saved as x.mp4 would be a folder that looks like a movie).
QString PackageNameRefusal(const core::FolderItem& target);

// A player package that this program wrote: a folder (not a link) holding Contents/Resources/list.ini.
bool IsPlayerPackage(const core::FolderItem& folder);

// The fresh folder a package is written in before it takes its place. Begin makes it beside the
// target; the writer writes the package at Staged(); Place moves it to the target, where an earlier
// package (one the user agreed to replace) is swapped out and goes with the fresh folder; Drop, or
// the end of the stage, removes the fresh folder with whatever it still holds and never touches the
// target.
// A new empty folder beside `target`, for a package built there and moved into place when whole;
// the caller removes it. The empty reference, with the reason noted for the export's message, when
// it cannot be made.
core::FolderItem FreshFolderBeside(const core::FolderItem& target);

class PackageStage {
public:
    PackageStage() = default;
    PackageStage(const PackageStage&) = delete;
    PackageStage& operator=(const PackageStage&) = delete;
    ~PackageStage() { Drop(); }

    // False, with the reason noted for the export's message, when something other than nothing, a
    // plain file or an earlier package stands at the target, or the fresh folder cannot be made.
    bool Begin(const core::FolderItem& target);
    const core::FolderItem& Staged() const { return mStaged; }
    // False, with the reason noted, when the package cannot take its place; the target is then as it
    // was. Once placed, exeFolderRes names the placed package's resources folder.
    bool Place();
    void Drop();

private:
    core::FolderItem mTarget;
    core::FolderItem mFresh;
    core::FolderItem mStaged;
    bool mTargetExists = false;
};

}  // namespace Declares
