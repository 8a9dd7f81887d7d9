// Filter kinds 3, 4 and 5, colour balance: an offset (-255 to 255 from the editor) added to red,
// green or blue, clamped to 0..255. One routine takes all three offsets.
#include "engine/filters/Filter.h"
#include "engine/filters/processors/PixelProcessor.h"

#include <algorithm>

void FT_Balance(int red, int green, int blue, uint8_t* pixels, int width, int height) {
    if ((red == 0 && green == 0 && blue == 0) || !pixels || !FilterSizeOK(width, height)) return;
    auto* px = reinterpret_cast<uint32_t*>(pixels);
    for (size_t i = 0, n = size_t(width) * height; i < n; ++i)
        px[i] = filters::WithColour(px[i], std::clamp(filters::Red(px[i]) + red, 0, 255),
                                    std::clamp(filters::Green(px[i]) + green, 0, 255),
                                    std::clamp(filters::Blue(px[i]) + blue, 0, 255));
}
