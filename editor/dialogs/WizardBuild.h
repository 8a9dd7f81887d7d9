// The list build of the new-project wizard: a sequence morph or a layer morph made in the editor's
// current project from an ordered list of pictures and edit-frame files (".ble"), with each
// sequence's key frames, the dots carried across and paired, and the storyboard. No window: the
// wizard hides itself around it.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace Wizard {

enum class BuildResult {
    Built,   // the project holds the sequences, sequence 0 current, marked changed
    TooFew,  // fewer than two files: nothing was touched
    Failed,  // a file could not be used: its "ImportErr" message was shown and the project emptied
};

// Builds the project of `task` (2 sequence morph, 3 layer morph) from `files` in order. A file that
// cannot be loaded (a picture the engine cannot read, an edit-frame file that is missing, damaged or
// too old, or dots beyond the editor's limit) ends the build with Failed, its row in `failedRow`
// when given. A picture that comes again (the end of one sequence that starts the next, or a row
// repeated) is asked about once: it takes the file its first load took, the smaller copy the user
// chose or the picture found in place of a missing one, without a second question. `taken` keeps
// those files by the rows' paths, and a later build given the same map (after a failed one) takes
// them again while they are there.
using TakenPictures = std::map<QString, core::FolderItem>;
BuildResult BuildListProject(int32_t task, const std::vector<core::FolderItem>& files, int32_t* failedRow = nullptr,
                             TakenPictures* taken = nullptr);

}  // namespace Wizard
