// The main of the editor's test programs: a QCoreApplication, as in the editor, which also takes
// the C library's locale from the environment; and the check that a German run really is German.
#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

namespace {

// Without the de_DE.UTF-8 locale installed the German run would pass without testing anything.
TEST(TestLocale, GermanRunHasDecimalComma) {
    const char* all = std::getenv("LC_ALL");
    if (!all || !std::string_view(all).starts_with("de_DE")) GTEST_SKIP() << "not the German run";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the de_DE.UTF-8 locale is not installed";
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}

}  // namespace
