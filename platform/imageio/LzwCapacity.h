// How much LZW data can stand for, shared by the GIF and TIFF decoders to refuse a picture its
// data cannot hold before the picture is made.
#pragma once

#include <cstdint>

namespace imageio {

// The most symbols (GIF pixels, TIFF bytes) `bytes` bytes of LZW data can stand for at the given
// minimum code size (8 for TIFF). Without clear codes (which only shorten what follows) the i-th code
// stands for at most i + 1 symbols and never more than the table's 4096; codes are at least as wide
// as the table they index, from codeSize + 1 bits up to 12. TIFF's codes widen one code earlier than
// GIF's, which only lowers what they can say.
uint64_t LzwCapacity(uint64_t bytes, int codeSize);

}  // namespace imageio
