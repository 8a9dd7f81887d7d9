// The 3 x 3 convolution that smoothing and sharpening share, over all four bytes of each pixel,
// read from a copy so every result sees the original neighbours, bands of rows at once. Where every
// sum a byte can reach lies below 2^24 the sums are taken in single precision, where they are exact,
// on the four bytes of a pixel together.
#include "engine/filters/Filter.h"
#include "engine/filters/processors/PixelProcessor.h"
#include "engine/image/MemImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Bytes4 = uint8_t __attribute__((vector_size(4)));
using Ints4 = int32_t __attribute__((vector_size(16)));
using Floats4 = float __attribute__((vector_size(16)));

Floats4 Splat(float v) { return Floats4{v, v, v, v}; }

// A row's pixels as four floats each.
void ToFloats(const uint8_t* row, int width, Floats4* out) {
    for (int x = 0; x < width; ++x) {
        Bytes4 b;
        std::memcpy(&b, row + size_t(x) * 4, 4);
        out[x] = __builtin_convertvector(__builtin_convertvector(b, Ints4), Floats4);
    }
}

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
    int64_t reach = 0;  // the largest sum a byte can reach
    for (int i = 0; i < 9; ++i) {
        sum += weights[i];
        reach += 255 * std::abs(int64_t(weights[i]));
    }
    const int divisor = std::max(sum, 1);
    if (height < 3 || width < 3) return;
    // Below 2^24 every partial sum and the divisor are exact floats, and the float quotient, rounded
    // once, truncates to the integer quotient: a fraction lies at least 1 / divisor from a whole number.
    const bool exactInFloats = reach < (int64_t(1) << 24);
    // The inner rows 1 .. height - 2 in bands, each reading its neighbours from the copy.
    threads::RunInSlices(height - 2, slices, [&](int begin, int end) {
        if (!exactInFloats) {
            for (int y = begin + 1; y < end + 1; ++y) {
                const uint8_t* rows[3] = {copy.mBits + size_t(y - 1) * pitch, copy.mBits + size_t(y) * pitch,
                                          copy.mBits + size_t(y + 1) * pitch};
                uint8_t* out = pixels + size_t(y) * pitch;
                for (int x = 1; x < width - 1; ++x)
                    for (int byte = 0; byte < 4; ++byte) {
                        int s = 0;
                        for (int r = 0; r < 3; ++r)
                            for (int c = 0; c < 3; ++c) s += weights[3 * r + c] * rows[r][(x - 1 + c) * 4 + byte];
                        out[x * 4 + byte] = uint8_t(std::clamp(s / divisor + offset, 0, 255));
                    }
            }
            return;
        }
        Floats4 k[9];
        for (int i = 0; i < 9; ++i) k[i] = Splat(float(weights[i]));
        const Floats4 floatDivisor = Splat(float(divisor));
        const Ints4 low = {0, 0, 0, 0}, high = {255, 255, 255, 255};
        // The three rows around the one being made, as floats, each converted once.
        std::vector<Floats4> store(size_t(width) * 3);
        Floats4* rows[3] = {store.data(), store.data() + width, store.data() + 2 * size_t(width)};
        ToFloats(copy.mBits + size_t(begin) * pitch, width, rows[0]);
        ToFloats(copy.mBits + size_t(begin + 1) * pitch, width, rows[1]);
        for (int y = begin + 1; y < end + 1; ++y) {
            ToFloats(copy.mBits + size_t(y + 1) * pitch, width, rows[2]);
            uint8_t* out = pixels + size_t(y) * pitch;
            for (int x = 1; x < width - 1; ++x) {
                Floats4 s = k[0] * rows[0][x - 1] + k[1] * rows[0][x] + k[2] * rows[0][x + 1];
                s += k[3] * rows[1][x - 1] + k[4] * rows[1][x] + k[5] * rows[1][x + 1];
                s += k[6] * rows[2][x - 1] + k[7] * rows[2][x] + k[8] * rows[2][x + 1];
                Ints4 q = __builtin_convertvector(s / floatDivisor, Ints4) + offset;
                q = q < low ? low : q;
                q = q > high ? high : q;
                const Bytes4 result = __builtin_convertvector(q, Bytes4);
                std::memcpy(out + size_t(x) * 4, &result, 4);
            }
            std::rotate(rows, rows + 1, rows + 3);
        }
    });
}
