// Size arithmetic of Common.
#include "editor/foundation/CommonSizes.h"

namespace Common {

int64_t BMPSize(int32_t width, int32_t height) {
    // The width is widened before it is multiplied; a width of 5 holds 15 bytes and takes a row of
    // 16.
    const int64_t row = (int64_t(width) * 3 + 3) / 4 * 4;
    return row * height;
}

void CalcBestWH(int32_t& width, int32_t& height, int32_t maxWidth, int32_t maxHeight) {
    if (width <= 0 || height <= 0 || maxWidth < 0 || maxHeight < 0) return;
    if (maxWidth < width) {
        height = int32_t(double(height) / width * maxWidth);
        width = maxWidth;
    }
    // Tests the height the first step left: 400 x 300 into 200 x 100 becomes 200 x 150, then 133 x
    // 100.
    if (height > 0 && maxHeight < height) {
        width = int32_t(double(width) / height * maxHeight);
        height = maxHeight;
    }
}

}  // namespace Common
