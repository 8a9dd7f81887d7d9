// The main of the editor's test programs that need a real OpenGL window: a QApplication on the X
// server that xvfb-run starts, with a private home (HOME and the XDG folders).
#include "tests/support/PrivateHome.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const testsupport::PrivateHome home;
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
