// How much work a compressed picture may ask of its data where the scheme sets no bound of its own
// (a TIFF's JPEG or fax strips, a BMP's run-length stream, which may skip any part of the picture):
// otherwise a few bytes could make the reader fill the whole pixel limit.
#pragma once

#include <algorithm>
#include <cstdint>

namespace imageio {

// Pictures up to this much work (the larger of their pixels and decoded bytes; a 2048 x 2048 grey
// picture) are made whatever their data's size.
constexpr uint64_t kFreeWork = uint64_t(1) << 22;
// Beyond it a picture may not ask more work of a byte of its data than Deflate at its best decodes
// from one, which no photograph comes near: only pictures of little more than one colour reach it.
constexpr uint64_t kDeflateRatio = 1032;

// Whether `work` (as above) is within what `bytes` bytes of compressed data may ask.
constexpr bool WithinCompressedCapacity(uint64_t work, uint64_t bytes) {
    return work <= std::max(kFreeWork, bytes * kDeflateRatio);
}

}  // namespace imageio
