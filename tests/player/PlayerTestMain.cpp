// The main of the player's tests: a QApplication on the off-screen platform with one 1440 x 900
// screen (PlayerScreen.json), so that windows are placed as on that screen.
#include "tests/support/PrivateHome.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const testsupport::PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BV_TEST_SCREENS);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
