// The most an LZW stream of a given length can stand for.
#include "platform/imageio/LzwCapacity.h"

#include <algorithm>
#include <bit>

namespace imageio {

uint64_t LzwCapacity(uint64_t bytes, int codeSize) {
    constexpr uint64_t kLongestString = 4096;
    const uint64_t clear = uint64_t(1) << codeSize;
    uint64_t bits = bytes * 8, symbols = 0;
    for (uint64_t i = 0;; ++i) {
        unsigned width = unsigned(std::bit_width(clear + 1 + i));
        if (width >= 12) break;
        if (bits < width) return symbols;
        bits -= width;
        symbols += std::min(i + 1, kLongestString);
    }
    return symbols + bits / 12 * kLongestString;
}

}  // namespace imageio
