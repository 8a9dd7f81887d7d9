// Common's colour packing: ARGB words, framework colours and the chooser's record, the channel
// reads, hexadecimal colour texts and the help text.
#include "editor/foundation/CommonColors.h"

#include "editor/foundation/LocalGlobals.h"

#include <gtest/gtest.h>

namespace {

// Checks 32-bit colour words that hold alpha in the top byte, then red, green and blue. Packing
// gives a signed number while the channel reads take an unsigned one, so the tests cast between
// the two. The tests are independent, except that the chooser's colour is a global which its test
// has to put back.
TEST(CommonColors, PacksAlphaRedGreenBlue) {
    EXPECT_EQ(Common::ARGB(255, 255, 0, 0), -65536);
    // Only the low eight bits of each argument survive: 0x1C0 becomes 0xC0 and 0x112 becomes 0x12.
    EXPECT_EQ(Common::ARGB(0x1C0, 0x112, 0x234, 0x356), int32_t(0xC0123456u));  // each masked to a byte
    EXPECT_EQ(Common::ARGB(QColor(1, 2, 3, 4)), 0x04010203);
    EXPECT_EQ(Common::ARGB(Local::MyColor{0x11, 0x22, 0x33, 0xC0}), int32_t(0xC0112233u));
}

TEST(CommonColors, ChannelsOfAWord) {
    const uint32_t w = 0xC0112233u;
    EXPECT_EQ(Common::GetAlphaValue(w), 0xC0);
    EXPECT_EQ(Common::GetRedValue(w), 0x11);
    EXPECT_EQ(Common::GetGreenValue(w), 0x22);
    EXPECT_EQ(Common::GetBlueValue(w), 0x33);
    EXPECT_EQ(Common::GetAlphaValue(uint32_t(Common::ARGB(255, 255, 0, 0))), 255);  // never negative
}

TEST(CommonColors, FrameworkColours) {
    const QColor rb = Common::RBColor(0x00FF0000u);
    EXPECT_EQ(rb.red(), 255);
    EXPECT_EQ(rb.alpha(), 0);  // a fully transparent red
    const QColor rgb = Common::RGBColor(0x00FF0000u);
    EXPECT_EQ(rgb.red(), 255);
    EXPECT_EQ(rgb.alpha(), 255);  // opaque whatever the word's alpha
    EXPECT_EQ(Common::RBColor(Local::MyColor{1, 2, 3, 128}), QColor(1, 2, 3, 128));
    // Word -> framework colour -> word.
    for (uint32_t w : {0xC0112233u, 0xFFFFFFFFu, 0u, 0x80FF00FFu})
        EXPECT_EQ(uint32_t(Common::ARGB(Common::RBColor(w))), w) << std::hex << w;
}

TEST(CommonColors, WordIntoTheChooser) {
    const Local::MyColor before = Local::ChooseEColor;
    Common::ARGB2EColor(int32_t(0xC0112233u));
    const Local::MyColor chosen = Local::ChooseEColor;
    // Restored before the check, so a failing expectation cannot leave the changed colour to later
    // tests.
    Local::ChooseEColor = before;
    EXPECT_EQ(chosen, (Local::MyColor{0x11, 0x22, 0x33, 0xC0}));
}

TEST(CommonColors, HexadecimalTexts) {
    const struct {
        const char* text;
        uint32_t expected;
    } cases[] = {{"C000FF00", 0xC000FF00u}, {"FFFFFFFF", 0xFFFFFFFFu}, {"ff", 0xFFu},     {"", 0},
                 {"xyz", 0},                {" FF", 0},                {"12G4", 0x12u},   {"1FFFFFFFF", 0xFFFFFFFFu},
                 {"0", 0}};
    // Reading stops at the first character that is no hexadecimal digit, so "12G4" gives 0x12 and
    // a leading space gives 0. Nine digits stop at the largest word instead of wrapping.
    for (const auto& c : cases) EXPECT_EQ(Common::ColorValue(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(CommonColors, HelpText) {
    // The word starts with alpha but the text ends with it: 0xC0 is printed last, as 192.
    EXPECT_EQ(Common::ColorHelpString(0xC0FF0000u), QStringLiteral("R:255 G:0 B:0 A:192"));
    EXPECT_EQ(Common::ColorHelpString(0x05040302u), QStringLiteral("R:4 G:3 B:2 A:5"));
}

}  // namespace
