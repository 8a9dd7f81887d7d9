// Common's temporary folder: the user's private folder for files the editor makes and deletes again
// (converted sounds, the autosave), inside the settings folder, never the shared /tmp.
#pragma once

#include "platform/framework/FolderItem.h"

namespace Common {

// "$XDG_DATA_HOME/Korvenix Blendivore/Temporary" (XDG_DATA_HOME as the settings object finds it),
// made with mode 0700 when missing, missing parents made with mode 0700 too; an existing folder
// open to others is closed to them. The empty reference when it is a link, not a folder, not the
// user's own, or cannot be made.
core::FolderItem TemporaryFolder();

}  // namespace Common
