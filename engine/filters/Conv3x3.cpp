// The 3 x 3 convolution that smoothing and sharpening share, over all four bytes of each pixel,
// read from a copy so every result sees the original neighbours, bands of rows at once.
#include "engine/filters/Filter.h"
#include "engine/filters/processors/PixelProcessor.h"
#include "engine/image/MemImage.h"

#include <algorithm>
#include <cstring>

void Conv3x3(uint8_t* pixels, int width, int height, const int weights[9], int offset, int slices) {
    if (!pixels || !weights || !FilterSizeOK(width, height)) return;
    MemImage copy;
    if (!copy.Alloc(width, height)) return;
    const size_t pitch = size_t(width) * 4;
    std::memcpy(copy.mBits, pixels, pitch * size_t(height));
    int sum = 0;
    for (int i = 0; i < 9; ++i) sum += weights[i];
    const int divisor = std::max(sum, 1);
    if (height < 3) return;
    // The inner rows 1 .. height - 2 in bands, each reading its neighbours from the copy.
    threads::RunInSlices(height - 2, filters::SliceCountFor(width, height, slices), [&](int begin, int end) {
        for (int y = begin + 1; y < end + 1; ++y) {
            const uint8_t* rows[3] = {copy.mBits + (y - 1) * pitch, copy.mBits + y * pitch, copy.mBits + (y + 1) * pitch};
            uint8_t* out = pixels + y * pitch;
            for (int x = 1; x < width - 1; ++x)
                for (int byte = 0; byte < 4; ++byte) {
                    int s = 0;
                    for (int r = 0; r < 3; ++r)
                        for (int c = 0; c < 3; ++c) s += weights[3 * r + c] * rows[r][(x - 1 + c) * 4 + byte];
                    out[x * 4 + byte] = uint8_t(std::clamp(s / divisor + offset, 0, 255));
                }
        }
    });
}
