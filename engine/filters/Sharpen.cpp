// Filter kind 15, sharpening: Conv3x3 with -1 at the eight outer places and 25 - value at the centre
// (divisor 17 - value, at least 1), alpha included; value 0 to 16 from the editor, 0 changes nothing.
#include "engine/filters/Filter.h"

void FT_Sharpen(int value, uint8_t* pixels, int width, int height, int slices) {
    if (value == 0) return;
    const int weights[9] = {-1, -1, -1, -1, 25 - value, -1, -1, -1, -1};
    Conv3x3(pixels, width, height, weights, 0, slices);
}
