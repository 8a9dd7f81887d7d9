// The dialogs' widget-free rules by table: the length dialogs' readings and texts of numbers, the
// colour chooser's components and palette cells, and the morph type word.
#include "editor/dialogs/ColorChooserRules.h"
#include "editor/dialogs/LengthNumbers.h"
#include "editor/dialogs/MorphTypeBits.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace dialogtest {
namespace {

TEST(LengthNumbers, ReadingsOfAFieldsText) {
    using namespace LengthNumbers;
    // PlainNumber is given a literal point, while LocaleNumber is given the separator of the
    // running locale, so the text is built from it and the test holds under a decimal comma too.
    const QString comma = QLocale().decimalPoint();
    EXPECT_EQ(PlainNumber(QStringLiteral("12.7abc")), 12.7);
    EXPECT_EQ(PlainNumber(QStringLiteral("abc")), 0.0);
    EXPECT_EQ(PlainNumber(QString()), 0.0);
    // The fraction is cut toward zero: rounding down or to the nearest would both give -31.
    EXPECT_EQ(PlainInteger(QStringLiteral("-30.9")), -30);
    // A number too large for 32 bits stops at the largest one instead of wrapping round.
    EXPECT_EQ(PlainInteger(QStringLiteral("99999999999")), INT32_MAX);
    EXPECT_EQ(LocaleNumber(QStringLiteral("1") + comma + QStringLiteral("5")), 1.5);
    EXPECT_EQ(LocaleNumber(QStringLiteral("12abc")), 0.0);  // the whole text, or nothing
    EXPECT_EQ(LocaleNumber(QString()), 0.0);
}

TEST(LengthNumbers, DurationsCountsAndRates) {
    using namespace LengthNumbers;
    const QString d = QLocale().decimalPoint();
    // Each text is frames / rate with two decimals, so 23 / 12 = 1.9167 reads 1.92. A rate of zero
    // or below gives an empty text rather than a division.
    const struct {
        double frames;
        float rate;
        QString text;
    } durations[] = {{30, 15, "2" + d + "00"}, {30, 12, "2" + d + "50"}, {23, 12, "1" + d + "92"},
                     {60, 29.97f, "2" + d + "00"}, {30, 0, ""}, {30, -1, ""}, {-30, 15, "-2" + d + "00"},
                     {150000, 1, "150000" + d + "00"}};
    for (const auto& row : durations) EXPECT_EQ(DurationText(row.frames, row.rate), row.text) << row.frames << "/" << row.rate;
    EXPECT_EQ(NumberText(15), QStringLiteral("15"));
    EXPECT_EQ(NumberText(double(29.97f)), "29" + d + "97");
    // The product is rounded with a half going up: 15 * 1.5 = 22.5 gives 23, and 15 * 0.03 = 0.45
    // gives 0.
    EXPECT_EQ(FramesOfDuration(15, 1.5f), 23);
    EXPECT_EQ(FramesOfDuration(15, 0.03f), 0);
    EXPECT_EQ(FramesOfDuration(15, 3), 45);
    // No value is a different answer from the count 0 above.
    EXPECT_FALSE(FramesOfDuration(0, 3).has_value());
}

TEST(ColorChooserRules, ComponentsCellsAndRamps) {
    using namespace ColorChooser;
    const struct {
        const char* text;
        int value;
    } components[] = {{"12.9", 12}, {"-5", 0}, {"abc", 0}, {"", 0}, {"300", 255}, {"255", 255}, {"1e9", 255},
                      {"-1e12", 0}, {"0.99", 0}, {" 7", 7}};
    for (const auto& row : components) EXPECT_EQ(ComponentOf(QString::fromLatin1(row.text)), row.value) << row.text;
    EXPECT_EQ(QuickPaletteIndexAt(0, 0), 0);
    // The figures fit cells of 13 pixels, 16 across and 7 down: 204 / 13 = 15 and 87 / 13 = 6 is
    // the last of 112 cells, while 208 and 91 are the first points outside.
    EXPECT_EQ(QuickPaletteIndexAt(204, 87), 111);
    EXPECT_EQ(QuickPaletteIndexAt(-5, 0), 0);
    EXPECT_EQ(QuickPaletteIndexAt(-13, 0), -1);
    EXPECT_EQ(QuickPaletteIndexAt(208, 0), -1);
    EXPECT_EQ(QuickPaletteIndexAt(0, 91), -1);
    EXPECT_EQ(QuickPalette()[111], 0x6F0032u);
    EXPECT_EQ(QuickPalette()[20], 0x2A136Du);
    EXPECT_EQ(RampValue(0, 118), 0);
    // The results fit position * 255 / length, cut to a whole number: 117 * 255 / 118 = 252.8, so
    // the last pixel of the ramp stays below 255.
    EXPECT_EQ(RampValue(117, 118), 252);
    EXPECT_EQ(RampValue(7, 118), 15);
}

TEST(MorphTypeBits, ReadAndComposed) {
    using namespace MorphTypeBits;
    // 1027 is 1024 + 3: the low bits hold the type, 1024 is the retriangulate bit and 512 the
    // remove corners bit.
    EXPECT_EQ(TypeOf(1027), 3);
    EXPECT_TRUE(Retriangulate(1027));
    EXPECT_FALSE(RemoveCorners(1027));
    EXPECT_EQ(TypeOf(7), -1);
    EXPECT_EQ(TypeOf(0x7000 | 6), 6);
    EXPECT_EQ(Compose(3, true, true), 1539);
    EXPECT_EQ(Compose(6, false, false), 6);
    // A type of -1 adds no type bits, so the flag's 512 stands alone.
    EXPECT_EQ(Compose(-1, true, false), 512);
}

}  // namespace
}  // namespace dialogtest
