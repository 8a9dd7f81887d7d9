// Common's temporary folder: the user's private folder for files the editor makes and deletes again
// (converted sounds, the autosave), inside the settings folder, never the shared /tmp.
#pragma once

#include "platform/framework/FolderItem.h"

namespace Common {

// "$XDG_DATA_HOME/Korvenix Blendivore/Temporary" (XDG_DATA_HOME as the settings object finds it),
// made with mode 0700 when missing, missing parents made with mode 0700 too; an existing folder
// open to others is closed to them. The empty reference when it is a link, not a folder, not the
// user's own, or cannot be made.
// With `error` given, it gets the system's error number of the step that failed (0 when none did, or
// when the place was there but not a private folder of the user's).
core::FolderItem TemporaryFolder(int* error = nullptr);
// Where the temporary folder is, made or not; the empty reference when the data folder is unknown.
core::FolderItem TemporaryFolderPlace();

}  // namespace Common
