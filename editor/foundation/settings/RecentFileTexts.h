// The texts of the File menu's Open Recent items: a project's name alone, told apart from the other
// shown projects of the same name by its type and, when that is shared too, by its folder.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>
#include <vector>

namespace ProfileRecent {

// One text per file, in order, as the user reads it (no "&" doubled): the name without extension,
// "girl (.xml)" beside a "girl (.blp)", and "girl (.blp, /home/ann/Morphs)" beside another
// "girl.blp" of another folder.
std::vector<QString> RecentFileTexts(const std::vector<core::FolderItem>& files);

}  // namespace ProfileRecent
