// The caption dialog's field rules and preview geometry, without widgets.
#include "editor/dialogs/CaptionPlacement.h"
#include "editor/dialogs/CaptionRules.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Pins the caption rules and the preview geometry as plain value-in, value-out calls on literal
// inputs. Typed text goes in and a bounded number comes out, stored numbers come back as field
// text, and style and alignment are packed into integers and read out again. The placement tests
// then fit a frame into a box, limit the room for the text and move it by keys. No test shares
// state with another; just the position texts depend on the locale.
TEST(CaptionRules, ANewCaptionHasTheStartValues) {
    const auto c = CaptionRules::NewCaption();
    EXPECT_EQ(c->Name, QStringLiteral("Arial"));
    EXPECT_EQ(c->TSize, 24);
    EXPECT_EQ(uint32_t(c->TColor), 0xFFFFFFFFu);
    EXPECT_EQ(c->BSize, 0);
    EXPECT_EQ(uint32_t(c->BColor), 0x80000000u);
    EXPECT_EQ(c->Style, 1);
    EXPECT_EQ(c->Alignment, 0);
    EXPECT_EQ(c->SDAngle, 135);
    EXPECT_EQ(uint32_t(c->SDColor), 0xC0000000u);
    EXPECT_EQ(c->SDDistance, 3);
    EXPECT_EQ(c->SDSize, 3);
    EXPECT_TRUE(c->Text.isEmpty());
    EXPECT_EQ(c->XPos, 0.0f);
    EXPECT_EQ(c->YPos, 0.7f);
}

TEST(CaptionRules, TheSizeBoxesOfferTheirRows) {
    EXPECT_EQ(CaptionRules::SizeRows(0).join(u','), QStringLiteral("8,9,10,11,12,14,16,18,20,22,24,26,28,36,48,72"));
    EXPECT_EQ(CaptionRules::SizeRows(1).join(u','), QStringLiteral("0,1,2,3,4,5"));
    EXPECT_EQ(CaptionRules::SizeRows(2).join(u','), QStringLiteral("0,45,90,135,180,-135,-90,-45"));
    EXPECT_EQ(CaptionRules::SizeRows(3).join(u','), QStringLiteral("0,1,2,3,4,5,6,7,8,9"));
    // The two boxes offer equal rows but limit typed entries differently: box 3 stores at most
    // 100, box 4 at most 32.
    EXPECT_EQ(CaptionRules::SizeRows(4), CaptionRules::SizeRows(3));
}

// The leading number is cut towards zero and then limited per box, so "12.9" gives 12 and text
// without a number counts as 0, which box 0 raises to 1. Box 2 wraps whole turns and keeps the
// sign instead of clamping: 400 becomes 40, -400 becomes -40 and 720 becomes 0. The longest entry
// exceeds 32 bits and must still end at the upper limit.
TEST(CaptionRules, EachSizeBoxLimitsItsEntry) {
    struct Case {
        int box;
        const char* text;
        int32_t stored;
    } cases[] = {
        {0, "0", 1},      {0, "2000", 1000}, {0, "abc", 1},     {0, "30", 30},  {0, "12.9", 12}, {0, "-5", 1},
        {1, "-3", 0},     {1, "101", 100},   {1, "4", 4},       {2, "400", 40}, {2, "-400", -40}, {2, "720", 0},
        {2, "360", 0},    {2, "-135", -135}, {2, "-45.7", -45}, {3, "150", 100}, {3, "-1", 0},    {4, "50", 32},
        {4, "9", 9},      {4, "-2", 0},      {0, " 24pt", 24},  {0, "1e9", 1}, {0, "99999999999999", 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptionRules::SizeValue(c.box, QString::fromLatin1(c.text)), c.stored) << c.box << " " << c.text;
}

// Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2 and
// "0x10" gives 0. An exponent is not read either: "1e400" is 1, not infinity.
TEST(CaptionRules, ANumberIsASignDigitsAndAPointOnly) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"0.5", 0.5},   {"-0.25", -0.25}, {"+2", 2},   {"  1.5x", 1.5}, {"abc", 0}, {"", 0},
                 {"inf", 0},     {"nan", 0},       {"1e400", 1}, {".5", 0.5},    {"1.2.3", 1.2}, {"-", 0},
                 {"Infinity", 0}, {"0x10", 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(CaptionRules::ReadNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    // 400 nines lie beyond the largest double, about 1.8e308, yet the result has to stay finite.
    const QString huge = QString(400, u'9');
    EXPECT_TRUE(std::isfinite(CaptionRules::ReadNumber(huge)));
}

TEST(CaptionRules, APositionTooLargeForAFrameIsNoNumber) {
    EXPECT_EQ(CaptionRules::ReadPosition(QStringLiteral("0.5")), 0.5f);
    EXPECT_EQ(CaptionRules::ReadPosition(QStringLiteral("-12")), -12.0f);
    // 39 nines, about 1e39, fit a double but not a float, whose limit is about 3.4e38, so this row
    // tests the float range by itself.
    EXPECT_EQ(CaptionRules::ReadPosition(QString(39, u'9')), 0.0f);
    EXPECT_EQ(CaptionRules::ReadPosition(QString(400, u'9')), 0.0f);
}

// In the user's locale: the German run shows the decimal comma and reads it as well as a point.
TEST(CaptionRules, PositionsShowThreeDecimals) {
    const auto shown = [](const char* text) { return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale().decimalPoint()); };
    EXPECT_EQ(CaptionRules::PositionText(0.7f), shown("0.700"));
    EXPECT_EQ(CaptionRules::PositionText(-0.25f), shown("-0.250"));
    EXPECT_EQ(CaptionRules::PositionText(1.23456f), shown("1.235"));
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(CaptionRules::PositionText(-0.0001f), shown("0.000"));
    EXPECT_EQ(CaptionRules::PositionText(1234.5f), shown("1234.500"));
    EXPECT_EQ(CaptionRules::TypedPositionText(0.5f), shown("0.5"));
    EXPECT_EQ(CaptionRules::TypedPositionText(-2.0f), shown("-2"));
    EXPECT_EQ(CaptionRules::ReadPosition(shown("0.25")), 0.25f);
}

