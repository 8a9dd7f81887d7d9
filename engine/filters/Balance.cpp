// Filter kinds 3, 4 and 5, colour balance: an offset (-255 to 255 from the editor) added to red,
// green or blue, clamped to 0..255. One routine takes all three offsets.
#include "engine/filters/Filter.h"
#include "engine/filters/processors/PixelProcessor.h"

#include <algorithm>

void FT_Balance(int red, int green, int blue, uint8_t* pixels, int width, int height, int slices) {
    if ((red == 0 && green == 0 && blue == 0) || !pixels || !FilterSizeOK(width, height)) return;
    filters::EachWord(reinterpret_cast<uint32_t*>(pixels), width, height, filters::SliceCountFor(width, height, slices),
                      [&](uint32_t p) {
                          return filters::WithColour(p, std::clamp(filters::Red(p) + red, 0, 255),
                                                     std::clamp(filters::Green(p) + green, 0, 255),
                                                     std::clamp(filters::Blue(p) + blue, 0, 255));
                      });
}
