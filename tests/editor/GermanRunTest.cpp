// The check, in every editor test program, that the German run really runs in German.
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

namespace {

// Without the de_DE.UTF-8 locale installed the German run would pass without testing anything.
TEST(TestLocale, GermanRunHasDecimalComma) {
    const char* all = std::getenv("LC_ALL");
    if (!all || !std::string_view(all).starts_with("de_DE")) GTEST_SKIP() << "not the German run";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the de_DE.UTF-8 locale is not installed";
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}

}  // namespace
