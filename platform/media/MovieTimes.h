// The movie's clock and its H.264 bit rate: times count in 1/600 of a second, frame n of a movie of
// R frames a second starts at trunc((600 / R) x n), and the average bit rate follows the frame size,
// the quality and the rate.
#pragma once

#include <cstdint>

namespace media {

inline constexpr int32_t kMovieTimeScale = 600;

// The start of frame `index` in 1/600 s: 600 / rate first, then times the index, truncated toward
// zero (7 frames a second: 0, 85, 171, 257 ...). A rate below 1 counts as 1.
int64_t MovieFrameTime(int32_t rate, int64_t index);

// The average bits a second for width x height at quality 0 to 100 and `rate` frames a second:
// trunc(rate x (width x height x (quality + 1) / 4) / 15), doubled below 40000 pixels.
int64_t MovieBitRate(int32_t width, int32_t height, int32_t quality, int32_t rate);

}  // namespace media
