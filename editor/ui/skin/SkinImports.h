// The skins a user imported: copies kept in the user's skin folder, so that a skin stays when the
// file it came from is moved or deleted.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QList>
#include <QString>

namespace Skin {

// The ".bls" files of `folder` in name order (letter case ignored); none when there is no folder.
QList<core::FolderItem> ImportedSkins(const core::FolderItem& folder);
// The copy of `file` in `folder` (made when missing): `file` itself when it lies there already, a
// file there with the same bytes, else a new copy under the file's name, or "NAME 2.bls" and so on
// when another file holds the name (nothing is replaced). Null with the reason when it cannot copy.
core::FolderItem KeepImportedSkin(const core::FolderItem& file, const core::FolderItem& folder, QString* reason);

}  // namespace Skin
