// The library strip's geometry case by case: when the content overflows the view, which thumbnail
// a press hits, where the wheel and a click on a partly hidden row scroll to, the thumbnails drawn
// at an offset, and the name the Save button suggests.
#include "editor/effects/CurveLibraryRules.h"

#include <gtest/gtest.h>

namespace {

using namespace CurveLibraryRules;
constexpr int32_t H = 256;   // the strip's drawable height

TEST(CurveLibraryRules, TenThumbnailsFillTheViewAndElevenOverflowByOneRow) {
    const struct {
        int32_t total, overflow;
    } cases[] = {{0, -255}, {1, -204}, {3, -153}, {10, 0}, {11, 51}, {12, 51}, {20, 255}};
    for (const auto& c : cases) EXPECT_EQ(Overflow(c.total, H), c.overflow) << c.total;
}

TEST(CurveLibraryRules, APressHitsTheThumbnailOfItsCellAndTheGapRightOfIt) {
    const struct {
        int32_t x, y, s, total, index;
    } cases[] = {
        {0, 0, 0, 3, 0},     {50, 0, 0, 3, 0},   {51, 0, 0, 3, 1},    {101, 50, 0, 3, 1},
        {0, 51, 0, 3, 2},    {51, 51, 0, 3, -1},  // the right cell of the second row is empty
        {10, 10, 0, 0, -1},  {10, 0, 25, 20, 0}, {10, 26, 25, 20, 2}, {60, 230, 25, 20, 11},
        {102, 10, 0, 3, -1}, {-1, 10, 0, 3, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitIndex(c.x, c.y, c.s, c.total), c.index) << c.x << "," << c.y << " at " << c.s;
}

TEST(CurveLibraryRules, AClickOnARowNotWhollyInViewCentresIt) {
    // Twenty files: the scroll range is 0 to 255.
    const struct {
        int32_t index, s, expected;
    } cases[] = {
        {10, 25, 127},  // the sixth row, partly below the view: its top goes to the middle
        {11, 25, 127},
        {0, 30, 0},     // the first row, partly above: back to the top
        {1, 30, 0},
        {4, 25, 25},    // wholly in view: no scroll
        {18, 0, 255},   // the last row: as far as the range goes
        {9, 0, 0},      // the fifth row ends on the view's last pixel
    };
    for (const auto& c : cases) EXPECT_EQ(OffsetShowing(c.index, c.s, H, 255), c.expected) << c.index << " at " << c.s;
}

TEST(CurveLibraryRules, TheWheelMovesAPageStepASixthANotch) {
    const struct {
        int32_t s, delta, expected;
    } cases[] = {{0, 1, 8}, {8, 1, 16}, {16, -1, 7}, {5, -1, 0}, {51, 1, 51}, {48, 1, 51}, {0, 3, 25}};
    for (const auto& c : cases) EXPECT_EQ(WheelOffset(c.s, c.delta, 50, 51), c.expected) << c.s << " " << c.delta;
    EXPECT_EQ(WheelOffset(0, 1, 50, 0), 0);
}

TEST(CurveLibraryRules, TheThumbnailsInViewAndWhereTheyAreDrawn) {
    EXPECT_EQ(FirstInView(0), 0);
    EXPECT_EQ(LastInView(0, H, 3), 2);
    EXPECT_EQ(LastInView(0, H, 20), 11);   // the sixth row's first pixel row shows at 256
    EXPECT_EQ(FirstInView(51), 2);
    EXPECT_EQ(FirstInView(50), 0);
    EXPECT_EQ(ThumbRect(0, 0), QRect(1, 1, 50, 50));
    EXPECT_EQ(ThumbRect(3, 25), QRect(52, 27, 50, 50));
    EXPECT_EQ(HighlightRect(3, 25), QRect(53, 28, 48, 48));
}

TEST(CurveLibraryRules, TheSuggestedNameFollowsTheCount) {
    EXPECT_EQ(SuggestedName(0, QStringLiteral(".bcv")), QStringLiteral("0001.bcv"));
    EXPECT_EQ(SuggestedName(3, QStringLiteral(".bcv")), QStringLiteral("0004.bcv"));
    EXPECT_EQ(SuggestedName(1, QStringLiteral(".btc")), QStringLiteral("0002.btc"));
    EXPECT_EQ(SuggestedName(9999, QStringLiteral(".bcv")), QStringLiteral("10000.bcv"));
}

}  // namespace
