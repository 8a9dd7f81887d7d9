// The files File > Share Project mails: the project file, then for each sequence its two pictures
// and its layer files 0 to 4, then the movie's layer files 0 to 6, each file once (paths compared
// without regard to letter case).
#pragma once

#include <vector>

class clsMovie;

namespace core {
class FolderItem;
}  // namespace core

namespace Edit {

// Walks the sequences with the light switch and makes the current one current again.
std::vector<core::FolderItem> ShareAttachments(const core::FolderItem& project, clsMovie& movie);

}  // namespace Edit
