// Filter kind 9, grey: red, green and blue all become trunc(0.299 R + 0.587 G + 0.114 B), in double
// precision. No parameter.
#include "engine/filters/Filter.h"
#include "engine/filters/processors/PixelProcessor.h"

void FT_Gray(uint8_t* pixels, int width, int height) {
    if (!pixels || !FilterSizeOK(width, height)) return;
    auto* px = reinterpret_cast<uint32_t*>(pixels);
    for (size_t i = 0, n = size_t(width) * height; i < n; ++i) {
        const int g = int(filters::Luminance(px[i]));
        px[i] = filters::WithColour(px[i], g, g, g);
    }
}
