// The folders XML projects were unpacked into, over the life of the program: removed when the
// project that uses them is closed or replaced, and those an earlier run left behind at the next start.
#pragma once

#include <cstddef>

namespace ExtractionFolders {

// Removes the folders in use from position `from` on (ExtractedFiles::Folders), with everything in them.
void RemoveInUse(size_t from = 0);
// The folders in the private temporary folder that no open project uses (left by a run that ended
// without closing its project): removed; or, with `keep` (an autosave that may name their files is
// about to be opened), taken into use, so that closing the recovered project removes them.
void CleanStale(bool keep);
// The files of those folders known by the references they were unpacked for (the list each folder
// keeps), before an autosave that may name them is opened: the recovered project shows and saves
// its pictures as the user knows them. The folders themselves are left as they are.
void KnowStaleReferences();

}  // namespace ExtractionFolders
