// The layout expression reader: the table skin authors rely on, blanks, quotes and names in any
// letter case, the object variables and their origin, the range rules, the bound on nesting, and a
// sweep of random expressions that must all evaluate.
#include "editor/ui/skin/SkinExpression.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr int32_t kOut = std::numeric_limits<int32_t>::min();

// A layout area 800 x 600, splitter X at -30, and ES last laid out 300 wide at left 10.
Skin::LayoutFields Area() {
    Skin::LayoutFields f;
    f.Width = 800;
    f.Height = 600;
    f.SplitXYZ = {-30, 0, 0};
    f.OBJ[Skin::OBJ_ES].Width = 300;
    f.OBJ[Skin::OBJ_ES].Left = 10;
    return f;
}

struct Case {
    const char* expression;
    int32_t value;
};

class ExpressionTable : public ::testing::TestWithParam<Case> {};

TEST_P(ExpressionTable, EvaluatesAsSkinAuthorsExpect) {
    const Case& c = GetParam();
    EXPECT_EQ(Skin::GetExpValue(QString::fromUtf8(c.expression), Area()), c.value) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExpressionTable,
    ::testing::Values(Case{"W-20", 780}, Case{"W/2-10", 390}, Case{"10+W/3", 277}, Case{"W/3*3", 801},
                      Case{"2+3*4-6/4", 12}, Case{"8-2-1", 5}, Case{"(W-20)/2", 390}, Case{"W-ESW-X", 530},
                      Case{"ESL+5", 15}, Case{"12.7", 12}, Case{"0.5*3", 1}, Case{"7/2", 4}, Case{"-7/2", -3},
                      Case{"-8/3", -2}, Case{"1/3", 0}, Case{"5/0", 0}, Case{"2147483647+1", kOut},
                      Case{"-W+5", -795}, Case{"- 20", 0}, Case{"-ESW+5", 0}, Case{"3&5*2", 6}, Case{"20W", 20},
                      Case{"W)", 800}, Case{"(W-20", 780}, Case{"W*+5", 5}, Case{"ES", 0}, Case{"QQW+1", 1},
                      Case{"U+V", 0},
                      // blanks, quotes and emptiness
                      Case{"   ", 0}, Case{"", 0}, Case{"\"12\"+3", 15}, Case{" W - 20 ", 780},
                      // letter case of names, and tabs as ordinary characters
                      Case{"w-esw-x", 530}, Case{"Esl+5", 15}, Case{"\tW", 0},
                      // "&" takes the left side and drops the right one; it never folds a product
                      Case{"7.9&W", 7}, Case{"1+2&3*4", 12},
                      // a quoted operand that is no number, and an unclosed one
                      Case{"\"abc\"+1", 1}, Case{"\"7", 7},
                      // products and differences out of range; a quotient out of range wraps
                      Case{"-2147483647-2", kOut}, Case{"65536*65536", kOut}, Case{"4294967296/1", 0},
                      Case{"4294967297/1", 1},
                      // division by a fraction is no division by zero
                      Case{"3/0.5", 6},
                      // a number too long for any layout is out of range
                      Case{"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                           "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                           "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                           "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
                           kOut}));

TEST(Expression, ObjectVariablesAreRelativeToTheLayoutOrigin) {
    Skin::LayoutFields f = Area();
    f.UI = {164, 0};
    f.OBJ[Skin::OBJ_PV] = {};
    f.OBJ[Skin::OBJ_PV].Left = 500;
    f.OBJ[Skin::OBJ_PV].Top = 40;
    f.OBJ[Skin::OBJ_PV].Height = 222;
    EXPECT_EQ(Skin::GetExpValue("PVL", f), 336);
    EXPECT_EQ(Skin::GetExpValue("PVT", f), 40);
    EXPECT_EQ(Skin::GetExpValue("PVH", f), 222);
    // A code with another selector letter, and codes past "PC", read 0.
    EXPECT_EQ(Skin::GetExpValue("PVQ+1", f), 1);
    f.OBJ[Skin::OBJ_SQ].Width = 77;
    EXPECT_EQ(Skin::GetExpValue("SQW", f), 0);
    // The frame cell's width and height are those of the current thumbnail.
    f.OBJ[Skin::OBJ_FC].Width = 5;
    f.mCurrentFrameShowSize = {120, 90};
    EXPECT_EQ(Skin::GetExpValue("FCW+8", f), 128);
    EXPECT_EQ(Skin::GetExpValue("FCH", f), 90);
    EXPECT_EQ(Skin::GetExpValue("Y+Z", f), 0);
    f.SplitXYZ = {1, 2, 3};
    EXPECT_EQ(Skin::GetExpValue("X*100+Y*10+Z", f), 123);
}

TEST(Expression, TheTextIsNeverChanged) {
    const QString text = QStringLiteral("(W-ESW)/2+X");
    const QString copy = text;
    Skin::GetExpValue(text, Area());
    EXPECT_EQ(text, copy);
}

TEST(Expression, NestingIsBounded) {
    const Skin::LayoutFields f = Area();
    // Within the bound, parentheses nest as written.
    QString within;
    for (int i = 0; i < Skin::kMaxExpressionNesting; ++i) within += u'(';
    within += QStringLiteral("W-20");
    EXPECT_EQ(Skin::GetExpValue(within, f), 780);
    // Past it, the rest of the text is one empty operand, so a deep expression costs no stack.
    QString deep = QStringLiteral("5+");
    for (int i = 0; i < 200000; ++i) deep += u'(';
    deep += u'W';
    EXPECT_EQ(Skin::GetExpValue(deep, f), 5);
}

TEST(Expression, NumericValueReadsLeadingNumbersOnly) {
    EXPECT_DOUBLE_EQ(Skin::NumericValue("12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(Skin::NumericValue("-3"), -3);
    EXPECT_DOUBLE_EQ(Skin::NumericValue("1.2.3"), 1.2);
    EXPECT_DOUBLE_EQ(Skin::NumericValue(".5"), 0);
    EXPECT_DOUBLE_EQ(Skin::NumericValue(" 5"), 0);
    EXPECT_DOUBLE_EQ(Skin::NumericValue("--5"), 0);
    EXPECT_DOUBLE_EQ(Skin::NumericValue(""), 0);
    EXPECT_DOUBLE_EQ(Skin::NumericValue("0." + QString(400, u'0') + u'1'), 0);
}

// Random texts over the language's alphabet: every one evaluates, twice to the same value.
TEST(Expression, RandomExpressionsAllEvaluate) {
    const std::string alphabet = "0123456789.+-*/&()\" WHUVXYZwhesdtmgpcfoqLT";
    std::mt19937 random(20261218);
    Skin::LayoutFields f = Area();
    f.SplitXYZ = {2147483647, -2147483647 - 1, 7};
    f.OBJ[Skin::OBJ_ED].Left = -2147483647 - 1;
    f.UI = {2147483647, 5};
    for (int i = 0; i < 20000; ++i) {
        const int length = int(random() % 40);
        QString text;
        for (int k = 0; k < length; ++k) text += QChar(alphabet[random() % alphabet.size()]);
        const int32_t first = Skin::GetExpValue(text, f);
        EXPECT_EQ(Skin::GetExpValue(text, f), first) << text.toStdString();
    }
}

}  // namespace
