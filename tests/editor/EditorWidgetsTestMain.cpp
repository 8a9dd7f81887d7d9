// The main of the editor's test programs that place windows: a QApplication on the off-screen
// platform with the two screens of TwoScreens.json (the main one at the origin, another to its left;
// the platform adds them in name order, the first being the main screen), and a private XDG data
// folder, so that nothing reaches the user's real settings. The German run is checked as in the
// other editor test programs.
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BV_TEST_SCREENS);
    QTemporaryDir data;
    if (!data.isValid()) return 1;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

namespace {

// Without the de_DE.UTF-8 locale installed the German run would pass without testing anything.
TEST(TestLocale, GermanRunHasDecimalComma) {
    const char* all = std::getenv("LC_ALL");
    if (!all || !std::string_view(all).starts_with("de_DE")) GTEST_SKIP() << "not the German run";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the de_DE.UTF-8 locale is not installed";
    EXPECT_TRUE(QLocale().decimalPoint() == QStringLiteral(","));
}

}  // namespace
