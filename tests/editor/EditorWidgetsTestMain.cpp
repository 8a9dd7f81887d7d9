// The main of the editor's test programs that place windows: a QApplication on the off-screen
// platform with the two screens of TwoScreens.json (the main one at the origin, another to its left;
// the platform adds them in name order, the first being the main screen), and a private home
// (HOME and the XDG folders), so that nothing reaches the user's real settings or documents. The German run is checked as in the
// other editor test programs (GermanRunTest.cpp).
#include "tests/support/PrivateHome.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BV_TEST_SCREENS);
    const testsupport::PrivateHome home;
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
