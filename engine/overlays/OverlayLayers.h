// The pixel preparations of overlay layer pictures, on premultiplied ARGB words: the mask curve
// (grey level to alpha) and the light conversion (additive light above grey 128, darkening below).
#pragma once

#include <array>
#include <cstdint>

namespace overlay {

// The mask curve of a strength as a table from grey level to alpha: the identity for 0 or below,
// t = para1/100 up to 100, t = (para1 - 256)/100 above (a strength above 356 is held at 356).
std::array<uint8_t, 256> MaskTable(int32_t para1);
// The word with its alpha from the table at its red level, inverted on request; colour kept.
uint32_t MaskPixel(uint32_t word, const std::array<uint8_t, 256>& table, bool invert);
// Red above 128: (D, D, D, 0) with D = (red - 128) * B / 50; else (0, 0, 0, D) with D = (128 - red) * K / 50;
// B the low byte of para1, K the next one, D at most 255.
uint32_t LightPixel(uint32_t word, int32_t para1);

}  // namespace overlay
