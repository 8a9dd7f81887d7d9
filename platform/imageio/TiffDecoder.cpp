// Tiff pictures: decoding the first picture into a premultiplied ARGB32 surface.
#include "platform/imageio/PictureDecoder.h"

namespace imageio {

bool DecodeTiff(Bytes data, Decoded& out) {
    (void)data;
    out = Decoded{};
    return false;
}

}  // namespace imageio
