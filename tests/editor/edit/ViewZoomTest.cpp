// The numbers of the zoom: the factor of each mode (fixed, best fit, fit to width and height, free,
// and modes from a damaged project), the ladder of the zoom tools, the wheel's free steps, and the
// zoom label's and the preview's percent texts.
#include "editor/edit/ViewZoom.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace edittest {
namespace {

using Edit::ZoomInput;

// Checks the zoom arithmetic on plain numbers, with no window, engine or shared state, so the
// tests can run in any order. ModeFactor turns a mode and a ZoomInput into a factor, LadderStep
// turns a zoom tool's click into the next fixed mode, FreeZoomStep turns a wheel step into the
// next free factor, and two functions write factors as text. Most tests are tables whose first
// field names the case in a failure message.
TEST(ViewZoom, FixedModesGiveTheLaddersFactors) {
    // In order: window width and height, picture width and height, the two scroll bar thicknesses,
    // the stored free factor. Neither the fits (430/640 = 0.672, 305/480 = 0.635) nor 3.5 equals a
    // rung, so a fixed mode that took the wrong branch would fail.
    const ZoomInput any{430, 305, 640, 480, 17, 17, 3.5f};
    // The index is the mode, so a larger mode means a smaller picture. The comparison is exact:
    // ModeFactor has to return these very floats.
    const float expected[] = {8, 4, 3, 2, 1, 0.6666667f, 0.5f, 0.33333334f, 0.25f, 0.125f};
    for (int mode = 0; mode <= 9; ++mode) EXPECT_EQ(Edit::ModeFactor(mode, any), expected[mode]) << mode;
}

TEST(ViewZoom, FitModesFollowTheWindowAndThePicture) {
    struct Case {
        const char* what;
        int32_t mode;
        ZoomInput in;
        float factor;
    };
    // Fit width first tries 430/640 = 0.672. A height of 200 becomes 134 and fits in 305; a height
    // of 480 becomes 322, so a vertical bar takes 17 and the factor drops to 413/640. Fit height
    // mirrors this: 900 wide at 0.635 is 572, over 430, which leaves 288/480. Best fit takes the
    // smaller ratio, for 100 x 50 the 4.3 and not 6.1.
    const std::vector<Case> cases = {
        {"best fit, picture larger: the tighter side", 11, {430, 305, 640, 480, 17, 17, 0}, float(305.0 / 480.0)},
        {"best fit, picture smaller: enlarged until a side fits", 11, {430, 305, 100, 50, 17, 17, 0}, 4.3f},
        {"fit width, the height fits at that factor", 12, {430, 305, 640, 200, 17, 17, 0}, float(430.0 / 640.0)},
        {"fit width, too tall: the width beside the vertical bar", 12, {430, 305, 640, 480, 17, 17, 0},
         float(413.0 / 640.0)},
        {"fit height, the width fits at that factor", 13, {430, 305, 300, 480, 17, 17, 0}, float(305.0 / 480.0)},
        {"fit height, too wide: the height above the horizontal bar", 13, {430, 305, 900, 480, 17, 17, 0},
         float(288.0 / 480.0)},
        {"free zoom: the stored factor", 14, {430, 305, 640, 480, 17, 17, 1.3333f}, 1.3333f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Edit::ModeFactor(c.mode, c.in), c.factor) << c.what;
}

TEST(ViewZoom, AMissingModeOrSizeNeverGivesAZeroFactor) {
    struct Case {
        const char* what;
        int32_t mode;
        ZoomInput in;
        float factor;
    };
    // Unknown modes fall back to best fit, here 400/800 = 300/600 = 0.5. Where no usable factor
    // comes out, the answer is 1. In the last row 17/800 makes the picture 12.75 high, over 5, so
    // the bar is subtracted and 17 - 17 leaves no width.
    const std::vector<Case> cases = {
        {"the separator lays out as best fit", 10, {400, 300, 800, 600, 17, 17, 0}, 0.5f},
        {"a mode from a damaged project lays out as best fit", -7, {400, 300, 800, 600, 17, 17, 0}, 0.5f},
        {"a step command is no stored mode", 22, {400, 300, 800, 600, 17, 17, 0}, 0.5f},
        {"free zoom stored at 0", 14, {400, 300, 800, 600, 17, 17, 0}, 1},
        {"free zoom stored negative", 14, {400, 300, 800, 600, 17, 17, -2}, 1},
        {"free zoom stored not a number", 14, {400, 300, 800, 600, 17, 17, std::nanf("")}, 1},
        {"best fit of a picture of no size", 11, {400, 300, 0, 0, 17, 17, 0}, 1},
        {"fit width of a picture of no width", 12, {400, 300, 0, 600, 17, 17, 0}, 1},
        {"fit height of a picture of no height", 13, {400, 300, 800, 0, 17, 17, 0}, 1},
        {"best fit in a window of no size", 11, {0, 0, 800, 600, 17, 17, 0}, 1},
        {"fit width, too tall, in a window no wider than its bar", 12, {17, 5, 800, 600, 17, 17, 0}, 1},
    };
    for (const Case& c : cases) {
        const float f = Edit::ModeFactor(c.mode, c.in);
        EXPECT_FLOAT_EQ(f, c.factor) << c.what;
        // Division by the factor must stay finite, which it would not for zero or not a number.
        EXPECT_TRUE(std::isfinite(16.0 / f)) << c.what;
    }
}

TEST(ViewZoom, TheLadderStepsThroughTheFixedFactors) {
    struct Case {
        const char* what;
        int32_t mode;
        float factor;
        int32_t step;
        // The mode to switch to, not a factor; nullopt means that the step changes nothing.
        std::optional<int32_t> next;
    };
    constexpr int32_t in = Edit::ZOOM_IN, out = Edit::ZOOM_OUT;
    // A fixed mode moves to its neighbour: 4 goes to 3 or 5. Other modes look for the nearest rung
    // strictly beyond the current factor: 0.8 lies between 1 (mode 4) and 0.667 (mode 5), while
    // 0.5 sits on mode 6 and so goes to 5 or 7. Past either end there is no rung, though from
    // outside the ladder a step back towards it lands on the end rung.
    const std::vector<Case> cases = {
        {"800% in: nothing", 0, 8, in, std::nullopt},
        {"12.5% out: nothing", 9, 0.125f, out, std::nullopt},
        {"100% in: 200%", 4, 1, in, 3},
        {"100% out: 66.7%", 4, 1, out, 5},
        {"best fit 0.8 in: 100%", 11, 0.8f, in, 4},
        {"best fit 0.8 out: 66.7%", 11, 0.8f, out, 5},
        {"best fit on the rung 0.5 in: 66.7%", 11, 0.5f, in, 5},
        {"best fit on the rung 0.5 out: 33.3%, not 50%", 11, 0.5f, out, 7},
        {"free 9.5 out: 800%", 14, 9.5f, out, 0},
        {"free 0.1 in: 12.5%", 14, 0.1f, in, 9},
        {"free exactly 0.125 out: nothing", 14, 0.125f, out, std::nullopt},
        {"free exactly 8 out: nothing", 14, 8, out, std::nullopt},
        {"free exactly 8 in: nothing", 14, 8, in, std::nullopt},
        {"free 8.5 out: 800%", 14, 8.5f, out, 0},
        {"free 7.5 out: 400%", 14, 7.5f, out, 1},
        {"free 7.5 in: 800%", 14, 7.5f, in, 0},
        {"fit width 0.05 out: nothing below 12.5%", 12, 0.05f, out, std::nullopt},
        {"a step that is no step", 4, 1, 11, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Edit::LadderStep(c.mode, c.factor, c.step), c.next) << c.what;
}

TEST(ViewZoom, TheWheelMovesInTenthsUpToTwoAndHalvesAbove) {
    std::vector<float> up;
    float e = 1.0f;
    // Each result is fed back in, so rounding errors would add up here; the loop ends when the
    // step from 16 gives nothing.
    while (const std::optional<float> next = Edit::FreeZoomStep(e, true)) {
        up.push_back(*next);
        e = *next;
    }
    // Ten steps of 0.1 lead from 1 to 2, then 28 of 0.5 from 2 to 16. This has to hold before the
    // entries below are read.
    ASSERT_EQ(up.size(), size_t(10 + 28));
    EXPECT_FLOAT_EQ(up[0], 1.1f);
    EXPECT_FLOAT_EQ(up[9], 2.0f);
    EXPECT_FLOAT_EQ(up[10], 2.5f);
    EXPECT_FLOAT_EQ(up.back(), 16.0f);

    struct Case {
        const char* what;
        float from;
        bool in;
        std::optional<float> to;
    };
    // A start between grid points moves to the next one in that direction, not by a full step: 2.3
    // goes down to 2, 0.15 to 0.1. At 2 the grids meet, so the way in is 0.5 and the way out 0.1.
    const std::vector<Case> cases = {
        {"16 in: nothing", 16, true, std::nullopt},
        {"2 out: 1.9", 2, false, 1.9f},
        {"2 in: 2.5", 2, true, 2.5f},
        {"2.3 out: down to the half grid, 2", 2.3f, false, 2.0f},
        {"1.9 out: 1.8 (a Single below 1.9 stays on its grid point)", 1.9f, false, 1.8f},
        {"0.15 out: 0.1", 0.15f, false, 0.1f},
        {"0.1 out: nothing", 0.1f, false, std::nullopt},
        {"0.05 in: 0.1", 0.05f, true, 0.1f},
        {"not a number: nothing", std::nanf(""), true, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<float> to = Edit::FreeZoomStep(c.from, c.in);
        // Must be fatal: past this line, a value in one means a value in the other, so both can be
        // dereferenced.
        ASSERT_EQ(to.has_value(), c.to.has_value()) << c.what;
        if (to) EXPECT_FLOAT_EQ(*to, *c.to) << c.what;
    }
}

TEST(ViewZoom, ZoomAndPercentTexts) {
    struct Case {
        float factor;
        const char* text;
    };
    // No percent sign, no empty decimal (8 gives 800) and no leading zero (0.004 gives .4).
    const std::vector<Case> zoom = {{1, "100"},        {0.6666667f, "66.7"}, {0.33333334f, "33.3"},
                                    {0.125f, "12.5"},  {8, "800"},           {1.3333f, "133"},
                                    {0.5f, "50"},      {16, "1600"},         {0.1f, "10"},
                                    {12.345f, "1234.5"}, {0.004f, ".4"}};
    // In the user's locale: the German run shows the decimal comma.
    const QString point = QLocale().decimalPoint();
    for (const Case& c : zoom)
        EXPECT_EQ(Edit::ZoomText(c.factor), QString::fromLatin1(c.text).replace(QLatin1Char('.'), point)) << c.factor;
    EXPECT_EQ(Edit::PercentText(0.5f), QStringLiteral("50%"));
    EXPECT_EQ(Edit::PercentText(0), QStringLiteral("0%"));
    EXPECT_EQ(Edit::PercentText(1), QStringLiteral("100%"));
    // 37.4 loses its decimal here, while ZoomText keeps one for 12.5.
    EXPECT_EQ(Edit::PercentText(0.374f), QStringLiteral("37%"));
}

}  // namespace
}  // namespace edittest
