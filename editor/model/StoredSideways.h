// Key frame records made while pictures were read as their files store them, before they were
// turned upright as the files say: a record of a picture its file stands on its side has the
// stored size, and its crop, dots and lines lie on the stored picture. Its crop is carried over
// to the upright picture so that the key frame shows what it showed, its dots where they were.
#pragma once

#include "editor/foundation/records/LocalCropParam.h"
#include "platform/framework/FolderItem.h"

namespace Model {

// The orientation the picture file gives (as its EXIF block or TIFF tag numbers it) when it stands
// the stored picture on its side, 5 to 8; 0 for any other, none, or a file that cannot be read.
int SidewaysOrientation(const core::FolderItem& file);

// The crop of the upright picture that shows what `crop` showed of the picture as its file stores
// it, for a file of that orientation: the stored picture is the upright one turned back, so the
// turn back is added to the crop's own turn and mirror. The crop rectangle, and with it every dot,
// stays as it is.
Local::CROP_PARAM CropOnUpright(const Local::CROP_PARAM& crop, int orientation);

}  // namespace Model
