// Filter kind 10, smoothing: Conv3x3 with the weights 0 1 0 / 1 4 1 / 0 1 0 (divisor 8), alpha
// included; the border pixels stay. No parameter.
#include "engine/filters/Filter.h"

void FT_Smooth(uint8_t* pixels, int width, int height, int slices) {
    static const int kWeights[9] = {0, 1, 0, 1, 4, 1, 0, 1, 0};
    Conv3x3(pixels, width, height, kWeights, 0, slices);
}
