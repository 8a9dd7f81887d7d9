// The movie's frame times and bit rate, in the order of operations that gives their exact values.
#include "platform/media/MovieTimes.h"

#include <cmath>

namespace media {

int64_t MovieFrameTime(int32_t rate, int64_t index) {
    const double step = double(kMovieTimeScale) / double(rate < 1 ? 1 : rate);
    return int64_t(std::trunc(step * double(index)));
}

int64_t MovieBitRate(int32_t width, int32_t height, int32_t quality, int32_t rate) {
    // The pixel count is a 32-bit product; with quality + 1 it is widened to 64 bits.
    const int32_t pixels = int32_t(uint32_t(width) * uint32_t(height));
    const int64_t weighted = int64_t(pixels) * (int64_t(quality) + 1);
    const int64_t base = int64_t(std::trunc(double(rate) * (double(weighted) / 4.0) / 15.0));
    return pixels < 40000 ? 2 * base : base;
}

}  // namespace media
