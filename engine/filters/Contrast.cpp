// Filter kind 2, contrast: with k = ((value + 100) / 100)^2 in single precision, red, green and blue
// each become trunc((c - 128) * k + 128) clamped to 0..255; 0 and values outside -100..100 change
// nothing.
#include "engine/filters/Filter.h"
#include "engine/filters/processors/PixelProcessor.h"

#include <algorithm>

void FT_Contrast(int value, uint8_t* pixels, int width, int height, int slices) {
    if (value == 0 || value < -100 || value > 100 || !pixels || !FilterSizeOK(width, height)) return;
    const float f = float(value + 100) / 100.0f;
    const float k = f * f;
    uint8_t table[256];
    for (int c = 0; c < 256; ++c) table[c] = uint8_t(std::clamp(int((float(c) - 128.0f) * k + 128.0f), 0, 255));
    filters::MapColours(reinterpret_cast<uint32_t*>(pixels), width, height, filters::SliceCountFor(width, height, slices),
                        table);
}
