// The JPEG thumbnail that a JPEG's EXIF block may carry.
#include "platform/imageio/PictureDecoder.h"

namespace imageio {

Bytes FindExifThumbnail(Bytes jpeg) {
    (void)jpeg;
    return {};
}

}  // namespace imageio
