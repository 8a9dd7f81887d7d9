// Common's size arithmetic: bitmap row bytes and fitting a size into a box.
#include "editor/foundation/CommonSizes.h"

#include <gtest/gtest.h>

namespace {

TEST(CommonSizes, BitmapRowsPadToFourBytes) {
    EXPECT_EQ(Common::BMPSize(4, 1), 12);
    EXPECT_EQ(Common::BMPSize(5, 2), 32);
    EXPECT_EQ(Common::BMPSize(30000, 1), 90000);
    EXPECT_EQ(Common::BMPSize(1, 3), 12);
    EXPECT_EQ(Common::BMPSize(32767, 32767), int64_t(98304) * 32767);  // beyond Int32
}

TEST(CommonSizes, FitsIntoTheBoxKeepingTheAspect) {
    const struct {
        int32_t w, h, maxW, maxH, fitW, fitH;
    } cases[] = {
        {400, 300, 200, 200, 200, 150},
        {300, 400, 200, 200, 150, 200},  // 200 x 266 after the width step
        {100, 50, 200, 200, 100, 50},    // never enlarged
        {200, 200, 200, 200, 200, 200},
        {1000, 10, 100, 100, 100, 1},
        {3, 1000, 100, 100, 0, 100},     // truncation may reach 0
        {0, 50, 10, 10, 0, 50},          // an empty size is left alone
        {40, 30, 0, 10, 0, 0},           // a box without width takes everything
        {40, 30, -5, 10, 40, 30},        // a box of negative width is no box
    };
    for (const auto& c : cases) {
        int32_t w = c.w, h = c.h;
        Common::CalcBestWH(w, h, c.maxW, c.maxH);
        EXPECT_EQ(w, c.fitW) << c.w << "x" << c.h << " into " << c.maxW << "x" << c.maxH;
        EXPECT_EQ(h, c.fitH) << c.w << "x" << c.h << " into " << c.maxW << "x" << c.maxH;
    }
}

}  // namespace
