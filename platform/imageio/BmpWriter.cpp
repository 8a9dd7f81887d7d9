// BMP files, written by hand: 24-bit rows under a BITMAPINFOHEADER, or 32-bit rows with straight
// alpha under a BITMAPV5HEADER whose bit fields name the alpha byte. Rows from the bottom, padded to
// four bytes; the resolution in pixels per metre.
#include "platform/imageio/PictureWriters.h"

#include <vector>

namespace picturewriter {
namespace {

void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

}  // namespace

bool WriteBmp(const PixelView& picture, int dpi, ByteSink& out) {
    if (!picture.Valid()) return false;
    const bool alpha = picture.hasAlpha;
    const uint32_t infoSize = alpha ? 124 : 40;
    const uint32_t bytesPerPixel = alpha ? 4 : 3;
    const uint64_t rowBytes = (uint64_t(picture.width) * bytesPerPixel + 3) & ~uint64_t(3);
    const uint64_t imageBytes = rowBytes * uint64_t(picture.height);
    const uint64_t fileBytes = 14 + infoSize + imageBytes;
    if (fileBytes > 0xFFFFFFFFu) return false;
    const uint32_t ppm = dpi > 0 ? DotsPerMetre(dpi) : 0;

    std::vector<uint8_t> head;
    head.reserve(14 + infoSize);
    head.push_back('B');
    head.push_back('M');
    Put32(head, uint32_t(fileBytes));
    Put32(head, 0);
    Put32(head, 14 + infoSize);
    Put32(head, infoSize);
    Put32(head, uint32_t(picture.width));
    Put32(head, uint32_t(picture.height));  // positive: rows from the bottom
    Put16(head, 1);
    Put16(head, bytesPerPixel * 8);
    Put32(head, alpha ? 3 : 0);  // BI_BITFIELDS or BI_RGB
    Put32(head, uint32_t(imageBytes));
    Put32(head, ppm);
    Put32(head, ppm);
    Put32(head, 0);
    Put32(head, 0);
    if (alpha) {
        Put32(head, 0x00FF0000u);  // red, green, blue and alpha masks
        Put32(head, 0x0000FF00u);
        Put32(head, 0x000000FFu);
        Put32(head, 0xFF000000u);
        Put32(head, 0x73524742u);  // 'sRGB'
        for (int i = 0; i < 9 + 3; ++i) Put32(head, 0);  // end points and gamma, unused with sRGB
        Put32(head, 4);  // LCS_GM_IMAGES
        Put32(head, 0);
        Put32(head, 0);
        Put32(head, 0);
    }
    if (!out.Write(head.data(), head.size())) return false;

    std::vector<uint8_t> rgba(size_t(picture.width) * 4), row(size_t(rowBytes), 0);
    for (int32_t y = picture.height - 1; y >= 0; --y) {
        StraightBgrRow(picture.Row(y), picture.width, alpha, rgba.data(), row.data());
        if (!out.Write(row.data(), row.size())) return false;
    }
    return !out.Failed();
}

}  // namespace picturewriter
