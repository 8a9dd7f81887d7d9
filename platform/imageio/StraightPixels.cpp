// Straight colour for the writers of formats that keep alpha: premultiplied words divided back by
// their alpha, rounded, and kept within 255 where a word's colour exceeds its alpha.
#include "platform/imageio/PictureWriters.h"

namespace picturewriter {

void StraightRgbaRow(const uint32_t* words, int32_t width, bool hasAlpha, uint8_t* rgba) {
    for (int32_t x = 0; x < width; ++x, rgba += 4) {
        uint32_t w = words[x];
        uint32_t a = hasAlpha ? w >> 24 : 255;
        uint32_t r = (w >> 16) & 0xFF, g = (w >> 8) & 0xFF, b = w & 0xFF;
        if (a == 0) {
            r = g = b = 0;
        } else if (a < 255) {
            auto straight = [a](uint32_t c) {
                uint32_t v = (c * 255 + a / 2) / a;
                return v > 255 ? 255u : v;
            };
            r = straight(r);
            g = straight(g);
            b = straight(b);
        }
        rgba[0] = uint8_t(r);
        rgba[1] = uint8_t(g);
        rgba[2] = uint8_t(b);
        rgba[3] = uint8_t(a);
    }
}

void StraightBgrRow(const uint32_t* words, int32_t width, bool withAlpha, uint8_t* rgba, uint8_t* out) {
    StraightRgbaRow(words, width, withAlpha, rgba);
    const size_t bytesPerPixel = withAlpha ? 4 : 3;
    for (int32_t x = 0; x < width; ++x) {
        const uint8_t* s = &rgba[size_t(x) * 4];
        uint8_t* d = &out[size_t(x) * bytesPerPixel];
        d[0] = s[2];
        d[1] = s[1];
        d[2] = s[0];
        if (withAlpha) d[3] = s[3];
    }
}

}  // namespace picturewriter
