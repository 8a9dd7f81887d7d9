// Common's size arithmetic: the bytes of a 24-bit bitmap's rows, and fitting a size into a box.
#pragma once

#include <cstdint>

namespace Common {

// Width x 3 bytes rounded up to a multiple of 4, times the height; in 64 bits, so no size
// overflows.
int64_t BMPSize(int32_t width, int32_t height);

// Shrinks the size to fit the box, keeping its aspect; never enlarges. First the width, then the
// height of the result, each new side truncated toward zero. A size with a side of 0 or less, or a
// box with a negative side, is left alone.
void CalcBestWH(int32_t& width, int32_t& height, int32_t maxWidth, int32_t maxHeight);

}  // namespace Common
