// Filter kind 9, grey: red, green and blue all become trunc(0.299 R + 0.587 G + 0.114 B), in double
// precision. No parameter.
#include "engine/filters/Filter.h"
#include "engine/filters/processors/PixelProcessor.h"

void FT_Gray(uint8_t* pixels, int width, int height, int slices) {
    if (!pixels || !FilterSizeOK(width, height)) return;
    filters::EachWord(reinterpret_cast<uint32_t*>(pixels), width, height, filters::SliceCountFor(width, height, slices),
                      [](uint32_t p) {
                          const int g = int(filters::Luminance(p));
                          return filters::WithColour(p, g, g, g);
                      });
}
