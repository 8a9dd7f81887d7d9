// GIF files with giflib, palettes made with libimagequant: a screen, an optional loop count, and
// frames that each carry their own palette, delay and transparent colour.
#pragma once

#include "platform/imageio/PictureWriters.h"

#include <cstdint>
#include <vector>

struct GifFileType;

// A picture reduced to at most 256 colours.
struct GifIndexedFrame {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;    // one palette index a pixel, rows from the top
    std::vector<uint8_t> palette;   // R, G, B per entry; a power of two of entries, at least 2
    int32_t transparent = -1;       // the transparent entry, -1 for none
};

class GifEncoder {
public:
    GifEncoder() = default;
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // Reduces a picture to a palette, dithered. With alpha, pixels of alpha 0 become the transparent
    // entry and all others are opaque, in their straight colour. False when memory runs out.
    static bool Quantize(const PixelView& picture, GifIndexedFrame& frame);

    // Writes the header and the screen of width x height; a loop count of 0 or more adds the
    // application block that repeats the animation (0: for ever), a negative one plays it once.
    bool Begin(ByteSink& out, int32_t width, int32_t height, int32_t loopCount);
    // One frame over the whole screen, shown for the delay in hundredths of a second.
    bool PutFrame(GifIndexedFrame& frame, int32_t delay);
    // Writes the trailer; false when anything written since Begin failed.
    bool End();
    bool IsOpen() const { return mGif != nullptr; }

private:
    GifFileType* mGif = nullptr;
    ByteSink* mOut = nullptr;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    bool mFailed = false;
};
