// The movie sound options without widgets: fade lengths as the fields show and read them in the
// user's locale, held to 0.1 to 25.5 seconds, and the packing of the options into the two words.
#include "editor/effects/EffectSoundRules.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace EffectSound;

namespace {

// A number as the user's locale writes it ("2.5" becomes "2,5" in German).
QString Local(const char* text) { return QString::fromLatin1(text).replace(u'.', QLocale().decimalPoint()); }

}  // namespace

TEST(EffectSound, FadeFieldsAreHeldToATenthBetweenOneTenthAndTwentyFiveAndAHalf) {
    struct Case {
        const char* typed;
        int32_t tenths;
        const char* shown;
    };
    for (const Case& c : {Case{"", 1, "0.1"}, Case{"0", 1, "0.1"}, Case{"-3", 1, "0.1"}, Case{"0.04", 1, "0.1"},
                          Case{"0.05", 1, "0.1"}, Case{"0.25", 3, "0.3"}, Case{"100", 255, "25.5"},
                          Case{"2.5", 25, "2.5"}, Case{"1", 10, "1"}, Case{"abc", 1, "0.1"},
                          Case{"1e400", 255, "25.5"}, Case{"-1e400", 1, "0.1"}, Case{"nan", 1, "0.1"},
                          Case{"inf", 1, "0.1"}}) {
        SCOPED_TRACE(c.typed);
        const int32_t t = FadeTenths(Local(c.typed));
        EXPECT_EQ(t, c.tenths);
        EXPECT_EQ(FadeText(t), Local(c.shown));
    }
    EXPECT_EQ(FadeText(15), Local("1.5"));
    EXPECT_EQ(FadeText(10), QStringLiteral("1"));
    EXPECT_EQ(FadeText(0), QStringLiteral("0"));
}

TEST(EffectSound, OptionsAndLengthsPackIntoTheTwoWords) {
    EXPECT_EQ(PackLengths(Local("2.5"), Local("1")), 2585);
    EXPECT_EQ(PackOptions({true, false, false, true}), 9);
    EXPECT_EQ(PackLengths(Local("1"), Local("1.5")), 15 * 256 + 10);
    EXPECT_EQ(PackLengths(QString(), QString()), 0);
    EXPECT_EQ(PackLengths(QStringLiteral("1e400"), QString()), INT32_MAX);
    const Options five = OptionsOf(5);
    EXPECT_TRUE(five.cut);
    EXPECT_FALSE(five.repeat);
    EXPECT_TRUE(five.fadeIn);
    EXPECT_FALSE(five.fadeOut);
    for (int32_t p = 0; p < 16; ++p) EXPECT_EQ(PackOptions(OptionsOf(p)), p);
}
