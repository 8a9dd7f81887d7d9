// The transparency of GIF output: the setting and the pass over a picture.
#include "engine/output/GifTransparency.h"

bool GIFTrans = false;
int32_t GIFThreshold = 0;

void GIFTransparencyPass(uint8_t* bits, int32_t width, int32_t height, int32_t pitch) {
    if (!bits) return;
    for (int32_t y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(bits + int64_t(y) * pitch);
        for (int32_t x = 0; x < width; ++x)
            if (int32_t(row[x] >> 24) <= GIFThreshold) row[x] = 0;
    }
}
