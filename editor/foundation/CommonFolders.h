// Common's folder helpers: emptying and deleting folders, deleting a file and listing a folder's
// files by extension. Links are never followed: a link is deleted as itself, and nothing outside
// the folder given is touched.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QStringList>

#include <cstdint>

namespace Common {

// Deletes everything inside the folder, subfolders emptied and deleted in turn, then the folder
// itself unless it is `keep` (passing the folder as `keep` empties it). Entries are taken in name
// order. Returns 0, or the first error (an errno value): with continueOnError False the first
// failure stops at once and leaves the rest; with True the rest is still deleted, and a folder that
// held a failure stays. A missing folder gives 0.
int32_t ClearFolder(const core::FolderItem& folder, const core::FolderItem& keep, bool continueOnError);
// Deletes the item, a folder with everything inside it; reports nothing.
void DeleteFolder(const core::FolderItem& item);
// Deletes the file (a link as itself, never a folder); reports nothing.
void ForceDeleteFile(const core::FolderItem& file);
// Replaces `names` with the names, in name order, of the folder's files whose extension is one of
// the list's items (separated by ";", "," or blanks, dots optional, letter case ignored: ".bcv",
// "blp;xml"); returns how many. Only regular files and links to them are listed: never folders,
// FIFOs, devices or sockets, nor files without an extension.
int32_t GetFileList(const core::FolderItem& folder, const QString& extensions, QStringList& names);

}  // namespace Common
