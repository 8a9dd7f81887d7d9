// The picture file writers of the engine: one function per format, each writing a picture in the
// engine's layout (premultiplied ARGB words, rows from the top) into a sink. Formats that keep
// alpha get straight (un-premultiplied) colour; an opaque picture's fourth byte is never read.
#pragma once

#include "platform/imageio/ByteSink.h"

#include <cstdint>

struct PixelView {
    const uint8_t* bits = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t pitch = 0;
    bool hasAlpha = false;  // false: opaque, whatever the fourth bytes hold

    const uint32_t* Row(int32_t y) const { return reinterpret_cast<const uint32_t*>(bits + int64_t(y) * pitch); }
    bool Valid() const { return bits && width > 0 && height > 0 && pitch >= width * 4; }
};

namespace picturewriter {

// Resolution in dots per inch; 0 or less writes none (formats without the field ignore it).
bool WriteJpeg(const PixelView& picture, int quality, int dpi, ByteSink& out);  // quality 0 to 100
bool WritePng(const PixelView& picture, int dpi, ByteSink& out);
bool WriteTiff(const PixelView& picture, int dpi, ByteSink& out);
bool WriteBmp(const PixelView& picture, int dpi, ByteSink& out);
bool WriteTga(const PixelView& picture, ByteSink& out);
// One GIF image, palette made for the picture; with alpha, pixels of alpha 0 are transparent and all
// others opaque.
bool WriteGif(const PixelView& picture, ByteSink& out);

// One row as straight R, G, B, A bytes (alpha 255 for an opaque picture).
void StraightRgbaRow(const uint32_t* words, int32_t width, bool hasAlpha, uint8_t* rgba);
// One row as straight B, G, R bytes, with A behind them when `withAlpha` (the order of BMP and TGA);
// `rgba` is working room of width * 4 bytes.
void StraightBgrRow(const uint32_t* words, int32_t width, bool withAlpha, uint8_t* rgba, uint8_t* out);

// Dots per inch as dots per metre, rounded.
inline uint32_t DotsPerMetre(int dpi) { return uint32_t((int64_t(dpi) * 10000 + 127) / 254); }

}  // namespace picturewriter
