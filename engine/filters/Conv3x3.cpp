// The 3 x 3 convolution that smoothing and sharpening share, over all four bytes of each pixel,
// read from a copy so every result sees the original neighbours, bands of rows at once. Where every
// sum a byte can reach fits in 16 bits, eight bytes are summed together in 16-bit lanes and each sum
// looked up in a table of its result (quotient, offset and clamp as below, worked out once a call).
#include "engine/filters/Filter.h"
#include "engine/filters/processors/PixelProcessor.h"
#include "engine/image/MemImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Bytes8 = uint8_t __attribute__((vector_size(8)));
using Shorts8 = int16_t __attribute__((vector_size(16)));

}  // namespace

void Conv3x3(uint8_t* pixels, int width, int height, const int weights[9], int offset, int slices) {
    if (!pixels || !weights || !FilterSizeOK(width, height)) return;
    MemImage copy;
    if (!copy.Alloc(width, height)) return;
    const size_t pitch = size_t(width) * 4;
    slices = filters::SliceCountFor(width, height, slices);
    threads::RunInSlices(height, slices, [&](int begin, int end) {
        std::memcpy(copy.mBits + size_t(begin) * pitch, pixels + size_t(begin) * pitch, pitch * size_t(end - begin));
    });
    int sum = 0;
    int64_t reach = 0;  // the largest sum a byte can reach, either way
    for (int i = 0; i < 9; ++i) {
        sum += weights[i];
        reach += 255 * std::abs(int64_t(weights[i]));
    }
    const int divisor = std::max(sum, 1);
    if (height < 3 || width < 3) return;
    auto result = [&](int s) { return uint8_t(std::clamp(s / divisor + offset, 0, 255)); };
    const bool inShorts = reach < 32768;
    std::vector<uint8_t> results;  // result(s) at s + reach
    if (inShorts) {
        results.resize(size_t(2 * reach + 1));
        for (int s = -int(reach); s <= int(reach); ++s) results[size_t(s + reach)] = result(s);
    }
    // The inner rows 1 .. height - 2 in bands, each reading its neighbours from the copy.
    threads::RunInSlices(height - 2, slices, [&](int begin, int end) {
        Shorts8 k[9];
        for (int i = 0; i < 9; ++i) k[i] = Shorts8{} + int16_t(weights[i]);
        const uint8_t* table = results.data() + reach;
        const size_t last = (size_t(width) - 1) * 4;  // the bytes of the inner pixels: [4, last)
        for (int y = begin + 1; y < end + 1; ++y) {
            const uint8_t* rows[3] = {copy.mBits + size_t(y - 1) * pitch, copy.mBits + size_t(y) * pitch,
                                      copy.mBits + size_t(y + 1) * pitch};
            uint8_t* out = pixels + size_t(y) * pitch;
            size_t i = 4;
            if (inShorts)
                for (; i + 8 <= last; i += 8) {
                    Shorts8 s = {};
                    for (int t = 0; t < 9; ++t) {
                        Bytes8 b;
                        std::memcpy(&b, rows[t / 3] + i + size_t(t % 3) * 4 - 4, 8);
                        s += k[t] * __builtin_convertvector(b, Shorts8);
                    }
                    for (int lane = 0; lane < 8; ++lane) out[i + size_t(lane)] = table[s[lane]];
                }
            for (; i < last; ++i) {
                int s = 0;
                for (int t = 0; t < 9; ++t) s += weights[t] * rows[t / 3][i + size_t(t % 3) * 4 - 4];
                out[i] = inShorts ? table[s] : result(s);
            }
        }
    });
}
