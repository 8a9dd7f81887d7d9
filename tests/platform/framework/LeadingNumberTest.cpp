// The leading-number parse: where a number starts and stops, decimal and "&H" forms, exponents,
// and the hexadecimal digits of colour texts.
#include "platform/framework/LeadingNumber.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LeadingNumber, ValStopsAtTheFirstCharacterThatCannotContinue) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1.5", 1.5},     {" \t-2.25e1x", -22.5}, {".5", 0.5},   {"5.", 5},     {".", 0},     {"-", 0},
        {"1e+", 1},       {"1e+2", 100},          {"1.2.3", 1.2}, {"&h10", 16}, {"&H", 0},    {"&hg", 0},
        {"+.25E-1", 0.025}, {"1,5", 1},           {"", 0},       {"e5", 0},     {" &hFF", 255}, {"0x10", 0},
        // Whole numbers, read from their digits up to 15 of them and by strtod beyond.
        {"+42", 42},      {"007x", 7},            {"-300", -300}, {"999999999999999", 999999999999999.0},
        {"12345678901234567890", 12345678901234567890.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(core::Val(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_TRUE(std::isinf(core::Val(QStringLiteral("1e999"))));
    EXPECT_TRUE(std::signbit(core::Val(QStringLiteral("-0"))));
}

TEST(LeadingNumber, HexDigitsKeepTheirLow64Bits) {
    EXPECT_EQ(core::HexDigitsValue(QStringLiteral("ffFF")), 0xFFFFu);
    EXPECT_EQ(core::HexDigitsValue(QStringLiteral("10000000000000001")), 1u);
    EXPECT_EQ(core::HexDigitsValue(QStringLiteral("&hFF")), 0u);
    EXPECT_EQ(core::ValInteger(QStringLiteral("&hFFFFFFFFFFFFFFFF")), INT64_MAX);  // held to the range
}

}  // namespace
