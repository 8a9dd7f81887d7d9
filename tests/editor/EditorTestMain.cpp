// The main of the editor's test programs: a QCoreApplication, as in the editor, which also takes
// the C library's locale from the environment (GermanRunTest.cpp checks that a German run really
// is German).
#include "tests/support/PrivateHome.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const testsupport::PrivateHome home;
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
