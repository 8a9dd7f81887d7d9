/*
 * Points a layer at a replacement picture only when the named file is missing and the replacement
 * exists; otherwise the record stays untouched.
 */
#include "editor/model/LayerPicture.h"

#include "editor/foundation/settings/clsProfile.h"
#include "editor/foundation/LocalGlobals.h"

bool FindLayerPicture(StuffPack& layer) {
    if (layer.File.IsNull() || layer.File.Exists() || !Local::PROF) return false;
    const core::FolderItem found = Local::PROF->GetFullPosFileReplaced(layer.File);
    if (!found.Exists()) return false;
    layer.File = found;
    return true;
}
