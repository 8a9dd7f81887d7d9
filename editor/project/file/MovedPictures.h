// Where a project's pictures and sounds are when they are not where the project names them,
// because the project was moved or copied together with them: beside the project file or in the
// folder of copies its saves keep ("NAME files").
#pragma once

#include "platform/framework/FolderItem.h"

#include <QHash>
#include <QString>

namespace MovedPictures {

// The folder beside `project` in which a save keeps copies of the files unpacked from XML
// projects: "NAME files", NAME the project file's name without its extension.
core::FolderItem FilesFolder(const core::FolderItem& project);

// The file that stands for `named`, a file the project file `project` names and which is not
// there: the trailing parts of `named` taken under the project's folder, the longest first (so
// "/old/trip/shots/a.jpg" of a project now in "/new/trip" is "/new/trip/shots/a.jpg", and a
// picture that lay beside the project is beside it again), then the file's name in the project's
// "NAME files" folder. Only regular files count; the empty reference when none is there.
core::FolderItem Find(const core::FolderItem& named, const core::FolderItem& project);

// The files of one read of a project, each checked once and each missing one looked for once.
class Finder {
public:
    // `project` none: nothing is looked for.
    explicit Finder(core::FolderItem project) : mProject(std::move(project)) {}
    // When `file` is not there and Find finds it, `file` names it there and the answer is where the
    // project named it; otherwise the empty reference, and `file` as it was.
    core::FolderItem Settle(core::FolderItem& file);

private:
    const core::FolderItem mProject;
    // file's path -> where it was found; none for a file that is there or was not found
    QHash<QString, core::FolderItem> mFound;
};

}  // namespace MovedPictures
