// Filter kind 8, negative: red, green and blue each become 255 - c. No parameter.
#include "engine/filters/Filter.h"

#include <cstddef>

void FT_Negative(uint8_t* pixels, int width, int height) {
    if (!pixels || !FilterSizeOK(width, height)) return;
    auto* px = reinterpret_cast<uint32_t*>(pixels);
    for (size_t i = 0, n = size_t(width) * height; i < n; ++i) px[i] ^= 0x00FFFFFFu;
}