TEST(CaptionRules, StyleAndAlignmentBits) {
    // The four flags weigh 1, 2, 4 and 8 in argument order, so true, false, true, true gives 1 + 4
    // + 8 = 13.
    EXPECT_EQ(CaptionRules::StyleOf(true, false, true, true), 13);
    EXPECT_TRUE(CaptionRules::StyleBoxTicked(8 | 16, 3));
    EXPECT_FALSE(CaptionRules::StyleBoxTicked(16, 0));
    struct Case {
        int32_t alignment;
        int option;
        bool vertical;
    } cases[] = {{0, 0, false}, {1, 1, false}, {2, 2, false}, {3, -1, false}, {4, 0, true}, {6, 2, true}, {7, -1, true}};
    // The low two bits hold the option and 4 is the vertical flag: 6 = 4 + 2 is option 2,
    // vertical. Low bits of 3 match no option and give -1, while the vertical flag is still read.
    for (const Case& c : cases) {
        EXPECT_EQ(CaptionRules::AlignmentOption(c.alignment), c.option) << c.alignment;
        EXPECT_EQ(CaptionRules::VerticalTicked(c.alignment), c.vertical) << c.alignment;
    }
    EXPECT_EQ(CaptionRules::AlignmentOf(1, true), 5);
    EXPECT_EQ(CaptionRules::AlignmentOf(2, false), 2);
}

TEST(CaptionPlacement, TheFrameIsFittedAndCentredInTheBox) {
    // The width decides: 483 / 1920 = 0.2515625 is less than 296 / 1080. The height 271.69 is cut
    // to 271, and half the spare 25 rows, cut to 12, puts the top at 21 + 1 + 12 = 34.
    const auto wide = CaptionPlacement::Fit(1920, 1080, 205, 21, 1, 483, 296);
    EXPECT_EQ(wide.rect, QRect(206, 34, 483, 271));
    EXPECT_FLOAT_EQ(wide.viewScale, 0.2515625f);
    // A frame smaller than the box is centred but not enlarged; the scale stops at 1.
    const auto small = CaptionPlacement::Fit(320, 240, 205, 21, 1, 483, 296);
    EXPECT_EQ(small.rect, QRect(206 + 81, 22 + 28, 320, 240));
    EXPECT_FLOAT_EQ(small.viewScale, 1.0f);
    const auto tall = CaptionPlacement::Fit(600, 1200, 205, 21, 1, 483, 296);
    EXPECT_EQ(tall.rect.size(), QSize(148, 296));
}

TEST(CaptionPlacement, TheRoomReachesToTheFrameEdgesAndNoWider) {
    const auto r = CaptionPlacement::RoomOf(0.25f, 0.5f, 400, 200);
    EXPECT_FLOAT_EQ(r.x, 100);
    EXPECT_FLOAT_EQ(r.y, 100);
    EXPECT_FLOAT_EQ(r.w, 300);
    EXPECT_FLOAT_EQ(r.h, 100);
    // From x = -200 the right edge is 600 pixels away, but the room is capped at the frame's width
    // of 400.
    const auto left = CaptionPlacement::RoomOf(-0.5f, -1.0f, 400, 200);
    EXPECT_FLOAT_EQ(left.w, 400);
    EXPECT_FLOAT_EQ(left.h, 200);
}

TEST(CaptionPlacement, ArrowKeysStepOneOrTenPreviewPixels) {
    int32_t dx = 0, dy = 0;
    ASSERT_TRUE(CaptionPlacement::ArrowStep(28, false, dx, dy));
    EXPECT_EQ(dx, -1);
    ASSERT_TRUE(CaptionPlacement::ArrowStep(31, true, dx, dy));
    EXPECT_EQ(dy, 10);
    EXPECT_FALSE(CaptionPlacement::ArrowStep(65, false, dx, dy));
    EXPECT_FLOAT_EQ(CaptionPlacement::Moved(0.0f, 1, 483), float(1.0 / 483));
    // With no preview width there is nothing to divide the step by, so the position stays as it
    // was.
    EXPECT_FLOAT_EQ(CaptionPlacement::Moved(0.5f, -10, 0), 0.5f);
}

}  // namespace
