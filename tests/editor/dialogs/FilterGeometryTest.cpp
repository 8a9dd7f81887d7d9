// The filter dialog's geometry: the preview fit, the window fit and the panel's relayout.
#include "editor/dialogs/FilterDialogGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace FilterGeometry;

TEST(FilterGeometry, ThePreviewFitsLeftOfThePanelAndIsNeverEnlarged) {
    const struct {
        int w, h;
        QRect expected;
    } cases[] = {{300, 200, {47, 109, 300, 200}},
                 {640, 480, {20, 76, 355, 266}},
                 {800, 600, {20, 76, 354, 266}},  // the single-precision scale lies just below 0.44375
                 {355, 390, {20, 14, 355, 390}},
                 {100, 1000, {20 + 158, 14, 38, 389}}};  // 390 / 1000 in single precision truncates
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(PreviewFit(QSize(559, 424), 144, c.w, c.h), c.expected);
    }
    EXPECT_EQ(PreviewFit(QSize(559, 424), 144, 0, 0), QRect(47 + 150, 14 + 195, 0, 0));
}

TEST(FilterGeometry, TheWindowIsCentredOverTheMainWindowOrMaximized) {
    const QSize screen(1280, 1024);
    // Small pictures give the minimum size, centred.
    WindowPlace p = WindowFit(100, 100, 144, screen, QRect(100, 50, 1000, 800));
    EXPECT_FALSE(p.maximized);
    EXPECT_EQ(p.rect, QRect(100 + (1000 - 380) / 2, 50 + (800 - 424) / 2, 380, 424));
    // A larger one its own size, never left of or above the origin.
    p = WindowFit(640, 480, 144, screen, QRect(0, 0, 300, 200));
    EXPECT_FALSE(p.maximized);
    EXPECT_EQ(p.rect, QRect(0, 0, 844, 514));
    // Width plus twice the panel plus 120 reaching the screen's width, or height plus 94 its height.
    EXPECT_TRUE(WindowFit(1280 - 288 - 120, 100, 144, screen, {}).maximized);
    EXPECT_FALSE(WindowFit(1280 - 288 - 121, 100, 144, screen, {}).maximized);
    EXPECT_TRUE(WindowFit(100, 1024 - 94, 144, screen, {}).maximized);
    EXPECT_FALSE(WindowFit(100, 1024 - 95, 144, screen, {}).maximized);
}

TEST(FilterGeometry, TheGroupsShareThePanelInTheDesignRatio) {
    PanelPlace p = AdjustPanel(14, 354);
    EXPECT_EQ(p.group0Height, 187);
    EXPECT_EQ(p.group1Height, 141);
    EXPECT_EQ(p.group1Top, 205);
    EXPECT_EQ(p.kindsHeight, 95);
    EXPECT_EQ(p.chainHeight, 79);
    p = AdjustPanel(14, 454);  // one hundred pixels taller: k = 428 / 328
    EXPECT_EQ(p.group0Height, 244);
    EXPECT_EQ(p.group1Height, 183);
    EXPECT_EQ(p.group1Top, 14 + 244 + 4);
    EXPECT_EQ(p.kindsHeight, 152);
    EXPECT_EQ(p.chainHeight, 121);
}

}  // namespace
