// Filter kind 8, negative: red, green and blue each become 255 - c. No parameter.
#include "engine/filters/Filter.h"
#include "engine/filters/processors/PixelProcessor.h"

void FT_Negative(uint8_t* pixels, int width, int height, int slices) {
    if (!pixels || !FilterSizeOK(width, height)) return;
    filters::EachWord(reinterpret_cast<uint32_t*>(pixels), width, height, filters::SliceCountFor(width, height, slices),
                      [](uint32_t p) { return p ^ 0x00FFFFFFu; });
}
