// The player's number rules: CInt and CBool, the fitting of a frame into an area, the timer
// periods by speed, and the first size and place of the main window on a screen.
#include "player/FirstPlacement.h"
#include "player/PackageIndex.h"
#include "player/PlayerLocal.h"

#include <gtest/gtest.h>

namespace {

using namespace player;

TEST(PlayerLocalTest, CIntAddsAHalfAndTruncatesTowardZero) {
    const std::pair<double, int64_t> cases[] = {{2.5, 3}, {2.49, 2}, {-1.7, -1}, {-0.4, 0}, {0.5, 1}, {-0.5, 0},
                                                {0, 0},   {1e12, 1000000000000}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(Local::CInt(value), expected) << value;
    EXPECT_EQ(Local::CInt(true), 1);
    EXPECT_EQ(Local::CInt(false), 0);
}

TEST(PlayerLocalTest, CBoolIsTrueForEveryValueButZero) {
    for (const int64_t value : {int64_t(-1), int64_t(1), int64_t(2), INT64_MIN, INT64_MAX}) EXPECT_TRUE(Local::CBool(value));
    EXPECT_FALSE(Local::CBool(0));
}

TEST(PlayerLocalTest, FittingScalesDownToTheWidthThenTheHeightAndNeverUp) {
    struct Case {
        int64_t pw, ph, mw, mh, showW, showH;
    };
    const Case cases[] = {
        {200, 100, 408, 154, 200, 100},   {320, 240, 408, 154, 205, 154},   {640, 480, 408, 154, 205, 154},
        {1280, 720, 408, 154, 274, 154},  {1920, 1080, 1440, 900, 1440, 810}, {1280, 1024, 1440, 900, 1125, 900},
        {408, 154, 408, 154, 408, 154},   // exactly fits
        {32767, 1, 408, 154, 408, 0},     // a sliver truncates to nothing, and divides by nothing after
        {100, 100, 0, -5, 1, 1},          // no room at all: held to one pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph << " in " << c.mw << "x" << c.mh);
        Local::PW = c.pw;
        Local::PH = c.ph;
        Local::CalcShowWH(c.mw, c.mh);
        EXPECT_EQ(Local::ShowW, c.showW);
        EXPECT_EQ(Local::ShowH, c.showH);
    }
}

TEST(PlayerLocalTest, TimerPeriodsFollowTheSpeed) {
    const int cases[][3] = {{1, 1000, 500}, {3, 333, 166}, {7, 142, 71}, {15, 66, 33},
                            {30, 33, 16},   {67, 14, 7},   {100, 10, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayPeriod(c[0]), c[1]) << c[0];
        EXPECT_EQ(LoaderPeriod(c[0]), c[2]) << c[0];
    }
}

TEST(PlayerLocalTest, FirstPlacementCentresTheWindowAndKeepsItOnTheScreen) {
    struct Case {
        int64_t pw, ph, sw, sh, bar;
        int64_t showW, showH, width, height, left, top;
    };
    const Case cases[] = {
        {640, 480, 1440, 900, 0, 640, 480, 680, 651, 380, 124},
        {320, 240, 1280, 800, 0, 320, 240, 448, 411, 416, 194},  // raised to the minimum width
        {100, 20, 1280, 800, 0, 100, 20, 448, 200, 416, 300},    // and to the minimum height
        // Fitted with the margins alone, these would stand 1011 and 958 high on a 900 screen; the
        // frame is fitted to what the panel leaves, and the window stands at the top.
        {2000, 1500, 1440, 900, 0, 972, 729, 1012, 900, 214, 0},
        {1920, 1080, 1440, 900, 0, 1296, 729, 1336, 900, 52, 0},
        // A menu bar inside the window takes its part of the height.
        {640, 480, 1440, 900, 25, 640, 480, 680, 651, 380, 112},
        {1920, 1080, 1440, 900, 25, 1252, 704, 1292, 875, 74, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph << " on " << c.sw << "x" << c.sh << " bar " << c.bar);
        Local::PW = c.pw;
        Local::PH = c.ph;
        const Placement p = FirstPlacement(c.sw, c.sh, c.bar);
        EXPECT_EQ(Local::ShowW, c.showW);
        EXPECT_EQ(Local::ShowH, c.showH);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.top, c.top);
        EXPECT_LE(p.top + p.height + c.bar, c.sh);
    }
}

}  // namespace
