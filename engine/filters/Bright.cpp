// Filter kind 1, brightness: value (-128 to 128 from the editor) is added to red, green and blue,
// each clamped to 0..255; 0 changes nothing.
#include "engine/filters/Filter.h"
#include "engine/filters/processors/PixelProcessor.h"

#include <algorithm>

void FT_Bright(int value, uint8_t* pixels, int width, int height, int slices) {
    if (value == 0 || !pixels || !FilterSizeOK(width, height)) return;
    uint8_t table[256];
    for (int c = 0; c < 256; ++c) table[c] = uint8_t(std::clamp(c + value, 0, 255));
    filters::MapColours(reinterpret_cast<uint32_t*>(pixels), width, height, filters::SliceCountFor(width, height, slices),
                        table);
}
