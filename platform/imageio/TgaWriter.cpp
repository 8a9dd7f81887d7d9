// TGA files, written by hand: uncompressed true colour, 24-bit, or 32-bit with eight bits of
// straight alpha; rows from the top; the version 2 footer without extension area. TGA has no
// field for a resolution.
#include "platform/imageio/PictureWriters.h"

#include <cstring>
#include <vector>

namespace picturewriter {

bool WriteTga(const PixelView& picture, ByteSink& out) {
    if (!picture.Valid() || picture.width > 0xFFFF || picture.height > 0xFFFF) return false;
    const bool alpha = picture.hasAlpha;
    const uint32_t bytesPerPixel = alpha ? 4 : 3;
    uint8_t head[18] = {};
    head[2] = 2;  // uncompressed true colour
    head[12] = uint8_t(picture.width);
    head[13] = uint8_t(picture.width >> 8);
    head[14] = uint8_t(picture.height);
    head[15] = uint8_t(picture.height >> 8);
    head[16] = uint8_t(bytesPerPixel * 8);
    head[17] = uint8_t((alpha ? 8 : 0) | 0x20);  // alpha bits; top-left origin
    if (!out.Write(head, sizeof head)) return false;

    std::vector<uint8_t> rgba(size_t(picture.width) * 4), row(size_t(picture.width) * bytesPerPixel);
    for (int32_t y = 0; y < picture.height; ++y) {
        StraightBgrRow(picture.Row(y), picture.width, alpha, rgba.data(), row.data());
        if (!out.Write(row.data(), row.size())) return false;
    }
    uint8_t footer[26] = {};
    std::memcpy(footer + 8, "TRUEVISION-XFILE.", 18);
    return out.Write(footer, sizeof footer);
}

}  // namespace picturewriter
