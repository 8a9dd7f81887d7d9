// The transparency of GIF output: when it is on, pixels of alpha at most the threshold become
// transparent and all others opaque; the still-frame and animated-GIF writers both apply it.
#pragma once

#include <cstdint>

extern bool GIFTrans;
extern int32_t GIFThreshold;

// The transparency pass: every pixel whose alpha is at most GIFThreshold becomes 0 (all four bytes).
void GIFTransparencyPass(uint8_t* bits, int32_t width, int32_t height, int32_t pitch);
