// Common's conversions: the editor's rounding (halves upward, negatives included), numbers from
// texts, truth, bytes, choosing, clipping, byte parts, blanks and the number between markers.
#include "editor/foundation/CommonValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The result is the largest integer not above value + 0.5, so -2.5 gives -2 and -2.6 gives -3.
// Rounding halves away from zero would fail the rows -2.5, -1.5 and -0.5. Beyond 32 bits the value
// wraps instead of saturating: 3e9 comes out as 3000000000 - 4294967296 = -1294967296.
TEST(CommonCInt, RoundsHalvesUpward) {
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {2.5, 3},   {2.49, 2},  {-1.5, -1}, {-2.4, -2}, {-2.6, -3}, {-2.5, -2}, {-1, -1},  {-0.5, 0},
        {0.49999999999999994, 0},  // x + 0.5 would round up to 1 in double
        {2147483647.4, 2147483647},
        {3e9, int32_t(3000000000u)},  // the low 32 bits of the 64-bit integer
        {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Common::CInt(c.value), c.expected) << c.value;
}

TEST(CommonCInt, VariantsOfEveryKind) {
    EXPECT_EQ(Common::CInt(QVariant(true)), 1);
    EXPECT_EQ(Common::CInt(QVariant(false)), 0);
    EXPECT_EQ(Common::CInt(QVariant(-2.5)), -2);
    EXPECT_EQ(Common::CInt(QVariant(qint64(7))), 7);
    // A text inside a variant is read as a number first and then rounded like a double, so "2.5"
    // gives 3. An invalid variant counts as 0.
    EXPECT_EQ(Common::CInt(QVariant(QStringLiteral("2.5"))), 3);
    EXPECT_EQ(Common::CInt(QVariant()), 0);
    EXPECT_EQ(Common::CInt(true), 1);
}

// Reading stops at the first character that no longer fits a number, so "12abc" gives 12 and "abc"
// gives 0. Fractions round as in CInt, and the prefix &h marks hexadecimal digits.
TEST(CommonStrToInt, IntegersReadBackUnchanged) {
    const struct {
        const char* text;
        int32_t expected;
    } cases[] = {{"-7", -7}, {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int32_t>::min()},
                 {"2.5", 3}, {"-2.5", -2}, {"12abc", 12}, {"  42", 42}, {"abc", 0}, {"", 0}, {"&h10", 16}};
    for (const auto& c : cases) EXPECT_EQ(Common::StrToInt(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(CommonTruth, NumbersAndTexts) {
    EXPECT_TRUE(Common::CBool(-1));
    EXPECT_FALSE(Common::CBool(0));
    for (const char* yes : {"true", "True", "TRUE", "tRuE"}) EXPECT_TRUE(Common::CBoolStr(QString::fromUtf8(yes))) << yes;
    // The whole text has to be the word: blanks are not trimmed, and "1" is not true although the
    // number -1 is.
    for (const char* no : {" TRUE", "TRUE ", "1", "yes", "", "truth"})
        EXPECT_FALSE(Common::CBoolStr(QString::fromUtf8(no))) << no;
}

TEST(CommonCByte, LowEightBits) {
    EXPECT_EQ(Common::CByte(300), 44);
    EXPECT_EQ(Common::CByte(-1), 255);
    EXPECT_EQ(Common::CByte(255), 255);
    EXPECT_EQ(Common::CByte(int64_t(0x1234567890)), 0x90);
    // The fraction is dropped before the low byte is taken: 300 - 256 = 44, where rounding to 301
    // would give 45.
    EXPECT_EQ(Common::CByte(300.9), 44);
}

TEST(CommonChoose, CountsFromOne) {
    // An index outside 1 to the number of choices yields an invalid QVariant, so a caller can tell
    // it from a chosen value.
    EXPECT_FALSE(Common::Choose(0, {1, 2}).isValid());
    EXPECT_FALSE(Common::Choose(3, {1, 2}).isValid());
    EXPECT_EQ(Common::Choose(2, {QStringLiteral("a"), QStringLiteral("b")}).toString(), QStringLiteral("b"));
    EXPECT_EQ(Common::IIf(false, 1, 2), 2);
}

TEST(CommonSmallValues, SignSwapAndClip) {
    EXPECT_EQ(Common::Sgn(0.1f), 1);
    EXPECT_EQ(Common::Sgn(-0.1f), -1);
    EXPECT_EQ(Common::Sgn(-0.0f), 0);
    // NaN is neither above nor below zero, so it gets the sign 0.
    EXPECT_EQ(Common::Sgn(std::nanf("")), 0);

    float a = 1, b = 2;
    Common::Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);

    const struct {
        // The last three rows have min above max, and there max wins. Raising to min first and
        // cutting to max last gives this: 7 in 10..5 becomes 10, then 5. The opposite order would
        // end at 10.
        int32_t value, min, max, expected;
    } clips[] = {{3, 5, 10, 5}, {12, 5, 10, 10}, {7, 5, 10, 7}, {0, 10, 5, 5}, {7, 10, 5, 5}, {20, 10, 5, 5}};
    for (const auto& c : clips) {
        int32_t v = c.value;
        Common::ClipValue(v, c.min, c.max);
        EXPECT_EQ(v, c.expected) << c.value << " in " << c.min << ".." << c.max;
        float f = float(c.value);
        Common::ClipValue(f, float(c.min), float(c.max));
        EXPECT_EQ(f, float(c.expected)) << c.value << " in " << c.min << ".." << c.max;
    }
}

TEST(CommonSmallValues, BytePartsAndBlanks) {
    EXPECT_EQ(Common::HIBYTE(0x1234), 0x12);
    // HIBYTE is the second lowest byte, not the topmost one: 0x123456 shifted right by 8 bits is
    // 0x1234, whose low byte is 0x34.
    EXPECT_EQ(Common::HIBYTE(0x123456), 0x34);
    EXPECT_EQ(Common::HIBYTE(-1), 0xFF);
    EXPECT_EQ(Common::LOBYTE(0x1234), 0x34);
    EXPECT_EQ(Common::LOBYTE(-1), 0xFF);
    EXPECT_EQ(Common::Space(3), QStringLiteral("   "));
    EXPECT_EQ(Common::Space(0), QString());
    EXPECT_EQ(Common::Space(-1), QString());
}

// The fraction is cut toward zero here, unlike in CInt: 12.7 gives 12 and -3.9 gives -3, where
// CInt would give 13 and -4. The end marker counts only after the end of the start marker. In "a:
// 1. b: 2." the first "." lies before "b:" and must be passed over to reach 2.
TEST(CommonGrabValue, NumberBetweenMarkers) {
    const struct {
        const char* text;
        const char* start;
        const char* end;
        int32_t expected;
    } cases[] = {
        {"Pages free: 123.", "Pages free:", ".", 123},
        {"PAGES FREE: 77.", "pages free:", ".", 77},       // markers found without regard to case
        {"Pages free: 123", "Pages free:", ".", 0},        // end marker absent
        {"Pages used: 123.", "Pages free:", ".", 0},       // start marker absent
        {"x=12.7;", "x=", ";", 12},
        {"x=-3.9;", "x=", ";", -3},
        {"page size of 4096 bytes", "page size of ", " ", 4096},  // the end marker also inside the start marker
        {"a: 1. b: 2.", "b:", ".", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Common::GrabValue(QString::fromUtf8(c.text), QString::fromUtf8(c.start), QString::fromUtf8(c.end)),
                  c.expected)
            << c.text;
}

}  // namespace
