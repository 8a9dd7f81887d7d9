// The program's light palette: the highlight behind selected rows and tiles is moved, keeping its
// hue, until the selected text on it reads; a highlight that reads already stays as it is.
#include "editor/foundation/ReadablePalette.h"

#include "tests/support/ReadableWalk.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

struct HighlightCase {
    const char* name;
    QColor highlight, text;
    bool changes;
};

class ReadableHighlight : public testing::TestWithParam<HighlightCase> {
protected:
    void TearDown() override { QApplication::setPalette(mSaved); }
    QPalette mSaved = QApplication::palette();
};

TEST_P(ReadableHighlight, TheSelectedTextReadsOnTheHighlightOfTheSameHue) {
    const HighlightCase& c = GetParam();
    QPalette p = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, c.highlight);
        p.setColor(group, QPalette::HighlightedText, c.text);
    }
    QApplication::setPalette(p);

    Common::UseReadablePalette();

    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor now = QApplication::palette().color(group, QPalette::Highlight);
        EXPECT_GE(testsupport::ContrastRatio(now, c.text), testsupport::kTextContrast) << c.name;
        EXPECT_EQ(now != c.highlight, c.changes) << c.name << ": " << now.name().toStdString();
        if (c.changes) {
            EXPECT_NEAR(now.hsvHue(), c.highlight.hsvHue(), 2) << c.name;
            EXPECT_LT(testsupport::ContrastRatio(now, c.text), testsupport::kTextContrast + 0.5)
                << c.name << ": moved no further than the text needs";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, ReadableHighlight,
    testing::Values(HighlightCase{"TheToolkitsBlueUnderWhite", QColor(0x30, 0x8c, 0xc6), Qt::white, true},
                    HighlightCase{"ADarkBlueUnderWhite", QColor(47, 101, 202), Qt::white, false},
                    HighlightCase{"AMidGreyUnderBlack", QColor(96, 96, 96), Qt::black, true},
                    HighlightCase{"APaleBlueUnderBlack", QColor(0xa0, 0xc8, 0xff), Qt::black, false}),
    [](const testing::TestParamInfo<HighlightCase>& info) { return std::string(info.param.name); });

// A coloured text (the export's "Done" green and "Failed" red) on the ground it is drawn on: moved,
// keeping its hue, until it reads at 4.5:1, darker on a light ground and lighter on a dark one; a
// colour that reads already stays as it is.
struct TextOnGroundCase {
    const char* name;
    QColor text, ground;
    bool changes;
};

class ReadableText : public testing::TestWithParam<TextOnGroundCase> {};

TEST_P(ReadableText, TheTextReadsOnItsGroundInItsOwnHue) {
    const TextOnGroundCase& c = GetParam();
    const QColor now = Common::ReadableOn(c.text, c.ground);
    EXPECT_GE(testsupport::ContrastRatio(now, c.ground), testsupport::kTextContrast) << c.name << ": " << now.name().toStdString();
    EXPECT_EQ(now != c.text, c.changes) << c.name << ": " << now.name().toStdString();
    if (c.changes) EXPECT_NEAR(now.hsvHue(), c.text.hsvHue(), 2) << c.name << ": " << now.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ReadableText,
    testing::Values(TextOnGroundCase{"GreenOnWhite", QColor(0x00, 0xC0, 0x00), Qt::white, true},
                    TextOnGroundCase{"RedOnWhite", QColor(0xFF, 0x00, 0x00), Qt::white, true},
                    TextOnGroundCase{"GreenOnLightGrey", QColor(0x00, 0xC0, 0x00), QColor(0xEF, 0xEF, 0xEF), true},
                    TextOnGroundCase{"RedOnDarkGrey", QColor(0xFF, 0x00, 0x00), QColor(0x32, 0x32, 0x32), true},
                    TextOnGroundCase{"DarkGreenOnWhite", QColor(0x00, 0x60, 0x00), Qt::white, false}),
    [](const testing::TestParamInfo<TextOnGroundCase>& info) { return std::string(info.param.name); });

}  // namespace
